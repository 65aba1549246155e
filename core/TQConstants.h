#pragma once
// The fixed vocabulary the game's subsystems share: scene names, preference keys, the player tag, animation
// parameter hashes and two distances. Stored preferences and scene data use these values; never change one.
//
// Names across the game: subsystem classes stand at global scope under their own names (`TQConstants`,
// `GlobalGameManager`); the hero framework's classes live in `namespace QRV`. Text constants are
// `constexpr const char*`, so they are usable during static initialisation (scene registration) and convert to
// the engine's string parameters; compare them with std::string or std::string_view, never pointer to pointer.
// The hashes are ready before any code reads them (constant-initialised while the hash function is constexpr).
#include "core/AnimHash.h"

struct TQConstants {
    TQConstants() = delete;

    static constexpr float NodesMaxDistance = 50.0f;
    static constexpr const char* INTRO_SCENE_NAME = "IntroCutscene";
    static constexpr const char* MAINMENU_SCENE_NAME = "MainMenu";
    static constexpr const char* TUTORIAL_SCENE_NAME = "TutorialOpenworld";
    static constexpr const char* GAMEPLAY_SCENE_NAME = "OpenWorld 1";
    static constexpr const char* ZOMBIE_MODE_SCENE_NAME = "ZombieMode";
    static constexpr const char* CONSENT_SCENE_NAME = "UserConsent";
    static constexpr const char* CURRENT_QUEST_INDEX = "CurrentQuestIndex";
    static constexpr const char* CURRENT_CM_QUEST_INDEX = "CurrentCMQuestIndex";
    static constexpr const char* CURRENT_CHAPTER_INDEX = "CurrentChapterIndex";
    static constexpr const char* ALL_QUESTS_COMPLETE = "AllQuestsComplete";
    static constexpr const char* ALL_CAREER_MODE_QUESTS_COMPLETE = "AllCMQuestsComplete";
    static constexpr const char* COINS_PREF = "CurrentCoins";
    // The menu's mode choice: 0 free play in the open world, 1 career levels, 2 zombie mode.
    static constexpr const char* SELECTED_MODE_PREF = "SelectedMode";
    // 1 once the tutorial scene was played through.
    static constexpr const char* TUTORIAL_DONE_PREF = "TutorialDone";
    static constexpr const char* UNLOCKED_CHAPTERS_COUNT = "UNLOCKED_CHAPTERS_COUNT";
    static constexpr const char* COMPLETE_QUEST_COUNT = "COMPLETE_QUEST_COUNT";
    static constexpr const char* CHAPTERS_DATA_JSON = "CHAPTERS_DATA";
    static constexpr const char* zombieModePlayed = "zombieModePlayed";
    static constexpr const char* SNIPER_TUTORIAL_COMPLETE = "SNIPER_TUTORIAL_COMPLETE";
    static constexpr const char* PLAYER_TAG = "Player";
    static inline const int isSprinting = AnimHash("isSprinting");
    static inline const int ForwardClimbing = AnimHash("ForwardClimbing");
    static inline const int StrafeDir = AnimHash("StrafeDir");
    static inline const int isClimbingEnd = AnimHash("isClimbingEnd");
    static inline const int isDropPressed = AnimHash("Drop");
    static inline const int AdditionalRopeFly = AnimHash("AdditionalRopeFly");
    static inline const int playAdditionalFlyAnimations = AnimHash("PlayAdditional");
    static inline const int inputVertical = AnimHash("InputVertical");
    static inline const int landAfterGlide = AnimHash("LandAfterGlide");
    static inline const int RopeFlying = AnimHash("RopeFlying");
    static inline const int ShootingAnimCrossHair = AnimHash("Shooting");
    static inline const int SHOP_MELEE_ANIMATION = AnimHash("Melee");
    static inline const int SHOP_PISTOL_ANIMATION = AnimHash("Pistol");
    static inline const int SHOP_RIFLE_ANIMATION = AnimHash("Rifle");
    static inline const int SHOP_FACE_ANIMATION = AnimHash("FaceProps");
    static inline const int SHOP_SKIN_ANIMATION = AnimHash("Skin");
    static inline const int RIFLE_EQUIPPED = AnimHash("RifleEquipped");
    static constexpr const char* LOCATIONS_NEAR = "LOCATIONS_NEAR";
    static constexpr const char* LOCATIONS_FAR = "LOCATIONS_FAR";
    static constexpr const char* GETBACK_IN_CAR = "GETBACK_IN_CAR";
    static constexpr float GLIDING_HEIGHT = 40.0f;
};
