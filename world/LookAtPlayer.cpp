/*
 * Moves towards the follow point, then turns towards the hero from the new position, using
 * tmpPoint as a scratch transform for the wanted rotation.
 */
#include "world/LookAtPlayer.h"

#include <algorithm>

#include "engine/runtime/Time.h"
#include "hero/vPlayerController.h"
#include "world/GameManager.h"

void LookAtPlayer::Update() {
    if (!isActive) return;
    Transform* self = transform();
    if (followPoint) {
        // Local positions are comparable only under the same parent.
        if (self->parent() != followPoint->parent()) self->SetParent(followPoint->parent());
        // The clamp stops overshoot: a 0.25 s frame would give 1.25 and lands exactly on the point
        // instead.
        const float t = std::clamp(Time::deltaTime() * kFollowRate, 0.0f, 1.0f);
        const Vector3 at = self->localPosition();
        self->localPosition(at + (followPoint->localPosition() - at) * t);
    }
    GameManager* hub = GameManager::Instance;
    Transform* pelvis = hub && hub->player ? hub->player->pevis.get() : nullptr;
    if (!tmpPoint || !pelvis) return;
    tmpPoint->position(self->position());
    tmpPoint->LookAt(pelvis->position());
    const float t = std::clamp(Time::unscaledDeltaTime() * lookAtSpeed, 0.0f, 1.0f);
    self->rotation(Quaternion::Lerp(self->rotation(), tmpPoint->rotation(), t));
}
