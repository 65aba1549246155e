/*
 * Brings the player back from the zombie scene to the city. LoadGameplay clears the panel and runs
 * the scene's event list, then by default goes on to LoadGameplayScene, which settles the game
 * mode before it loads the scene.
 */
#include "sidegame/TakingToGameplay.h"

#include <string>

#include "core/GlobalGameManager.h"
#include "core/TQConstants.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "services/ByteBrewHelper.h"
#include "platform/ads/MaxSdk.h"
#include "platform/ads/MobileAds.h"
#include "services/Zorvanta.h"
#include "sidegame/TimeManager.h"

void TakingToGameplay::Start() { m_image = gameObject().GetComponent<engine::ui::Image>(); }

void TakingToGameplay::LoadGameplay() {
    // Undoes a pause or slow motion before the event list and the next scene run.
    engine::Time::SetTimeScale(1.0f);
    if (m_image) m_image->SetEnabled(false);
    if (panel) panel->SetActive(false);
    eventToInvokeWhenLoadingSecretMode.Invoke();
    if (!loadSecretMode) LoadGameplayScene();
}

void TakingToGameplay::LoadGameplayScene() {
    if (Zorvanta* ads = Zorvanta::Instance())
        ads->showBigBanner(Zorvanta::Placeholders::GamePlay, "GamePlay", platform::admob::AdPosition::TopRight,
                           platform::max::BannerPosition::TopRight);
    GlobalGameManager* global = Singleton<GlobalGameManager>::Instance();
    // ReservedForCareer is true only when the game manager exists, so global needs no check in
    // this branch; the other one tests it.
    if (TimeManager::ReservedForCareer()) {
        global->currentGameMode = CurrentMode::OPENWORLD;
    } else if (global && TimeManager::instance) {
        // previousMode was stored by LoadSeretMode on the way into the zombie scene.
        global->currentGameMode = TimeManager::instance->previousMode;
    }
    const std::string scene = TQConstants::GAMEPLAY_SCENE_NAME;
    engine::Debug::Log("[sidegame] back to " + scene);
    engine::SceneManager::LoadScene(scene);
    if (ByteBrewHelper* byteBrew = ByteBrewHelper::Instance()) byteBrew->logEvent("LoadingGamePlay" + scene);
}
