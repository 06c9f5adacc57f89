/*
 * Answers a share request by copying its body to the clipboard and confirming with a toast; the
 * subject is not used.
 */
#include "popups/ShareSheet.h"

#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "popups/Toast.h"

void ShareSheet::Share(const ShareRequest& request, engine::GameObject& toastParent) {
    engine::Log::Info("ShareSheet : " + request.chooserTitle + " (" + request.mimeType +
                      ") answered by the clipboard");
    engine::Application::SetClipboardText(request.body);
    Toast::Show(toastParent, "Link copied");
}
