#pragma once

#include "engine/base/Ref.h"

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class Node;

/// A callable bound to a target: a member function of any class on an object, a free or static function, or a
/// std::function with an optional key. Two callbacks are equal when they call the same function on the same
/// object (or carry the same non-empty key), which is how schedulers find a callback again.
/// Holds no reference: `targetRef()` tells users such as CallFunc which object to retain.
template <class... Args> class Callback {
public:
    Callback() = default;

    template <class Object, class Class, class Result> Callback(Object* object, Result (Class::*method)(Args...)) {
        bindMethod<Object, Class, Result, Result (Class::*)(Args...)>(object, method);
    }
    template <class Object, class Class, class Result>
    Callback(Object* object, Result (Class::*method)(Args...) const) {
        bindMethod<Object, Class, Result, Result (Class::*)(Args...) const>(object, method);
    }

    template <class Result> Callback(Result (*function)(Args...)) {
        if (!function) return;
        static_assert(sizeof function <= sizeof(code_), "function pointer too large");
        std::memcpy(code_, &function, sizeof function);
        invoke_ = [](const Callback& self, Args... args) {
            Result (*f)(Args...);
            std::memcpy(&f, self.code_, sizeof f);
            f(args...);
        };
    }

    /// A std::function. `key` gives it an identity for unscheduling; `target` is the object it acts on.
    Callback(std::function<void(Args...)> function, std::string key, Ref* target = nullptr) {
        if (!function) return;
        function_ = std::make_shared<std::function<void(Args...)>>(std::move(function));
        key_ = std::move(key);
        ref_ = target;
        identity_ = target;
        invoke_ = [](const Callback& self, Args... args) { (*self.function_)(args...); };
    }

    void operator()(Args... args) const {
        if (invoke_) invoke_(*this, args...);
    }
    explicit operator bool() const { return invoke_ != nullptr; }

    bool operator==(const Callback& o) const {
        if (identity_ != o.identity_ || !function_ != !o.function_) return false;
        if (function_) return key_.empty() ? function_ == o.function_ : key_ == o.key_;
        return std::memcmp(code_, o.code_, sizeof code_) == 0;
    }
    bool operator!=(const Callback& o) const { return !(*this == o); }

    /// The bound object when it is a Ref (null for free functions).
    Ref* targetRef() const { return ref_; }
    /// The bound object's address (most derived), null for free functions.
    const void* object() const { return identity_; }

private:
    template <class Object, class Class, class Result, class Method> void bindMethod(Object* object, Method method) {
        static_assert(std::is_base_of<Class, Object>::value, "the method belongs to another class");
        if (!object || !method) return;
        object_ = const_cast<void*>(static_cast<const void*>(object));
        if constexpr (std::is_polymorphic<Object>::value) {
            identity_ = dynamic_cast<const void*>(object);
        } else {
            identity_ = object_;
        }
        if constexpr (std::is_base_of<Ref, Object>::value) {
            ref_ = const_cast<Ref*>(static_cast<const Ref*>(object));
        } else if constexpr (std::is_polymorphic<Object>::value) {
            ref_ = const_cast<Ref*>(dynamic_cast<const Ref*>(object));
        }
        static_assert(sizeof method <= sizeof(code_), "member pointer too large");
        std::memcpy(code_, &method, sizeof method);
        invoke_ = [](const Callback& self, Args... args) {
            Method m;
            std::memcpy(&m, self.code_, sizeof m);
            (static_cast<Object*>(self.object_)->*m)(args...);
        };
    }

    void (*invoke_)(const Callback&, Args...) = nullptr;
    void* object_ = nullptr;
    const void* identity_ = nullptr;
    Ref* ref_ = nullptr;
    unsigned char code_[2 * sizeof(void*)] = {};
    std::shared_ptr<std::function<void(Args...)>> function_;
    std::string key_;
};

/// Called with the seconds since the last call.
using ScheduleSelector = Callback<float>;
using CallSelector = Callback<>;
/// Called with the node that runs the action.
using NodeSelector = Callback<Node*>;
/// Called with an object (a sender, or the object given to CallFuncO).
using ObjectSelector = Callback<Ref*>;

/// `selector(this, &Foo::tick)`: a callback of a member function bound to an object.
template <class Object, class Class, class Result, class... Args>
Callback<Args...> selector(Object* object, Result (Class::*method)(Args...)) {
    return Callback<Args...>(object, method);
}
template <class Result, class... Args> Callback<Args...> selector(Result (*function)(Args...)) {
    return Callback<Args...>(function);
}

} // namespace engine
