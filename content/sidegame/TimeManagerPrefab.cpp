// "TimeManager": the persistent secret-mode timer with what lives beside it: the loading screen shown while the
// zombie scene loads and the two dialogues, on a canvas of its own above the HUD so they travel with the timer.
#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sidegame/SecretModeAfterQuestPanel.h"
#include "sidegame/TimeManager.h"

namespace content::sidegame {
namespace {

using namespace engine;
using namespace content::kit;

GameObject& Dialogue(const std::string& name, Transform& parent, const std::string& title, const std::string& line) {
    GameObject& panel = MakePanel(name, parent, colors::kBackdrop, false).gameObject();
    GameObject& box = MakeRect("Box", panel.transform(), {0, 0}, {820, 260}).gameObject();
    box.AddComponent<ui::Image>()->color = colors::kPanel;
    MakeLabel("Title", box.transform(), title, {0, 60}, {780, 70}, 40).color = colors::kAccent;
    MakeLabel("Line", box.transform(), line, {0, -30}, {780, 90}, 26);
    return panel;
}

void BuildTimeManager(ui::CanvasGroup& canvas) {
    Transform& c = canvas.transform();
    auto* timer = canvas.gameObject().AddComponent<TimeManager>();

    GameObject& loading = MakePanel("Loading", c, colors::kBackground, false).gameObject();
    MakeLabel("Text", loading.transform(), "LOADING...", {0, 0}, {800, 90}, 48).color = colors::kAccent;
    timer->loading = &loading;
    timer->takingToSecretModeDialogue =
        &Dialogue("TakingToSecretMode", c, "SECRET MODE", "Taking you to the secret mode...");
    GameObject& afterQuest = Dialogue("SecretModeAfterQuest", c, "SECRET MODE UNLOCKED!",
                                      "Tap PLAY on the timer to go now, or finish the quest first.");
    afterQuest.AddComponent<SecretModeAfterQuestPanel>();
    timer->secretModeAfterQuestDialogue = &afterQuest;
}

const bool registered = ContentRegistry::AddPrefab(CanvasPrefab("TimeManager", 90, BuildTimeManager));

}  // namespace
}  // namespace content::sidegame
