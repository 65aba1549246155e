/*
 * Keeps one arrow per registered target and each frame either places it on the screen edge or
 * hides it. AddIndicator builds the arrow under this object's transform and Paint applies its
 * style; LateUpdate then asks EdgePlacement for a position and an angle. An entry whose target is
 * gone is dropped along with its arrow, while one whose arrow is gone is passed over.
 */
#include "platform/offscreen/OffScreenIndicator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace platform::offscreen {

namespace {

// Fallback for an empty style list, at namespace scope so that StyleOf can return a reference to
// it.
const IndicatorStyle kDefaultStyle{};

}  // namespace

bool OffScreenIndicator::EdgePlacement(engine::Vector3 viewport, float width, float height, float margin,
                                       engine::Vector2& at, float& angle) {
    const bool inFront = viewport.z > 0.0f;
    if (inFront && viewport.x >= 0.0f && viewport.x <= 1.0f && viewport.y >= 0.0f && viewport.y <= 1.0f)
        return false;
    // Offset from the centre in pixels; behind the camera the projection comes out mirrored.
    float dx = (viewport.x - 0.5f) * width, dy = (viewport.y - 0.5f) * height;
    if (!inFront) {
        dx = -dx;
        dy = -dy;
    }
    // Without this, both axes would give an infinite scale below, and zero times infinity would
    // put NaN in the position.
    if (std::abs(dx) < 1e-4f && std::abs(dy) < 1e-4f) dy = -1.0f;  // straight behind: point down
    // Arrow centres lie on a rectangle inset by the margin; a margin over half the screen gives 0
    // here, not a negative extent.
    const float halfW = std::max(0.0f, width * 0.5f - margin), halfH = std::max(0.0f, height * 0.5f - margin);
    // Scales the offset until it meets the nearer edge. At 1920 x 1080 with margin 40, viewport
    // (1.5, 0.5) gives dx 960, halfW 920 and scale 0.958, so the arrow lands at (1880, 540) with
    // angle 0.
    const float scale = std::min(std::abs(dx) > 1e-6f ? halfW / std::abs(dx) : INFINITY,
                                 std::abs(dy) > 1e-6f ? halfH / std::abs(dy) : INFINITY);
    at = engine::Vector2(width * 0.5f + dx * scale, height * 0.5f + dy * scale);
    angle = std::atan2(dy, dx) * 180.0f / 3.14159265f;
    return true;
}

const IndicatorStyle& OffScreenIndicator::StyleOf(int style) const {
    if (styles.empty()) return kDefaultStyle;
    return style >= 0 && static_cast<std::size_t>(style) < styles.size() ? styles[static_cast<std::size_t>(style)]
                                                                       : styles.front();
}

// Needs a live arrow, which both calls in AddIndicator ensure. Nothing else repaints, so a later
// edit of `styles` reaches an existing arrow only when its target is added again.
void OffScreenIndicator::Paint(Entry& entry) const {
    const IndicatorStyle& style = StyleOf(entry.style);
    entry.arrow->SetSizeDelta(engine::Vector2(style.size, style.size));
    for (engine::Transform* part : {static_cast<engine::Transform*>(entry.arrow.get()),
                                    entry.arrow->childCount() > 0 ? entry.arrow->GetChild(0) : nullptr}) {
        if (!part) continue;
        if (auto* image = part->gameObject().GetComponent<engine::ui::Image>()) image->color = style.color;
    }
    if (entry.arrow->childCount() > 0) {
        if (auto* tip = dynamic_cast<engine::ui::RectTransform*>(entry.arrow->GetChild(0))) {
            // At size 28 the tip is 16.8 wide and sits 16.8 along the arrow's local x axis, so it
            // leads whichever way the arrow turns.
            tip->SetSizeDelta(engine::Vector2(style.size * 0.6f, style.size * 0.6f));
            tip->SetAnchoredPosition(engine::Vector2(style.size * 0.6f, 0.0f));
        }
    }
}

void OffScreenIndicator::AddIndicator(engine::Transform* target, int style) {
    if (!target) return;
    for (Entry& entry : entries_) {
        if (entry.target.get() == target) {
            entry.style = style;
            if (entry.arrow) Paint(entry);
            return;
        }
    }
    // A square turned towards the target with a smaller diamond ahead of it for the point.
    engine::ui::RectTransform& arrow =
        engine::ui::CreateRect("Indicator_" + target->gameObject().name(), transform(), {0, 0}, {28, 28});
    arrow.gameObject().AddComponent<engine::ui::Image>()->raycastTarget = false;
    engine::ui::RectTransform& tip = engine::ui::CreateRect("Tip", arrow, {17, 0}, {17, 17});
    tip.gameObject().AddComponent<engine::ui::Image>()->raycastTarget = false;
    tip.SetLocalRotation(engine::Quaternion::Euler(0, 0, 45));
    // Hidden until LateUpdate finds the target off screen.
    arrow.gameObject().SetActive(false);
    entries_.push_back({target, &arrow, style});
    Paint(entries_.back());
}

void OffScreenIndicator::RemoveIndicator(const engine::Transform* target) {
    std::erase_if(entries_, [target](Entry& entry) {
        if (entry.target.get() != target) return false;
        if (entry.arrow) engine::Destroy(&entry.arrow->gameObject());
        return true;
    });
}

engine::ui::RectTransform* OffScreenIndicator::ArrowOf(const engine::Transform* target) const {
    for (const Entry& entry : entries_)
        if (entry.target.get() == target) return entry.arrow.get();
    return nullptr;
}

void OffScreenIndicator::LateUpdate() {
    engine::Camera* view = cam ? cam.get() : engine::Camera::main();
    // A destroyed target takes its arrow with it.
    std::erase_if(entries_, [](Entry& entry) {
        // These entries have to go first: the loop below uses `entry.target` without a check.
        if (entry.target) return false;
        if (entry.arrow) engine::Destroy(&entry.arrow->gameObject());
        return true;
    });
    for (Entry& entry : entries_) {
        if (!entry.arrow) continue;
        engine::Vector2 at;
        float angle = 0.0f;
        // With no camera or an inactive target the chain stops early and the arrow hides; `at` and
        // `angle` are set only when `show` is true.
        const bool show = view && entry.target->gameObject().activeInHierarchy() &&
                          EdgePlacement(view->WorldToViewportPoint(entry.target->position()),
                                        static_cast<float>(view->pixelWidth()),
                                        static_cast<float>(view->pixelHeight()), edgeMargin, at, angle);
        if (entry.arrow->gameObject().activeSelf() != show) entry.arrow->gameObject().SetActive(show);
        if (!show) continue;
        // Edge pixels are used directly as world x and y, so the canvas has to measure its world
        // in screen pixels.
        entry.arrow->SetPosition(engine::Vector3(at.x, at.y, entry.arrow->position().z));
        entry.arrow->SetRotation(engine::Quaternion::Euler(0, 0, angle));
    }
}

void OffScreenIndicator::OnDestroy() {
    for (Entry& entry : entries_)
        if (entry.arrow) engine::Destroy(&entry.arrow->gameObject());
    entries_.clear();
}

}  // namespace platform::offscreen
