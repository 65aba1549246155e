#pragma once
// Puts the hero at his home point when the scene wakes and, 7 s after his death, back at the hospital with the
// running open-world quest aborted. A missing quest manager (career mode, the tutorial), HUD manager or scene
// manager is skipped and the respawn still completes.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class PlayerSpawnScript : public engine::MonoBehaviour {
public:
    static constexpr float kRespawnDelay = 7.0f;
    static inline engine::Event<> playerRespawnedAfterDeathEvent;

    engine::Ref<engine::GameObject> robot;
    engine::Ref<engine::GameObject> playerHomePosition;
    engine::Ref<engine::GameObject> playerHospitalPosition;
    std::string abortedQuestName;
    // The scene's binding of the hero's death to OnDead.
    engine::Subscription onDeadBinding;

    void Awake() override;
    // The death hook; its argument is not used.
    void OnDead(engine::Transform* playerTransform);
    void SpawnAtHospital();
    void LockCameraToPlayer() {}
};
