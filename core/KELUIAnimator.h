#pragma once
// Moves an on-screen panel in and out. A hidden panel rests at an anchor just beyond one edge of the screen
// (or in place); a show slides, scales and fades it to its shown anchor on unscaled time (so it moves while
// the game is paused), then plays an emphasis shake on scaled time; a hide slides it back and deactivates it.
//
// Choices worth knowing:
// - Show and hide first kill the panel's running tweens (and with them their pending completion), so a show
//   during a hide ends shown and a hide during a show ends hidden. A running emphasis is completed, putting
//   the panel back at rest, before the new tweens start from wherever the panel is.
// - Init measures the panel once (its rest position, its size in canvas pixels, the offsets turned into
//   pixels); calling it again only recomputes the anchors and resets the panel.
// - A panel shown before its first Start runs its set-up first, so a message sent in the first frame of a
//   scene is not undone by the set-up's reset.
// - Positions are screen pixels of the panel's centre, origin bottom left (a screen-space canvas's world
//   space). `AnchorPosition` is the placement table.
#include <functional>

#include "core/KELUITypes.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class Canvas;
class CanvasGroup;
}  // namespace engine::ui

class KELUIAnimator : public engine::MonoBehaviour {
public:
    PlacementLocation initialPlacement = PlacementLocation::none;
    PlacementLocation finalPlacement = PlacementLocation::none;
    ShowAnimationType currentShowAnim = ShowAnimationType::none;
    KELMessageState messageState = KELMessageState::idle;
    float yOffset = 0.0f;  // a fraction of the canvas pixel height until Init
    float xOffset = 0.0f;  // a fraction of the canvas pixel width until Init
    float initialScale = 1.0f;
    float endScale = 1.0f;
    float transitionDuration = 1.0f;
    float startAlpha = 1.0f;
    float endAlpha = 1.0f;
    engine::Rect imageRect;
    engine::Ref<engine::ui::Canvas> myCanvas;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Vector2 initialPosition;
    engine::Vector2 finalPosition;
    std::function<void()> tweenInCallBack;
    std::function<void()> tweenOutCallBack;

    // Where a placement puts the centre of a panel of size `panel` on a canvas of size `canvas` (pixels):
    // beyond the edge when hidden, inside it when shown. Placement none answers `rest`. No offsets.
    static engine::Vector2 AnchorPosition(PlacementLocation placement, bool shown, engine::Vector2 canvas,
                                          engine::Vector2 panel, engine::Vector2 rest);

    void Start() override;
    virtual void Init();
    virtual void resetPanel();
    virtual void hidePanel(std::function<void()> outFinishCallback);
    virtual void showPanel(ShowAnimationType endAnimType, std::function<void()> inFinishCallback);
    virtual void tweenInFinishCallBack();
    virtual void tweenOutFinishCallBack();

protected:
    bool setUp() const { return setUp_; }

private:
    void KillTweens();
    engine::Vector2 CanvasPixels() const;

    bool setUp_ = false;
    bool measured_ = false;
    engine::Vector2 restPosition_;
    engine::Tween move_;
    engine::Tween scale_;
    engine::Tween fade_;
    engine::Tween emphasis_;
};
