#pragma once
// The officer a stopped police car lets out: once linked to its car it reports once when the car's target
// gets 100 units away.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class ZELMAR;

class Cop : public engine::MonoBehaviour {
public:
    static inline engine::Event<> playerOutOfRangeEvent;
    static constexpr float kRangeFirst = 2.0f;
    static constexpr float kRangePeriod = 0.1f;

    engine::Ref<engine::GameObject> car;
    float coolDownDistance = 100.0f;
    engine::Ref<ZELMAR> m_ZelmarCar;
    bool coolDownEventCalled = false;

    void SetCopCar(engine::GameObject& copCar);

private:
    void RangeCheck();
};
