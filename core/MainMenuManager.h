#pragma once
// The older main menu with its exit dialog: Escape or the exit button shows the dialog, Stay hides it, Leave
// quits, Play loads "GamePlay". Links go through the game's link settings (`StoreLinks`); an empty or unknown
// key opens nothing.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
}

class MainMenuManager : public engine::MonoBehaviour {
public:
    static constexpr const char* kLegacyGameplayScene = "GamePlay";

    engine::Ref<engine::GameObject> exitPanel;
    engine::Ref<engine::GameObject> loadingPanel;
    std::shared_ptr<const engine::AudioClip> buttonSound;
    // Keys into the link settings; empty in this component unless the scene sets them.
    std::string moreAppsLink;
    std::string rateUsLink;

    void Update() override;
    void OnExit();
    void Stay();
    void Leave();
    void OnPlay();
    void OnMoreApps();
    void RateUs();

private:
    void PlayButtonSound();
};
