// The operations of `pairline rules`, one per "op" of a request.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "RequestFields.h"

/// The answer object of one well-formed request. Throws RequestError for a malformed one.
using RulesOperation = nlohmann::json (*)(const RequestFields& request);

/// The operation named `op`, or nullptr when there is none.
RulesOperation FindRulesOperation(std::string_view op);
