// The base of a class whose methods a state machine calls by name.
#pragma once

class HandlerTable;

/// An owner publishes its handlers through the table of its most-derived class; that table
/// links to its base class's table, and so on up the chain. A class that declares handlers
/// overrides StateHandlers with a function-local static table built on its base's one:
///
///     const HandlerTable& SurvivalManager::StateHandlers() const {
///         static const HandlerTable table(GameManager::StateHandlers(), {
///             {"StateMachineEnter_StartGame", &SurvivalManager::StateMachineEnter_StartGame},
///         });
///         return table;
///     }
///
/// A class with no handlers of its own need not override it; at the root the table is empty.
class StateHandlerOwner {
  public:
    virtual ~StateHandlerOwner() = default;
    virtual const HandlerTable& StateHandlers() const;
};
