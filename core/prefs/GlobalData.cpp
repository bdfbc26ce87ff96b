/*
 * Getter and setter pairs over fixed preference keys; nothing is cached, so each read asks the
 * store.
 */
#include "core/prefs/GlobalData.h"

#include "core/prefs/PlayerPrefHelper.h"

// PlayerPrefHelper uses the same 1/0 encoding that IsRate writes by hand.
bool GlobalData::Reviewed() {
    return PlayerPrefHelper::GetBool("Reviewed", false);
}
void GlobalData::Reviewed(bool value) {
    PlayerPrefHelper::SetBool("Reviewed", value);
}
int GlobalData::PlayDay() {
    // Getter and setter must use the same key text; changing it abandons values already stored.
    return Preferences::GetInt("PlayDay", 0);
}
void GlobalData::PlayDay(int value) {
    Preferences::SetInt("PlayDay", value);
}
bool GlobalData::IsRate() {
    return Preferences::GetInt("IsRate", 0) == 1;
}
void GlobalData::IsRate(bool value) {
    Preferences::SetInt("IsRate", value ? 1 : 0);
}
int GlobalData::PlayerAge() {
    return Preferences::GetInt("PlayerAge", 0);
}
void GlobalData::PlayerAge(int value) {
    Preferences::SetInt("PlayerAge", value);
}
