// Scene: a value naming one loaded (or once loaded) scene; LoadSceneMode. Depends on nothing;
// the scene data itself lives in the engine's world (see SceneManager).
#pragma once

#include <string>
#include <vector>

class GameObject;

enum class LoadSceneMode { Single = 0, Additive = 1 };

class Scene {
public:
    Scene() = default;
    // Invalid scenes (default, or of an earlier engine) have an empty name and no roots.
    bool IsValid() const;
    bool isLoaded() const;
    const std::string& name() const;
    int handle() const { return handle_; }
    int rootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    friend bool operator==(const Scene& a, const Scene& b) { return a.handle_ == b.handle_; }

    // Internal.
    explicit Scene(int handle) : handle_(handle) {}

private:
    int handle_ = 0;
};
