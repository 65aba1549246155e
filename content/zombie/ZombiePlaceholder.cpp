// Stands for the zombie mode until the side game lands: it says so and leads back to the menu.
#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "core/TQConstants.h"

namespace content {
namespace {

void BuildZombiePlaceholder() {
    engine::Transform& canvas = kit::BuildPlaceholderScreen(
        "ZOMBIE MODE", "Placeholder: the zombie-defence mode stands here until the side game lands.");
    kit::MakeBackToMenuButton(canvas, {0, -80});
}

const bool registered =
    ContentRegistry::AddScene(order::kZombie, TQConstants::ZOMBIE_MODE_SCENE_NAME, BuildZombiePlaceholder);

}  // namespace
}  // namespace content
