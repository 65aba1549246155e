#pragma once
// What the window draws for the UI, without walking scenes itself: per canvas in sorting order (bottom
// first), each visible graphic in draw order with its screen quad, final colour and what to put in it.
// A graphic is visible when active and enabled with a draw alpha above zero.
#include <array>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;

enum class UiDrawKind { Image, RawImage, Text };

struct UiDrawItem {
    UiDrawKind kind = UiDrawKind::Image;
    const GameObject* object = nullptr;
    Rect screenRect;
    // Bottom-left, top-left, top-right, bottom-right in screen pixels (rotation and scale applied).
    std::array<Vector3, 4> corners{};
    // color × tint, alpha × canvas-group alpha.
    Color color;
    bool clipped = false;
    Rect clipRect;
    // Image
    std::string sprite;
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // RawImage
    std::string texture;
    // Text
    std::string text;
    int fontSize = 0;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool outline = false;
    bool shadow = false;
    Color effectColor;
    Vector2 effectDistance;
};

struct UiCanvasDraw {
    const Canvas* canvas = nullptr;
    int sortingOrder = 0;
    std::vector<UiDrawItem> items;
};

std::vector<UiCanvasDraw> BuildUiDrawList();

}  // namespace engine::ui
