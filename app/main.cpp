// Demo loop of the engine until the runner lands: boots, loads an empty first scene, runs
// 120 frames and prints one line.
#include <cstdio>

#include "engine/Engine.h"

int main() {
    Engine::Boot();
    SceneManager::RegisterScene("Empty", [] {});
    SceneManager::LoadScene("Empty");
    for (int i = 0; i < 120; ++i) Engine::Step(1.0f / 60.0f);
    std::printf("herocity: ran %ld frames of scene '%s', %.2f s of game time\n", Time::frameCount(),
                SceneManager::GetActiveScene().name().c_str(), Time::time());
    Engine::Shutdown();
    return 0;
}
