#pragma once

namespace lorimat {

class LMClass;

/// Root of the framework's object model.
class LMBaseObject {
public:
    static const LMClass* theClass;
    static const LMClass* registerClass();

    virtual const LMClass* getClass() const;
    virtual ~LMBaseObject();
};

} // namespace lorimat
