// The ad test screen: buttons that show each ad and marks that say which ads are ready.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// Initialises the advertisement facade when created. Each tick `r` turns red while a
/// rewarded video is loaded and `i` while an interstitial is, white otherwise.
class Test : public engine::Component {
  public:
    Test() { SetUpdates(true); }

    // Set in the scene; each lives on an object of the same scene.
    engine::Text* text = nullptr;
    engine::Image* r = nullptr;
    engine::Image* i = nullptr;

    void Banner();
    void Interstitial();
    /// Shows a video; `text` then says whether it paid out.
    void Rewarded();

  protected:
    void Awake() override;
    void Update() override;

  private:
    void Report(const char* shown, const char* logged);
};
