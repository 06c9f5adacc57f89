/*
 * Converts event types to and from text through one table, where a name's position is its member's
 * value, so enum and table must change together.
 */
#include "events/EventType.h"

#include <array>

namespace Vorp {
namespace {

// Indexed by the member's value.
constexpr std::array<std::string_view, 16> kNames = {
    "NONE",
    "ON_LANGUAGE_CHANGED",
    "GDPR_CHANGED",
    "MOPUB_INITIALIZED",
    "INCENTIVIZED_AVAILABILITY_CHANGED",
    "INCENTIVIZED_EXPIRED",
    "INCENTIVIZED_SHOW",
    "INCENTIVIZED_RESULT_COMPLETE",
    "ADS_AUDIO_START",
    "ADS_AUDIO_FINISHED",
    "PURCHASE_START",
    "PURCHASE_SUCCESS",
    "PURCHASE_FINISH",
    "SEARCH_CHANGE",
    "SHUFFE_CHANGE",
    "TIME_CHANGE",
};

}  // namespace

std::string ToString(EventType type) {
    const auto index = static_cast<std::size_t>(type);
    // The cast turns a negative value into a huge index, so this one test catches both ends: -1
    // and 16 both come out as plain numbers.
    if (index < kNames.size()) {
        return std::string(kNames[index]);
    }
    return std::to_string(static_cast<int32_t>(type));
}

std::optional<EventType> EventTypeFromName(std::string_view name) {
    // Starts at index 0, so "NONE" gives a member, not an empty result.
    for (std::size_t index = 0; index < kNames.size(); ++index) {
        if (kNames[index] == name) {
            return static_cast<EventType>(index);
        }
    }
    return std::nullopt;
}

}  // namespace Vorp
