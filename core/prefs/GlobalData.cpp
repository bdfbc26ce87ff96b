#include "core/prefs/GlobalData.h"

#include "core/prefs/PlayerPrefHelper.h"

bool GlobalData::Reviewed() {
    return PlayerPrefHelper::GetBool("Reviewed", false);
}
void GlobalData::Reviewed(bool value) {
    PlayerPrefHelper::SetBool("Reviewed", value);
}
int GlobalData::PlayDay() {
    return PlayerPrefs::GetInt("PlayDay", 0);
}
void GlobalData::PlayDay(int value) {
    PlayerPrefs::SetInt("PlayDay", value);
}
bool GlobalData::IsRate() {
    return PlayerPrefs::GetInt("IsRate", 0) == 1;
}
void GlobalData::IsRate(bool value) {
    PlayerPrefs::SetInt("IsRate", value ? 1 : 0);
}
int GlobalData::PlayerAge() {
    return PlayerPrefs::GetInt("PlayerAge", 0);
}
void GlobalData::PlayerAge(int value) {
    PlayerPrefs::SetInt("PlayerAge", value);
}
