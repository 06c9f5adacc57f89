// A state machine over an enumeration whose handlers are its owner's methods, found by name.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "flow/EnumTraits.h"
#include "flow/GeneralOptions.h"
#include "flow/HandlerTable.h"
#include "flow/StateHandlerOwner.h"

/// The states are the values of T. The owner's handlers named "StateMachineEnter_{0}",
/// "StateMachineExit_{0}" and "StateMachineUpdate_{0}", with a state's name for {0}, are
/// that state's entry, exit and update handlers; a state without one gets a no-op.
/// Handlers run synchronously inside the call that changes the state, so an entry handler
/// may change the state again and that change completes before it continues. Asking for a
/// value that EnumNames<T> does not list throws std::invalid_argument before any handler runs.
template <NamedEnum T>
class CustomFSMManager : public engine::Component {
  public:
    /// Entry and exit handlers: (entry: previous state / exit: requested state, options).
    using StateHandler = std::function<void(T state, const GeneralOptions* options)>;
    /// Update handlers: return true to hold the state's clock.
    using UpdateHandler = std::function<bool(float deltaTime)>;

    CustomFSMManager() { SetUpdates(true); }

    /// Binds the handlers of owner, kept as comp (it must outlive the machine). The current
    /// state becomes T's lowest value; its entry handler does not run. With
    /// autoUpdate the engine runs the update step each frame; otherwise an outside driver
    /// calls StateMachineUpdate.
    void Initialize(StateHandlerOwner& owner, bool autoUpdateValue) {
        autoUpdate = autoUpdateValue;
        comp = &owner;
        const std::vector<EnumEntry<T>> states = AscendingEntries<T>();
        _state = states.front().value;
        state = static_cast<int>(_state);
        enterLookup.clear();
        exitLookup.clear();
        updateLookup.clear();
        for (const auto& [value, name] : states) {
            enterLookup[value] = StateHandlerOrNoop(HandlerName("StateMachineEnter_", name));
            exitLookup[value] = StateHandlerOrNoop(HandlerName("StateMachineExit_", name));
            updateLookup[value] = UpdateHandlerOrNoop(HandlerName("StateMachineUpdate_", name));
        }
        auto step = [this](float deltaTime) { _StateMachineUpdate(deltaTime); };
        StateMachineUpdate = autoUpdate ? NoopUpdate : std::function<void(float)>(step);
        AutoStateMachineUpdate = autoUpdate ? std::function<void(float)>(step) : NoopUpdate;
    }

    /// Exit, then enter; also when newState is the current state.
    void StateMachineChange(T newState, const GeneralOptions* options) {
        StateMachineExit(newState, options);
        StateMachineEnter(newState, options);
    }

    /// Runs the current state's exit handler with the requested state.
    void StateMachineExit(T newState, const GeneralOptions* options) {
        RequireState(newState, "StateMachineExit");
        exitLookup.at(_state)(newState, options);
    }

    /// Makes newState current, restarts its clock and runs its entry handler with the
    /// previous state.
    void StateMachineEnter(T newState, const GeneralOptions* options) {
        RequireState(newState, "StateMachineEnter");
        const T previous = _state;
        _state = newState;
        state = static_cast<int>(newState);
        currentStateTime = 0.0f;
        if (onStateEntered) {
            onStateEntered(newState);
        }
        enterLookup.at(newState)(previous, options);
    }

    /// The update step: runs the current state's update handler and, unless it holds the
    /// clock, adds deltaTime to currentStateTime.
    void _StateMachineUpdate(float deltaTime) {
        if (!updateLookup.at(_state)(deltaTime)) {
            currentStateTime += deltaTime;
        }
    }

    /// The method registered under methodName bound to o as a Handler, or an empty
    /// Handler when there is none or (with an error line) when its signature differs.
    template <class Handler>
    static Handler CreateDelegate(StateHandlerOwner& o, std::string_view methodName) {
        const HandlerMethod* method = GetMethodRecursive(o, methodName);
        if (method == nullptr) {
            return Handler();
        }
        Handler handler = method->Bind<Handler>(o);
        if (!handler) {
            std::string message = "CustomFSMManager::CreateDelegate method not compatible ";
            message += methodName;
            engine::Log::Error(message);
        }
        return handler;
    }

    /// The handler of that name in the table of o's most-derived class, else of the
    /// nearest base class that has one; null when none does.
    static const HandlerMethod* GetMethodRecursive(const StateHandlerOwner& o,
                                                   std::string_view methodName) {
        for (const HandlerTable* table = &o.StateHandlers(); table; table = table->Base()) {
            if (const HandlerMethod* method = table->Find(methodName)) {
                return method;
            }
        }
        return nullptr;
    }

    static void Noop(T /*state*/, const GeneralOptions* /*options*/) {}
    static bool Noop(float /*t*/) { return false; }
    static void NoopUpdate(float /*t*/) {}

    std::string fsmName;
    StateHandlerOwner* comp = nullptr;
    T _state{};
    int state = 0;
    float currentStateTime = 0.0f;
    bool autoUpdate = false;
    std::map<T, StateHandler> enterLookup;
    std::map<T, StateHandler> exitLookup;
    std::map<T, UpdateHandler> updateLookup;
    /// For an outside driver; a no-op when the machine updates itself.
    std::function<void(float)> StateMachineUpdate = NoopUpdate;
    /// What the engine runs each frame; a no-op unless autoUpdate.
    std::function<void(float)> AutoStateMachineUpdate = NoopUpdate;
    /// Told of every state entered, before its entry handler runs: for observers outside
    /// the game (the run's trace). Empty by default.
    std::function<void(T state)> onStateEntered;

  protected:
    void Update() override {
        AutoStateMachineUpdate(static_cast<float>(engine::Time::DeltaTime()));
    }

  private:
    static std::string HandlerName(std::string_view prefix, std::string_view stateName) {
        std::string name(prefix);
        name += stateName;
        return name;
    }

    StateHandler StateHandlerOrNoop(std::string_view methodName) const {
        StateHandler handler = CreateDelegate<StateHandler>(*comp, methodName);
        return handler ? handler
                       : StateHandler(static_cast<void (*)(T, const GeneralOptions*)>(Noop));
    }

    UpdateHandler UpdateHandlerOrNoop(std::string_view methodName) const {
        UpdateHandler handler = CreateDelegate<UpdateHandler>(*comp, methodName);
        return handler ? handler : UpdateHandler(static_cast<bool (*)(float)>(Noop));
    }

    /// Only T's listed values have handlers; any other value is a programming error.
    void RequireState(T value, std::string_view operation) const {
        if (!enterLookup.contains(value)) {
            std::string message = "CustomFSMManager::";
            message += operation;
            message += " unknown state ";
            message += std::to_string(static_cast<int>(value));
            throw std::invalid_argument(message);
        }
    }
};
