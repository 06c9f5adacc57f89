// The callable through which any part of the game asks for a state change.
#pragma once

#include <functional>

#include "flow/GeneralOptions.h"

/// Takes the requested state and the options (null for none); the game manager binds one
/// to its machine's StateMachineChange.
template <class T>
using StateMachineChangeDelegate = std::function<void(T state, const GeneralOptions* options)>;
