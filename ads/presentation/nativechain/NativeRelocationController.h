// NativeRelocationController and NativeRelocationObj: native panels placed in the gameplay
// scene (slots), switched on or off by the custom configuration's relocationNative list and
// filled when on. Depends on CommonRemoteConfig, NativeUIManager and SingletonMono.
#pragma once

#include <string>
#include <vector>

#include "core/singleton/SingletonMono.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"

namespace VQ_Library::NET::Native_custom {
class NativeUIManager;
}

namespace WendoLib::Gameplay {

class NativeRelocationObj final : public ScriptComponent {
public:
    // Editor-set.
    int id = 0;
    Ref<VQ_Library::NET::Native_custom::NativeUIManager> nativeUI;

    bool active = false;

    // Requests the placement and shows the ad once it has loaded (replacing a running load).
    void Show(const std::string& pos);
    bool IsLoaded() const;

protected:
    void OnDestroy() override;

private:
    Routine LoadNative(std::string pos);

    Coroutine loadNativeIE;
};

class NativeRelocationController final : public SingletonMono<NativeRelocationController> {
public:
    // Named methods for bound controls: "ShowId", "HideId".
    static void DefineClass(ClassDefinition<NativeRelocationController>& c);

    // Editor-set.
    std::vector<Ref<NativeRelocationObj>> NativeObjects;

    // Shows the active slot with that id when its ad is loaded / hides it when active.
    void ShowId(int id);
    void HideId(int id);

protected:
    // Decides every slot once: active slots load their placement, the others are hidden. No
    // "AdsConfig" record: every slot is hidden.
    void Init() override;

private:
    NativeRelocationObj* Slot(int id) const;
};

}  // namespace WendoLib::Gameplay
