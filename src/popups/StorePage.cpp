#include "popups/StorePage.h"

#include "engine/app/Application.h"

// Joined anew on each call, so a changed prefix takes effect at once.
std::string StorePage::Address() {
    return addressPrefix + engine::Application::PackageIdentifier();
}

void StorePage::Open() {
    engine::Application::OpenURL(Address());
}
