/*
 * Draws one index when the character starts and switches its models by it; empty lists and null
 * entries are skipped.
 */
#include "world/city/RandomCharacter.h"

#include "engine/system/Random.h"

namespace {

void SetActive(const Ref<GameObject>& model, bool on) {
    if (model) model->SetActive(on);
}

}  // namespace

void RandomCharacter::Start() {
    if (listModels.empty()) return;
    SetActive(listModels[0], false);
    // The upper bound is exclusive: 3 models give 0, 1 or 2.
    SetActive(listModels[Random::Range(0, static_cast<int>(listModels.size()))], true);
}

void RandomModel::Start() {
    if (models.empty()) return;
    const int chosen = Random::Range(0, static_cast<int>(models.size()));
    for (int i = 0; i < static_cast<int>(models.size()); ++i) SetActive(models[i], i == chosen);
}
