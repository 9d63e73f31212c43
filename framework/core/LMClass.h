#pragma once

#include <string>
#include <type_traits>

namespace lorimat {

class LMBaseObject;
class LMObject;

/// Run-time record of a registered class. Records are made once and never freed.
class LMClass {
public:
    using Factory = LMObject* (*)();

    LMClass(Factory factory, std::string name, const LMClass* superclass);
    virtual ~LMClass();

    static const LMClass* forName(const std::string& name);
    static void addClass(const std::string& name, LMClass* cls);

    /// A new object of the class as its LMObject part, or null for a class that cannot be made (the root).
    /// The caller gets the references the constructor gave.
    LMObject* newInstance() const;
    std::string getName() const { return name_; }
    const LMClass* getSuperclass() const { return superclass_; }
    /// True when the object's class or one of its superclasses is this record.
    bool isInstance(const LMBaseObject* object) const;
    /// True when this record is the given one or descends from it.
    bool isSubclassOf(const LMClass* ancestor) const;

    /// Registers T under the name with Base's record as superclass; the first registration of a name wins.
    /// Base's record is made first when its own registration has not run yet.
    template <class T, class Base> static const LMClass* Register(const std::string& name);

private:
    Factory factory_;
    std::string name_;
    const LMClass* superclass_;
};

/// Makes a T with its default constructor; adds nothing to the construction.
template <class T> struct LMObjectFactory {
    static LMObject* create() { return static_cast<LMObject*>(new T()); }
};

template <class T, class Base> const LMClass* LMClass::Register(const std::string& name) {
    if (const LMClass* existing = forName(name)) return existing;
    const LMClass* superclass = Base::registerClass();
    Factory factory = nullptr;
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) factory = &LMObjectFactory<T>::create;
    addClass(name, new LMClass(factory, name, superclass));
    return forName(name);
}

} // namespace lorimat

/// In the class body of a registered class.
#define LM_CLASS_DECLARE(ClassName)                                                                                    \
public:                                                                                                                \
    static const ::lorimat::LMClass* theClass;                                                                         \
    static const ::lorimat::LMClass* registerClass();                                                                  \
    const ::lorimat::LMClass* getClass() const override {                                                              \
        return registerClass();                                                                                        \
    }

/// In the class's source file: registers it under its own name when the library is loaded.
#define LM_CLASS_DEFINE(ClassName, BaseName)                                                                           \
    const ::lorimat::LMClass* ClassName::registerClass() {                                                             \
        static const ::lorimat::LMClass* record = ::lorimat::LMClass::Register<ClassName, BaseName>(#ClassName);       \
        return record;                                                                                                 \
    }                                                                                                                  \
    const ::lorimat::LMClass* ClassName::theClass = ClassName::registerClass();
