#pragma once
// A pooled pedestrian the tornado can pull: its walking stops and it flies along the spiral, spinning with it;
// at the spiral's end (half a second after the last waypoint) or when the tornado ends it dies and falls
// back under the pedestrians' container. Enabled again from the pool, it walks as before.
//
// Choices: a pedestrian back from the pool gets back the body it was built with (a kinematic body walks on
// its agent) rather than a free one, and the layer it was built on (the street's pedestrian layer) rather
// than a fixed number; only what a pull or a kick switched off is switched on again (a scene may keep a
// pedestrian standing); a kicked pedestrian (any blow kills one) falls where the kick throws it.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "hero/IKickHelper.h"
#include "hero/PullAble.h"

class DestroyablePedestrian;
namespace engine {
class Animator;
class Collider;
class NavMeshAgent;
class Rigidbody;
}  // namespace engine

class I_Am_NPC : public engine::MonoBehaviour, public QRV::PullAble, public QRV::IKickHelper {
public:
    static constexpr float kKillDelay = 0.5f;
    static constexpr const char* kPedestrianTag = "NPC";

    std::vector<engine::Ref<engine::GameObject>> wp;
    std::vector<float> speeds;
    bool startMove = false;
    int WpIndex = 0;
    bool die = false;
    engine::Ref<engine::Transform> PedestrianContainer;
    engine::Ref<DestroyablePedestrian> DG;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void AfterPulled() override;
    void SetValues(const std::vector<engine::Ref<engine::GameObject>>& myArray,
                   const std::vector<float>& speeds) override;
    bool Die() const override { return die; }
    void PauseForAWhile() override;
    void OnTornadoStateChange(bool val);
    void OnReset();

private:
    void SetWalking(bool on);
    bool builtKinematic_ = true;
    int builtLayer_ = 0;
    bool stoppedWalking_ = false;
    engine::Ref<engine::Rigidbody> body_;
    engine::Ref<engine::NavMeshAgent> agent_;
    engine::Ref<engine::MonoBehaviour> walker_;
    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::Collider> collider_;
    engine::Subscription tornadoSubscription_;
};
