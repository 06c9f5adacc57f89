// One environment variable changed for a scope, for tests of what the game reads from it.
#pragma once

#include <stdlib.h>

#include <optional>
#include <string>

/// Sets `name` to `value` (null unsets it) and puts back what was there when it goes. Child
/// processes started meanwhile inherit the change.
class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, const char* value) : name(name), saved(Get(name)) {
        Set(value);
    }
    ~ScopedEnvironment() { Set(saved ? saved->c_str() : nullptr); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  private:
    static std::optional<std::string> Get(const char* name) {
        const char* value = ::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    void Set(const char* value) const {
        if (value) {
            ::setenv(name.c_str(), value, 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }

    std::string name;
    std::optional<std::string> saved;
};
