// RewardNotReady: the "reward not ready" popup. While it lives it answers
// CallAdsManager::rewardNotReadyAction by popping in. Depends on CallAdsManager,
// AnimationCommon and the game's sound asset.
#pragma once

#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "engine/runtime/Transform.h"

namespace PirelLib::Scripts::Ads {

class RewardNotReady final : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<RewardNotReady>& c);

    // Editor-set: the body that pops in, and the object shown and hidden.
    Ref<Transform> content;
    Ref<Transform> parent;

    void Show();
    // Plays the click sound and hides the popup.
    void Hide();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool subscribed_ = false;
};

}  // namespace PirelLib::Scripts::Ads
