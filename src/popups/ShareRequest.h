// What the game asks the platform's share sheet to share.
#pragma once

#include <string>

struct ShareRequest {
    std::string body;
    std::string subject;
    std::string mimeType;
    /// Whether the platform's own app chooser is offered.
    bool useChooser = false;
    std::string chooserTitle;
};
