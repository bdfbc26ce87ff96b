// ConfirmRewardPopup: asks before a rewarded video; one of its content panels is shown, and
// the stored action runs once the video's reward was earned. Depends on CallAdsManager and
// AnimationCommon.
#pragma once

#include <functional>
#include <vector>

#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "engine/runtime/Transform.h"

namespace PirelLib::Scripts::Ads {

class ConfirmRewardPopup final : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<ConfirmRewardPopup>& c);

    // Editor-set: the alternative content panels.
    std::vector<Ref<Transform>> content;
    std::function<void()> completeCallback;
    Ref<Transform> currentContent;

    // Shows the popup with content[id] popping in and keeps the callback for the reward.
    // An id outside the list shows the popup without a content panel (logged).
    void Show(int id, std::function<void()> callback);
    // Asks for the video; its reward hides the popup and runs the kept callback.
    void Confirm();
    // Hides the popup and drops the callback.
    void Cancel();
};

}  // namespace PirelLib::Scripts::Ads
