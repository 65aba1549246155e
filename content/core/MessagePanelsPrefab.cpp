// The message dispatcher with the on-screen panels the game's own messages name: "OnScreenMessageTop"
// (damage), "OnScreenMessageMid" and its twin "OnScreenMessageMid2" (kills and failed quests; the twin takes a
// message while the first is busy) and "OnScreenMessageCenter" (notes such as a missing video). Placed in
// every scene that shows them.
#include <string>

#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "core/GameMessages.h"
#include "core/KELUIPanel.h"
#include "core/KelMessagingSystem.h"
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

KELUIPanel& MessagePanel(Transform& canvas, const std::string& name, PlacementLocation placement, Vector2 size,
                         Color color) {
    RectTransform& rt = MakeRect(name, canvas, {0, 0}, size);
    GameObject& go = rt.gameObject();
    go.AddComponent<Image>()->color = color;
    go.GetComponent<Image>()->raycastTarget = false;
    go.AddComponent<CanvasGroup>()->blocksRaycasts = false;
    MakeLabel("heading", rt, "", {0, 12}, {size.x - 20, 40}, 30);
    MakeLabel("content", rt, "", {0, -22}, {size.x - 20, 30}, 22);
    auto* panel = go.AddComponent<KELUIPanel>();
    panel->initialPlacement = placement;
    panel->finalPlacement = placement;
    panel->messageType = KELUIMessageType::onScreenMessage;
    panel->transitionDuration = 0.4f;
    return *panel;
}

void BuildMessages(CanvasGroup& canvas) {
    canvas.blocksRaycasts = false;  // the messages only tell; taps go through to the HUD
    Transform& c = canvas.transform();
    const Vector2 wide{460, 80};
    MessagePanel(c, GameMessages::kTopPanel, PlacementLocation::Top, wide, Color(0.8f, 0.1f, 0.1f, 0.85f)).yOffset =
        -0.16f;
    MessagePanel(c, GameMessages::kMidPanel, PlacementLocation::MiddleLeft, wide, Color(0.1f, 0.5f, 0.2f, 0.85f))
        .yOffset = 0.12f;
    MessagePanel(c, "OnScreenMessageMid2", PlacementLocation::MiddleRight, wide, Color(0.1f, 0.4f, 0.5f, 0.85f))
        .yOffset = 0.12f;
    KELUIPanel& center =
        MessagePanel(c, GameMessages::kCenterPanel, PlacementLocation::none, {640, 90}, Color(0.1f, 0.1f, 0.1f, 0.9f));
    center.initialScale = 0.5f;
    center.startAlpha = 0.0f;
    canvas.gameObject().AddComponent<KelMessagingSystem>();
}

const bool registered = ContentRegistry::AddPrefab(CanvasPrefab("Messages", 30, BuildMessages));

}  // namespace
}  // namespace content::core
