// The ad test screen: three buttons that show each ad, a result text and two ready marks.
#pragma once

namespace engine {
class Scene;
}

/// Builds "AdTest": a canvas with the Banner, Interstitial and Rewarded buttons wired to
/// the screen's Test component, its text and its two images, and a MainThreadDispatcher.
class AdTestScene {
  public:
    static constexpr const char* kName = "AdTest";

    static void Build(engine::Scene& scene);
};
