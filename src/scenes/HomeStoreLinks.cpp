/*
 * Hands the home screen's rate and share requests on to StorePage and ShareSheet; what it shares
 * is the store page's address, so both lead to the same place.
 */
#include "scenes/HomeStoreLinks.h"

#include "popups/ShareSheet.h"
#include "popups/StorePage.h"

HomeStoreLinks& HomeStoreLinks::Shared() {
    static HomeStoreLinks links;
    return links;
}

void HomeStoreLinks::OpenStorePage() {
    StorePage::Open();
}

void HomeStoreLinks::ShareStorePage(engine::GameObject& toastParent) {
    ShareSheet::Share({.body = StorePage::Address(),
                       .subject = "",
                       .mimeType = "text/html",
                       .useChooser = false,
                       .chooserTitle = "Select sharing app"},
                      toastParent);
}
