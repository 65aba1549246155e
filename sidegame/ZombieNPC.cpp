/*
 * Listens for the health component's death event while enabled, and passes death, arrival and
 * fence hits on to the handler. The spawner sets that handler after instantiating the zombie, so
 * the calls test it first.
 */
#include "sidegame/ZombieNPC.h"

#include "engine/ui/Image.h"
#include "sidegame/EnemyHealthManager.h"
#include "sidegame/ZombiesModeHandler.h"

void ZombieNPC::OnEnable() {
    healthManager = GetComponent<EnemyHealthManager>();
    if (dummyZombie || !healthManager || subscribed_) return;
    deathListener_ = healthManager->ondeath.AddListener([self = engine::Ref<ZombieNPC>(this)] {
        if (self) self->OnZombieDead();
    });
    subscribed_ = true;
}

void ZombieNPC::OnDisable() {
    if (!subscribed_) return;
    if (healthManager) healthManager->ondeath.RemoveListener(deathListener_);
    subscribed_ = false;
}

void ZombieNPC::Update() {
    if (!healthImage || !healthManager || healthManager->health <= 0) return;
    healthImage->SetFillAmount(static_cast<float>(healthManager->m_Health) / static_cast<float>(healthManager->health));
}

void ZombieNPC::OnZombieDead() {
    if (dummyZombie || !handler) return;
    // OnDead counts the kill and may end the level; PlayerDied then takes the zombie off the fence
    // list and places the kill marker.
    handler->OnDead(true, false);
    handler->PlayerDied(&gameObject());
}

void ZombieNPC::OnPlayerReached() {
    if (handler) handler->PlayerReached(&gameObject());
}

void ZombieNPC::Damage() {
    if (handler) handler->DamgeFence(damage);
}
