// A preference store on a temporary folder, installed for the game, that a test can
// "restart": the store is closed and a new one opened on the same folder.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "TempFolder.h"
#include "engine/app/Application.h"
#include "engine/prefs/PrefsStore.h"
#include "settings/Settings.h"

class StoreFixture : public ::testing::Test {
  protected:
    StoreFixture() { Restart(); }
    ~StoreFixture() override {
        engine::Application::SetPreferences(nullptr);
        Settings::SetSaveMode(0);
    }

    // Like quitting and starting the game: the save mode, not stored, goes back to 0.
    void Restart() {
        engine::Application::SetPreferences(nullptr);
        store.reset();
        store = std::make_unique<engine::PrefsStore>(folder.Path());
        engine::Application::SetPreferences(store.get());
        Settings::SetSaveMode(0);
    }

    TempFolder folder;
    std::unique_ptr<engine::PrefsStore> store;
};
