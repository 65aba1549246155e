/*
 * Turns the stand by elapsed time, so its speed does not depend on the frame rate, then projects
 * its new position through the camera to place the label. Without a label or camera it only turns.
 */
#include "content/gallery/GalleryTurntable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::gallery {

using namespace engine;

void GalleryTurntable::Update() {
    transform().Rotate({0.0f, degreesPerSecond * Time::deltaTime(), 0.0f});
    if (!label || !camera) return;
    // The label hangs at the stand's foot, wherever the window's aspect puts it.
    const Vector3 v = camera->WorldToViewportPoint(transform().position());
    if (auto* rt = label->gameObject().GetComponent<ui::RectTransform>()) {
        // Equal anchors pin the label to one point, so its size does not stretch with the canvas;
        // the offset then drops it 18 units.
        rt->SetAnchors({v.x, v.y}, {v.x, v.y});
        rt->SetAnchoredPosition({0.0f, -18.0f});
    }
}

}  // namespace content::gallery
