// One push notification as the push client hands it over.
#pragma once

#include <string>

struct PushMessage {
    /// Who sent it: a sender id or a topic.
    std::string from;
};
