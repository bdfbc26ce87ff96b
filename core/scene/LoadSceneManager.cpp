/*
 * Loads scenes either immediately or asynchronously inside a transition, and raises static events
 * around the load. The first Instance() call creates the loader under DDOL, loads its settings,
 * spawns the default transition and subscribes to the engine's scene-loaded notification.
 * LoadScene then picks the path: that notification finishes an immediate load, while
 * LoadSceneAnimRoutine polls an asynchronous one frame by frame and hands a finishing callback to
 * the transition's EndLoad. The events, the load type and the loading flag are static, so they do
 * not depend on the life of one loader object.
 */
#include "core/scene/LoadSceneManager.h"

#include <memory>

#include "core/data/LoadSource.h"
#include "core/setup/DDOL.h"
#include "core/setup/PersistentCopy.h"
#include "core/tween/TweenManager.h"
#include "engine/input/Input.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/SceneManager.h"
#include "engine/system/Debug.h"
#include "engine/system/ProcessReset.h"
#include "engine/ui/Canvas.h"

namespace VQ_Library::Common {

Event<const std::string&> LoadSceneManager::OnLoadSceneDone;
Event<const std::string&> LoadSceneManager::OnSceneReady;
Event<> LoadSceneManager::BeforeExitScene;
Event<> LoadSceneManager::OnLoadingScene;
LoadSceneManager::LoadType LoadSceneManager::currentLoadType = LoadSceneManager::LoadType::Default;

namespace {

// The Ref tests false once its object is destroyed, which makes the next Instance() build a new
// loader.
Ref<LoadSceneManager>& Stored() {
    static Ref<LoadSceneManager> loader;
    return loader;
}

Subscription& SceneLoadedSubscription() {
    static Subscription subscription;
    return subscription;
}

}  // namespace

// The load starts when onComplete runs, so an override may hold it back, for example until an
// intro animation has played, but has to call it in the end.
void AnimLoadSceneBase::BeforeLoad(const std::string&, Action onComplete) {
    if (onComplete) onComplete();
}

void AnimLoadSceneBase::SetupDefault() {
    gameObject()->SetActive(false);
}

void AnimLoadSceneDemo::StartLoad(const std::string& sceneName) {
    if (sceneText) sceneText->text(sceneName);
    if (!panelCanvas) return;
    panelCanvas->gameObject()->SetActive(true);
    panelCanvas->alpha(1.0f);
}

// The callbacks capture a Ref to the panel and not this, so they stay valid if the transition is
// destroyed while they wait.
void AnimLoadSceneDemo::EndLoad(const std::string&, Action onComplete) {
    Ref<CanvasGroup> panel = panelCanvas;
    TweenManager::TweenDelay(1.0f, [panel, onComplete] {
        // With no panel left there is nothing to fade, but onComplete must still run: the loader
        // clears its loading flag in it.
        if (!panel) {
            if (onComplete) onComplete();
            return;
        }
        TweenManager::TweenChangeAlphaCanvasGroup(panel.get(), 1.0f, 0.0f, 0.5f)
            ->OnComplete([panel, onComplete] {
                if (panel) panel->gameObject()->SetActive(false);
                if (onComplete) onComplete();
            });
    });
}

void LoadSceneSettings::Preload() {
    if (LoadSceneManager* loader = LoadSceneManager::Instance()) loader->Preload();
}

LoadSceneManager* LoadSceneManager::Instance() {
    if (!Stored()) Setup();
    return Stored().get();
}

void LoadSceneManager::Setup() {
    LoadSceneManager* loader = InstantiateUnderDDOL<LoadSceneManager>(
        TemplateName, "LoadSceneManager: ", "LoadSceneManager");
    // Stored() stays empty here, so the next Instance() call tries the set-up again.
    if (!loader) return;
    Stored() = loader;
    loader->setting = LoadSource::LoadObject<LoadSceneSettings>(LoadSceneSettings::AssetName);
    if (!loader->setting)
        Debug::LogError("LoadSceneManager: no asset named \"{}\"", LoadSceneSettings::AssetName);
    // Without settings the loader still works: the canvas keeps its own order and animDefault
    // stays empty, so loads given no template run without a transition.
    loader->SettingCanvas();
    if (loader->setting)
        loader->animDefault = loader->SpawnAnim(loader->setting->loadSceneAnimDefault);
    SceneLoadedSubscription() = SceneManager::sceneLoaded.Subscribe([](Scene scene, LoadSceneMode) {
        // An animated load stays marked as loading beyond this point, until its transition has
        // ended.
        if (currentLoadType == LoadType::Default) isLoading = false;
        // Looks the loader up anew because this subscription can outlive the object that made it.
        if (LoadSceneManager* current = Instance()) current->SettingCanvas();
        OnLoadSceneDone.Invoke(scene.name());
    });
}

std::string LoadSceneManager::CurrentScene() {
    return SceneManager::GetActiveScene().name();
}

void LoadSceneManager::SettingCanvas() {
    if (!setting) return;
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->sortingOrder(setting->orderInLayer);
}

// The result is not entered in listAnim; GetAnim does that for its own copies, which keeps the
// default transition out of RemoveAllAnimObj's reach.
AnimLoadSceneBase* LoadSceneManager::SpawnAnim(const AnimLoadSceneTemplate& anim) {
    GameObject* copy = anim.prefab ? Object::Instantiate(anim.prefab.get(), transform()) : nullptr;
    AnimLoadSceneBase* transition = copy ? copy->GetComponent<AnimLoadSceneBase>() : nullptr;
    if (!transition) {
        Debug::LogError("Cannot spawn anim {}", anim.prefab ? anim.prefab->name() : "None");
        if (copy) Object::Destroy(copy);
        return nullptr;
    }
    transition->SetupDefault();
    return transition;
}

// Reuse needs an exact class match, so anim.type must be the class the prefab really carries, as
// Of<T>() records it. A base class would not match and would spawn another copy.
AnimLoadSceneBase* LoadSceneManager::GetAnim(const AnimLoadSceneTemplate& anim) {
    // Destroyed transitions go first, since the loop below dereferences the entries without a
    // check.
    std::erase_if(listAnim, [](const Ref<AnimLoadSceneBase>& a) { return !a; });
    for (const Ref<AnimLoadSceneBase>& existing : listAnim) {
        const AnimLoadSceneBase& component = *existing.get();
        if (std::type_index(typeid(component)) == anim.type) return existing.get();
    }
    AnimLoadSceneBase* created = SpawnAnim(anim);
    if (created) listAnim.emplace_back(created);
    return created;
}

void LoadSceneManager::RemoveAllAnimObj() {
    for (const Ref<AnimLoadSceneBase>& anim : listAnim)
        if (anim) Object::Destroy(anim->gameObject());
    listAnim.clear();
}

AnimLoadSceneBase* LoadSceneManager::LoadScene(const std::string& sceneName,
                                               const AnimLoadSceneTemplate& anim, Action onDone,
                                               LoadType loadSceneType) {
    isLoading = true;
    currentLoadType = loadSceneType;
    FreeRAM();
    if (loadSceneType == LoadType::Default) {
        BeforeExitScene.Invoke();
        // An unknown scene brings no scene-loaded notification to clear the flag.
        if (!SceneManager::HasScene(sceneName)) isLoading = false;
        SceneManager::LoadScene(sceneName);
        return nullptr;
    }
    AnimLoadSceneBase* transition = anim ? GetAnim(anim) : animDefault.get();
    // The start step may run much later, from BeforeLoad's callback, so it holds a Ref that
    // notices if the transition has been destroyed.
    Ref<AnimLoadSceneBase> held(transition);
    auto start = [this, sceneName, held, onDone] {
        StartRoutine(LoadSceneAnimRoutine(sceneName, held, onDone));
    };
    if (transition) {
        transition->BeforeLoad(sceneName, start);
    } else {
        start();
    }
    return transition;
}

// The name and the Ref are taken by value because the coroutine goes on after the caller's
// arguments are gone.
Routine LoadSceneManager::LoadSceneAnimRoutine(std::string sceneName, Ref<AnimLoadSceneBase> anim,
                                               Action onDone) {
    if (anim) anim->StartLoad(sceneName);
    // Read before the load begins, while the scene being left is still the active one.
    std::string last = CurrentScene();
    BeforeExitScene.Invoke();
    std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync(sceneName);
    LastScene = last;
    bool armed = true;
    // Uses static members and its own copy of the name, so a transition can call it without a live
    // loader.
    auto finish = [sceneName] {
        isLoading = false;
        OnSceneReady.Invoke(sceneName);
    };
    if (!op) {
        // The scene is unknown (already reported): no load, no ready event.
        isLoading = false;
        if (anim) anim->EndLoad(sceneName);
        co_return;
    }
    while (true) {
        // Tested before the progress, so a finished load gets no further UpdateLoad, and no
        // OnLoadingScene if no earlier poll saw more than 0.5. The order at the end is onDone,
        // EndLoad, then OnSceneReady.
        if (op->isDone()) {
            if (onDone) onDone();
            if (anim) {
                anim->EndLoad(sceneName, finish);
                co_return;
            }
            // Without a transition the scene is ready once the switch at the end of this frame
            // has happened.
            co_await NextFrame{};
            finish();
            co_return;
        }
        if (anim) anim->UpdateLoad(op->progress());
        if (armed && op->progress() > 0.5f) {
            armed = false;
            OnLoadingScene.Invoke();
        }
        co_await NextFrame{};
    }
}

void LoadSceneDemo::Update() {
    if (!Input::GetKeyDown(KeyCode::L)) return;
    if (LoadSceneManager* loader = LoadSceneManager::Instance()) loader->LoadScene(sceneName);
}

// The statics as a fresh process has them (the process-wide reset).
void ResetLoadSceneManagerStatics() {
    LoadSceneManager::OnLoadSceneDone.Clear();
    LoadSceneManager::OnSceneReady.Clear();
    LoadSceneManager::BeforeExitScene.Clear();
    LoadSceneManager::OnLoadingScene.Clear();
    LoadSceneManager::currentLoadType = LoadSceneManager::LoadType::Default;
    LoadSceneManager::isLoading = false;
    SceneLoadedSubscription().Unsubscribe();
}

namespace {
const ProcessReset::Entry kProcessReset{"LoadSceneManager", ResetLoadSceneManagerStatics};
}  // namespace

}  // namespace VQ_Library::Common
