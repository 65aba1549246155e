/*
 * Casts a ray from the camera along its view and asks the input controller for a shot when a
 * target is hit. The request goes through MarrOye, so zoom, magazine and fire delay still apply
 * and repeating it in each frame is allowed.
 */
#include "sidegame/FPSTargetAutoFire.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "sidegame/DataManager.h"
#include "sidegame/EnemyHealthManager.h"
#include "sidegame/FPSInputController.h"
#include "sidegame/GameManager.h"
#include "sidegame/Gun.h"

void FPSTargetAutoFire::Update() {
    GameManager* manager = GameManager::Instance();
    // The cheap tests come first, so no ray is cast in other sub-modes or with the switch off.
    if (!manager || manager->GetCurrentSelectedModeNo() != 3) return;
    if (!DataManager::Instance() || !DataManager::IsAutoFire() || !cam || !inputController) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(cam->transform().position(), cam->transform().forward(), hit, Gun::kRange)) return;
    engine::GameObject& go = hit.collider->gameObject();
    if (!go.CompareTag("Enemy") && !go.CompareTag("Head")) return;
    if (go.GetComponentInParent<EnemyHealthManager>(true)) inputController->MarrOye();
}
