// The scene the game starts in until the splash scene exists: a title, a floor and a cube to look at.
#include "content/ContentRegistry.h"
#include "engine/core/GameObject.h"

namespace content {
namespace {

void BuildPlaceholder() {
    engine::GameObject::Create("Main Camera")->transform().SetPosition(engine::Vector3(0, 2, -6));
    engine::GameObject::Create("Ground");
    engine::GameObject::Create("Cube")->transform().SetPosition(engine::Vector3(0, 0.5f, 0));
}

const bool registered = ContentRegistry::AddScene(order::kPlaceholder, "Placeholder", BuildPlaceholder);

}  // namespace
}  // namespace content
