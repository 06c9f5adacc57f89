// A member function of a handler owner, kept whatever its signature.
#pragma once

#include <any>
#include <functional>
#include <type_traits>

#include "flow/StateHandlerOwner.h"

/// Holds any member function of an owner class so that a table can list handlers of every
/// kind; whether it fits the kind a caller wants is only known when it is bound.
class HandlerMethod {
  public:
    template <class C, class R, class... Args>
    HandlerMethod(R (C::*method)(Args...))  // implicit: tables read {name, &C::M}
        : binder(Binder<std::function<R(Args...)>>([method](StateHandlerOwner& owner) {
              return std::function<R(Args...)>(std::bind_front(method, &static_cast<C&>(owner)));
          })) {
        static_assert(std::is_base_of_v<StateHandlerOwner, C>,
                      "a handler must be a method of a StateHandlerOwner");
    }

    /// The method bound to owner as a Handler (a std::function type), or an empty one when
    /// its signature is not exactly Handler's. The owner must be of the method's class.
    template <class Handler>
    Handler Bind(StateHandlerOwner& owner) const {
        const auto* bind = std::any_cast<Binder<Handler>>(&binder);
        return bind != nullptr ? (*bind)(owner) : Handler();
    }

  private:
    template <class Handler>
    using Binder = std::function<Handler(StateHandlerOwner&)>;

    std::any binder;  // a Binder of the method's own signature
};
