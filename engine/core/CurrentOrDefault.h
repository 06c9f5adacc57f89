// The one instance of a service that is current for the process, with a fallback.
#pragma once

namespace engine {

/// Holds the instance given to Set, or none; Get answers with it, or else with a `Default`
/// made on first use, so that a process that sets its own never builds the fallback. Not
/// synchronised: set and read it on the game's thread. Constant-initialised, so it may be
/// a namespace-scope variable read during start-up.
template <class T, class Default>
class CurrentOrDefault {
  public:
    constexpr CurrentOrDefault() = default;
    CurrentOrDefault(const CurrentOrDefault&) = delete;
    CurrentOrDefault& operator=(const CurrentOrDefault&) = delete;

    T& Get() const { return current ? *current : Fallback(); }

    /// Makes `instance` current (null returns to the fallback) and returns the one before.
    T* Set(T* instance) {
        T* previous = current;
        current = instance;
        return previous;
    }

  private:
    static T& Fallback() {
        static Default instance;
        return instance;
    }

    T* current = nullptr;
};

}  // namespace engine
