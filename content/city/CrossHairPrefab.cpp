// The crosshair: the small cross in the middle of the HUD that pulses ("Shooting") on every shot of the hero's
// gun. Built under the gameplay canvas; it takes no taps.
#include "city/CrossHairScript.h"
#include "content/city/EnemyPrefabs.h"
#include "content/kit/UiKit.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace content::city {
namespace {

using namespace engine;

void Bar(Transform& parent, const char* name, Vector2 size) {
    auto* image = kit::MakeRect(name, parent, {0, 0}, size).gameObject().AddComponent<ui::Image>();
    image->color = Color(1.0f, 1.0f, 1.0f, 0.85f);
    image->raycastTarget = false;
}

}  // namespace

GameObject& PlaceCrossHair(Transform& canvas) {
    GameObject& root = kit::MakeRect(kCrossHairName, canvas, {0, 0}, {28, 28}).gameObject();
    Bar(root.transform(), "Horizontal", {28, 3});
    Bar(root.transform(), "Vertical", {3, 28});
    auto* script = root.AddComponent<CrossHairScript>();
    script->crossHairAnim = root.AddComponent<Animator>("animators/crosshair");
    return root;
}

}  // namespace content::city
