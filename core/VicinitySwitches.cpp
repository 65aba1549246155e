/*
 * Holds an editor path drawing, a creature's weapon control and a proximity switch, which work
 * independently of each other. The path is collected from the hierarchy again on each draw, and
 * the weapon polls its firing flag every frame. The switch measures distances in a coroutine
 * started from Start, once per check period instead of every frame; its trigger callback just
 * plays a sound and takes no part in the switching.
 */
#include "core/VicinitySwitches.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Application.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/render/DebugDraw.h"
#include "hero/PlayerManager.h"

using engine::Vector3;

namespace {
// Appends descendants depth first, each parent ahead of its own children; this order decides how
// the path is joined. The root itself is left out.
void CollectUnder(engine::Transform& root, std::vector<engine::Ref<engine::Transform>>& out) {
    for (int i = 0; i < root.childCount(); ++i) {
        engine::Transform* child = root.GetChild(i);
        out.push_back(child);
        CollectUnder(*child, out);
    }
}
}  // namespace

void PathFollowAI::Update() {
    if (selected && engine::Application::isEditor) OnDrawGizmosSelected();
}

void PathFollowAI::OnDrawGizmosSelected() {
    nodes.clear();
    CollectUnder(transform(), nodes);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Vector3 at = nodes[i]->position();
        // With two or more nodes the first is joined to the last, which closes the path into a
        // loop.
        Vector3 from = Vector3::zero;
        if (i > 0) from = nodes[i - 1]->position();
        else if (nodes.size() > 1) from = nodes.back()->position();
        engine::DebugDraw::DrawLine(from, at, lineColor);
        engine::DebugDraw::DrawWireSphere(at, kPointRadius, lineColor);
    }
}

void WolfShooting::Start() {
    if (!weaponControler) weaponControler = gameObject().GetComponent<platform::weapons::WeaponLauncher>();
}

void WolfShooting::Update() {
    if (!firing || !weaponControler) return;
    weaponControler->Shoot(0);
    weaponControler->Shoot(1);
}

void WolfShooting::MissileFire() {
    // A pick of 1 fires index 3 and anything else index 2; indices 0 and 1 belong to the
    // continuous fire in Update.
    const int pick = engine::Random::Range(0, 2);
    if (weaponControler) weaponControler->Shoot(pick == 1 ? 3 : 2);
}

void TurnOnInVicinity::Start() {
    if (transform().childCount() == 0) {
        engine::Debug::LogWarning("[core] vicinity switch '" + gameObject().name() + "' has no child to switch");
        return;
    }
    // The child is switched rather than this object, which has to stay active for the Check
    // coroutine to keep running.
    objectToDisable = &transform().GetChild(0)->gameObject();
    // The hero is looked up just this once, and joins any objects already listed in toFollow.
    if (PlayerManager::instance && PlayerManager::instance->robot) toFollow.push_back(PlayerManager::instance->robot);
    StartCoroutine(Check());
}

engine::Coroutine TurnOnInVicinity::Check() {
    for (;;) {
        if (!toFollow.empty() && objectToDisable) {
            // Hidden first, then shown again at the first followed object strictly nearer than
            // distanceToOn: with 50, a distance of 49.9 shows it and 50 does not. An empty
            // toFollow leaves the child as it is.
            objectToDisable->SetActive(false);
            for (const auto& followed : toFollow) {
                if (!followed) continue;
                if (Vector3::Distance(followed->transform().position(), transform().position()) < distanceToOn) {
                    objectToDisable->SetActive(true);
                    break;
                }
            }
        }
        co_await engine::WaitForSeconds(kCheckPeriod);
    }
}

void TurnOnInVicinity::OnTriggerEnter(engine::Collider& other) {
    // This is a substring test, so a longer tag that contains the word passes too.
    if (other.gameObject().tag().find("Player") == std::string::npos) return;
    if (audiosource && audioclip) audiosource->PlayOneShot(audioclip);
}
