// The Clone of a component type, made from its copy constructor.
#pragma once

#include <memory>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/log/Log.h"

namespace engine {

/// Gives a component type its Clone through its copy constructor:
/// `class Card : public engine::Cloneable<Card> {...}`; a subclass of another component
/// names its base: `class TimeMode : public engine::Cloneable<TimeMode, GameMode>`.
/// A clone copies every field as the copy constructor does: borrowed pointers and handles
/// still refer to what the original's referred to.
template <class Derived, class Base = Component>
class Cloneable : public Base {
  public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override;
};

template <class Derived, class Base>
std::unique_ptr<Component> Cloneable<Derived, Base>::Clone() const {
    // A subclass that forgot to name itself would be sliced to Derived; refuse instead.
    if (typeid(*this) != typeid(Derived)) {
        Log::Error("Cloneable::Clone : " + this->TypeName() + " must derive from Cloneable<" +
                   this->TypeName() + ", ...> to be cloned");
        return nullptr;
    }
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
}

}  // namespace engine
