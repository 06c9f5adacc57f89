/*
 * Shows the privacy statement until an answer is stored, and switches between the statement's
 * popup and `obj`, of which one is hidden while the other shows. Start decides from the stored
 * value; Accept stores 1 and closes the popup after a short delay. HomeScene reads the same key
 * before it counts idle time.
 */
#include "screens/PrivacyStatement.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectHandle.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Text.h"
#include "settings/Settings.h"

void PrivacyStatement::Start() {
    const engine::PrefsStore* store = engine::Application::Preferences();
    if (store == nullptr) {
        engine::Log::Error("PrivacyStatement::Start : no preference store");
        return;
    }
    if (store->GetInt(Settings::PRIVACY_STATEMENT, 0) == 1) {
        ShowPanel(false);
        engine::Log::Info("pricyyyyyyyyyyyyyyyyyy");
    }
    // Cannot follow the branch above, since a stored 1 means the key exists. A stored value other
    // than 1 enters neither branch and leaves both objects as the scene set them.
    if (!store->HasKey(Settings::PRIVACY_STATEMENT)) {
        if (contentUI != nullptr) {
            contentUI->SetText(content);
        }
        ShowPanel(true);
        engine::Log::Info("pricyyyyyyyyyyyyyyyyyy nulll");
    }
}

void PrivacyStatement::OpenLink() {
    engine::Application::OpenURL(link);
}

void PrivacyStatement::Accept() {
    if (engine::PrefsStore* store = engine::Application::Preferences()) {
        // Stored before the delay, so the answer is already recorded while the popup is still
        // closing.
        store->SetInt(Settings::PRIVACY_STATEMENT, 1);
    } else {
        engine::Log::Error("PrivacyStatement::Accept : no preference store");
    }
    StartRoutine(CloseAfterDelay());
}

engine::Routine PrivacyStatement::CloseAfterDelay() {
    co_await engine::WaitForSeconds{kCloseDelaySeconds};
    ShowPanel(false);
}

// Either object may be unwired; the other is still switched.
void PrivacyStatement::ShowPanel(bool shown) {
    if (popup != nullptr) {
        popup->SetActive(shown);
    }
    if (obj != nullptr) {
        obj->SetActive(!shown);
    }
}
