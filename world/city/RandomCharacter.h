// RandomCharacter and RandomModel: give a character template a random look when it starts, by
// showing one of its models. Depends on the engine's seeded Random.
#pragma once

#include <vector>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"

// Hides the first model, then shows one drawn from all of them (the first can come back);
// the others keep the state the template gave them.
class RandomCharacter : public ScriptComponent {
public:
    std::vector<Ref<GameObject>> listModels;

protected:
    void Start() override;
};

// Shows exactly one drawn model and hides all the others.
class RandomModel : public ScriptComponent {
public:
    std::vector<Ref<GameObject>> models;

protected:
    void Start() override;
};
