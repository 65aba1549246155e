// The side game's scene objects: "DataManager" (the persistent save-data manager), "SniperSoundManager" (its
// sound manager with the sources and clips of the side game) and "HandOffPanel" (the way back to the city).
#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sidegame/ButtonSoundHandler.h"
#include "sidegame/DataManager.h"
#include "sidegame/SniperSoundManager.h"
#include "sidegame/TakingToGameplay.h"

namespace content::sidegame {
namespace {

using namespace engine;
using namespace content::kit;

Ref<AudioSource> Source(GameObject& parent, const char* name, const char* clip, bool loop, bool playOnAwake) {
    auto* source = GameObject::Create(name, &parent.transform())->AddComponent<AudioSource>();
    source->clip = AudioClip::Load(clip);
    source->loop = loop;
    source->playOnAwake = playOnAwake;
    return source;
}

const bool dataManager = ContentRegistry::AddPrefab({"DataManager", [](GameObject& root) {
    root.AddComponent<DataManager>();
}});

const bool soundManager = ContentRegistry::AddPrefab({"SniperSoundManager", [](GameObject& root) {
    auto* manager = root.AddComponent<SniperSoundManager>();
    manager->enemyKilledAudioClip = AudioClip::Load("sniper_kill");
    manager->mmSound = AudioClip::Load("sniper_menu_music");
    manager->gamePlaySoundClip = AudioClip::Load("sniper_level_music");
    manager->zombieModeGpBg = AudioClip::Load("sniper_zombie_music");
    manager->levelStartClip = AudioClip::Load("sniper_level_start");
    manager->breathInClip = AudioClip::Load("sniper_breath_in");
    manager->breathOutClip = AudioClip::Load("sniper_breath_out");
    manager->scopeInOutClip = AudioClip::Load("sniper_scope");
    manager->uiEffectSounds = Source(root, "UiEffects", "sniper_click", false, false);
    // The zombie scene's music starts with the scene; the level flow switches it later.
    manager->gamePlayAudioSource = Source(root, "GamePlayMusic", "sniper_zombie_music", true, true);
    manager->ambientSource = Source(root, "Ambient", "sniper_ambience", true, false);
    manager->heartBeat = Source(root, "HeartBeat", "sniper_heartbeat", true, false);
    manager->crowdScreaming = Source(root, "CrowdScreaming", "sniper_crowd", false, false);
    // No one-shot source: the manager makes its own for the kill sound.
}});

// A panel with a button that takes the player back to the city in the mode he left.
const bool handOff = ContentRegistry::AddPrefab(UiPrefab("HandOffPanel", [](GameObject& root) {
    GameObject& box = MakeRect("Box", root.transform(), {0, -80}, {720, 230}).gameObject();
    box.AddComponent<ui::Image>()->color = colors::kPanel;
    MakeLabel("Title", box.transform(), "BACK TO THE CITY?", {0, 70}, {680, 60}, 36).color = colors::kAccent;
    MakeLabel("Line", box.transform(), "The city is waiting where you left it.", {0, 15}, {680, 50}, 24);
    ui::Button& button = MakeButton("BackToCity", root.transform(), "BACK TO THE CITY", {0, -145}, {320, 70}, {});
    auto* taking = button.gameObject().AddComponent<TakingToGameplay>();
    taking->panel = &box;
    button.onClick.AddListener(Call(taking, [](TakingToGameplay& t) { t.LoadGameplay(); }));
    button.gameObject().AddComponent<ButtonSoundHandler>();
}));

}  // namespace
}  // namespace content::sidegame
