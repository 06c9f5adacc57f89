/*
 * Closes the home screen's question and drops both its answers.
 */
#include "scenes/HomeYesNoPopup.h"

void HomeYesNoPopup::OnCloseButtonClicked() {
    Dismiss(true);
    actionYes = nullptr;
    actionNo = nullptr;
}
