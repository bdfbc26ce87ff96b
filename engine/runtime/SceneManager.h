// SceneManager: scenes registered by name as builder functions, loaded at once (before the
// first frame), at the end of the frame (LoadScene) or over several frames (LoadSceneAsync);
// the active scene, the persistent scene of objects kept across loads, and sceneLoaded.
// Depends on Scene and Event.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/runtime/Event.h"
#include "engine/runtime/Scene.h"

// The progress of an asynchronous scene load. progress goes 0, 0.3, 0.6 and 0.9 over the frames
// after the request and stays at 0.9 while allowSceneActivation is false; then isDone turns true
// (progress 1) and completed is raised in the routine step of the frame whose end performs the
// switch, so a routine of the old scene sees isDone once.
class AsyncOperation {
public:
    bool isDone() const { return isDone_; }
    float progress() const { return progress_; }
    bool allowSceneActivation() const { return allowSceneActivation_; }
    void allowSceneActivation(bool value) { allowSceneActivation_ = value; }
    const std::string& sceneName() const { return sceneName_; }
    LoadSceneMode mode() const { return mode_; }
    Event<AsyncOperation*> completed;

    // Internal.
    AsyncOperation(std::string sceneName, LoadSceneMode mode)
        : sceneName_(std::move(sceneName)), mode_(mode) {}
    void Advance();
    void Finish();

private:
    std::string sceneName_;
    LoadSceneMode mode_;
    float progress_ = 0.0f;
    bool isDone_ = false;
    bool allowSceneActivation_ = true;
};

class SceneManager {
public:
    using Builder = std::function<void()>;
    // Registers (or replaces) a scene. The builder creates the scene's objects; their creation
    // and enable are deferred until it returns, then run depth first in hierarchy order.
    static void RegisterScene(const std::string& name, Builder builder);
    static bool HasScene(std::string_view name);
    // Single mode replaces every loaded scene except the persistent one. Takes effect at the end
    // of the frame (at once before the first frame). An unknown name logs an error, no load.
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // None (and an error line) for an unknown name.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(
        const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    // The first loaded scene of that name (invalid when none).
    static Scene GetSceneByName(std::string_view name);
    // Loaded scenes, the persistent one not counted.
    static int sceneCount();
    static Scene GetSceneAt(int index);
    // The scene that holds objects kept across loads ("KeepAcrossScenes").
    static Scene GetPersistentScene();

    // Raised after a load's objects exist and their creation and enable have run.
    static Event<Scene, LoadSceneMode> sceneLoaded;
    // Raised after a scene's objects were destroyed by a Single load.
    static Event<Scene> sceneUnloaded;
    static Event<Scene, Scene> activeSceneChanged;
};
