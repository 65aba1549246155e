// The city's lessons: their prefabs and the wiring that lays their guided buttons on the controls they teach.
#include <string>
#include <tuple>
#include <vector>

#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "content/tutorials/CityLessonWiring.h"
#include "content/tutorials/CityLessons.h"
#include "content/tutorials/HandPointerPop.h"
#include "core/EnableQuestStartTutorial.h"
#include "core/LocalGameManager.h"
#include "core/UIManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/quest/DataSynchronizer.h"
#include "quests/MapHandIndication.h"
#include "quests/ResetDataSyncsOnQuestCompleteorAbort.h"
#include "shop/EventBasedShopButton.h"
#include "shop/TaviroShop.h"
#include "tutorials/EventBasedQuestTutorialButton.h"
#include "tutorials/InGameTutorialManager.h"
#include "tutorials/InGameTutorialManagerShop.h"
#include "tutorials/MiniTutorial.h"
#include "tutorials/StartQuestTutorialAfterQuestComplete.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/TutorialMaskScript.h"
#include "tutorials/TutorialMaskUIObject.h"
#include "tutorials/Tutorial_StartQuestFromMap.h"

namespace content::tutorials {

using namespace engine;
using namespace content::kit;

namespace {

constexpr int kLessonCanvasOrder = 45;  // above the shop (40), below the gift popup and the ad break
constexpr const char* kNarration = "tutorial_step";
const Color kGuideColor(1.0f, 0.85f, 0.2f, 0.45f);
const Color kShade(0.0f, 0.0f, 0.0f, 0.72f);

GameObject* At(GameObject* root, const char* path) {
    Transform* t = root ? root->transform().Find(path) : nullptr;
    return t ? &t->gameObject() : nullptr;
}

ui::Text* TextAt(GameObject* root, const char* path) {
    GameObject* go = At(root, path);
    return go ? go->GetComponent<ui::Text>() : nullptr;
}

void HintPanel(const char* name, Transform& canvas, Vector2 pos) {
    ui::Image& panel = *MakeRect(name, canvas, pos, {520, 100}).gameObject().AddComponent<ui::Image>();
    panel.color = colors::kNote;
    panel.raycastTarget = false;
    ui::Text& heading = MakeLabel("Heading", panel.transform(), "", {0, 22}, {500, 40}, 30);
    heading.color = colors::kAccent;
    heading.raycastTarget = false;
    MakeLabel("Text", panel.transform(), "", {0, -20}, {500, 40}, 20).raycastTarget = false;
    panel.gameObject().SetActive(false);
}

void BuildLessonCanvas(ui::CanvasGroup& canvas) {
    Transform& c = canvas.transform();
    // The mask: four shade panels round the cut-out. They only darken: a tap still reaches what lies under them,
    // so a call or a dialogue that comes up while a control is highlighted can be answered.
    GameObject& overlay = MakeGroup("MaskOverlay", c, false);
    ui::RectTransform& cutout = MakeRect("Cutout", overlay.transform(), {0, 0}, {100, 100});
    GameObject& shade = MakeRect("Shade", overlay.transform(), {0, 0}, {100, 100}).gameObject();
    for (const char* side : {"Top", "Bottom", "Left", "Right"}) {
        auto* image = MakeRect(side, shade.transform(), {0, 0}, {10, 10}).gameObject().AddComponent<ui::Image>();
        image->color = kShade;
        image->raycastTarget = false;
    }
    ui::Text& message = MakeLabel("Message", overlay.transform(), "", {0, -120}, {700, 40}, 26);
    message.color = colors::kAccent;
    message.raycastTarget = false;
    // The mask script lives on the canvas, which is up from the start: the overlay it shows starts hidden.
    auto* mask = canvas.gameObject().AddComponent<TutorialMaskScript>();
    mask->maskingUIParent = &overlay;
    mask->unmaskedCircle = &cutout;
    mask->maskedBG = &shade;
    mask->messageText = &message;
    mask->showMessageText = true;

    // The hint panel left of the middle, clear of the shop's category row and item list, the HUD's corners and
    // the minimap; the chapter lesson's below the middle, clear of the CHAPTERS button under the minimap, which it
    // points at while the city plays. They take no taps.
    HintPanel("HintPanel", c, {-170, 30});
    HintPanel("ChapterHintPanel", c, {0, -40});

    ui::Text& prompt = MakeLabel("Prompt", c, "", {0, 150}, {800, 44}, 28);
    prompt.color = colors::kAccent;
    prompt.raycastTarget = false;
    prompt.gameObject().SetActive(false);
}

template <class Lesson>
void BindPanel(Lesson& lesson, GameObject* canvas, const std::string& name = "HintPanel") {
    GameObject* panel = At(canvas, name.c_str());
    lesson.panel = panel;
    lesson.missionStatement = TextAt(panel, "Heading");
    lesson.txt = TextAt(panel, "Text");
}

InGameTutorialObject Step(const std::string& heading, const std::string& text, std::vector<GameObject*> objects) {
    InGameTutorialObject step;
    step.headingText = heading;
    step.tutorialText = text;
    for (GameObject* go : objects)
        if (go) step.objectsToEnable.emplace_back(go);
    step.tutorialNarratorClip = AudioClip::Load(kNarration);
    return step;
}

// A guided button over a control: a highlight that takes the tap, asks for the mask when it shows and lets the
// mask go when it hides; the control's own caption shows through it. A persistent shop keeps the one an earlier
// visit laid.
GameObject& Guide(const std::string& name, Transform& parent, Vector2 pos, Vector2 size, const std::string& message,
                  const std::string& caption = {}) {
    if (Transform* old = parent.Find(name)) return old->gameObject();
    GameObject& go = MakeRect(name, parent, pos, size).gameObject();
    go.SetActive(false);
    go.AddComponent<ui::Image>()->color = kGuideColor;
    go.AddComponent<ui::Button>();
    if (!caption.empty()) MakeLabel("Label", go.transform(), caption, {0, 0}, size, 20).raycastTarget = false;
    auto* mask = go.AddComponent<TutorialMaskUIObject>();
    mask->disableMaskOnDisable = true;
    mask->message = message;
    return go;
}

GameObject* ShopGuide(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size, ShopEventBtnType type,
                      const std::string& message, float delay = 0.0f, const std::string& caption = {}) {
    if (!parent) {
        Debug::LogWarning("[tutorial] the shop lesson finds no control for its guide " + name);
        return nullptr;
    }
    GameObject& go = Guide(name, parent->transform(), pos, size, message, caption);
    auto* guided = go.GetComponent<EventBasedShopButton>();
    if (!guided) guided = go.AddComponent<EventBasedShopButton>();
    guided->btnType = type;
    guided->lessonCompleteKey = kShopLessonKey;
    guided->useDelayForNextStep = delay > 0.0f;
    if (delay > 0.0f) guided->delay = delay;
    return &go;
}

void BuildShopLesson(GameObject& root) {
    auto* lesson = root.AddComponent<InGameTutorialManagerShop>();
    lesson->tutorialPref = kShopLessonKey;
    auto* sync = root.AddComponent<platform::quest::DataSynchronizer>();
    sync->synchronizerName = kShopLessonCounter;
    lesson->m_DataSynchronizer = sync;
    // The counter the weapon-equip quest waits on starts from 0 whenever a quest starts or is aborted.
    root.AddComponent<ResetDataSyncsOnQuestCompleteorAbort>()->dataSyncs = {sync};
}

void BuildChapterLesson(GameObject& root) {
    auto* lesson = root.AddComponent<InGameTutorialManager>();
    lesson->tutorialPref = kChapterLessonKey;
    lesson->tutorialObjectsList = {Step("CHAPTERS", "YOUR QUESTS ARE SORTED INTO CHAPTERS", {}),
                                   Step("QUESTS", "TAP A CHAPTER TO SEE ITS QUESTS", {}),
                                   Step("TASKS", "TAP A QUEST TO SEE ITS TASK", {}),
                                   Step("DONE", "CLOSE THE CHAPTERS TO PLAY ON", {})};
}

void BuildMapLesson(GameObject& root) {
    root.AddComponent<Tutorial_StartQuestFromMap>()->tutorialPref = kMapLessonKey;
    // The big-map lesson starts when this prompt is switched on (the bridge's dialogue does it).
    GameObject* prompt = GameObject::Create("QuestStartPrompt", &root.transform());
    prompt->SetActive(false);
    prompt->AddComponent<EnableQuestStartTutorial>();
}

void BuildBridge(GameObject& root) {
    auto* bridge = root.AddComponent<StartQuestTutorialAfterQuestComplete>();
    bridge->dialogueClip = AudioClip::Load(kNarration);
    // The short cut-scene: the city seen from high over the start while the HUD is away.
    GameObject* view = GameObject::Create("CutsceneView", &root.transform());
    view->transform().SetPosition(Vector3(0, 60, -70));
    view->transform().LookAt(Vector3(0, 0, 20));
    view->AddComponent<Camera>()->depth = 10.0f;
    view->SetActive(false);
    bridge->cutscene = view;
}

MiniTutorial* Prompt(GameObject& root, const char* name, const char* message) {
    GameObject* go = GameObject::Create(name, &root.transform());
    auto* prompt = go->AddComponent<MiniTutorial>();
    prompt->tutorialName = name;
    prompt->messageToDisplay = message;
    return prompt;
}

void BuildMiniTutorials(GameObject& root) {
    auto* runner = root.AddComponent<TutorialManager>();
    runner->isPlayingSequence = true;
    runner->jump = Prompt(root, "Jump", "TAP JUMP TO JUMP (OR PRESS Y)");
    MiniTutorial* sprint = Prompt(root, "Sprint", "TAP RUN TO SPRINT (OR PRESS Y)");
    MiniTutorial* transformer = Prompt(root, MiniTutorial::kTransformer, "TAP BIKE, FLY OR CAR TO TRANSFORM (OR PRESS Y)");
    runner->seq = {runner->jump, sprint, transformer};
    runner->fire = Prompt(root, "Fire", "TAP FIRE TO SHOOT (OR PRESS Y)");
}

const bool registered =
    ContentRegistry::AddPrefab(CanvasPrefab(std::string(kLessonCanvasPrefab), kLessonCanvasOrder, BuildLessonCanvas)) &&
    ContentRegistry::AddPrefab(Prefab{"ShopLesson", BuildShopLesson}) &&
    ContentRegistry::AddPrefab(Prefab{"ChapterLesson", BuildChapterLesson}) &&
    ContentRegistry::AddPrefab(Prefab{"MapLesson", BuildMapLesson}) &&
    ContentRegistry::AddPrefab(Prefab{"MapLessonBridge", BuildBridge}) &&
    ContentRegistry::AddPrefab(Prefab{"MiniTutorials", BuildMiniTutorials});

void WireShopLesson(InGameTutorialManagerShop& lesson, GameObject& lessonCanvas, GameObject* cityShop) {
    // The menu's shop, when the game came from there (the city's copy then gives way), else the city's.
    TaviroShop* shop = TaviroShop::Instance.get();
    if (!shop && cityShop) shop = cityShop->GetComponent<TaviroShop>();
    GameObject* screen = shop ? shop->shopUI.shopUIParent.get() : nullptr;
    GameObject* rifles = At(screen, "RIFLE");
    // The HUD's SHOP button shrinks away while a quest runs, so the first guide stands in for it on the lesson
    // canvas, where the HUD has it.
    GameObject* open = ShopGuide("ShopGuide", &lessonCanvas, {-280, 300}, {130, 60}, ShopEventBtnType::OPEN,
                                 "OPEN THE SHOP", 0.0f, "SHOP");
    PinToScreenEdges(lessonCanvas.transform());
    GameObject* category = ShopGuide("LessonGuide", rifles, {0, 0}, {140, 50}, ShopEventBtnType::MAIN, "THE RIFLES");
    GameObject* item = ShopGuide("LessonItemGuide", rifles, {0, -70}, {150, 48}, ShopEventBtnType::SUBCATEGORY,
                                 "THE FIRST RIFLE");
    GameObject* buy = ShopGuide("LessonBuyGuide", screen, {300, -280}, {200, 70}, ShopEventBtnType::BUY, "BUY IT",
                                1.5f);
    GameObject* done = ShopGuide("LessonContinueGuide", screen, {520, -200}, {200, 60}, ShopEventBtnType::CONTINUE,
                                 "BACK TO THE CITY");
    lesson.tutorialObjectsList = {Step("THE SHOP", "TAP THE SHOP BUTTON", {open}),
                                  Step("RIFLES", "OPEN THE RIFLES", {category}),
                                  Step("PICK A RIFLE", "TAP THE FIRST RIFLE", {item}),
                                  Step("BUY IT", "TAP BUY: THE COINS ARE ON US", {buy}),
                                  Step("READY", "TAP CONTINUE TO GO BACK TO THE CITY", {done})};
}

// A guide laid over `control` that takes its tap and passes it on, so the control works as it would; none (and a
// log line) without the control.
GameObject* ForwardingGuide(const char* name, GameObject* control, Vector2 size, const std::string& message,
                            const char* what) {
    if (!control) {
        Debug::LogWarning(std::string("[tutorial] no ") + what + " for its lesson guide");
        return nullptr;
    }
    GameObject& guide = Guide(name, control->transform(), {0, 0}, size, message);
    auto* real = control->GetComponent<ui::Button>();
    guide.GetComponent<ui::Button>()->onClick.AddListener([ref = Ref<ui::Button>(real)] {
        if (ref) ref->onClick.Invoke();
    });
    return &guide;
}

// The lesson's hand pointer below the map button, pointing up at it; it takes no taps. It takes over from the
// dialogue that sends the player to the map: on the lesson's first step it puts that box away if still up.
GameObject* MapHandPointer(GameObject* mapButton, GameObject* dialogueBox) {
    if (!mapButton) return nullptr;
    if (Transform* old = mapButton->transform().Find("HandPointer")) return &old->gameObject();
    GameObject& pointer = MakeRect("HandPointer", mapButton->transform(), {0, -62}, {60, 70}).gameObject();
    pointer.SetActive(false);
    ui::RectTransform& hand = MakeRect("Hand", pointer.transform(), {0, 0}, {60, 70});
    const Color skin(1.0f, 0.82f, 0.62f, 1);
    for (const auto& [name, at, size] : {std::tuple{"Finger", Vector2{0, 16}, Vector2{12, 34}},
                                         std::tuple{"Palm", Vector2{0, -12}, Vector2{34, 28}},
                                         std::tuple{"Thumb", Vector2{-19, -4}, Vector2{10, 16}}}) {
        auto* part = MakeRect(name, hand, at, size).gameObject().AddComponent<ui::Image>();
        part->color = skin;
        part->raycastTarget = false;
    }
    hand.gameObject().AddComponent<HandPointerPop>();
    auto* indication = pointer.AddComponent<MapHandIndication>();
    indication->handind = &hand;
    indication->isFirstTut = true;
    indication->OpenMapUi = dialogueBox;
    return &pointer;
}

void WireMapLesson(Tutorial_StartQuestFromMap& lesson, GameObject* mapCanvas, GameObject* browser,
                   GameObject* questCanvas) {
    GameObject* mapButton = At(mapCanvas, "MiniMap/OpenMap");
    GameObject* open = ForwardingGuide("LessonGuide", mapButton, {84, 44}, "OPEN THE MAP", "map button on the HUD");
    GameObject* hand = MapHandPointer(mapButton, At(questCanvas, "GeneralDialogue/Box"));
    // A quest icon's tap on the big map is the second step's guided click (the lesson wiring relays it).
    GameObject* start = ForwardingGuide("LessonStartGuide", At(browser, "Panel/Details/Start"), {200, 56},
                                        "START THE QUEST", "start button on the big map");
    for (GameObject* guide : {open, start})
        if (guide) guide->AddComponent<EventBasedQuestTutorialButton>();
    lesson.tutorialObjectsList = {Step("THE MAP", "TAP MAP TO OPEN THE CITY MAP", {open, hand}),
                                  Step("QUESTS", "TAP A QUEST ON THE MAP", {}),
                                  Step("START", "TAP START TO PLAY THE QUEST", {start})};
    lesson.eventOnTutorialComplete.AddListener([] {
        if (UIManager* ui = UIManager::instance.get()) ui->RenderAllGameplayCanvases(true);
    });
}

}  // namespace

void PlaceCityLessons(const CityLessonParts& parts) {
    GameObject& canvas = Place(std::string(kLessonCanvasPrefab));

    auto& shopLesson = *Place("ShopLesson").GetComponent<InGameTutorialManagerShop>();
    BindPanel(shopLesson, &canvas);
    WireShopLesson(shopLesson, canvas, parts.shop);

    auto& chapterLesson = *Place("ChapterLesson").GetComponent<InGameTutorialManager>();
    BindPanel(chapterLesson, &canvas, "ChapterHintPanel");
    // Its first step over the HUD's CHAPTERS button; the chapters screen advances it from there.
    if (GameObject* chapters = ForwardingGuide("LessonGuide", At(parts.gameplayCanvas, "ChaptersButton/Open"),
                                               {150, 48}, "OPEN THE CHAPTERS", "chapters button on the HUD"))
        chapterLesson.tutorialObjectsList[0].objectsToEnable.emplace_back(chapters);

    GameObject& mapRoot = Place("MapLesson");
    auto& mapLesson = *mapRoot.GetComponent<Tutorial_StartQuestFromMap>();
    BindPanel(mapLesson, &canvas);
    WireMapLesson(mapLesson, parts.mapCanvas, parts.mapBrowser, parts.questCanvas);

    auto* wiring = GameObject::Create("LessonWiring")->AddComponent<CityLessonWiring>();
    wiring->mapLesson = &mapLesson;
    wiring->chapterLesson = &chapterLesson;

    auto& bridge = *Place("MapLessonBridge").GetComponent<StartQuestTutorialAfterQuestComplete>();
    bridge.eventToInvokeOnContinue.AddListener([prompt = Ref<GameObject>(At(&mapRoot, "QuestStartPrompt"))] {
        if (UIManager* ui = UIManager::instance.get()) ui->RenderAllGameplayCanvases(true);
        if (prompt) prompt->SetActive(true);
    });

    auto& runner = *Place("MiniTutorials").GetComponent<TutorialManager>();
    ui::Text* prompt = TextAt(&canvas, "Prompt");
    for (MiniTutorial* t : {runner.seq[0].get(), runner.seq[1].get(), runner.seq[2].get(), runner.fire.get()})
        t->disText = prompt;
    // The prompts' actions: the HUD's controls, besides the key Y.
    const auto bind = [gameplay = parts.gameplayCanvas](MiniTutorial* t, const char* path) {
        GameObject* control = At(gameplay, path);
        if (!control) return;
        auto* button = control->GetComponent<ui::Button>();
        if (!button) button = control->AddComponent<ui::Button>();
        button->onClick.AddListener([ref = Ref<MiniTutorial>(t)] {
            if (ref) ref->ActionToComplete();
        });
    };
    bind(runner.seq[0].get(), "RobotUI/Jump");
    bind(runner.seq[1].get(), "RobotUI/RobotFlyingUI/Sprint");
    for (const char* path : {"RobotToBike", "RobotToFlying", "RobotToCar"}) bind(runner.seq[2].get(), path);
    bind(runner.fire.get(), "FireButton");
    // The fire prompt highlights the fire button through the HUD's fire mask.
    if (GameObject* fireMask = At(parts.gameplayCanvas, "FireButton/FireMask"))
        if (auto* mask = fireMask->GetComponent<TutorialMaskUIObject>()) {
            mask->disableMaskOnDisable = true;
            runner.fire->onOff.emplace_back(fireMask);
        }
    // The mini tutorials follow the shop lesson.
    shopLesson.eventOnTutorialComplete.AddListener([] {
        if (LocalGameManager* manager = LocalGameManager::instance.get()) manager->StartTutorial();
    });
}

}  // namespace content::tutorials
