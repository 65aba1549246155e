#pragma once
// The sniper module's own front end: main screen, sub-mode chooser, one mission list per sub-mode, the gun store
// and upgrade screen, settings with the master volume, the coin counter, the welcome gift, the try-a-new-gun offer
// and the loading screen that loads "GamePlay". Reached only from its own scene ("SniperMenu").
//
// Choices recorded here:
// - The loading tips run on unscaled time (0.8 s each) so a paused menu still loads.
// - Screens missing from the scene are skipped.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AsyncOperation;
class GameObject;
namespace ui {
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

class MainMenu : public engine::MonoBehaviour {
public:
    static constexpr float kTipSeconds = 0.8f;
    static constexpr const char* kMissionScene = "GamePlay";

    engine::Ref<engine::GameObject> mainMenu, modeSelection, levelSelection, levelSelectionAirport,
        levelSelectionZombie, levelSelectionSpecialMode, storeSelection, gunUpgrade, settingScreen, coinsCounter,
        loadingScreen, limitedOffer, welcome, packageScreen;
    std::vector<engine::Ref<engine::ui::Text>> coins;
    engine::Ref<engine::ui::Text> val;
    engine::Ref<engine::ui::Image> img;
    std::vector<std::string> stringToShow;
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::Slider> soundSliderValue;
    bool showLevelSelectionAd = false;

    void Start() override;
    void Update() override;

    void ShowMainMenu();
    void ShowModeSelection();
    void ShowLevelection();
    void ShowStoreSelection();
    void ShowGunUpgrade();
    void ShowSetttingScreen();
    void ShowCoinsCounter();
    void BackStack(engine::GameObject* screen);
    void StartGameMissionSelection();
    void OfferNoThanksButtonClick();
    void TryNewGun();
    void FreeCash();
    void FreeCashReward();
    void IncreaseCoinsBy(int value);
    void SoundSliderValueChange(float value);
    void RateUS();
    void MoreAppsLinks();
    void PrivacrPolicyLink();
    bool UnlockedLevelEqualToNum(int level) const;
    void PlayButtonSound() {}

    // The mission list of sub-mode 0 to 3 (null outside).
    engine::GameObject* MissionList(int subMode) const;
    // The background load once it started (tests watch when).
    const std::shared_ptr<engine::AsyncOperation>& load() const { return load_; }

private:
    void HideAll();
    void Show(engine::GameObject* screen);
    void WriteCoins();
    void StartLoading();
    engine::Coroutine Loading();

    std::shared_ptr<engine::AsyncOperation> load_;
    bool loading_ = false;
};
