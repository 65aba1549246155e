/*
 * Builds a canvas of message panels from one table and plays them in a loop through
 * KelMessagingSystem. BuildPanelDemo creates the styles and sounds first, then the backdrop, the
 * buttons and the panels, and adds the dispatcher and the director last. PanelDemoDirector then
 * shows each table row by its panel name, sends the GameMessages calls and runs the dispatcher's
 * testFunc one time. Names are the link between the parts: a panel is built under the same string
 * that is later passed to showPanel, so a renamed panel must change in both places. The buttons
 * send the same messages from clicks, independently of the director's timing.
 */
#include "content/panel_demo/PanelDemo.h"

#include <array>
#include <cstdio>
#include <string>

#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "core/ButtonFillTweener.h"
#include "core/GameMessages.h"
#include "core/GameUIStyleManager.h"
#include "core/GlobalSoundManager.h"
#include "core/KELUIPanel.h"
#include "core/KelButtonExt.h"
#include "core/KelMessagingSystem.h"
#include "core/SoundManager.h"
#include "core/SoundManagerSetup.h"
#include "core/StyleApplier.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {
namespace {

using namespace engine;
using namespace engine::ui;

// One row describes both how a placement panel is built and how the director shows it. The label
// becomes part of the object's name and is also passed to showPanel, so it must be unique and not
// null.
struct PlacementPanel {
    PlacementLocation placement;
    const char* label;
    Vector2 size;
    Color color;
};

// Row order is the showing order and also picks the emphasis. Keep the count equal to the number
// of rows: a missing row would be value-initialised, leaving a null label that PanelName cannot
// append.
const std::array<PlacementPanel, 10> kPlacements = {{
    {PlacementLocation::Top, "Top", {420, 90}, Color(0.15f, 0.35f, 0.75f, 0.9f)},
    {PlacementLocation::TopLeft, "TopLeft", {300, 90}, Color(0.2f, 0.55f, 0.3f, 0.9f)},
    {PlacementLocation::TopRight, "TopRight", {300, 90}, Color(0.6f, 0.3f, 0.6f, 0.9f)},
    {PlacementLocation::MiddleLeft, "MiddleLeft", {260, 140}, Color(0.75f, 0.45f, 0.1f, 0.9f)},
    {PlacementLocation::MiddleRight, "MiddleRight", {260, 140}, Color(0.1f, 0.55f, 0.6f, 0.9f)},
    {PlacementLocation::Middle, "Middle", {360, 140}, Color(0.7f, 0.15f, 0.2f, 0.9f)},
    {PlacementLocation::Bottom, "Bottom", {420, 90}, Color(0.35f, 0.35f, 0.4f, 0.9f)},
    {PlacementLocation::BottomLeft, "BottomLeft", {300, 90}, Color(0.5f, 0.5f, 0.1f, 0.9f)},
    {PlacementLocation::BottomRight, "BottomRight", {300, 90}, Color(0.1f, 0.3f, 0.5f, 0.9f)},
    {PlacementLocation::none, "InPlace", {260, 90}, Color(0.3f, 0.3f, 0.3f, 0.9f)},
}};

// The director indexes this with i % 4, so the modulus must change if an entry is added or
// removed. For example, row 5 (Middle) gives 5 % 4 = 1, which is scale.
const ShowAnimationType kEmphases[] = {ShowAnimationType::shake, ShowAnimationType::scale, ShowAnimationType::position,
                                       ShowAnimationType::none};

// The builder, the director and PanelDemoPlacementPanels all take the name from here, which keeps
// the built object and the requested one the same, such as "Panel_TopLeft".
std::string PanelName(const PlacementPanel& p) { return std::string("Panel_") + p.label; }

// The cast is unchecked, so pass only objects whose transform really is a RectTransform, such as
// those made by Child.
RectTransform& Rect(GameObject& go) { return static_cast<RectTransform&>(go.transform()); }

GameObject* Child(Transform& parent, const std::string& name, Vector2 pos, Vector2 size) {
    return &kit::MakeRect(name, parent, pos, size).gameObject();
}

// Sets no font, size or colour itself; it only tags the text with a style for StyleApplier. The
// text stays unset unless the caller assigns it to the returned component.
Text* Label(Transform& parent, const std::string& name, Vector2 pos, Vector2 size, TextStyles style) {
    GameObject* go = Child(parent, name, pos, size);
    auto* text = go->AddComponent<Text>();
    text->alignment = TextAnchor::MiddleCenter;
    // Labels cover the buttons they caption, so they must not take rays or they would catch the
    // click in front of the button's image.
    text->raycastTarget = false;
    go->AddComponent<StyleApplier>()->myStyle = style;
    return text;
}

KelButtonExt* DemoButton(Transform& parent, const std::string& name, const std::string& caption, Vector2 pos,
                         Vector2 size) {
    GameObject* go = Child(parent, name, pos, size);
    go->AddComponent<Image>()->color = Color(0.2f, 0.2f, 0.25f, 1.0f);
    auto* button = go->AddComponent<KelButtonExt>();
    button->btnSound = AudioClip::Load("ui_button");
    Label(go->transform(), "label", {0, 0}, size, TextStyles::ButtonStyleA)->text = caption;
    return button;
}

// Panels with equal from and to begin and end at the same placement; here only Panel_Ok_Cross uses
// two different ones. Callers adjust offsets, scale and alpha on the returned panel.
KELUIPanel* MakePanel(Transform& canvas, const std::string& name, PlacementLocation from, PlacementLocation to,
                      KELUIMessageType type, Vector2 size, Color color, bool withButtons) {
    GameObject* go = Child(canvas, name, {0, 0}, size);
    go->AddComponent<Image>()->color = color;
    go->AddComponent<CanvasGroup>();
    // With buttons the texts move up to leave the lower part free. A height of 200 puts the
    // heading at 50, the content at 14 and the buttons at -60; a height of 90 without buttons
    // gives 13.5 and -22.5.
    const float headingY = withButtons ? size.y * 0.25f : size.y * 0.15f;
    Label(go->transform(), "heading", {0, headingY}, {size.x - 20, 40}, TextStyles::HeadingStyleA);
    Label(go->transform(), "content", {0, headingY - 36}, {size.x - 20, 30}, TextStyles::ContentStyleA);
    if (withButtons) {
        GameObject* ok = Child(go->transform(), "OK", {-70, -size.y * 0.3f}, {110, 40});
        ok->AddComponent<Image>()->color = Color(0.2f, 0.6f, 0.3f, 1.0f);
        ok->AddComponent<KelButtonExt>()->btnSound = AudioClip::Load("ui_button");
        Label(ok->transform(), "ok", {0, 0}, {110, 40}, TextStyles::ButtonStyleA)->text = "OK";
        GameObject* close = Child(go->transform(), "Close", {70, -size.y * 0.3f}, {110, 40});
        close->AddComponent<Image>()->color = Color(0.6f, 0.2f, 0.2f, 1.0f);
        close->AddComponent<KelButtonExt>()->btnSound = AudioClip::Load("ui_button");
        Label(close->transform(), "close", {0, 0}, {110, 40}, TextStyles::ButtonStyleA)->text = "Close";
    }
    // Added after the image, the canvas group and the children, so the panel's object is complete
    // by the time the component joins it.
    auto* panel = go->AddComponent<KELUIPanel>();
    panel->initialPlacement = from;
    panel->finalPlacement = to;
    panel->messageType = type;
    panel->transitionDuration = 0.5f;
    return panel;
}

// Walks through every placement, then the game's messages, then the dispatcher's own demonstration.
class PanelDemoDirector : public MonoBehaviour {
public:
    void Start() override { StartCoroutine(Run()); }

private:
    // One pass waits about 17.3 seconds in total: 10 x 0.6 for the placements, then 3, 1, 0.3,
    // 1.5, 1.5 and 4. The first pass that reaches testFunc takes 8 seconds more.
    Coroutine Run() {
        bool demonstrated = false;
        while (true) {
            for (std::size_t i = 0; i < kPlacements.size(); ++i) {
                KelMessagingSystem* messages = KelMessagingSystem::Instance();
                // Without a dispatcher the routine ends for good, since only Start launches it.
                if (!messages) co_return;
                const float shownAt = Time::time();
                messages->showPanel(
                    PanelName(kPlacements[i]),
                    [shownAt] {
                        char text[32];
                        std::snprintf(text, sizeof text, "%.1f s", Time::time() - shownAt);
                        return std::string(text);
                    },
                    kPlacements[i].label, "shown for %=", 3, kEmphases[i % 4], nullptr, 0, false);
                co_await WaitForSeconds(0.6f);
            }
            co_await WaitForSeconds(3.0f);
            GameMessages::TakingDamage();
            co_await WaitForSeconds(1.0f);
            GameMessages::EnemyKilled();
            co_await WaitForSeconds(0.3f);
            GameMessages::EnemyKilled();  // the first panel is busy: this one falls back
            co_await WaitForSeconds(1.5f);
            GameMessages::QuestFailed("Rooftop Run");
            co_await WaitForSeconds(1.5f);
            GameMessages::VideoAdNotAvailable();
            co_await WaitForSeconds(4.0f);
            // The flag lives outside the loop, so later passes skip the demonstration and its 8
            // second wait. The instance is looked up again because seconds have passed since the
            // last check.
            if (!demonstrated && KelMessagingSystem::Instance()) {
                demonstrated = true;
                KelMessagingSystem::Instance()->testFunc();
                co_await WaitForSeconds(8.0f);
            }
        }
    }
};

// Runs before any label or button is made, so the style and sound managers already exist when
// those components are added.
void BuildStylesAndSound() {
    auto* styles = GameObject::Create("GameUIStyleManager")->AddComponent<GameUIStyleManager>();
    // The enum values serve as indices, so the list needs the highest one plus one entry. Resizing
    // must come before the assignments below, and styles not assigned there keep their default
    // values.
    styles->styles.resize(static_cast<std::size_t>(TextStyles::ButtonStyleC) + 1);
    styles->styles[static_cast<int>(TextStyles::HeadingStyleA)] = {"Arial", 30, Color::white, true,
                                                                   Color(0, 0, 0, 0.6f), false, Color::black};
    styles->styles[static_cast<int>(TextStyles::ContentStyleA)] = {"Arial", 20, Color(0.9f, 0.9f, 0.9f, 1.0f), false,
                                                                   Color::black, false, Color::black};
    styles->styles[static_cast<int>(TextStyles::ButtonStyleA)] = {"Arial", 20, Color::white, false, Color::black,
                                                                  true, Color(0, 0, 0, 0.8f)};

    auto* sound = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    SoundManagerSetup::AddSources(*sound);
    SoundManagerSetup::AssignDefaultClips(*sound);
    auto* global = GameObject::Create("GlobalSoundManager")->AddComponent<GlobalSoundManager>();
    SoundManagerSetup::AddSourcesAndClips(*global);
    // Copied only after AssignDefaultClips has run on the sound manager, so that any clip it sets
    // there is carried over.
    global->startUpSound = sound->shopMusic;
}

}  // namespace

// Returns the names in table order, built on each call.
std::vector<std::string> PanelDemoPlacementPanels() {
    std::vector<std::string> names;
    for (const PlacementPanel& p : kPlacements) names.push_back(PanelName(p));
    return names;
}

void BuildPanelDemo() {
    BuildStylesAndSound();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();

    GameObject* canvasGo = &CreateScreenCanvas("Messages").gameObject();
    Transform& canvas = canvasGo->transform();
    // The first child of the canvas, so everything added later draws over it.
    auto* backdrop = Child(canvas, "Backdrop", {0, 0}, {1280, 720})->AddComponent<Image>();
    backdrop->color = Color(0.08f, 0.09f, 0.12f, 1.0f);
    backdrop->raycastTarget = false;

    // Buttons first, so the panels slide over them.
    const char* captions[] = {"Damage", "Kill", "Failed", "No video", "Demo"};
    KelButtonExt* buttons[5];
    // The centres run from -360 to 360 in steps of 180; at a width of 160 that leaves gaps of 20.
    for (int i = 0; i < 5; ++i)
        buttons[i] = DemoButton(canvas, std::string("Button") + captions[i], captions[i],
                                {-360.0f + 180.0f * static_cast<float>(i), 110.0f}, {160, 56});
    buttons[0]->onClick.AddListener(GameMessages::TakingDamage);
    buttons[1]->onClick.AddListener(GameMessages::EnemyKilled);
    buttons[2]->onClick.AddListener([] { GameMessages::QuestFailed("Rooftop Run"); });
    buttons[3]->onClick.AddListener(GameMessages::VideoAdNotAvailable);
    // The dispatcher is added at the end of this function, so it is looked up at the click and not
    // captured here.
    buttons[4]->onClick.AddListener([] {
        if (KelMessagingSystem* messages = KelMessagingSystem::Instance()) messages->testFunc();
    });
    // The demonstration button sweeps its fill to draw the eye.
    GameObject* sweep = Child(buttons[4]->transform(), "Sweep", {0, -24}, {160, 8});
    auto* fill = sweep->AddComponent<Image>();
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Horizontal;
    fill->color = Color(1.0f, 0.8f, 0.2f, 1.0f);
    // The strip lies over the button, so it must let clicks through.
    fill->raycastTarget = false;
    sweep->AddComponent<ButtonFillTweener>();

    for (const PlacementPanel& p : kPlacements) {
        KELUIPanel* panel = MakePanel(canvas, PanelName(p), p.placement, p.placement, KELUIMessageType::edgeMessage,
                                      p.size, p.color, false);
        if (p.placement == PlacementLocation::none) {
            // Stays where it lies and only grows and fades in.
            Rect(panel->gameObject()).SetAnchoredPosition({0, -150});
            panel->initialScale = 0.3f;
            panel->startAlpha = 0.0f;
        }
        // Differs from the -0.16 of the game's own top panel, which shares this placement.
        if (p.placement == PlacementLocation::Top) panel->yOffset = -0.02f;
    }

    const Vector2 wide{460, 80};
    MakePanel(canvas, GameMessages::kTopPanel, PlacementLocation::Top, PlacementLocation::Top,
              KELUIMessageType::onScreenMessage, wide, Color(0.8f, 0.1f, 0.1f, 0.85f), false)
        ->yOffset = -0.16f;
    MakePanel(canvas, GameMessages::kMidPanel, PlacementLocation::MiddleLeft, PlacementLocation::MiddleLeft,
              KELUIMessageType::onScreenMessage, wide, Color(0.1f, 0.5f, 0.2f, 0.85f), false)
        ->yOffset = 0.12f;
    // Mirrors the middle panel on the opposite side with the same offset, so both can be visible
    // without covering each other.
    MakePanel(canvas, "OnScreenMessageMid2", PlacementLocation::MiddleRight, PlacementLocation::MiddleRight,
              KELUIMessageType::onScreenMessage, wide, Color(0.1f, 0.4f, 0.5f, 0.85f), false)
        ->yOffset = 0.12f;
    KELUIPanel* center = MakePanel(canvas, GameMessages::kCenterPanel, PlacementLocation::none, PlacementLocation::none,
                                   KELUIMessageType::onScreenMessage, {620, 90}, Color(0.1f, 0.1f, 0.1f, 0.9f), false);
    // Start and end placement are both none, so the entrance comes from growing from half size and
    // fading in.
    center->initialScale = 0.5f;
    center->startAlpha = 0.0f;

    // The panels the dispatcher's demonstration names.
    MakePanel(canvas, "Panel_Ok_Cross", PlacementLocation::Bottom, PlacementLocation::Middle,
              KELUIMessageType::panelMessage, {420, 200}, Color(0.2f, 0.25f, 0.4f, 0.95f), true);
    // The negative offset separates the two side panels from the on-screen messages at the same
    // placements, which use 0.12.
    MakePanel(canvas, "Panel_SideMessageLeftMiddle", PlacementLocation::MiddleLeft, PlacementLocation::MiddleLeft,
              KELUIMessageType::edgeMessage, {300, 80}, Color(0.45f, 0.25f, 0.1f, 0.9f), false)
        ->yOffset = -0.2f;
    MakePanel(canvas, "Panel_SideMessageRightMiddle", PlacementLocation::MiddleRight, PlacementLocation::MiddleRight,
              KELUIMessageType::edgeMessage, {300, 80}, Color(0.25f, 0.1f, 0.45f, 0.9f), false)
        ->yOffset = -0.2f;
    MakePanel(canvas, "Panel_SideMessageRightMiddleWithOk", PlacementLocation::TopRight, PlacementLocation::TopRight,
              KELUIMessageType::edgeMessageWithButton, {340, 150}, Color(0.1f, 0.35f, 0.35f, 0.95f), true)
        ->yOffset = -0.3f;

    // Both go on the canvas object last, when the panels the director asks for by name are already
    // its children.
    canvasGo->AddComponent<KelMessagingSystem>();
    canvasGo->AddComponent<PanelDemoDirector>();
}

namespace {
// Initialising this constant is what registers the scene, so the constant must stay even though
// nothing reads it.
const bool registered = ContentRegistry::AddScene(order::kDemos + 30, "PanelDemo", BuildPanelDemo);
}  // namespace

}  // namespace content
