// The fault of a malformed request, answered as {"error": what()}.
#pragma once

#include <stdexcept>
#include <string>

class RequestError : public std::runtime_error {
  public:
    explicit RequestError(const std::string& what) : std::runtime_error(what) {}
};
