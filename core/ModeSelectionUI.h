#pragma once
// The mode selection: stores the chosen mode in "SelectedMode" (0 free play, 1 career, 2 zombie) and starts
// it. The zombie button unlocks once the secret mode was played (or, with the tuning flag, once the career is
// complete).
//
// A stored zombie mode (2) that is locked, or whose button is switched off, selects free play instead, and the
// stored value is rewritten; a stored value outside 0..2 selects free play too.
#include <vector>

#include "core/TQConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {
class Button;
}

class ModeSelectionUI : public engine::MonoBehaviour {
public:
    static constexpr const char* kSelectedModePref = TQConstants::SELECTED_MODE_PREF;
    static constexpr int kFreePlay = 0;
    static constexpr int kCareer = 1;
    static constexpr int kZombie = 2;
    static constexpr float kStartDelay = 1.0f;

    // Indexed by mode.
    std::vector<engine::Ref<engine::ui::Button>> modes;
    int selectedMode = 0;
    engine::ui::Sprite normal, slected;
    engine::Ref<engine::GameObject> zombieModeLock, zombieModeLockAfterCM;

    void Awake() override;
    void Start() override;
    void OnEnable() override;

    void OnModeButtonClick(int val);
    void StartGame();
    void StartGameHandler();
    bool zombieUnlocked() const { return zombieUnlocked_; }

private:
    bool ZombieAvailable() const;
    bool zombieUnlocked_ = false;
};
