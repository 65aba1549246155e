#pragma once
// The zombie mode's screens on one canvas ("ZombieHudCanvas"): the wave HUD (timers, kill counter, fence bars,
// boss warning, pause button, kill markers), the wave banner, briefing, caution screen, crack overlay and
// player health bar, the pause, offer, level-complete, level-fail and rate-us panels and the tutorial's info
// panel. Buttons reach the scene's managers when they are pressed.
namespace engine {
class GameObject;
}
class GameManager;
class GamePlayUIHandler;
class GamePlayObjectiveHandler;
class GamePlayTipHandler;
class PlayerHealthManager;
class SniperTutorialScript;
class ZombiesModeHandler;

namespace content::sidegame {

struct ZombieHudTargets {
    GameManager* level = nullptr;
    GamePlayUIHandler* ui = nullptr;
    GamePlayObjectiveHandler* briefing = nullptr;
    GamePlayTipHandler* tips = nullptr;
    PlayerHealthManager* health = nullptr;
    ZombiesModeHandler* waves = nullptr;
    SniperTutorialScript* tutorial = nullptr;
};

// Hands the HUD's objects to the managers.
void BindZombieHud(engine::GameObject& hud, const ZombieHudTargets& to);
// Gives the city HUD's wave-complete panel the banner's hook: its NEXT button closes the panel through
// `NextWaveUI`, which also hides a career quest's content panel.
void EquipCityWaveBanner(engine::GameObject& waveComplete);

}  // namespace content::sidegame
