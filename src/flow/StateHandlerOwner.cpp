/*
 * Supplies the root of a handler chain: one shared empty table, built on first use.
 */
#include "flow/StateHandlerOwner.h"

#include "flow/HandlerTable.h"

const HandlerTable& StateHandlerOwner::StateHandlers() const {
    static const HandlerTable none({});
    return none;
}
