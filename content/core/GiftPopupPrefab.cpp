// The gift popup (GlobalGiftManager): a gift grows in, then the claim and close buttons; a claim counts down
// before the rewarded video.
#include <string>

#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "core/GlobalGiftManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::core {
namespace {

using namespace engine;
using namespace engine::ui;
using namespace content::kit;

// The manager goes on the canvas root, not on the popup it controls, so hiding the popup leaves
// the manager's own object active. The function builds the widgets first and then hands their
// objects to the manager's fields.
void BuildGiftPopup(CanvasGroup& canvas) {
    Transform& root = canvas.transform();
    auto* gifts = root.gameObject().AddComponent<GlobalGiftManager>();
    Image& popup = MakePanel("GiftPopup", root, Color(0, 0, 0, 0.8f));
    Transform& p = popup.transform();
    MakeLabel("Title", p, "FREE GIFT", {0, 220}, {800, 80}, 50).color = colors::kAccent;
    RectTransform& giftImage = MakeRect("GiftImage", p, {0, 40}, {200, 200});
    giftImage.gameObject().AddComponent<Image>()->color = colors::kAccent;
    gifts->giftImage = giftImage.gameObject().GetComponent<Image>();
    const char* giftNames[] = {"100 COINS", "DOUBLE COINS"};
    // A gift's place in giftPanels follows giftNames: 0 is the coins, 1 the doubling. Both labels
    // share the spot of the gift image and start hidden, so showing two at once would print one
    // over the other.
    for (int i = 0; i < 2; ++i) {
        Text& g = MakeLabel("Gift" + std::to_string(i), p, giftNames[i], {0, 40}, {600, 80}, 44);
        g.gameObject().SetActive(false);
        gifts->giftPanels.emplace_back(&g.gameObject());
    }
    Text& claimText = MakeLabel("ClaimText", p, "Watch a video to claim your gift", {0, -100}, {900, 50}, 26);
    Button& claim = MakeButton("ClaimButton", p, "CLAIM", {-160, -200}, {260, 70},
                               Call(gifts, [](auto& g) { g.claimButtonPressed(); }));
    Button& close = MakeButton("CloseButton", p, "NO THANKS", {160, -200}, {260, 70},
                               Call(gifts, [](auto& g) { g.closeButtonPressed(); }));
    // The timer overlaps the claim text: it spans y -150 to -90, the text -125 to -75. The two are
    // meant for different moments of the popup.
    RectTransform& timer = MakeRect("Timer", p, {0, -120}, {300, 60});
    Text& timerText = MakeLabel("Text", timer, "-", {0, 0}, {300, 60}, 36);
    gifts->timerText = &timerText;
    gifts->giftClaimText = &claimText.gameObject();
    gifts->giftClaimButton = &claim.gameObject();
    gifts->closeButton = &close.gameObject();
    gifts->timerPanel = &timer.gameObject();
    gifts->canvas = &popup.gameObject();
    // The parts are switched off one by one as well as the popup, so activating the popup alone
    // brings up just its backdrop and title. The rest appears when its own object is activated.
    for (GameObject* go : {&claimText.gameObject(), &claim.gameObject(), &close.gameObject(), &timer.gameObject(),
                           &giftImage.gameObject(), &popup.gameObject()})
        go->SetActive(false);
}

const bool registered = ContentRegistry::AddPrefab(CanvasPrefab("GiftPopupCanvas", 50, BuildGiftPopup));

}  // namespace
}  // namespace content::core
