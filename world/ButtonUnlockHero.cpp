/*
 * Shows and raises the unlock progress of the hero who is not being played. Init picks that hero
 * and his icon, AddExp stores the raised value and plays the effect, and OnParticleFinish then
 * animates the fill from currentValue to targetValue.
 */
#include "world/ButtonUnlockHero.h"

#include <algorithm>

#include "core/tween/TweenManager.h"
#include "world/GameManager.h"
#include "world/UINewHero.h"

void ButtonUnlockHero::DefineClass(ClassDefinition<ButtonUnlockHero>& c) {
    c.Method("Init", &ButtonUnlockHero::Init)
        .Method("AddExp", &ButtonUnlockHero::AddExp)
        .Method("OnHeroClick", &ButtonUnlockHero::OnHeroClick)
        .Method("OnParticleFinish", &ButtonUnlockHero::OnParticleFinish);
}

void ButtonUnlockHero::Start() {
    Invoke("Init", kInitDelay);
}

void ButtonUnlockHero::Init() {
    GameManager* hub = GameManager::Instance;
    // Without a hub the current hero counts as "spider", so the button offers "iron".
    const bool spider = !hub || hub->heroName == "spider";
    currentHeroName = spider ? "iron" : "spider";
    index = spider ? 1 : 0;
    for (int i = 0; i < static_cast<int>(imageHeros.size()); ++i) {
        if (imageHeros[i]) imageHeros[i]->SetActive(i == index);
    }
    targetValue = currentValue = GameManager::GetHeroProcess(currentHeroName);
    currentHeroProcess = nullptr;
    // The fill is the Image on the icon's first child; if it is missing, the pointer stays null
    // and filling is skipped.
    if (index < static_cast<int>(imageHeros.size()) && imageHeros[index] &&
        imageHeros[index]->transform()->childCount() > 0) {
        currentHeroProcess =
            imageHeros[index]->transform()->GetChild(0)->gameObject()->GetComponent<Image>();
    }
    if (currentHeroProcess) {
        currentHeroProcess->fillAmount(std::min(static_cast<float>(targetValue) / kFull, 1.0f));
    }
}

void ButtonUnlockHero::AddExp() {
    targetValue = GameManager::GetHeroProcess(currentHeroName);
    if (targetValue >= kFull) return;
    // From kLastStep on, the value goes straight to kFull.
    targetValue = targetValue < kLastStep ? targetValue + kStep : kFull;
    GameManager::SetHeroProcess(currentHeroName, targetValue);
    if (effect) effect->Play();
}

void ButtonUnlockHero::OnHeroClick() {
    GameManager* hub = GameManager::Instance;
    if (hub && hub->uiNewHero) hub->uiNewHero->Init(currentHeroName);
}

void ButtonUnlockHero::OnParticleFinish() {
    // The tween holds its own Ref, so it can outlive the image and then does nothing.
    Ref<Image> fill = currentHeroProcess;
    TweenManager::TweenFloatTime(static_cast<float>(currentValue), static_cast<float>(targetValue),
                                 kFillTime, [fill](float v) {
                                     if (fill) fill->fillAmount(v / kFull);
                                 });
    // Set at once, so the next fill starts from this target.
    currentValue = targetValue;
}
