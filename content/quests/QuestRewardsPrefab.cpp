// "QuestRewards": the reward sequence after a completed quest, with its completion effect (a turning golden
// ring and a beam of light round the player) and the narrator's "mission completed" line.
#include <cmath>

#include "content/ContentRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Spinner.h"
#include "quests/PlayerRewardsAndEffectsAfterQuestComplete.h"

namespace content::quests {
namespace {

using namespace engine;

// Makes one coloured primitive as a child of `parent`. Position and scale are local, so the part
// follows whatever its parent does.
void Part(const char* name, Transform& parent, PrimitiveType type, const Vector3& position, const Vector3& scale,
          const Color& color) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().SetLocalPosition(position);
    go->transform().SetLocalScale(scale);
    AddPrimitiveMesh(*go, type);
    // Colour and shadow settings apply only if the object has a mesh renderer; otherwise the part
    // keeps its defaults.
    if (auto* renderer = go->GetComponent<MeshRenderer>()) {
        renderer->material().SetColor(color);
        renderer->shadowCastingMode = ShadowCastingMode::Off;
    }
}

const Prefab kCompletionEffect{"QuestCompleteEffect", [](GameObject& root) {
    GameObject* ring = GameObject::Create("Ring", &root.transform());
    // Half a turn per second; the sparks are children of the ring, so they circle with it.
    ring->AddComponent<Spinner>()->degreesPerSecond = 180.0f;
    for (int i = 0; i < 8; ++i) {
        // The step is pi/4 radians, so eight sparks close the circle at 45 degrees apart: i = 2
        // gives about (0, 0.4, 1.6).
        const float a = static_cast<float>(i) * 0.785398f;
        Part("Spark", ring->transform(), PrimitiveType::Sphere, {1.6f * std::cos(a), 0.4f, 1.6f * std::sin(a)},
             {0.3f, 0.3f, 0.3f}, Color(1.0f, 0.85f, 0.2f, 1.0f));
    }
    // Parented to the root rather than the ring, so the ring's spinner does not turn it.
    Part("Beam", root.transform(), PrimitiveType::Cylinder, {0, 2.0f, 0}, {1.2f, 2.0f, 1.2f}, Color(1.0f, 0.9f, 0.4f, 0.35f));
}};

const bool rewards = ContentRegistry::AddPrefab({"QuestRewards", [](GameObject& root) {
    auto* reward = root.AddComponent<PlayerRewardsAndEffectsAfterQuestComplete>();
    // Hands over the prefab itself, not an object built from it.
    reward->playerEffect = kCompletionEffect;
    reward->questCompleteAudioClip = AudioClip::Load("complete_text");
}});

}  // namespace
}  // namespace content::quests
