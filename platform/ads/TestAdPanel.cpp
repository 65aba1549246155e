/*
 * Builds and drives the full-screen panel that covers the game while a test ad is shown. Open
 * builds the canvas the first time, then resets the texts, hides the close button and shows the
 * panel; the caller follows with SetCountdown and ShowCloseButton, and Close hides it for reuse. A
 * click just runs the callback given to Open, so closing the panel is up to that callback.
 */
#include "platform/ads/TestAdPanel.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace platform::ads {

using namespace engine;
using namespace engine::ui;

namespace {
RectTransform* MakeRect(const char* name, Transform& parent, Vector2 pos, Vector2 size) {
    // The cast holds because CreateWith makes the object with a RectTransform as its transform.
    auto* rt = static_cast<RectTransform*>(&GameObject::CreateWith<RectTransform>(name, &parent)->transform());
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

Text* MakeText(const char* name, Transform& parent, Vector2 pos, int size) {
    RectTransform* rt = MakeRect(name, parent, pos, {1000, 80});
    auto* text = rt->gameObject().AddComponent<Text>();
    text->fontSize = size;
    text->alignment = TextAnchor::MiddleCenter;
    // Keeps the text from catching clicks; the "X" would otherwise lie over its own button.
    text->raycastTarget = false;
    return text;
}
}  // namespace

TestAdPanel::~TestAdPanel() {
    // The panel can outlive the engine, and by then there is nothing left to destroy the canvas
    // with.
    if (root_ && Engine::Exists()) DestroyImmediate(root_.get());
}

void TestAdPanel::Build() {
    GameObject* canvasGo = GameObject::CreateWith<RectTransform>("TestAdPanel");
    DontDestroyOnLoad(canvasGo);
    auto* canvas = canvasGo->AddComponent<Canvas>();
    canvas->sortingOrder = kSortingOrder;
    auto* scaler = canvasGo->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1280, 720};
    canvasGo->AddComponent<GraphicRaycaster>();
    // Without an event system the close button would get no clicks. As a child of the canvas, it
    // is switched on and off with the panel.
    if (!EventSystem::current()) GameObject::Create("EventSystem", &canvasGo->transform())->AddComponent<EventSystem>();

    RectTransform* backdrop = MakeRect("Backdrop", canvasGo->transform(), {0, 0}, {0, 0});
    backdrop->StretchToParent();
    backdrop->gameObject().AddComponent<Image>()->color = Color(0.08f, 0.08f, 0.1f, 1.0f);
    // Light text on the dark backdrop, readable at a glance.
    label_ = MakeText("Label", canvasGo->transform(), {0, 60}, 40);
    label_->color = Color(0.95f, 0.95f, 0.97f, 1.0f);
    countdown_ = MakeText("Countdown", canvasGo->transform(), {0, -40}, 28);
    countdown_->color = Color(0.8f, 0.8f, 0.85f, 1.0f);

    RectTransform* closeRect = MakeRect("Close", canvasGo->transform(), {560, 300}, {90, 90});
    closeRect->gameObject().AddComponent<Image>()->color = Color(0.85f, 0.85f, 0.85f, 1.0f);
    auto* button = closeRect->gameObject().AddComponent<Button>();
    Text* x = MakeText("X", *closeRect, {0, 0}, 40);
    x->text = "X";
    x->color = Color::black;
    // Added once per build. It reads onClose_ at the click, so the same listener serves every
    // later Open.
    button->onClick.AddListener([this] {
        if (onClose_) onClose_();
    });
    root_ = canvasGo;
    close_ = &closeRect->gameObject();
}

void TestAdPanel::Open(const std::string& label, std::function<void()> onCloseClicked) {
    if (!root_) Build();
    onClose_ = std::move(onCloseClicked);
    label_->text = label;
    countdown_->text = "";
    close_->SetActive(false);
    root_->SetActive(true);
}

void TestAdPanel::SetCountdown(int secondsLeft) {
    // 5 gives "Close in 5"; zero or less clears the text.
    if (countdown_) countdown_->text = secondsLeft > 0 ? "Close in " + std::to_string(secondsLeft) : "";
}

void TestAdPanel::ShowCloseButton() {
    if (close_) close_->SetActive(true);
}

void TestAdPanel::Close() {
    onClose_ = nullptr;
    if (root_) root_->SetActive(false);
}

}  // namespace platform::ads
