/*
 * Routes pointer presses to colliders from a pointer stage of the Input phase. Each run reads the
 * first touch, or the mouse when there are no touches, as one pointer. A press picks its target
 * through ObjectUnder and stores it in pressed_, which later drags reuse without another raycast;
 * release clears it.
 */
#include "engine/input/MouseEvents.h"

#include <algorithm>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/device/Screen.h"
#include "engine/input/PointerHandler.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace engine {

MouseEvents::MouseEvents(Engine& engine) : engine_(engine) {
    stage_ = engine_.Service<InputService>().AddPointerStage([this] { Route(); });
}

MouseEvents::~MouseEvents() {
    if (auto* input = engine_.FindService<InputService>()) input->RemovePointerStage(stage_);
}

GameObject* MouseEvents::ObjectUnder(const Vector2& screen) {
    std::vector<Camera*> cameras = Camera::allCameras();
    // Stable, so cameras of equal depth keep the order allCameras gave them.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth > b->depth; });
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    for (Camera* camera : cameras) {
        if (!camera->isActiveAndEnabled()) continue;
        const Rect& r = camera->rect;
        if (screen.x < r.x * w || screen.x > (r.x + r.width) * w || screen.y < r.y * h || screen.y > (r.y + r.height) * h)
            continue;
        RaycastHit hit;
        // The ray stops at the far clip plane; a miss lets the next camera try.
        if (Physics::Raycast(camera->ScreenPointToRay({screen.x, screen.y, 0.0f}), hit, camera->farClipPlane,
                             camera->cullingMask & Physics::DefaultRaycastLayers) &&
            hit.collider)
            return &hit.collider->gameObject();
    }
    return nullptr;
}

void MouseEvents::Route() {
    const InputService& input = engine_.Service<InputService>();
    bool began = false, held = false;
    Vector2 at;
    if (!input.touches().empty()) {
        const Touch& first = input.touches().front();
        // A touch that begins while a press is still held does not start a second one.
        began = first.phase == TouchPhase::Began && !down_;
        held = first.phase != TouchPhase::Ended && first.phase != TouchPhase::Canceled;
        at = first.position;
    } else {
        began = input.MouseDown(0);
        held = input.Mouse(0);
        at = input.mousePosition();
    }
    auto send = [this](void (PointerHandler::*message)(), const char* name) {
        // Null when the press hit nothing, so nothing is sent.
        GameObject* target = pressed_.get();
        if (!target) return;
        for (MonoBehaviour* mb : target->GetComponents<MonoBehaviour>()) {
            auto* handler = dynamic_cast<PointerHandler*>(mb);
            // Checked at every send, so a behaviour disabled during a drag gets no further
            // messages.
            if (handler && mb->isActiveAndEnabled()) engine_.Guard(*mb, name, [handler, message] { (handler->*message)(); });
        }
    };
    if (began) {
        // Set even when nothing is hit, so dragging onto a collider later does not press it.
        down_ = true;
        pressed_ = ObjectUnder(at);
        send(&PointerHandler::OnMouseDown, "OnMouseDown");
    } else if (down_ && held) {
        send(&PointerHandler::OnMouseDrag, "OnMouseDrag");
    }
    // Comes after the sends: a mouse press that is already up again in this frame still delivers
    // OnMouseDown before the target is dropped.
    if (!held) {
        down_ = false;
        pressed_ = nullptr;
    }
}

}  // namespace engine
