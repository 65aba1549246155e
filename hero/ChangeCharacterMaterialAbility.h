#pragma once
// The suit change: a "ChangeCloth" press (grounded, free, not aiming, alive) stops the hero and plays the
// change; at its blast the suit index steps on and everything hittable within `range` takes 100 damage.
//
// Choices (mended): the blast hurts each hittable once however many of its colliders are in range, and never
// the hero's own health; with no suit textures the index stays 0.
// Choice: the blast also dresses the hero in the suit it stepped to (ChangeMaterial of the new index), so the
// change shows.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "hero/CharacterAbility.h"

namespace QRV {

class ChangeCharacterMaterialAbility : public CharacterAbility {
public:
    static constexpr float kBlastDamage = 100.0f;

    bool changeClothInput = false;
    engine::Ref<engine::ParticleSystem> particleSystem;
    std::shared_ptr<engine::Material> mainMaterial;
    std::shared_ptr<engine::Material> maskMaterial;
    std::vector<std::string> robotMainMaterials;
    std::vector<std::string> robotMaskTexture;
    int currentIndex = 0;
    float range = 10.0f;
    float explosionForce = 100.0f;
    engine::Ref<engine::AudioSource> aud;
    std::shared_ptr<const engine::AudioClip> startEffect;
    std::shared_ptr<const engine::AudioClip> blastEffect;

    void InitAbility(TaviroController& controller) override;
    void FixedUpdateSteps() override;
    void OnDead() override {}

    bool CanDoAction() const;
    void StartCustomAction();
    void PlayParticle();
    // Returns how many hittables the blast reached.
    int Attack();
    void ChangeMaterial(int i);
    void ChangeMaterialAssest(int) {}
};

}  // namespace QRV
