#pragma once
// The career level list: one button per career level, opening on the newest unlocked level, which it stores
// as "CurrentLevel". Play starts the intro cut-scene until the tutorial is done, the city scene after.
// Static `instance`: set when it wakes, cleared when it is disabled.
//
// Choices recorded here:
// - The list scrolls to the newest level from the content's position when the list first opened, so opening
//   it again does not shift it again.
// - "CurrentLevel" and "TotalUnlockedLevels" are clamped to the buttons the list holds (with a warning); a
//   pressed index outside them is ignored.
#include <vector>

#include "core/TQConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

class LevelUIPanel : public engine::MonoBehaviour {
public:
    static inline engine::Ref<LevelUIPanel> instance;
    static constexpr float kLevelButtonSpacing = -464.24f;
    static constexpr const char* kTutorialDonePref = TQConstants::TUTORIAL_DONE_PREF;

    int currentLevel = 0;
    int totalUnlockedLevels = 0;
    // Each level button is an image with a child "centre/lock".
    std::vector<engine::Ref<engine::ui::Image>> Levels;
    engine::ui::Sprite LevelSelectSprite, LevelNormalSprite;
    engine::Ref<engine::GameObject> PlayButton;
    engine::Ref<engine::ui::RectTransform> contentPanel;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void LevelButtonPressed(int index);
    void Play();
    void LevelComplete();

private:
    void UpdateList();
    void ShowSelected(int index);

    bool contentStartKnown_ = false;
    engine::Vector2 contentStart_{};
};
