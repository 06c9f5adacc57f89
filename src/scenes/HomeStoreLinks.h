// The home screen's rate and share, through the same store page and share sheet as the pause
// popup.
#pragma once

#include "screens/HomeSceneLinks.h"

class HomeStoreLinks : public HomeSceneLinks {
  public:
    /// One for the whole game: it holds nothing.
    static HomeStoreLinks& Shared();

    void OpenStorePage() override;
    void ShareStorePage(engine::GameObject& toastParent) override;
};
