/*
 * Drives a panel between a hidden and a shown anchor with separate move, scale and fade tweens.
 * Start looks up the canvas, rectangle and canvas group; Init then measures, computes both anchors
 * and resets the panel, so it has to run before a show or hide can use them. The end of the move
 * tween, not of the scale or fade, calls the finish method, which runs the caller's callback and
 * updates `messageState`.
 */
#include "core/KELUIAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float kEmphasisDuration = 5.0f;

// Depth is fixed at 0, so placing or moving a panel discards the z it had.
engine::Vector3 OnScreen(engine::Vector2 p) { return engine::Vector3(p.x, p.y, 0.0f); }

}  // namespace

engine::Vector2 KELUIAnimator::AnchorPosition(PlacementLocation placement, bool shown, engine::Vector2 canvas,
                                              engine::Vector2 panel, engine::Vector2 rest) {
    // On a 1000 x 500 canvas, a 200 x 100 panel at Top has its centre at y 550 hidden and 450
    // shown; at MiddleLeft, x goes from -100 to 100.
    const float W = canvas.x, H = canvas.y, w = panel.x, h = panel.y;
    // Edge rows and columns: beyond the edge while hidden, just inside it while shown.
    const float top = shown ? H - h / 2 : H + h / 2;
    const float bottom = shown ? h / 2 : -h / 2;
    // Corner placements keep their x and slide vertically, while Middle gives the same point
    // hidden or shown.
    switch (placement) {
        case PlacementLocation::Top: return {W / 2, top};
        case PlacementLocation::TopLeft: return {w / 2, top};
        case PlacementLocation::TopRight: return {W - w / 2, top};
        case PlacementLocation::MiddleLeft: return {shown ? w / 2 : -w / 2, H / 2};
        case PlacementLocation::MiddleRight: return {shown ? W - w / 2 : W + w / 2, H / 2};
        case PlacementLocation::Middle: return {W / 2, H / 2};
        case PlacementLocation::Bottom: return {W / 2, bottom};
        case PlacementLocation::BottomLeft: return {w / 2, bottom};
        case PlacementLocation::BottomRight: return {W - w / 2, bottom};
        case PlacementLocation::none: break;
    }
    return rest;
}

void KELUIAnimator::Start() {
    // showPanel and hidePanel may have run this already; the engine's own call then returns here.
    if (setUp_) return;
    setUp_ = true;
    // The canvas is looked up on the topmost object of the hierarchy, so one placed on an object
    // in between is not found and CanvasPixels falls back to the screen size.
    engine::Transform* parent = transform().parent();
    engine::Transform& root = parent ? parent->root() : transform().root();
    myCanvas = root.gameObject().GetComponent<engine::ui::Canvas>();
    if (auto* rt = dynamic_cast<engine::ui::RectTransform*>(&transform())) imageRect = rt->rect();
    canvasGroup = GetComponent<engine::ui::CanvasGroup>();
}

engine::Vector2 KELUIAnimator::CanvasPixels() const {
    if (const engine::ui::Canvas* canvas = myCanvas.get()) return canvas->pixelRect().size();
    return engine::Vector2(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
}

void KELUIAnimator::Init() {
    const engine::Vector2 canvas = CanvasPixels();
    // The sizes and offsets below are multiplied in place, so a second pass would scale them
    // again: a yOffset of 0.1 on a canvas 1000 pixels high becomes 100, then 100000.
    if (!measured_) {
        measured_ = true;
        // Must be read before resetPanel moves the panel to its hidden anchor, or the rest
        // position would be lost.
        const engine::Vector3 p = transform().position();
        restPosition_ = engine::Vector2(p.x, p.y);
        // Turns the rectangle's size into canvas pixels: a width of 200 at factor 1.5 counts as
        // 300. Without a canvas the size stays as it is.
        const float scaleFactor = myCanvas ? myCanvas->scaleFactor() : 1.0f;
        imageRect.width *= scaleFactor;
        imageRect.height *= scaleFactor;
        yOffset *= canvas.y;
        xOffset *= canvas.x;
    }
    const engine::Vector2 panel(imageRect.width, imageRect.height);
    initialPosition = AnchorPosition(initialPlacement, false, canvas, panel, restPosition_);
    transform().SetLocalScale(engine::Vector3(initialScale, initialScale, initialScale));
    if (engine::ui::CanvasGroup* group = canvasGroup.get()) group->SetAlpha(startAlpha);
    // The offsets apply to the shown anchor alone. With both placements none, the panel therefore
    // slides from its rest position to that position plus the offsets.
    finalPosition =
        AnchorPosition(finalPlacement, true, canvas, panel, restPosition_) + engine::Vector2(xOffset, yOffset);
    resetPanel();
}

void KELUIAnimator::resetPanel() {
    // Tweens stop first, so none can move the panel away from the hidden anchor set below.
    KillTweens();
    messageState = KELMessageState::idle;
    transform().SetPosition(OnScreen(initialPosition));
    gameObject().SetActive(false);
}

void KELUIAnimator::KillTweens() {
    emphasis_.Kill(true);  // back at rest before anything else moves the panel
    move_.Kill();
    scale_.Kill();
    fade_.Kill();
}

void KELUIAnimator::showPanel(ShowAnimationType endAnimType, std::function<void()> inFinishCallback) {
    if (!setUp_) Start();
    KillTweens();
    gameObject().SetActive(true);
    currentShowAnim = endAnimType;
    messageState = KELMessageState::animatingIn;
    tweenInCallBack = std::move(inFinishCallback);
    // The panel may be destroyed during the slide, so the completion checks a Ref instead of using
    // `this`.
    engine::Ref<KELUIAnimator> self(this);
    move_ = engine::Tweens::Move(transform(), OnScreen(finalPosition), transitionDuration, true)
                .SetUpdate(true)
                .OnComplete([self] {
                    if (self) self->tweenInFinishCallBack();
                });
    // Like the move, this starts from the panel's current value, so reversing a half-finished hide
    // does not jump.
    scale_ = engine::Tweens::Scale(transform(), endScale, transitionDuration).SetUpdate(true);
    if (engine::ui::CanvasGroup* group = canvasGroup.get())
        fade_ = engine::Tweens::Fade(*group, endAlpha, transitionDuration).SetUpdate(true);
}

void KELUIAnimator::tweenInFinishCallBack() {
    if (tweenInCallBack) tweenInCallBack();
    messageState = KELMessageState::showing;
    engine::Transform& t = transform();
    // The shake starts once the slide is over, so the two do not compete for the transform.
    // Keeping it in `emphasis_` lets KillTweens complete it before the next move.
    switch (currentShowAnim) {
        case ShowAnimationType::shake:
            emphasis_ = engine::Tweens::ShakeRotation(t, kEmphasisDuration, engine::Vector3(0, 0, 20), 50, 20, true);
            break;
        case ShowAnimationType::scale:
            emphasis_ = engine::Tweens::ShakeScale(t, kEmphasisDuration, engine::Vector3(0.1f, 0.1f, 0), 5, 0, false);
            break;
        case ShowAnimationType::position:
            emphasis_ = engine::Tweens::ShakePosition(t, kEmphasisDuration, 10.0f, 5, 0, false, false);
            break;
        case ShowAnimationType::none: break;
    }
}

void KELUIAnimator::hidePanel(std::function<void()> outFinishCallback) {
    if (!setUp_) Start();
    KillTweens();
    tweenOutCallBack = std::move(outFinishCallback);
    messageState = KELMessageState::animatingOut;
    engine::Ref<KELUIAnimator> self(this);
    move_ = engine::Tweens::Move(transform(), OnScreen(initialPosition), transitionDuration, true)
                .SetUpdate(true)
                .OnComplete([self] {
                    if (self) self->tweenOutFinishCallBack();
                });
    // Returns to the scale and alpha Init applied, so the next show starts from the same look.
    scale_ = engine::Tweens::Scale(transform(), initialScale, transitionDuration).SetUpdate(true);
    if (engine::ui::CanvasGroup* group = canvasGroup.get())
        fade_ = engine::Tweens::Fade(*group, startAlpha, transitionDuration).SetUpdate(true);
}

void KELUIAnimator::tweenOutFinishCallBack() {
    if (tweenOutCallBack) tweenOutCallBack();
    messageState = KELMessageState::idle;
    // Deactivation waits for the end of the slide, as doing it in hidePanel would make the panel
    // vanish at once.
    gameObject().SetActive(false);
}
