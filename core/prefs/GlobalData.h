// App-wide flags kept in the preference store, read and written straight through it:
// "Reviewed", "PlayDay", "IsRate", "PlayerAge". Depends on PlayerPrefHelper.
#pragma once

class GlobalData {
public:
    // The player gave a good rating (1/0 through PlayerPrefHelper); false on a fresh install.
    static bool Reviewed();
    static void Reviewed(bool value);
    static int PlayDay();
    static void PlayDay(int value);
    // 1/0; reads true only for a stored 1.
    static bool IsRate();
    static void IsRate(bool value);
    static int PlayerAge();
    static void PlayerAge(int value);
};
