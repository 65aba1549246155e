#pragma once
// The root of a piece of UI. A root canvas in screen space sizes its RectTransform to the screen: centred at
// (width/2, height/2) with a uniform scale of `scaleFactor`, so its children lay out in canvas units and their
// world positions are screen pixels. Camera-space canvases are treated as overlays (the UI draws on top in
// this game); world-space canvases keep the transform their scene gives them and do not take pointer rays.
// A nested canvas sorts with its root canvas unless it sets overrideSorting.
// The size follows the screen and the CanvasScaler at wake-up and whenever the UI is refreshed (every Input
// phase, and before any UI query).
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Rect.h"

namespace engine::ui {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public MonoBehaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;
    bool pixelPerfect = false;

    // Used when there is no CanvasScaler; the scaler overrides it otherwise.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float value);
    float referencePixelsPerUnit = 100.0f;

    bool isRootCanvas() const;
    Canvas& rootCanvas();
    // The sorting order this canvas draws with (its own when it overrides sorting or is a root).
    int effectiveSortingOrder();
    // Screen pixels covered by the canvas.
    Rect pixelRect() const;
    RectTransform* rectTransform() const;

    // Brings a root screen-space canvas in line with the screen size and its scaler.
    void Refresh();

    ~Canvas() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Unlist();

    float scaleFactor_ = 1.0f;
};

// A screen-space canvas as the game's scenes build it: scaled from a 1280x720 reference, matching width and
// height by `match` (0 width, 1 height), taking pointer rays.
Canvas& CreateScreenCanvas(const std::string& name, int sortingOrder = 0, float match = 0.5f);
// The same components on an existing UI object (a prefab's root).
Canvas& MakeScreenCanvas(GameObject& go, int sortingOrder = 0, float match = 0.5f);

}  // namespace engine::ui
