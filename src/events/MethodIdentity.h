// Which method on which object a callback is bound to, comparable and printable.
#pragma once

#include <cstring>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

/// Lets a handler made anew from the same object and method compare equal to the one that
/// was registered, although the two callables are different objects. Member-function
/// pointers of different classes cannot be compared directly, so the identity keeps the
/// pointer's bytes together with its type.
class MethodIdentity {
  public:
    /// The identity of nothing; equal only to another such identity.
    MethodIdentity() = default;

    template <class Target, class Method>
    static MethodIdentity Of(const Target& target, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>);
        MethodIdentity identity;
        identity.target = &target;
        identity.targetType = &typeid(target);
        identity.methodType = typeid(Method);
        identity.methodBytes.resize(sizeof(Method));
        std::memcpy(identity.methodBytes.data(), &method, sizeof(Method));
        return identity;
    }

    bool operator==(const MethodIdentity& other) const;

    /// "Type method 0x… on 0x…" (the method's address, then the object's), or
    /// "no method" for the identity of nothing.
    std::string ToString() const;

  private:
    const void* target = nullptr;
    const std::type_info* targetType = nullptr;  // the target's dynamic type, for the text
    std::type_index methodType = typeid(void);
    std::string methodBytes;
};
