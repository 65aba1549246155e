#pragma once
// The older arena list: buys an arena with coins and loads its scene. A price text that is not a whole number
// (or is negative) makes the arena not purchasable: nothing is taken and a warning is logged.
#include <optional>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class ArenaSelectionPanelHandler : public engine::MonoBehaviour {
public:
    static constexpr const char* kArenaScene = "GamePlay_Pemko_New 2";

    std::vector<engine::Ref<engine::ui::Image>> allLevelImages;
    engine::Ref<engine::ui::Text> priceText;
    engine::Ref<engine::ui::Image> bigThumbImage;
    int currentlySelectedLevelIndex = 0;
    int currentlySelectedSectionIndex = 0;

    void panelEnabled();
    void arenaBtnClicked(int index);
    void buyButtonPressed();
    void playButtonPressed();
    void setAppropriateLocks() {}
    bool showAppropriateButton() const { return false; }

    // The price in `priceText`; none when the text is not a non-negative whole number.
    std::optional<int> Price() const;

private:
    void ShowThumb(int index);
};
