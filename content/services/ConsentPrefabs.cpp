// The consent scene's objects and the layer's own screens: the terms panel, the tracking explainers, the
// open-ad backdrop, the rate dialog with its four layouts and the daily reminders.
#include "content/services/ConsentPrefabs.h"

#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "core/StoreLinks.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/ATTDialog.h"
#include "services/DailyNotification.h"
#include "services/HrefManager.h"
#include "services/RateUsOrientationManager.h"
#include "services/UserConsentManager.h"
#include "services/Zorvanta.h"

namespace content::services {
namespace {

using namespace engine;
using namespace content::kit;

// Shared by the terms card, the explainer layouts and the rate cards, so a change here recolours
// them all.
const Color kPanelColor(0.09f, 0.11f, 0.17f, 0.97f);

// The script sits on the canvas and the panel is its child, so the panel can be hidden without
// switching the script off. Unlike the explainers, the backdrop and the rate dialog, this canvas
// is left active.
void BuildTerms(ui::CanvasGroup& canvas) {
    auto* consent = canvas.gameObject().AddComponent<UserConsentManager>();
    GameObject& panel = MakePanel("TermsPanel", canvas.transform(), Color(0, 0, 0, 0.6f)).gameObject();
    consent->TermsPanel = &panel;
    Transform& card = MakeRect("Card", panel.transform(), {0, 30}, {860, 460}).gameObject().transform();
    card.gameObject().AddComponent<ui::Image>()->color = kPanelColor;
    MakeLabel("Title", card, "Terms of Use and Privacy Policy", {0, 175}, {800, 60}, 34);
    ui::Text& terms = MakeLabel("Text", card,
                                "Rooftop shows ads and counts how the game is played to keep it free. By playing "
                                "you accept our <link=\"terms\">Terms of Use</link> and "
                                "<link=\"privacy\">Privacy Policy</link>.",
                                {0, 50}, {780, 170}, 24);
    // The same two ids appear in three places: the link tags in the text, this list and the link
    // table below. For example, the tag with "terms" leads to kTermsOfUse; an id changed in one
    // place alone no longer matches the others.
    terms.linkIds = {"terms", "privacy"};
    auto* links = terms.gameObject().AddComponent<HrefManager>();
    links->hyperLinkDetails = {{"terms", StoreLinks::kTermsOfUse}, {"privacy", StoreLinks::kPrivacyPolicy}};
    MakeButton("Accept", card, "ACCEPT", {150, -150}, {260, 80},
               Call(consent, [](UserConsentManager& c) { c.OnClickYes(); }));
    // Wired to OnClickNo although the caption offers the policy, so a change in that handler
    // changes what this button does.
    MakeButton("Privacy", card, "PRIVACY POLICY", {-150, -150}, {260, 80},
               Call(consent, [](UserConsentManager& c) { c.OnClickNo(); }));
}

// Builds both orientations and writes them straight into the caller's fields through the two
// references, so the component that owns the fields can choose between them.
void AddLayouts(Transform& parent, const char* title, Ref<GameObject>& portrait, Ref<GameObject>& landscape) {
    // The first pass makes the portrait layout, with the title at 200 and text 500 wide; the
    // second makes the landscape one, with the title at 120 and text 800 wide.
    for (const bool isPortrait : {true, false}) {
        GameObject& layout = MakePanel(isPortrait ? "Portrait" : "Landscape", parent, kPanelColor, false).gameObject();
        MakeLabel("Title", layout.transform(), title, {0, isPortrait ? 200.0f : 120.0f}, {700, 60}, 32);
        MakeLabel("Text", layout.transform(),
                  "Next you will be asked whether ads may use your activity. Your answer is kept by your device.",
                  {0, 0}, {isPortrait ? 500.0f : 800.0f, 150}, 24);
        (isPortrait ? portrait : landscape) = &layout;
    }
}

void BuildExplainers(ui::CanvasGroup& canvas) {
    GameObject& first = MakeGroup("ATTDialog", canvas.transform());
    auto* att = first.AddComponent<ATTDialog>();
    AddLayouts(first.transform(), "Ads that fit you", att->portrait, att->landscape);
    // The button hangs on the group and not on a layout, so a single one serves both orientations.
    MakeButton("OK", first.transform(), "OK", {0, -220}, {220, 70}, Call(att, [](ATTDialog& d) { d.OKClicked(); }));
    GameObject& second = MakeGroup("CustomATT", canvas.transform());
    auto* custom = second.AddComponent<CustomATT>();
    // This group gets its two layouts but no button here.
    AddLayouts(second.transform(), "Your choice", custom->portait, custom->landscape);
    // Shown only where the platform asks for tracking authorisation, which this one never does.
    canvas.gameObject().SetActive(false);
}

// Fully opaque, and registered with sorting order 200, the highest in this file, so it covers the
// terms, the explainers and the rate dialog. It stays hidden until something switches the canvas
// on.
void BuildBackdrop(ui::CanvasGroup& canvas) {
    MakePanel("Backdrop", canvas.transform(), Color(0.0f, 0.0f, 0.0f, 1.0f));
    MakeLabel("Label", canvas.transform(), "Loading ad...", {0, 0}, {600, 60}, 28).color = Color(0.8f, 0.8f, 0.8f, 1.0f);
    canvas.gameObject().SetActive(false);
}

// Crosses two dialog types with two orientations. The orientation script on the canvas receives
// the four results, and the canvas itself is what gets shown or hidden.
void BuildRateDialog(ui::CanvasGroup& canvas) {
    auto* orientation = canvas.gameObject().AddComponent<RateUsOrientationManager>();
    // Pointers to the script's four fields, indexed by type and then by orientation, with 0 for
    // portrait. The loop's order must agree: type 1 with p 0 builds "PortraitDialogType2" and
    // fills the field of that name.
    Ref<GameObject>* slots[2][2] = {{&orientation->PortraitDialogType1, &orientation->LandscapeDialogType1},
                                    {&orientation->PortraitDialogType2, &orientation->LandscapeDialogType2}};
    // The button actions keep this plain pointer; it is the canvas the buttons themselves hang
    // under.
    GameObject* root = &canvas.gameObject();
    for (int type = 0; type < 2; ++type)
        for (int p = 0; p < 2; ++p) {
            // Object names count types from 1 while the loop counts from 0, hence the added one in
            // the name.
            const bool portrait = p == 0;
            const std::string name = std::string(portrait ? "Portrait" : "Landscape") + "DialogType" +
                                     std::to_string(type + 1);
            GameObject& layout = MakePanel(name, canvas.transform(), Color(0, 0, 0, 0.6f), false).gameObject();
            Transform& card = MakeRect("Card", layout.transform(), {0, 0},
                                       portrait ? Vector2{520, 700} : Vector2{820, 420})
                                  .gameObject()
                                  .transform();
            card.gameObject().AddComponent<ui::Image>()->color = kPanelColor;
            MakeLabel("Title", card, type == 0 ? "Enjoying Rooftop?" : "Rate Rooftop", {0, portrait ? 250.0f : 140.0f},
                      {480, 60}, 34);
            MakeLabel("Text", card, type == 0 ? "Tell us in the store." : "Five stars keep the hero flying.",
                      {0, portrait ? 80.0f : 40.0f}, {480, 100}, 24);
            // Portrait stacks the buttons: Rate at -220 and Later at -310, whose lower edge at
            // -345 still fits the card's half height of 350. Landscape puts them side by side at
            // 130 and -130, and widths of 220 leave 40 between them.
            const float y = portrait ? -220.0f : -130.0f;
            // Switches off the whole canvas rather than one layout, so the same action suits all
            // four.
            const auto close = [root] { root->SetActive(false); };
            // The layer is looked up at the moment of the click, and the dialog closes whether or
            // not there is one.
            MakeButton("Rate", card, "RATE", {portrait ? 0.0f : 130.0f, y}, {220, 70}, [close] {
                if (Zorvanta* layer = Zorvanta::Instance()) layer->openReviewDialogByGoogle();
                close();
            });
            // Only closes the dialog; nothing about the refusal is stored here.
            MakeButton("Later", card, "LATER", {portrait ? 0.0f : -130.0f, portrait ? y - 90.0f : y}, {220, 70}, close);
            *slots[type][p] = &layout;
        }
    canvas.gameObject().SetActive(false);
}

// Only fills in the texts; nothing is scheduled in this function. It needs no canvas, so it is
// registered as a plain prefab and not through CanvasPrefab.
void BuildReminders(GameObject& root) {
    auto* reminders = root.AddComponent<DailyNotification>();
    reminders->NotificationTitle = DailyNotification::kProductName;
    reminders->D1NotificationText = "The city needs its hero. Swing back in!";
    reminders->D3NotificationText = "Crime is rising downtown. Your suit is waiting.";
    reminders->D7NotificationText = "A week without you: the gangs run the streets. Come back and clean them up.";
}

// The calls are chained with &&, so if one returns false the prefabs after it are not registered.
// The numbers are the canvases' sorting orders.
const bool registered = ContentRegistry::AddPrefab(CanvasPrefab(kConsentTermsPrefab, 20, BuildTerms)) &&
                        ContentRegistry::AddPrefab(CanvasPrefab(kTrackingExplainersPrefab, 30, BuildExplainers)) &&
                        ContentRegistry::AddPrefab(CanvasPrefab(kOpenAdBackdropPrefab, 200, BuildBackdrop)) &&
                        ContentRegistry::AddPrefab(CanvasPrefab(kRateDialogPrefab, 150, BuildRateDialog)) &&
                        ContentRegistry::AddPrefab(engine::Prefab{kDailyNotificationPrefab, BuildReminders});

}  // namespace
}  // namespace content::services
