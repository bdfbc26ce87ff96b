/*
 * Tracks health up to maxHealth, treating a negative value as not yet filled. Damage and changes
 * that bring it to zero both end in Die, which raises onDead once until ResetHealth clears the
 * dead flag.
 */
#include "packages/tpc/HealthController.h"

#include <algorithm>

namespace tpc {

void HealthController::Start() {
    if (currentHealth < 0.0f) currentHealth = static_cast<float>(maxHealth);
}

void HealthController::TakeDamage(const Damage& damage) {
    if (isDead_ || damage.damageValue < 1) return;
    // Fills unset health before subtracting, for damage that arrives ahead of Start: with a
    // maximum of 100, a hit of 30 leaves 70 instead of killing.
    if (currentHealth < 0.0f) currentHealth = static_cast<float>(maxHealth);
    currentHealth = std::max(0.0f, currentHealth - static_cast<float>(damage.damageValue));
    onReceiveDamage.Invoke(damage);
    if (currentHealth <= 0.0f) Die();
}

void HealthController::ChangeHealth(int value) {
    if (isDead_) return;
    if (currentHealth < 0.0f) currentHealth = static_cast<float>(maxHealth);
    currentHealth =
        std::clamp(currentHealth + static_cast<float>(value), 0.0f, static_cast<float>(maxHealth));
    if (currentHealth <= 0.0f) Die();
}

void HealthController::ChangeMaxHealth(int value) {
    maxHealth = std::max(1, maxHealth + value);
    currentHealth = std::min(currentHealth, static_cast<float>(maxHealth));
}

void HealthController::ResetHealth(float health) {
    currentHealth = std::clamp(health, 1.0f, static_cast<float>(maxHealth));
    isDead_ = false;
}

void HealthController::ResetHealth() {
    ResetHealth(static_cast<float>(maxHealth));
}

void HealthController::Die() {
    if (isDead_) return;
    // Set before the event, so a listener that deals more damage cannot raise onDead again.
    isDead_ = true;
    currentHealth = 0.0f;
    onDead.Invoke(gameObject());
}

}  // namespace tpc
