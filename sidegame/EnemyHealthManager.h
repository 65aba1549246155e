#pragma once
// The health of every side-game target. Damage is ignored by kind `Other` and once health is 0 or less, so a
// death is processed once. A death counts down the level's enemies (an `ENEMEY` that is no dummy), fails the
// level (a `LOCAL` bystander) or changes nothing (the rest; a `Helper` never passes its death on).
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "sidegame/CivilianType.h"

class EnemyHealthManager : public engine::MonoBehaviour {
public:
    CivilianType civilianType = CivilianType::ENEMEY;
    int health = 100;
    int m_Health = 0;
    engine::Action<> ondeath;
    bool destroyOnKill = false;
    bool isDummyZombie = false;

    void Awake() override { m_Health = health; }
    void Start() override { m_Health = health; }
    void ApplyDamage(int damage, bool headShot);
    void Death(bool doNotPass);
};
