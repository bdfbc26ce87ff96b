// LoadSceneManager: the library's scene loader, one object under DDOL made from the template
// "Load scene canvas" on first use, with static events around each load, immediate loads and
// asynchronous loads inside pluggable transitions (AnimLoadSceneBase, its demo
// AnimLoadSceneDemo), configured by the asset "Load scene settings"; LoadSceneDemo starts a
// load with the key L. Depends on the runtime (scenes, routines, Resources), engine/ui, DDOL,
// LoadSource and TweenManager.
#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/runtime/DataAsset.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Resources.h"
#include "engine/runtime/ScriptComponent.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace VQ_Library::Common {

// A transition: the loader calls BeforeLoad, StartLoad, UpdateLoad while loading, EndLoad.
class AnimLoadSceneBase : public ScriptComponent {
public:
    using Action = std::function<void()>;

    // Calls onComplete at once.
    virtual void BeforeLoad(const std::string& sceneName, Action onComplete);
    virtual void StartLoad(const std::string& sceneName) = 0;
    // progress 0 to 1.
    virtual void UpdateLoad(float progress) {}
    virtual void EndLoad(const std::string& sceneName, Action onComplete = {}) = 0;
    // Deactivates the transition's own object.
    void SetupDefault();
};

// An object template whose root carries a transition, with that transition's class (the
// loader keeps one transition per class).
struct AnimLoadSceneTemplate {
    Ref<ObjectTemplate> prefab;
    std::type_index type = typeid(void);

    template <class T>
    static AnimLoadSceneTemplate Of(ObjectTemplate* prefab) {
        return {Ref<ObjectTemplate>(prefab), typeid(T)};
    }
    explicit operator bool() const { return static_cast<bool>(prefab); }
};

class AnimLoadSceneDemo : public AnimLoadSceneBase {
public:
    // Shows the panel with the scene's name at full alpha.
    void StartLoad(const std::string& sceneName) override;
    // After 1 s fades the panel from 1 to 0 over 0.5 s (scaled time), hides it, then calls
    // onComplete.
    void EndLoad(const std::string& sceneName, Action onComplete = {}) override;

    Ref<CanvasGroup> panelCanvas;
    Ref<Text> sceneText;
};

class LoadSceneSettings : public DataAsset {
public:
    static constexpr const char* AssetName = "Load scene settings";

    int OrderInLayer() const { return orderInLayer; }
    const AnimLoadSceneTemplate& LoadSceneAnimDefault() const { return loadSceneAnimDefault; }
    // Creates the loader.
    void Preload();

    int orderInLayer = 0;  // the loader canvas's sorting order
    AnimLoadSceneTemplate loadSceneAnimDefault;
};

class LoadSceneManager : public ScriptComponent {
public:
    enum class LoadType {
        Default = 0,        // immediate load without a transition
        LoadSceneAnim = 1,  // asynchronous load inside a transition
    };
    using Action = std::function<void()>;

    static constexpr const char* TemplateName = "Load scene canvas";

    // The loader, set up while no live one is stored; none (with an error line) when the
    // template is missing or carries no LoadSceneManager.
    static LoadSceneManager* Instance();
    static void Setup();

    static Event<const std::string&> OnLoadSceneDone;  // by the scene-loaded notification
    static Event<const std::string&> OnSceneReady;     // after the transition has ended
    static Event<> BeforeExitScene;
    static Event<> OnLoadingScene;  // once, when the progress passes 0.5

    // True from the start of a load until it is finished. A load that cannot start (an
    // unknown scene) clears it again.
    static bool IsLoading() { return isLoading; }
    static LoadType currentLoadType;

    // Starts a load; returns the transition used, or none for an immediate load (and for an
    // animated load without a usable transition, which still loads).
    AnimLoadSceneBase* LoadScene(const std::string& sceneName,
                                 const AnimLoadSceneTemplate& anim = {}, Action onDone = {},
                                 LoadType loadSceneType = LoadType::LoadSceneAnim);
    static std::string CurrentScene();
    // The transition of the template's class, created from the template when there is none.
    AnimLoadSceneBase* GetAnim(const AnimLoadSceneTemplate& anim);
    // A deactivated copy of the template under the loader; none (with "Cannot spawn anim ...")
    // when the copy carries no transition, and the copy is removed.
    AnimLoadSceneBase* SpawnAnim(const AnimLoadSceneTemplate& anim);
    // Destroys the transitions of listAnim (the default one stays).
    void RemoveAllAnimObj();
    // Nothing to unload in this engine: assets live for the whole run.
    void FreeRAM() {}
    // The loader canvas's sorting order from the settings.
    void SettingCanvas();
    void Preload() {}

    Ref<LoadSceneSettings> setting;
    std::string LastScene;
    Ref<AnimLoadSceneBase> animDefault;
    std::vector<Ref<AnimLoadSceneBase>> listAnim;

private:
    Routine LoadSceneAnimRoutine(std::string sceneName, Ref<AnimLoadSceneBase> anim, Action onDone);
    static inline bool isLoading = false;
    friend void ResetLoadSceneManagerStatics();
};

class LoadSceneDemo : public ScriptComponent {
public:
    void Update() override;

    std::string sceneName;
};

}  // namespace VQ_Library::Common
