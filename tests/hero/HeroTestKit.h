/*
 * Builds a small hero whose abilities log the steps the controller gives them, so a test can
 * compare the order of calls with an expected list. BuildHero assembles the components inside a
 * prefab's build function and puts one RecordingAbility per tag into the controller's
 * allAbilities. An entry is the tag, a dot and a letter, so a physics step seen by the ability "a"
 * reads "a.F". The log belongs to the test and must outlive the hero.
 */
#pragma once
// A hero on foot for tests: body, animator with the death parameters, health, controller, input reader and a
// camera, built as a prefab so every field is set before the components wake. Abilities record what they see.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "hero/CharacterAbility.h"
#include "hero/CharacterInput.h"
#include "hero/Health.h"
#include "hero/TaviroController.h"

namespace herotest {

using Log = std::vector<std::string>;

// The optional callbacks let a test act from inside a step. They run after the step's own note is
// written, so entries they cause come later in the log.
class RecordingAbility : public QRV::CharacterAbility {
public:
    std::string tag;
    Log* log = nullptr;
    std::function<void(RecordingAbility&)> onFixed;
    std::function<void(RecordingAbility&)> onDead;
    std::function<void(RecordingAbility&, engine::Collision&)> onCollision;
    std::vector<QRV::InputModel> seen;  // the controller's input at each physics step

    void InitAbility(QRV::TaviroController& controller) override {
        // The base call has to stay: FixedUpdateSteps reads playerController, which this class
        // doesn't set itself.
        CharacterAbility::InitAbility(controller);
        Note("I");
    }
    void UpdateSteps() override { Note("U"); }
    void FixedUpdateSteps() override {
        // Stores a copy before onFixed runs, so a callback that changes the controller's input
        // doesn't alter what this step is recorded to have seen.
        seen.push_back(playerController->actualInput);
        Note("F");
        if (onFixed) onFixed(*this);
    }
    void UpdateAnimator() override { Note("A"); }
    void OnAnimatorMoveStep() override { Note("M"); }
    void OnCollisonEnterSteps(engine::Collision& c) override {
        Note("C");
        if (onCollision) onCollision(*this, c);
    }
    void OnDead() override {
        Note("D");
        if (onDead) onDead(*this);
    }

private:
    void Note(const char* step) {
        // A null log only silences the notes; the callbacks and the seen list keep working.
        if (log) log->push_back(tag + "." + step);
    }
};

// Plain pointers into the built hero. input stays null when BuildHero is called without the input
// reader.
struct Hero {
    engine::GameObject* root = nullptr;
    QRV::TaviroController* controller = nullptr;
    QRV::CharacterInput* input = nullptr;
    QRV::Health* health = nullptr;
    engine::Animator* animator = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::GameObject* camera = nullptr;
    std::vector<RecordingAbility*> abilities;
};

// Idle loops and no transitions are declared, so setting isDead or death changes the parameter
// without moving the animator to another state.
inline std::shared_ptr<const engine::AnimatorController> HeroAnimatorController() {
    return engine::AnimatorController::Parse(R"({"parameters": [{"name": "isDead", "type": "bool"},
        {"name": "death", "type": "trigger"}],
        "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "length": 1, "loop": true}]}]})",
                                             "test hero");
}

// `abilityTags` names the abilities in array order; `withInput` adds the input reader.
inline Hero BuildHero(const std::vector<std::string>& abilityTags, Log* log, bool withInput = true,
                      bool gravity = false, engine::Vector3 position = {0, 1, 0}) {
    Hero hero;
    // The build function writes into the local hero by reference, so the prefab must be
    // instantiated before BuildHero returns. A second instance would overwrite these pointers.
    engine::Prefab prefab{"TestHero", [&](engine::GameObject& root) {
                              hero.root = &root;
                              // The camera is created without a parent, so it doesn't move along
                              // with the hero.
                              hero.camera = engine::GameObject::Create("HeroCamera");
                              auto* box = root.AddComponent<engine::BoxCollider>();
                              box->SetSize({0.5f, 1.8f, 0.5f});
                              hero.body = root.AddComponent<engine::Rigidbody>();
                              // Gravity is off by default because no ground is built here; the
                              // hero would otherwise fall from his start height of 1 while a test
                              // steps frames.
                              hero.body->SetUseGravity(gravity);
                              hero.animator = root.AddComponent<engine::Animator>();
                              hero.animator->SetController(HeroAnimatorController());
                              hero.health = root.AddComponent<QRV::Health>();
                              hero.controller = root.AddComponent<QRV::TaviroController>();
                              auto* c = hero.controller;
                              c->playerHealth = hero.health;
                              c->mTransform = &root.transform();
                              c->mRidibody = hero.body;
                              c->mAnimator = hero.animator;
                              c->cameraTrans = hero.camera;
                              for (const auto& tag : abilityTags) {
                                  auto* a = root.AddComponent<RecordingAbility>();
                                  a->tag = tag;
                                  a->log = log;
                                  hero.abilities.push_back(a);
                                  // Appending in the loop keeps allAbilities, hero.abilities and
                                  // abilityTags in the same order, so index i means the same
                                  // ability in all three.
                                  c->allAbilities.emplace_back(a);
                              }
                              if (withInput) {
                                  hero.input = root.AddComponent<QRV::CharacterInput>();
                                  hero.input->playerController = c;
                                  hero.input->camTrans = &hero.camera->transform();
                              }
                          }};
    engine::Instantiate(prefab, position, engine::Quaternion());
    return hero;
}

}  // namespace herotest
