#pragma once

#include "engine/base/Callback.h"
#include "engine/nodes/Node.h"
#include "framework/core/LMObject.h"

#include <string>

namespace lorimat {

class LMProxy;
class LMView;

/// Engine node with the object base. Autoreleases itself in its constructor: whoever keeps it retains it.
class LMBaseModel : public engine::Node, public LMObject {
    LM_CLASS_DECLARE(LMBaseModel)

public:
    LMBaseModel();

    /// The current controller's view; borrowed.
    virtual LMView* getView() const;
    /// Borrowed; null when the data center has no proxy of that name.
    static LMProxy* getProxy(const std::string& name);
    /// Makes and starts a detached LMThread with the selectors (Util/LMThread.h); answers start()'s error
    /// number. The thread retains the selectors' objects, this model too, until the work is over.
    int createThread(const engine::ObjectSelector& run, const engine::ObjectSelector& callback = {});
};

} // namespace lorimat
