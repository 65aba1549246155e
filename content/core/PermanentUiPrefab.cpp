// The coins display, and the city's permanent panel: the coins and the hero's power bar ("PlayerPower",
// shown by the scene manager when the city starts). Coins credited in play go through this panel.
#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "core/HudPanelHandler.h"
#include "core/PermenentUIPanelHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::core {
namespace {

using namespace engine;
using namespace engine::ui;
using namespace content::kit;

void BuildCoins(GameObject& root) {
    RectTransform& box = static_cast<RectTransform&>(root.transform());
    box.SetSizeDelta({240, 60});
    box.SetAnchoredPosition({500, 310});
    root.AddComponent<Image>()->color = Color(0, 0, 0, 0.5f);
    MakeLabel("Icon", box, "COINS", {-60, 0}, {110, 50}, 20).color = colors::kAccent;
    Text& value = MakeLabel("Value", box, "0", {55, 0}, {120, 50}, 28);
    root.AddComponent<HudPanelHandler>()->coinText = &value;
}

void BuildGameplayPermanentUi(CanvasGroup& canvas) {
    Transform& t = canvas.transform();
    GameObject& coins = Place("CoinsDisplay", &t, "Coins");
    static_cast<RectTransform&>(coins.transform()).SetAnchoredPosition({300, 310});  // clear of the pause button
    auto* hud = coins.GetComponent<HudPanelHandler>();
    GameObject& power = MakeRect("PlayerPower", t, {300, 265}, {240, 24}).gameObject();
    power.AddComponent<Image>()->color = Color(0.15f, 0.15f, 0.2f, 0.8f);
    Image& fill = MakePanel("Fill", power.transform(), Color(0.9f, 0.2f, 0.2f, 1.0f));
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    fill.raycastTarget = false;
    power.SetActive(false);
    hud->powerPanelFiller = &fill;
    auto* panel = canvas.gameObject().AddComponent<PermenentUIPanelHandler>();
    panel->hud = hud;
    panel->PlayerPower = &power;
}

const bool coins = ContentRegistry::AddPrefab(UiPrefab("CoinsDisplay", BuildCoins));
const bool permanent = ContentRegistry::AddPrefab(CanvasPrefab("PermanentUI", 15, BuildGameplayPermanentUi));

}  // namespace
}  // namespace content::core
