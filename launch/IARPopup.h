// IARPopup: the game's five-star rating popup: pauses the game, fades between its start, low
// and high panels as stars are chosen, sends the rating and, for 4 or 5 stars on a production
// configuration, hands over to the store's in-app review.
// Depends on SplashTracking, CommonRemoteConfig, GlobalData, InAppReviewManager, the UI helpers.
#pragma once

#include <vector>

#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"

class Button;
class CanvasGroup;
class GameObject;
class Transform;

namespace WendoLib::AppReview {

class IARPopup final : public ScriptComponent {
public:
    static constexpr float kFadeTime = 0.2f;

    static void DefineClass(ClassDefinition<IARPopup>& c);

    Ref<Transform> content;
    Ref<CanvasGroup> startReview;
    Ref<CanvasGroup> badReview;
    Ref<CanvasGroup> goodReview;
    std::vector<Ref<GameObject>> star;
    Ref<Button> submitButton;
    Ref<CanvasGroup> currentCvg;
    int currentStar = 0;

    // Nothing once the player has given a good rating.
    void Show();
    void StarClick(int starRate);
    void Submit();
    // Resumes the game at time scale 1.
    void Hide();
};

}  // namespace WendoLib::AppReview
