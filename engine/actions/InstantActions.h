#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Callback.h"

#include <functional>
#include <type_traits>

namespace engine {

/// Makes the node visible.
class Show : public ActionInstant {
public:
    /// Autoreleased.
    static Show* create();
    void update(float t) override;
    Show* copy() const override { return create(); }
    ActionInstant* reverse() const override;
};

/// Makes the node invisible.
class Hide : public ActionInstant {
public:
    /// Autoreleased.
    static Hide* create();
    void update(float t) override;
    Hide* copy() const override { return create(); }
    ActionInstant* reverse() const override;
};

/// Calls a callback once. It retains the callback's object (when that is a Ref) for its own life.
class CallFunc : public ActionInstant {
public:
    /// Autoreleased. `CallFunc::create(this, &Foo::done)`.
    template <class Object, class Class, class Result>
    static CallFunc* create(Object* object, Result (Class::*method)()) {
        return create(CallSelector(object, method));
    }
    /// Autoreleased.
    static CallFunc* create(const CallSelector& callback);
    /// Autoreleased; a free or static function, or any callable.
    template <class F, class = std::enable_if_t<std::is_invocable<F&>::value &&
                                                !std::is_same<std::decay_t<F>, CallSelector>::value>>
    static CallFunc* create(F&& function) {
        return create(CallSelector(std::function<void()>(std::forward<F>(function)), std::string()));
    }
    ~CallFunc() override;

    void update(float t) override;
    CallFunc* copy() const override { return create(callback_); }

private:
    explicit CallFunc(const CallSelector& callback);
    CallSelector callback_;
};

/// Calls a callback once with the node that runs it. Retains the callback's object for its own life.
class CallFuncN : public ActionInstant {
public:
    template <class Object, class Class, class Result>
    static CallFuncN* create(Object* object, Result (Class::*method)(Node*)) {
        return create(NodeSelector(object, method));
    }
    /// Autoreleased.
    static CallFuncN* create(const NodeSelector& callback);
    template <class F, class = std::enable_if_t<std::is_invocable<F&, Node*>::value &&
                                                !std::is_same<std::decay_t<F>, NodeSelector>::value>>
    static CallFuncN* create(F&& function) {
        return create(NodeSelector(std::function<void(Node*)>(std::forward<F>(function)), std::string()));
    }
    ~CallFuncN() override;

    void update(float t) override;
    CallFuncN* copy() const override { return create(callback_); }

private:
    explicit CallFuncN(const NodeSelector& callback);
    NodeSelector callback_;
};

/// Calls a callback once with a given object. Retains the callback's object and the given object.
class CallFuncO : public ActionInstant {
public:
    template <class Object, class Class, class Result>
    static CallFuncO* create(Object* object, Result (Class::*method)(Ref*), Ref* argument) {
        return create(ObjectSelector(object, method), argument);
    }
    /// Autoreleased.
    static CallFuncO* create(const ObjectSelector& callback, Ref* argument);
    template <class F, class = std::enable_if_t<std::is_invocable<F&, Ref*>::value &&
                                                !std::is_same<std::decay_t<F>, ObjectSelector>::value>>
    static CallFuncO* create(F&& function, Ref* argument) {
        return create(ObjectSelector(std::function<void(Ref*)>(std::forward<F>(function)), std::string()), argument);
    }
    ~CallFuncO() override;

    void update(float t) override;
    CallFuncO* copy() const override { return create(callback_, argument_); }
    Ref* getObject() const { return argument_; }

private:
    CallFuncO(const ObjectSelector& callback, Ref* argument);
    ObjectSelector callback_;
    Ref* argument_ = nullptr;
};

} // namespace engine
