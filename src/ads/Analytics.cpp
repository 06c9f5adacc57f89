/*
 * Discards the name it is given, so a call changes nothing.
 */
#include "ads/Analytics.h"

void Analytics::LogEvent(std::string_view /*name*/) noexcept {}
