#pragma once
// The side game's fixed names: its save file, the key prefixes of that file and its preference keys.
//
// The save path joins the application identifier and the file name with no separator between them
// ("<data>/com.rooftop.gamedataFile.txt"), as the file has always been named; it is worked out once, on first
// use, from the data folder and the identifier of that moment.
#include <string>

struct SniperConstants {
    SniperConstants() = delete;

    static constexpr const char* savefileName = "dataFile.txt";
    static constexpr const char* gun = "gun_";
    static constexpr const char* gunSelected = "gunSelected_";
    static constexpr const char* coins = "coins";
    static constexpr const char* modes = "mode_";
    static constexpr const char* ammoUpdate = "ammoUpdate";
    static constexpr const char* scope = "scopeUpdate";
    static constexpr const char* muzzleUpdate = "muzzleUpdate";
    static constexpr const char* magzineUpdate = "magzineUpdate";
    static constexpr const char* rateUS = "rate_us";

    // Preference keys the module reads and writes besides the ones above.
    static constexpr const char* autoFire = "AutoFire";
    static constexpr const char* level = "level_";
    static constexpr const char* zombieComplete = "ZombieComplete";
    static constexpr const char* sound = "Sound";
    static constexpr const char* gunUnlockPopup = "GunUnlockPopup";

    static const std::string& dataFilepath();
    // Forgets the computed path (tests change the data folder between runs).
    static void ResetForTests();
};
