/*
 * Finds the enemy's health component once in Awake, so each Update only has two counts to divide.
 */
#include "sidegame/HealthBarGamePlay.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "sidegame/EnemyHealthManager.h"

void HealthBarGamePlay::Awake() {
    healthManager = GetComponent<EnemyHealthManager>();
    if (healthBar) healthBar->fillOrigin = 1;
}

void HealthBarGamePlay::Update() {
    // A full health of 0 can't be divided by, so the bar keeps its last fill.
    if (!healthBar || !healthManager || healthManager->health <= 0) return;
    healthBar->SetFillAmount(static_cast<float>(healthManager->m_Health) / static_cast<float>(healthManager->health));
}
