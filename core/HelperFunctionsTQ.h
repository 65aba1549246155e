#pragma once
// Small stateless queries and utilities every subsystem uses: the selected modes, whether the city scene is
// active, one-shot flags kept in the preferences, the low-end-device test and a few transform helpers.
//
// One-shot flags read 0 as their default; each setter writes 1 and saves the preferences at once (none ever
// writes 0). The mode queries read `Singleton<GlobalGameManager>::Instance()`; without one (a broken set-up)
// they log an error and answer what a new manager holds.
#include <memory>
#include <string_view>

#include "core/GameModes.h"

namespace engine {
class AudioMixerGroup;
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class RectTransform;
}

class HelperFunctionsTQ {
public:
    HelperFunctionsTQ() = delete;

    // Whether a ray from the mouse position hits any UI element of the current event system; false without one.
    static bool IsPointerOverUIObject();
    // Gives `rt` the world position, local scale, rectangle size and pivot of `other` (size after scale, pivot
    // last).
    static void MatchOther(engine::ui::RectTransform& rt, const engine::ui::RectTransform& other);
    // Whether the HUD's fade image is active in the hierarchy; false without a HUD manager or fade image.
    static bool IsFadeImageActive();
    // Exact, case-sensitive comparison of the active scene's name with the city scene's.
    static bool IsGamplaySceneLoaded();
    // With `setParentAndReset`: parent to the target and zero the local position and angles. Otherwise: take
    // the target's world position and, as world rotation, the target's local angles.
    static void SetPositionRotation(engine::Transform& transformToBeChanged, engine::Transform& targetTransform,
                                    bool setParentAndReset);
    static bool isCareerMode();
    static CurrentMode GetCurrentMode();
    static bool LoadSecretModeAfterCareerMode();
    // At most 2048 MB of memory, or a known battery level of at most 30 percent. An unknown level (a desktop)
    // is not low.
    static bool isLowEndDevice();
    static bool IsWeaponEquipQuestComplete();
    static void SetWeaponEquipQuestComplete();
    static bool IsQuestMapTutorialComplete();
    static void SetQuestMapTutorialComplete();
    static bool isPurchasePopupShown();
    static void SetPurchasePopupShown();
    static void ResetLocationPosition(engine::GameObject& objectToReset);
    // Nothing in the game writes this key.
    static bool AdShownOnIntroScene();
    static bool CanShowAdOnGameplayStart();
    static void SetCanShowAdOnGameplayStart();
    // The first group of the sound manager's car-radio mixer whose path contains "SFX" (the name is not used;
    // the one caller asks for "SFX"). Null without a sound manager, mixer or such group.
    static std::shared_ptr<engine::AudioMixerGroup> GetAudioMixerByName(std::string_view mixerName);
    static bool IsCareerModeQuestSelected();
};
