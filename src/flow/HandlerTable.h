// The handlers one class registers under their names.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "flow/HandlerMethod.h"

/// One class's own handlers by name, linked to the table of its base class (if any).
class HandlerTable {
  public:
    using Entry = std::pair<std::string, HandlerMethod>;

    /// The table of a class with no handler-owning base.
    explicit HandlerTable(std::initializer_list<Entry> entries);
    /// The table of a class derived from the owner of `base`.
    HandlerTable(const HandlerTable& base, std::initializer_list<Entry> entries);

    /// The handler this class itself registered under the name, or null.
    const HandlerMethod* Find(std::string_view name) const;
    /// The base class's table, or null at the top of the chain.
    const HandlerTable* Base() const { return base; }

  private:
    HandlerTable(const HandlerTable* base, std::initializer_list<Entry> entries);

    const HandlerTable* base;
    std::map<std::string, HandlerMethod, std::less<>> handlers;
};
