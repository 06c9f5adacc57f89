// The screen of the Challenge mode; the mode's behaviour comes from the manager in its scene.
#pragma once

#include "gamescreens/GameScene.h"

class ChallengeModeScene : public GameScene {};
