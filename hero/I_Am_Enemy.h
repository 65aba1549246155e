#pragma once
// An enemy the tornado can pull: while pulled it flies from waypoint to waypoint of the spiral, spinning with
// it, and dies at its end (half a second after the last waypoint) or when the tornado ends.
//
// Choices: the enemy also takes a kick (IKickHelper): its AI and agent pause and its body is thrown, and
// 1.5 s later, alive and not pulled, it stands up where it landed and goes on. A pulled enemy destroyed
// mid-pull takes its pending kill with it (the delayed call is its own).
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "hero/IKickHelper.h"
#include "hero/PullAble.h"

class HumanoidAi;
namespace engine {
class NavMeshAgent;
class Rigidbody;
}  // namespace engine

class I_Am_Enemy : public engine::MonoBehaviour, public QRV::PullAble, public QRV::IKickHelper {
public:
    static constexpr float kKillDelay = 0.5f;
    static constexpr float kKickPause = 1.5f;
    static constexpr int kHiddenChild = 2;

    std::vector<engine::Ref<engine::GameObject>> wp;
    std::vector<float> speeds;
    bool startMove = false;
    int WpIndex = 0;
    bool die = false;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void AfterPulled() override;
    void SetValues(const std::vector<engine::Ref<engine::GameObject>>& myArray,
                   const std::vector<float>& speeds) override;
    bool Die() const override { return die; }
    void PauseForAWhile() override;
    void OnTornadoStateChange(bool val);

private:
    void StandUp();
    engine::Ref<HumanoidAi> ai_;
    engine::Ref<engine::Rigidbody> body_;
    engine::Ref<engine::NavMeshAgent> agent_;
    engine::Subscription tornadoSubscription_;
};
