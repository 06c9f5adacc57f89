// The keys of the game's event dispatcher.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vorp {

/// Scenes name these members in text (EventListener), so the names are part of the
/// interface.
enum class EventType : int32_t {
    NONE = 0,
    ON_LANGUAGE_CHANGED = 1,
    GDPR_CHANGED = 2,
    MOPUB_INITIALIZED = 3,
    INCENTIVIZED_AVAILABILITY_CHANGED = 4,
    INCENTIVIZED_EXPIRED = 5,
    INCENTIVIZED_SHOW = 6,
    INCENTIVIZED_RESULT_COMPLETE = 7,
    ADS_AUDIO_START = 8,
    ADS_AUDIO_FINISHED = 9,
    PURCHASE_START = 10,
    PURCHASE_SUCCESS = 11,
    PURCHASE_FINISH = 12,
    SEARCH_CHANGE = 13,
    SHUFFE_CHANGE = 14,
    TIME_CHANGE = 15,
};

/// The member's name, such as "SEARCH_CHANGE"; the number for a value outside the list.
std::string ToString(EventType type);

/// The member with exactly this name (case-sensitive), or nothing.
std::optional<EventType> EventTypeFromName(std::string_view name);

}  // namespace Vorp
