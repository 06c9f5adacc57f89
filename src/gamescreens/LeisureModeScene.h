// The screen of the Leisure mode; the mode's behaviour comes from the manager in its scene.
#pragma once

#include "gamescreens/GameScene.h"

class LeisureModeScene : public GameScene {};
