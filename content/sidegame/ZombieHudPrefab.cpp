// "ZombieHudCanvas": the zombie mode's HUD and panels (see ZombieHud.h).
#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "content/sidegame/ZombieClips.h"
#include "content/sidegame/ZombieHud.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sidegame/GameManager.h"
#include "sidegame/GamePlayObjectiveHandler.h"
#include "sidegame/GamePlayTipHandler.h"
#include "sidegame/GamePlayUIHandler.h"
#include "sidegame/LevelCompletePanelHandler.h"
#include "sidegame/LevelFailPanelHandler.h"
#include "sidegame/NextWaveUI.h"
#include "sidegame/PausePanelHandler.h"
#include "sidegame/PlayerHealthManager.h"
#include "sidegame/RateUsPanelGamePlay.h"
#include "sidegame/SniperTutorialScript.h"
#include "sidegame/TimerHandler.h"
#include "sidegame/ZombiesModeHandler.h"

namespace content::sidegame {
namespace {

using namespace engine;
using namespace content::kit;

// A button that calls `fn` on the scene's UI manager when pressed.
template <class Fn>
ui::Button& UiButton(const char* name, Transform& parent, const char* caption, Vector2 pos, Fn fn) {
    // The manager is looked up at each press and not while the prefab is built, so the HUD can be
    // created before the manager exists. A press with no manager does nothing.
    return MakeButton(name, parent, caption, pos, {260, 70}, [fn] {
        if (GamePlayUIHandler* ui = GamePlayUIHandler::Instance()) fn(*ui);
    });
}

// Builds a dark backing called `name` + "Back" with the coloured fill as its child, and returns
// the fill. Paths to a fill therefore have two steps, such as "FenceBarBack/FenceBar". The fill
// has the full size of the backing and is shortened through its horizontal fill amount, not by
// resizing it.
ui::Image& Bar(const char* name, Transform& parent, Vector2 pos, Vector2 size, Color color) {
    ui::RectTransform& back = MakeRect(std::string(name) + "Back", parent, pos, size);
    back.gameObject().AddComponent<ui::Image>()->color = Color(0, 0, 0, 0.5f);
    ui::Image& fill = *MakeRect(name, back, {0, 0}, size).gameObject().AddComponent<ui::Image>();
    fill.color = color;
    fill.type = ui::ImageType::Filled;
    fill.fillMethod = ui::FillMethod::Horizontal;
    fill.raycastTarget = false;
    return fill;
}

// Common base of the full panels: a dark sheet with an accent title at the top. Screens whose
// heading is written at run time pass an empty title and add a text of their own.
GameObject& Panel(const char* name, Transform& parent, const char* title) {
    ui::Image& panel = MakePanel(name, parent, Color(0.05f, 0.06f, 0.1f, 0.85f), false);
    MakeLabel("Title", panel.transform(), title, {0, 230}, {1000, 80}, 52).color = colors::kAccent;
    return panel.gameObject();
}

// The object names used here are a contract with BindZombieHud, which finds the counter, the bars
// and the warning by path. Rename one only together with its path there, or the manager is handed
// null. The texts given here are just starting values.
void WaveHud(Transform& root) {
    GameObject& hud = MakeGroup("ZombieUI", root, false);
    Transform& t = hud.transform();
    MakeLabel("LevelTimer", t, "05:00", {0, 320}, {220, 50}, 36);
    MakeLabel("BossTimerLabel", t, "BOSS IN", {-120, 270}, {160, 40}, 22);
    MakeLabel("BossTimer", t, "00:30", {20, 270}, {140, 40}, 28);
    MakeLabel("KillCount", t, "0/5", {560, 320}, {160, 50}, 36);
    // The two fence bars are separate images, a thick one and a thin one 18 units below it, and go
    // to the wave handler as `healthFill` and `healthFill1`.
    Bar("FenceBar", t, {0, 222}, {300, 20}, Color(0.3f, 0.8f, 0.3f, 1));
    Bar("FenceBarSmall", t, {0, 204}, {300, 6}, Color(0.9f, 0.9f, 0.3f, 1));
    MakeLabel("FenceLabel", t, "FENCE", {-210, 222}, {100, 30}, 20);
    ui::Image& warning = *MakeRect("BossWarning", t, {200, 270}, {40, 40}).gameObject().AddComponent<ui::Image>();
    warning.color = Color(0.9f, 0.2f, 0.2f, 1);
    // Purely a sign, so it must not catch taps meant for what lies behind it.
    warning.raycastTarget = false;
    // Made directly because UiButton fixes its size at 260 by 70; the manager is still looked up
    // at the press, as there.
    MakeButton("PauseButton", t, "II", {600, 240}, {70, 70}, [] {
        if (GamePlayUIHandler* ui = GamePlayUIHandler::Instance()) ui->PauseGame();
    });
    MakeGroup("Markers", t);
    Bar("PlayerHealth", t, {60, -335}, {300, 14}, Color(0.85f, 0.2f, 0.2f, 1));
}

// The texts start empty; BindZombieHud hands them to the briefing handler. The mission name sits
// where Panel puts its title, which is why that title is left blank.
void Briefing(Transform& root) {
    GameObject& panel = Panel("Briefing", root, "");
    Transform& t = panel.transform();
    MakeLabel("MissionName", t, "", {0, 230}, {1000, 80}, 52).color = colors::kAccent;
    MakeLabel("TargetDetail", t, "", {0, 140}, {1000, 50}, 30);
    MakeLabel("Objective", t, "", {0, 20}, {1000, 160}, 28);
    // The callback ignores the UI manager it is given, but UiButton still requires one: the
    // mission starts only if both the UI manager and the briefing handler exist at the press. The
    // button starts hidden and reaches the briefing handler as `startButton`.
    UiButton("START", t, "START", {0, -200}, [](GamePlayUIHandler&) {
        if (auto* briefing = GamePlayObjectiveHandler::Instance()) briefing->StartMission();
    }).gameObject().SetActive(false);
}

void Caution(Transform& root) {
    GameObject& panel = Panel("Caution", root, "");
    MakeLabel("TopText", panel.transform(), "", {0, 100}, {1000, 80}, 52).color = colors::kAccent;
    MakeLabel("Detail", panel.transform(), "", {0, 0}, {1000, 60}, 30);
    ui::Button& ok = MakeButton("OK", panel.transform(), "OK", {0, -160}, {260, 70}, {});
    // OK just hides the panel and tells no manager. The listener holds a Ref, so a press after the
    // panel is destroyed finds nothing to hide.
    ok.onClick.AddListener([go = Ref<GameObject>(&panel)] {
        if (go) go->SetActive(false);
    });
}

// This handler lives on the panel itself, so its fields can be filled while the prefab is built.
// BindZombieHud is needed only for managers that live outside the HUD.
void Pause(Transform& root) {
    GameObject& panel = Panel("Pause", root, "PAUSED");
    auto* handler = panel.AddComponent<PausePanelHandler>();
    handler->objective = &MakeLabel("Objective", panel.transform(), "", {0, 130}, {1000, 50}, 28);
    handler->targetDescription = &MakeLabel("Target", panel.transform(), "", {0, 70}, {1000, 50}, 24);
    UiButton("Resume", panel.transform(), "RESUME", {0, -20}, [](GamePlayUIHandler& ui) { ui.ResumeGame(); });
    UiButton("Restart", panel.transform(), "RESTART", {0, -110}, [](GamePlayUIHandler& ui) { ui.Restart(); });
    UiButton("MainMenu", panel.transform(), "MAIN MENU", {0, -200}, [](GamePlayUIHandler& ui) { ui.MainMenu(); });
}

// The detail line starts empty and goes to the UI manager as `rewardedDetail`. Both answers are
// calls on that manager, so the panel needs no handler of its own.
void Offer(Transform& root) {
    GameObject& panel = Panel("Offer", root, "KEEP GOING?");
    MakeLabel("Detail", panel.transform(), "", {0, 80}, {1100, 60}, 28);
    UiButton("Watch", panel.transform(), "WATCH VIDEO", {0, -60}, [](GamePlayUIHandler& ui) { ui.WatchVideo(); });
    UiButton("Close", panel.transform(), "NO THANKS", {0, -150},
             [](GamePlayUIHandler& ui) { ui.CloseRewardedVideoPanel(); });
}

// Besides the score rows this builds two nested panels, the doubled reward and the notice that
// there is no video. As children of the complete panel they can be seen only while it is active.
void Complete(Transform& root) {
    GameObject& panel = Panel("LevelComplete", root, "LEVEL COMPLETE");
    Transform& t = panel.transform();
    auto* handler = panel.AddComponent<LevelCompletePanelHandler>();
    // `rows` and `fields` run in parallel: the caption at index i belongs to the handler field at
    // index i, so reorder or extend both together with the loop's count.
    const char* rows[] = {"MISSION", "HEAD SHOTS", "BODY SHOTS", "TOTAL"};
    Ref<ui::Text>* fields[] = {&handler->missions, &handler->headShot, &handler->boyshot, &handler->total};
    for (int i = 0; i < 4; ++i) {
        // Rows step down by 55 units: y is 140, 85, 30 and -25 for i from 0 to 3, which keeps the
        // last one above the buttons at -140.
        const float y = 140.0f - 55.0f * static_cast<float>(i);
        MakeLabel(std::string(rows[i]) + "Label", t, rows[i], {-140, y}, {300, 50}, 28);
        *fields[i] = &MakeLabel(std::string(rows[i]) + "Value", t, "0", {160, y}, {200, 50}, 30);
    }
    ui::Button& twice = MakeButton("DoubleCoins", t, "", {-160, -140}, {300, 80}, {});
    // Done before the coins label is added under the same button, so the search cannot return that
    // label instead of the caption. Passing true includes inactive children.
    if (auto* caption = twice.gameObject().GetComponentInChildren<ui::Text>(true)) caption->text = "WATCH TO GET";
    handler->coinsText = &MakeLabel("Coins", twice.transform(), "0", {0, -28}, {300, 30}, 22);
    twice.onClick.AddListener(Call(handler, [](LevelCompletePanelHandler& h) { h.WatchVideosToCoins(); }));
    UiButton("Continue", t, "CONTINUE", {160, -140}, [](GamePlayUIHandler& ui) { ui.MainMenu(); });
    // Playing again after a win goes through RestartLevelComplete, while the pause and fail panels
    // call Restart.
    UiButton("Restart", t, "PLAY AGAIN", {160, -230}, [](GamePlayUIHandler& ui) { ui.RestartLevelComplete(); });

    GameObject& reward = Panel("Reward", t, "DOUBLE COINS");
    handler->rewardedPanel = &reward;
    handler->doubleCoins = &MakeLabel("Amount", reward.transform(), "0", {0, 60}, {400, 80}, 60);
    ui::Button& claim = MakeButton("Claim", reward.transform(), "CLAIM", {0, -120}, {260, 70}, {});
    // The reward is claimed first and the panel hidden after. The two Refs are tested separately,
    // so losing one object does not stop the step for the other.
    claim.onClick.AddListener([handler = Ref<LevelCompletePanelHandler>(handler), go = Ref<GameObject>(&reward)] {
        if (handler) handler->ClaimReward();
        if (go) go->SetActive(false);
    });
    GameObject& none = Panel("NotAvailable", t, "NO VIDEO RIGHT NOW");
    handler->rewardeNotAvailable = &none;
    MakeButton("OK", none.transform(), "OK", {0, -120}, {260, 70}, [go = Ref<GameObject>(&none)] {
        if (go) go->SetActive(false);
    });
}

// "LevelFail" is a bare group that carries the handler and holds two panels, the skip offer and
// the real fail screen. The UI manager is given the group, and the handler gets the two panels to
// choose between.
void Fail(Transform& root) {
    GameObject& panel = MakeGroup("LevelFail", root, false);
    auto* handler = panel.AddComponent<LevelFailPanelHandler>();
    GameObject& stuck = Panel("Stuck", panel.transform(), "STUCK? SKIP THIS LEVEL");
    stuck.SetActive(false);
    handler->stuck = &stuck;
    MakeButton("Skip", stuck.transform(), "WATCH AND SKIP", {0, -20}, {300, 70},
               Call(handler, [](LevelFailPanelHandler& h) { h.SkipLevelButton(); }));
    // Declining the offer does not leave the level: it asks the handler for the fail screen, where
    // restart and main menu are found.
    MakeButton("NoThanks", stuck.transform(), "NO THANKS", {0, -110}, {300, 70},
               Call(handler, [](LevelFailPanelHandler& h) { h.EnableFailedPanel(); }));
    GameObject& failed = Panel("Failed", panel.transform(), "LEVEL FAILED");
    handler->failed = &failed;
    UiButton("Restart", failed.transform(), "RESTART", {0, -20}, [](GamePlayUIHandler& ui) { ui.Restart(); });
    UiButton("MainMenu", failed.transform(), "MAIN MENU", {0, -110}, [](GamePlayUIHandler& ui) { ui.MainMenu(); });
}

// Both answers go to the handler on the panel. Neither callback hides the panel itself, unlike OK
// on the caution screen.
void RateUs(Transform& root) {
    GameObject& panel = Panel("RateUs", root, "ENJOYING THE GAME?");
    auto* handler = panel.AddComponent<RateUsPanelGamePlay>();
    MakeButton("Rate", panel.transform(), "RATE US", {-160, -60}, {260, 70},
               Call(handler, [](RateUsPanelGamePlay& h) { h.RateUs(); }));
    MakeButton("Later", panel.transform(), "LATER", {160, -60}, {260, 70},
               Call(handler, [](RateUsPanelGamePlay& h) { h.Later(); }));
}

// The constant exists for its initializer, which registers the prefab during static
// initialization. The build order is also the sibling order: the crack overlay comes first and so
// lies behind the rest, and the panels come after the HUD to cover it.
const bool screens = ContentRegistry::AddPrefab(CanvasPrefab("ZombieHudCanvas", 8, [](ui::CanvasGroup& canvas) {
    Transform& root = canvas.transform();
    ui::Image& crack = MakePanel("Crack", root, Color(0.7f, 0.05f, 0.05f, 0.35f), false);
    // The overlay is only a tint; as a raycast target it could take touches.
    crack.raycastTarget = false;
    WaveHud(root);
    GameObject& banner = MakeGroup("WaveBanner", root, false);
    MakeLabel("Text", banner.transform(), "WAVE COMPLETE", {0, 120}, {900, 100}, 64).color = colors::kAccent;
    // Both components must sit on the banner object itself: the clip finds its hook with
    // GetComponent when its time is up, and BindZombieHud looks for the hook there too.
    banner.AddComponent<NextWaveUI>();
    banner.AddComponent<WaveBannerClip>();
    GameObject& tutorial = MakeGroup("TutorialInfo", root, false);
    MakeRect("Back", tutorial.transform(), {0, -250}, {900, 150}).gameObject().AddComponent<ui::Image>()->color =
        Color(0, 0, 0, 0.6f);
    MakeLabel("Heading", tutorial.transform(), "", {0, -205}, {880, 50}, 34).color = colors::kAccent;
    MakeLabel("Body", tutorial.transform(), "", {0, -265}, {880, 80}, 24);
    Briefing(root);
    Caution(root);
    Pause(root);
    Offer(root);
    Complete(root);
    Fail(root);
    RateUs(root);
}));

// Resolves a slash-separated path below the HUD root. A path that matches nothing gives null
// without any message, so a misspelt name shows up only as an empty field in a manager.
GameObject* Child(GameObject& hud, const char* path) {
    Transform* t = hud.transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

// Null both when the object is missing and when it carries no Text.
ui::Text* TextAt(GameObject& hud, const char* path) {
    GameObject* go = Child(hud, path);
    return go ? go->GetComponent<ui::Text>() : nullptr;
}

ui::Image* ImageAt(GameObject& hud, const char* path) {
    GameObject* go = Child(hud, path);
    return go ? go->GetComponent<ui::Image>() : nullptr;
}

}  // namespace

// Each target is optional, and a null one is skipped with its whole block. Fields are overwritten,
// so binding them again is harmless, but the banner listener is added on every call: bind a HUD to
// the same wave handler once, or one banner asks for two respawns.
void BindZombieHud(GameObject& hud, const ZombieHudTargets& to) {
    if (GamePlayUIHandler* ui = to.ui) {
        ui->levelComplete = Child(hud, "LevelComplete");
        ui->pauseMenu = Child(hud, "Pause");
        ui->levelFail = Child(hud, "LevelFail");
        ui->rateUS = Child(hud, "RateUs");
        ui->rewardedVideo = Child(hud, "Offer");
        ui->rewardedDetail = TextAt(hud, "Offer/Detail");
        ui->waveCompleteUI = Child(hud, "WaveBanner");
        ui->gamePlay = Child(hud, "ZombieUI");
    }
    if (GamePlayObjectiveHandler* b = to.briefing) {
        b->parent = Child(hud, "Briefing");
        b->missionName = TextAt(hud, "Briefing/MissionName");
        b->targetDetail = TextAt(hud, "Briefing/TargetDetail");
        b->objectiveDeatail = TextAt(hud, "Briefing/Objective");
        b->startButton = Child(hud, "Briefing/START");
    }
    if (GamePlayTipHandler* tips = to.tips) {
        tips->obj = Child(hud, "Caution");
        tips->topText = TextAt(hud, "Caution/TopText");
        tips->littleDetail = TextAt(hud, "Caution/Detail");
    }
    if (PlayerHealthManager* health = to.health) {
        health->crackImage = Child(hud, "Crack");
        // The middle step is the backing that Bar wraps around every fill.
        health->healthBar = ImageAt(hud, "ZombieUI/PlayerHealthBack/PlayerHealth");
    }
    if (ZombiesModeHandler* waves = to.waves) {
        waves->zombieUI = Child(hud, "ZombieUI");
        waves->enemiesCount = TextAt(hud, "ZombieUI/KillCount");
        waves->healthFill = ImageAt(hud, "ZombieUI/FenceBarBack/FenceBar");
        waves->healthFill1 = ImageAt(hud, "ZombieUI/FenceBarSmallBack/FenceBarSmall");
        waves->bossUIImage = Child(hud, "ZombieUI/BossWarning");
        if (GameObject* banner = Child(hud, "WaveBanner")) {
            // Closes the loop between waves: when the banner's time is up its clip calls UIShown
            // on this hook, and the wave handler respawns when the hook's event fires. The Ref
            // covers a handler destroyed while the banner is still up. The hook is used unchecked
            // because the prefab adds it to the banner.
            banner->GetComponent<NextWaveUI>()->eventToInvokeOnWaveUIShown.AddListener(
                [w = Ref<ZombiesModeHandler>(waves)] {
                    if (w) w->RespawnWave();
                });
        }
    }
    if (SniperTutorialScript* tutorial = to.tutorial) {
        tutorial->tutorialInfoParent = Child(hud, "TutorialInfo");
        tutorial->headingText = TextAt(hud, "TutorialInfo/Heading");
        tutorial->bodyText = TextAt(hud, "TutorialInfo/Body");
    }
}

// The hook is added even if the panel has no "Next" button; in that case the panel's buttons stay
// as they were. Each call adds another hook, so equip a panel once.
void EquipCityWaveBanner(GameObject& waveComplete) {
    auto* hook = waveComplete.AddComponent<NextWaveUI>();
    Transform* next = waveComplete.transform().Find("Next");
    auto* button = next ? next->gameObject().GetComponent<ui::Button>() : nullptr;
    if (!button) return;
    // Drops the listeners added in code so far, leaving the hook to do the closing. Anything else
    // NEXT should do has to be added after this call.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(kit::Call(hook, [](NextWaveUI& h) { h.UIShown(); }));
}

}  // namespace content::sidegame
