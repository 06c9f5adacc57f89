/*
 * Stores one class's handlers by name and links them to the table of its base class. Both public
 * constructors go through the private one, which fills the map. Find searches this map alone, so a
 * caller climbs the chain through Base.
 */
#include "flow/HandlerTable.h"

#include <stdexcept>

HandlerTable::HandlerTable(std::initializer_list<Entry> entries) : HandlerTable(nullptr, entries) {}

HandlerTable::HandlerTable(const HandlerTable& base, std::initializer_list<Entry> entries)
    : HandlerTable(&base, entries) {}

// The base table is kept by address, so it must outlive this one.
HandlerTable::HandlerTable(const HandlerTable* base, std::initializer_list<Entry> entries)
    : base(base) {
    for (const auto& [name, method] : entries) {
        // A second entry would silently shadow the first; that is always a slip.
        if (!handlers.emplace(name, method).second) {
            std::string message = "HandlerTable: handler registered twice: ";
            message += name;
            throw std::logic_error(message);
        }
    }
}

const HandlerMethod* HandlerTable::Find(std::string_view name) const {
    auto found = handlers.find(name);
    return found != handlers.end() ? &found->second : nullptr;
}
