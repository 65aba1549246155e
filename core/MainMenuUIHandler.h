#pragma once
// The main menu's panel switch: shows one panel of `allPanels` (indexed by `PanelType`), sets the background
// and the coins display, and remembers where the back button leads (`previousPanel`). It also runs the menu's
// buttons (mode selection, shop, rating, more games, privacy policy) and the hero and bike preview stands.
// Static `instance` is set when it wakes.
//
// Choices recorded here:
// - An entry of `allPanels`, `bgSprites` or a preview array that the scene does not fill is skipped; an index
//   outside an array (a panel type, a stored or passed preview index) changes nothing and logs a warning.
// - The two button animations are a short punch of the button's scale (0.15 over 0.4 s, unscaled).
#include <memory>
#include <string>
#include <vector>

#include "core/MenuPanelTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

namespace engine {
class AudioClip;
}
namespace engine::ui {
class Canvas;
class Image;
}  // namespace engine::ui
class MainMenuPanelHandler;

class MainMenuUIHandler : public engine::MonoBehaviour {
public:
    static inline engine::Ref<MainMenuUIHandler> instance;

    std::vector<engine::Ref<engine::GameObject>> allPanels;
    PanelType currentPanel = PanelType::MainMenu;
    PanelType previousPanel = PanelType::Quit;
    std::vector<engine::Ref<engine::GameObject>> allCharachters;
    std::vector<engine::Ref<engine::GameObject>> allBikes;
    std::vector<engine::Ref<engine::GameObject>> allCharachtersUI;
    engine::Ref<engine::GameObject> robotPlate, bikePlate;
    engine::Ref<MainMenuPanelHandler> mainMenuPanel;
    engine::Ref<engine::GameObject> bottomButtonBar;
    engine::Ref<engine::GameObject> carButtonAnim, robotButtonAnim;
    // [0] main menu, [1] character and bike selection, [2] level and mode selection.
    std::vector<engine::ui::Sprite> bgSprites;
    engine::Ref<engine::ui::Image> BG;
    engine::Ref<engine::ui::Canvas> MainMenuCanvas;
    std::string selectedCharacterKey = "-1";
    std::string selectedBikeKey = "-1";
    std::shared_ptr<const engine::AudioClip> mainMenuBGSound;

    void Awake() override;
    void Start() override;

    void openPanel(PanelType panelType);
    void turnOffAllPanelsAndTurnOn(PanelType panelType);
    void navigateBack();
    void DisableStore();
    void buttonPressed(int buttonIndex);
    void P_Policy();
    void setBikeActive(int bikeIndex, PanelState panelState);
    void setRobotActive(int Index, PanelState panelState);
    void animateRobotButton();
    void animateCarButton();

private:
    void SetBackground(std::size_t index);
    void ShowCoins(bool show);
    void ShowShop(bool show);
    void ShowModeSelection(bool show);
    void ShowLevelList(bool show);
};
