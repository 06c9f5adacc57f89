// A non-owning reference to an object of any class, as events carry senders and parameters.
#pragma once

#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace Zarn::Events {

/// Remembers the address and the class of the object it was made from; it owns nothing and
/// says nothing about whether the object still exists. Only class objects qualify, so that
/// a text literal is never taken for an object. The default one refers to nothing.
class ObjectRef {
  public:
    ObjectRef() = default;

    template <class T>
    requires std::is_class_v<T> ObjectRef(
        T* object)  // NOLINT: implicit, so that any object pointer converts
        : address(object), type(object ? std::type_index(typeid(T)) : typeid(void)) {}

    /// The object when it was given as a T (the exact class of the pointer), else null.
    template <class T>
    T* As() const {
        return type == typeid(T) ? static_cast<T*>(const_cast<void*>(address)) : nullptr;
    }

    bool IsNone() const { return address == nullptr; }
    /// Two references are equal when they refer to the same address as the same class.
    bool operator==(const ObjectRef& other) const = default;

  private:
    const void* address = nullptr;
    std::type_index type = typeid(void);
};

}  // namespace Zarn::Events
