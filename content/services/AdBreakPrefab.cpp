// "AdBreak": a countdown over everything, handing back to the scene manager when it closes. Placed inactive;
// the scene manager activates it after each stretch of counted open-world play.
#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "content/services/AdBreakCountdown.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content::services {
namespace {

using namespace engine;
using namespace content::kit;

void BuildAdBreak(ui::CanvasGroup& canvas) {
    GameObject& panel = MakePanel("Panel", canvas.transform(), Color(0, 0, 0, 0.85f)).gameObject();
    auto* countdown = canvas.gameObject().AddComponent<AdBreakCountdown>();
    countdown->countdownText = &MakeLabel("Countdown", panel.transform(), "Ad break", {0, 40}, {800, 90}, 48);
    MakeButton("Close", panel.transform(), "CONTINUE", {0, -120}, {260, 80},
               Call(countdown, [](AdBreakCountdown& c) { c.Close(); }));
    canvas.gameObject().SetActive(false);
}

const bool registered = ContentRegistry::AddPrefab(CanvasPrefab("AdBreak", 100, BuildAdBreak));

}  // namespace
}  // namespace content::services
