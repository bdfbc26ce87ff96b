#include "world/GameMisison.h"

Ref<GameMisison> GameMisison::instance;
