// ButtonUnlockHero: the HUD button that offers the hero who is not playing and shows that
// hero's unlock progress. Each mission claim adds 15 up to 100 and plays a burst; when the
// burst finishes the fill animates from the value last shown. A press opens the unlock popup.
// Depends on the hub, the unlock popup, the UI particle burst and the tween facade.
#pragma once

#include <string>
#include <vector>

#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "engine/ui/Image.h"
#include "packages/uiparticles/UIParticleBurst.h"

class ButtonUnlockHero : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<ButtonUnlockHero>& c);

    // Progress of a full unlock, one claim's step and the value from which a claim fills it.
    static constexpr int kFull = 100;
    static constexpr int kStep = 15;
    static constexpr int kLastStep = 85;
    // Scaled seconds of a fill animation.
    static constexpr float kFillTime = 2.0f;
    // Scaled seconds between the button's start and its first Init.
    static constexpr float kInitDelay = 0.5f;

    // One picture per hero: 0 "spider", 1 "iron"; the first child carries the fill image.
    std::vector<Ref<GameObject>> imageHeros;
    Ref<UIParticleBurst> effect;
    std::string currentHeroName = "iron";
    Ref<Image> currentHeroProcess;
    int targetValue = 0;
    int currentValue = 0;
    int index = 1;

    // Turns the button to the hero who is not current.
    virtual void Init();
    // One claim's progress for the offered hero.
    void AddExp();
    // The button: opens the unlock popup for the offered hero.
    void OnHeroClick();
    // The burst's finish: animates the fill to the stored progress.
    void OnParticleFinish();

    void Start() override;
};
