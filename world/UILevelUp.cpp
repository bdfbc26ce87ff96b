/*
 * Runs the level-up popup from Init to OnClose. Init pauses the break ads and the mission
 * countdown and hides the banner, then Reveal switches the parts on between waits; OnClose undoes
 * those pauses, so each Init needs its OnClose.
 */
#include "world/UILevelUp.h"

#include <string>

#include "ads/presentation/CallAdsManager.h"
#include "core/tween/TweenManager.h"
#include "world/BreakTime.h"
#include "world/GameManager.h"
#include "world/MissionPanel.h"

using PirelLib::Scripts::Ads::CallAdsManager;

namespace {

void Show(GameObject* part, bool shown) {
    if (part) part->SetActive(shown);
}

}  // namespace

void UILevelUp::DefineClass(ClassDefinition<UILevelUp>& c) {
    c.Method("Init", &UILevelUp::Init).Method("OnClose", &UILevelUp::OnClose);
}

void UILevelUp::Init(int level) {
    gameObject()->SetActive(true);
    if (GameManager* hub = GameManager::Instance) {
        if (hub->breakAds) hub->breakAds->Pause();
        if (hub->missionPanel1) hub->missionPanel1->Pause();
    }
    CallAdsManager::HideBanner();
    if (background) {
        background->gameObject()->SetActive(true);
        // Starts fully transparent so that Reveal can fade it in again on every opening.
        background->color(Color(1.0f, 1.0f, 1.0f, 0.0f));
    }
    if (textLevel) textLevel->text(std::to_string(level));
    // Level 2 gives k = 1 and plays videos[0]; level 1 gives 0 and has no clip. With three clips,
    // level 5 gives 4 and also ends with the plain button.
    StartRoutine(Reveal(level - 1));
    if (levelUpSound) levelUpSound->Play();
}

// Counted from the start, the title comes at 0.8 s, the level at 0.9, the ability text at 1.1, the
// video at 1.2 and btClose at 1.5.
Routine UILevelUp::Reveal(int k) {
    co_await WaitForSeconds{0.1f};
    if (background) TweenManager::TweenColorImage(background, Color::white, 0.3f);
    co_await WaitForSeconds{0.7f};
    Show(title, true);
    co_await WaitForSeconds{0.1f};
    Show(levelView, true);
    co_await WaitForSeconds{0.2f};
    // Levels without a clip (beyond the list, or below the first level that has one) end
    // with the plain close button.
    if (k < 1 || static_cast<int>(videos.size()) < k) {
        Show(btClose1, true);
        co_return;
    }
    Show(abilityText, true);
    co_await WaitForSeconds{0.1f};
    Show(abilityRender, true);
    if (videoplayer) {
        videoplayer->clip(videos[k - 1]);
        // A render texture keeps its last picture, so it is cleared to keep the previous clip from
        // showing before the new one draws.
        if (RenderTexture* target = videoplayer->targetTexture()) {
            target->Clear(true, true, Color::clear);
        }
        videoplayer->Play();
    }
    // Checked apart from videos, since the guide list may be shorter.
    if (k <= static_cast<int>(textGuild.size())) Show(textGuild[k - 1], true);
    co_await WaitForSeconds{0.3f};
    Show(btClose, true);
}

void UILevelUp::OnClose() {
    if (videoplayer) videoplayer->Stop();
    for (GameObject* part : {btClose.get(), btClose1.get(), abilityRender.get(), abilityText.get(),
                             levelView.get(), title.get()}) {
        Show(part, false);
    }
    if (background) background->gameObject()->SetActive(false);
    gameObject()->SetActive(false);
    if (GameManager* hub = GameManager::Instance) {
        if (hub->breakAds) hub->breakAds->Resume();
        if (hub->missionPanel1) hub->missionPanel1->Resume();
    }
    CallAdsManager::ShowBanner();
}
