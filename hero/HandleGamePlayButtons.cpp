/*
 * Derives button visibility afresh on each update from the controller's flags and one camera
 * raycast, remembering nothing between frames. Start looks up the controller that Update reads;
 * without one, the buttons keep the visibility they have.
 */
#include "hero/HandleGamePlayButtons.h"

#include <array>
#include <string_view>

#include "engine/physics/Collider.h"
#include "hero/TaviroController.h"

namespace QRV {

namespace {
constexpr std::array<std::string_view, 5> kRopeTargetTags = {"Buildings", "TrafficCar", "Police", "Enemy", "NPC"};

void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool show) {
    for (const auto& o : objects)
        if (o) o->SetActive(show);
}
}  // namespace

void HandleGamePlayButtons::Start() { taviroController = GetComponent<TaviroController>(); }

bool HandleGamePlayButtons::RopeTargetAhead() const {
    if (!camera) return false;
    const engine::Transform& cam = camera->transform();
    const engine::Transform& self = transform();
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(cam.position(), cam.forward().normalized(),
                                                                     maxDisance, ropeLayerMask,
                                                                     engine::QueryTriggerInteraction::Ignore)) {
        // The camera looks past the hero; his own body is no target.
        if (hit.transform && (hit.transform == &self || hit.transform->IsChildOf(self))) continue;
        for (std::string_view tag : kRopeTargetTags)
            if (hit.collider && hit.collider->CompareTag(tag)) return true;
        // The first hit that is not the hero settles the answer: an untagged wall listed before a
        // tagged car keeps the rope button hidden.
        return false;
    }
    return false;
}

void HandleGamePlayButtons::Update() {
    if (!taviroController) return;
    const TaviroController& c = *taviroController;
    ShowAll(abilitiesButtons, c.isGrounded && !c.customAction && !c.isFlying && !c.isRopeActive && !c.isTornadoActive);
    ShowAll(flyingButton, c.isFlying);
    // Tested only after the two lists, so a HUD without a rope button still gets the others
    // updated.
    if (!ropeButton) return;
    const bool blocked = c.customAction || c.isFlying || c.isTornadoActive;
    // When blocked is true, && skips RopeTargetAhead, so a flying or busy hero costs no raycast.
    ropeButton->SetActive(!blocked && RopeTargetAhead());
}

}  // namespace QRV
