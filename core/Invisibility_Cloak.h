#pragma once
// A character's cloak: a "Fire1" press swaps the normal model for the cloaked one and darkens its tint from 1 to
// about 0.49 over 34 frames; the next press brightens it from 0.5 and swaps the normal model back the frame after
// the tint passes 1.
// Choices left open:
// - A press stops the running sequence before starting the next, so the shown model always matches `cloaked`
//   (two sequences side by side would fight over the tint and could leave the wrong model shown).
#include <memory>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class AudioSource;
class GameObject;
class Material;
}  // namespace engine

class Invisibility_Cloak : public engine::MonoBehaviour {
public:
    static constexpr const char* kButton = "Fire1";
    static constexpr const char* kTintProperty = "_Tint";
    static constexpr float kStep = 0.015f;

    engine::Ref<engine::GameObject> characterGeometry;
    engine::Ref<engine::GameObject> characterCloaked;
    std::shared_ptr<engine::Material> cloakMaterial;
    engine::Ref<engine::AudioSource> cloakAudio;
    engine::Color cloakColor{1, 1, 1, 1};
    bool cloaked = false;
    bool cloakChange = true;

    void Start() override;
    void Update() override;
    // Presses "Fire1" would; the demo's script and tests use it too.
    void Toggle();

    engine::Coroutine CloakCharacter();
    engine::Coroutine DeCloakCharacter();

private:
    void SetTint(float value);
    void ShowCloaked(bool cloakedModel);
    void PlayAudio();
};
