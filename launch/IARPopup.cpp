/*
 * Drives the rating popup through one cycle: Show pauses the game and resets the panels, StarClick
 * records the choice and cross-fades to the matching panel, and Submit reports the rating before
 * closing through Hide. The chosen star and the panel now visible are kept between calls, so a
 * repeated choice within the same group starts no new fade. Show and Hide belong together, since
 * the first stops game time and the second restarts it.
 */
#include "launch/IARPopup.h"

#include "core/audio/AudioController.h"
#include "core/helpers/AnimationCommon.h"
#include "core/helpers/CommonHelper.h"
#include "core/prefs/GlobalData.h"
#include "core/tween/TweenManager.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "launch/SplashTracking.h"
#include "services/remoteconfig/CommonRemoteConfig.h"
#include "services/review/AppReviewAndroid.h"

namespace WendoLib::AppReview {

using ::WendoLib::Scripts::Common::CommonRemoteConfig;

namespace {
void PlayClick() {
    if (auto* sounds = VQ_Library::Audio::AudioController::Instance()) sounds->PlayClickSound();
}
}  // namespace

void IARPopup::DefineClass(ClassDefinition<IARPopup>& c) {
    c.FullName("_0.WendoLib.AppReview.IARPopup")
        .Method("Show", &IARPopup::Show)
        .Method("StarClick", &IARPopup::StarClick)
        .Method("Submit", &IARPopup::Submit)
        .Method("Hide", &IARPopup::Hide);
}

void IARPopup::Show() {
    // Returns before the time scale is touched, so a skipped popup leaves the game running.
    if (GlobalData::Reviewed()) return;
    Time::timeScale(0);
    CommonHelper::ShowObject(gameObject());
    if (content) AnimationCommon::ScaleInPopup(content.get());
    currentCvg = startReview;
    currentStar = 0;
    if (submitButton) submitButton->interactable(false);
    if (startReview) startReview->alpha(1);
    if (badReview) badReview->alpha(0);
    if (goodReview) goodReview->alpha(0);
    // Zero clears the stars and keeps submit disabled, without the click sound or a fade.
    StarClick(0);
}

void IARPopup::StarClick(int starRate) {
    currentStar = starRate;
    if (starRate != 0) {
        PlayClick();
        // One to 3 stars lead to the low panel, 4 and 5 to the high one; going from 4 to 5 changes
        // only the stars.
        const Ref<CanvasGroup>& next = starRate < 4 ? badReview : goodReview;
        if (currentCvg.get() != next.get()) {
            // Unscaled: the popup holds the game's time scale at 0.
            if (currentCvg)
                TweenManager::TweenChangeAlphaCanvasGroup(currentCvg.get(), 0, kFadeTime, true);
            if (next) TweenManager::TweenChangeAlphaCanvasGroup(next.get(), 1, kFadeTime, true);
            currentCvg = next;
        }
    }
    // Star index 0 stands for a rating of 1, so a rating of 3 lights indices 0, 1 and 2.
    for (size_t i = 0; i < star.size(); ++i)
        if (star[i]) star[i]->SetActive(static_cast<int>(i) < starRate);
    if (submitButton) submitButton->interactable(starRate != 0);
}

void IARPopup::Submit() {
    WendoLib::Splash::SplashTracking::Rating(currentStar);
    const auto& common = CommonRemoteConfig::commonConfig;
    // A missing configuration counts as not production. Lower ratings don't set the reviewed flag,
    // so Show can open the popup again later.
    if (common && common->isProduct && currentStar > 3) {
        GlobalData::Reviewed(true);
        VQ_Library::IAR::InAppReviewManager::ShowReview();
    }
    Hide();
}

void IARPopup::Hide() {
    PlayClick();
    Time::timeScale(1);
    CommonHelper::HideObject(gameObject());
}

}  // namespace WendoLib::AppReview
