/*
 * Draws a mission list from the number of open levels and keeps exactly one level current.
 * OnEnable scrolls the list, has SetLevelUI paint the buttons and pick the newest open level, then
 * loads the gun picture and listens for the unlock-all event. SetCurrentLevel moves the selection
 * later on. Both paths end by writing the index to currentSeletedLevel and to DataManager's
 * currentLevelSelected, which is how other screens learn the choice. The open count is read from
 * DataManager each time and not cached here.
 */
#include "sidegame/MissionSelectionUIHandler.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sidegame/DataManager.h"
#include "sidegame/LevelButtonUIHandler.h"

// The name is relative to the sprites folder: LoadGunRender puts "sprites/" in front for its
// existence check but stores the bare name in the sprite.
std::string MissionSelectionUIHandler::GunRenderName(int gun) {
    return "LevelSelectionGunsRender/" + std::to_string(gun) + "/render";
}

// Without a DataManager, or without a counter for the selected sub-mode, one level counts as open.
int MissionSelectionUIHandler::OpenCount() const {
    DataManager* data = DataManager::Instance();
    if (!data) return 1;
    const int* open = data->OpenCount(data->selectedMode);
    return open ? *open : 1;
}

void MissionSelectionUIHandler::OnEnable() {
    const int n = OpenCount();
    if (rect) {
        // Each further open level shifts the list 250 units left: n = 1 gives 0, n = 4 gives -750.
        // Only x is computed; y is kept and z is set to 0.
        const float x = static_cast<float>(n - 1) * -250.0f;
        const auto p = rect->localPosition();
        rect->SetLocalPosition({x, p.y, 0.0f});
        engine::Debug::Log("[sniper] VF :" + std::to_string(n) + " X Position :" + std::to_string(x));
    }
    SetLevelUI();
    LoadGunRender();
    // The flag prevents a second listener while one is registered; OnDisable clears it so that the
    // next OnEnable can subscribe again.
    if (auto* data = DataManager::Instance(); data && !subscribed_) {
        unlockListener_ = data->UnlockAllLevelsEvent.AddListener([self = engine::Ref<MissionSelectionUIHandler>(this)] {
            if (!self) return;
            // The reset must come first: SetLevelUI neither restores the scale nor hides
            // firstChild on the buttons it repaints, so the former selection would keep its
            // selected look.
            self->ResetAllButtonToLocked();
            self->SetLevelUI();
        });
        subscribed_ = true;
    }
}

void MissionSelectionUIHandler::OnDisable() {
    if (subscribed_)
        if (auto* data = DataManager::Instance()) data->UnlockAllLevelsEvent.RemoveListener(unlockListener_);
    subscribed_ = false;
}

void MissionSelectionUIHandler::LoadGunRender() {
    DataManager* data = DataManager::Instance();
    if (!gunImage || !data) return;
    const std::string name = GunRenderName(data->SelectedGun());
    if (!engine::Resources::AssetPath("sprites/" + name)) {
        engine::Debug::LogWarning("[sniper] no gun picture '" + name + "'; the image stays as it was");
        return;
    }
    gunImage->sprite.name = name;
    gunImage->sprite.texturePath = name;
    engine::Debug::Log("[sniper] SP :" + name);
}

// DataManager must exist here; both callers check it first. whiteStatus changes only the first
// colour handed to SetColors. The index is zero-based, the number shown is one higher.
void MissionSelectionUIHandler::SetOpenLook(LevelButtonUIHandler& b, int index, bool whiteStatus) {
    const auto& s = DataManager::Instance()->allStaticData;
    if (b.levelName) b.levelName->text = std::to_string(index + 1);
    b.levelIndex = index;
    if (b.levelStatus) b.levelStatus->text = s.unlockedText;
    if (b.levelImage) b.levelImage->sprite.name = s.unlockedSprite;
    b.locked = false;
    b.SetColors(whiteStatus ? engine::Color{1, 1, 1, 1} : s.unlockedTextColor, s.unlockedTextColor);
}

// Laid over the look a button already has: locked, levelIndex and the number stay as they were, so
// a locked button can be selected and remain locked.
void MissionSelectionUIHandler::SetSelectedLook(LevelButtonUIHandler& b) {
    const auto& s = DataManager::Instance()->allStaticData;
    if (b.levelStatus) b.levelStatus->text = s.selectedText;
    if (b.levelImage) b.levelImage->sprite.name = s.levelSelected;
    b.SetColors(s.selectedTextColor, s.selectedTextColor);
    b.SetScaleSelectedSelected();
    if (b.firstChild) b.firstChild->SetActive(true);
}

// The texts come from the button's own levelData, so an index outside the list or an empty slot
// leaves the pane unchanged.
void MissionSelectionUIHandler::FillDetails(int level) {
    if (level < 0 || level >= static_cast<int>(buttonUIHanadler.size()) || !buttonUIHanadler[level]) return;
    const LevelsData& d = buttonUIHanadler[level]->levelData;
    if (levelName) levelName->text = d.levelName;
    if (levelHeading) levelHeading->text = d.missionHeading;
    if (levelDescription) levelDescription->text = d.missionDescription;
    if (targetDescription) targetDescription->text = d.targetDescription;
    if (DataManager* data = DataManager::Instance(); data && selectedGunName)
        selectedGunName->text = data->allStaticData.Gun(data->SelectedGun()).GunName;
}

// With 3 open levels and 10 buttons, indices 0 to 2 get the open look, 3 to 9 the locked one, and
// index 2 is selected.
void MissionSelectionUIHandler::SetLevelUI() {
    DataManager* data = DataManager::Instance();
    if (!data) return;
    const int count = static_cast<int>(buttonUIHanadler.size());
    const int n = OpenCount();
    const auto& s = data->allStaticData;
    for (int b = 0; b < count; ++b) {
        if (!buttonUIHanadler[b]) continue;
        LevelButtonUIHandler& button = *buttonUIHanadler[b];
        if (b < n) {
            SetOpenLook(button, b, false);
        } else {
            if (button.levelName) button.levelName->text = std::to_string(b + 1);
            button.levelIndex = b;
            if (button.levelStatus) button.levelStatus->text = s.lockedText;
            if (button.levelImage) button.levelImage->sprite.name = s.lockedSprite;
            button.locked = true;
            button.SetColors(s.lockedTextColor, s.lockedTextColor);
        }
    }
    // Has to precede the clamp, whose upper bound would otherwise be -1, below its lower bound.
    if (count == 0) return;
    // 8 open levels on 6 buttons turn 7 into 5, logged as level 6; 0 open levels turn -1 into 0.
    const int selected = std::clamp(n - 1, 0, count - 1);
    if (selected != n - 1)
        engine::Debug::LogWarning("[sniper] " + std::to_string(n) + " open levels for " + std::to_string(count) +
                                  " buttons; selecting level " + std::to_string(selected + 1));
    if (buttonUIHanadler[selected]) SetSelectedLook(*buttonUIHanadler[selected]);
    currentSeletedLevel = selected;
    data->currentLevelSelected = selected;
    FillDetails(selected);
}

// Also undoes what SetSelectedLook adds, the scale and the visible firstChild. Numbers and indices
// stay, so callers only need to repaint the open buttons.
void MissionSelectionUIHandler::ResetAllButtonToLocked() {
    DataManager* data = DataManager::Instance();
    if (!data) return;
    const auto& s = data->allStaticData;
    for (auto& ref : buttonUIHanadler) {
        if (!ref) continue;
        LevelButtonUIHandler& b = *ref;
        if (b.levelStatus) b.levelStatus->text = s.lockedText;
        if (b.levelImage) b.levelImage->sprite.name = s.lockedSprite;
        b.SetColors(s.lockedTextColor, s.lockedTextColor);
        b.locked = true;
        b.SetNormalScale();
        if (b.firstChild) b.firstChild->SetActive(false);
    }
}

// Locks every button, reopens the open ones, then marks the chosen one. A locked level is accepted
// too: its details appear and it becomes current, but the play button is hidden.
void MissionSelectionUIHandler::SetCurrentLevel(int level) {
    DataManager* data = DataManager::Instance();
    const int count = static_cast<int>(buttonUIHanadler.size());
    if (!data || level < 0 || level >= count) {
        engine::Debug::LogWarning("[sniper] level " + std::to_string(level) + " is outside the list; ignored");
        return;
    }
    const int n = OpenCount();
    ResetAllButtonToLocked();
    if (playButton) playButton->SetActive(level < n);
    // The smaller of the two counts keeps the loop inside the vector when more levels are open
    // than there are buttons.
    for (int b = 0; b < std::min(n, count); ++b)
        if (buttonUIHanadler[b]) {
            SetOpenLook(*buttonUIHanadler[b], b, true);
            buttonUIHanadler[b]->SetNormalScale();
        }
    if (buttonUIHanadler[level]) SetSelectedLook(*buttonUIHanadler[level]);
    FillDetails(level);
    currentSeletedLevel = level;
    data->currentLevelSelected = level;
}

// Changes the detail pane only; the selection and the play button stay as they are.
void MissionSelectionUIHandler::ShowLockedLevelData(int level) { FillDetails(level); }
