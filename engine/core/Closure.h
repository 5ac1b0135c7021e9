#pragma once
// A typed handler: an object and one of its member functions, called with the
// signature's arguments. Listeners keep closures of different signatures side
// by side, so a closure is a small value type that copies cheaply.

#include <functional>
#include <utility>

namespace KAD {

template <class Signature>
class Closure;

template <class R, class... Args>
class Closure<R(Args...)> {
public:
    Closure() = default;

    template <class T>
    Closure(T* object, R (T::*method)(Args...))
        : object_(object),
          call_([object, method](Args... args) -> R { return (object->*method)(std::forward<Args>(args)...); }) {}

    // False for an empty closure, which does nothing when called.
    explicit operator bool() const { return static_cast<bool>(call_); }

    // The object the closure calls into; null when empty.
    const void* object() const { return object_; }

    R operator()(Args... args) const {
        if (!call_) return R();
        return call_(std::forward<Args>(args)...);
    }

private:
    const void* object_ = nullptr;
    std::function<R(Args...)> call_;
};

}  // namespace KAD
