// The screen of the Time mode; the mode's behaviour comes from the manager in its scene.
#pragma once

#include "gamescreens/GameScene.h"

class TimeModeScene : public GameScene {};
