#pragma once
// A mission list of the front end: one button per level of its sub-mode, the detail pane of the selected level
// and the selected gun's picture ("LevelSelectionGunsRender/<gun>/render").
//
// Choices recorded here:
// - With no open level, or more open levels than buttons, the selection is clamped to the buttons (logged);
//   with no button at all nothing is selected.
// - A missing gun picture leaves the image as it was, with a log line.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class LevelButtonUIHandler;

class MissionSelectionUIHandler : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<LevelButtonUIHandler>> buttonUIHanadler;
    engine::Ref<engine::Transform> rect;
    engine::Ref<engine::ui::Text> levelName, levelHeading, levelDescription, targetDescription, selectedGunName;
    engine::Ref<engine::ui::Image> gunImage;
    engine::Ref<engine::GameObject> playButton;
    int currentSeletedLevel = 0;
    int totalUnlocked = 0, totalLevel = 0;

    void OnEnable() override;
    void OnDisable() override;

    void SetCurrentLevel(int level);
    void ShowLockedLevelData(int level);
    void SetLevelUI();
    void ResetAllButtonToLocked();

    static std::string GunRenderName(int gun);

private:
    int OpenCount() const;
    void SetOpenLook(LevelButtonUIHandler& b, int index, bool whiteStatus);
    void SetSelectedLook(LevelButtonUIHandler& b);
    void FillDetails(int level);
    void LoadGunRender();

    std::uint64_t unlockListener_ = 0;
    bool subscribed_ = false;
};
