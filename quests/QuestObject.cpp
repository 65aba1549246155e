/*
 * Starts a side quest when the player drives into its marker, and switches all markers and the
 * new-quest indicator together. The trigger tests the player tag, then the car, before it enables
 * the quest, turns and stops the car and hides the markers.
 */
#include "quests/QuestObject.h"

#include "city/CarController.h"
#include "city/DriveVehicles.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "quests/ConstantValues.h"
#include "quests/QuestObjects.h"
#include "quests/QuestsManager.h"

void QuestObjects::SetAll(bool active) {
    for (const auto& marker : QuestObject_)
        if (QuestObject* m = marker.get()) m->gameObject().SetActive(active);
    if (engine::GameObject* indicator = newQuest.get()) indicator->SetActive(active);
}

void QuestObject::OnTriggerEnter(engine::Collider& other) {
    if (gameObject().CompareTag(kCheckpointQuestTag)) checkpointQuestActivated = true;
    engine::GameObject& entering = other.gameObject();
    if (!entering.CompareTag(ConstantValues::PlayerTag)) return;
    CarController* car = entering.GetComponentInParent<CarController>();
    if (!car || !DriveVehicles::inVehicle) return;
    Body = car->body();
    QuestsManager* manager = QuestsManager::Instance.get();
    if (manager && manager->checkpointCollectionSound) manager->checkpointCollectionSound->Play();
    if (manager) manager->EnableQuest(QuestIndex, true);
    car->transform().SetRotation(transform().rotation());
    // A marker without its own Root_ uses the static Instance. Hiding the set normally includes
    // this marker, which keeps it from being entered again.
    if (QuestObjects* root = Root_ ? Root_.get() : QuestObjects::Instance.get()) root->DisableAllObjects();
    if (engine::Rigidbody* body = Body.get()) body->SetVelocity({0.0f, 0.0f, 0.0f});
}
