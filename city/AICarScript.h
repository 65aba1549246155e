#pragma once
// A police chase car's end of the chase: close enough to its target it parks for good, becomes an ordinary
// traffic car that can be taken ("TrafficCar"), stops its siren, hides its map icon and lets an officer out;
// far from its target it reports once that the player got away.
//
// Choices recorded here:
// - Without an officer template the stop repeats every frame (nothing else changes); the car stays parked.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class ZELMAR;

class AICarScript : public engine::MonoBehaviour {
public:
    static inline engine::Event<> playerOutOfRangeEvent;
    static constexpr const char* kParkedTag = "TrafficCar";
    static constexpr float kRangeFirst = 1.0f;
    static constexpr float kRangePeriod = 0.5f;
    static constexpr float kPhysicsBackSeconds = 3.0f;
    static constexpr float kCopDespawnSeconds = 2.0f;
    static constexpr float kCarDespawnSeconds = 3.0f;

    std::optional<engine::Prefab> copTemplate;
    engine::Ref<engine::Transform> copInstantiatePoint;
    float stoppingDistance = 5.0f;
    float coolDownDistance = 150.0f;
    bool coolDownEventCalled = false;
    engine::Ref<ZELMAR> m_ZelmarCar;
    bool chaseSuccessfull = false;
    engine::Ref<engine::GameObject> spawnedCop;
    engine::Ref<engine::GameObject> mapIcon;

    void Start() override;
    void Update() override;
    void Despawn();

private:
    void RangeCheck();
    void StopChase();
};
