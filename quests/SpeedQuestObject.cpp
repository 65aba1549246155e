/*
 * Times how long the player's car holds its speed inside a zone and reports the result to the
 * quests manager. OnEnable draws the duration and prepares the time bar, and OnTriggerStay then
 * counts down or starts over. Success and FailQuest both finish in End, which sets `completed` or
 * `failed`; either flag stops OnTriggerStay until the next enable.
 */
#include "quests/SpeedQuestObject.h"

#include "city/CarController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "quests/ConstantValues.h"
#include "quests/QuestObjects.h"
#include "quests/QuestsManager.h"

void SpeedQuestObject::OnEnable() {
    instance = this;
    failed = completed = false;
    TotalTime = engine::Random::Range(kMinSeconds, MaxCheckTime);
    TimeLeft = static_cast<float>(TotalTime);
    QuestsManager* manager = QuestsManager::Instance.get();
    if (!manager) return;
    if (engine::ui::Image* fill = manager->TimeFill.get()) fill->SetFillAmount(1.0f);
    // Added to the text already there, so the instruction has to be written before the zone is
    // enabled. A draw of 7 adds " FOR 7 SECONDS".
    if (engine::ui::Text* text = manager->InstructionsText.get())
        text->text += " FOR " + std::to_string(TotalTime) + " SECONDS";
    if (engine::GameObject* bar = manager->TimeBar.get()) bar->SetActive(true);
}

void SpeedQuestObject::OnTriggerStay(engine::Collider& other) {
    if (completed || failed || !ConstantValues::IsPlayer(other)) return;
    // The collider may sit on a child of the car, so the parents are searched too. A hero on foot
    // has no car and is ignored.
    CarController* car = other.gameObject().GetComponentInParent<CarController>();
    if (!car) return;
    QuestsManager::IsQuestActive = true;
    speedQuestEnabled = true;
    QuestsManager* manager = QuestsManager::Instance.get();
    engine::ui::Image* fill = manager ? manager->TimeFill.get() : nullptr;
    // With the car's controller switched off the countdown is held: it neither runs down nor
    // starts over.
    if (car->enabled()) {
        Body = car->body();
        if (car->CurrentSpeed() >= TargetSpeed) {
            const float dt = engine::Time::deltaTime();
            TimeLeft -= dt;
            // Taking off the same share of the whole keeps the bar in step with TimeLeft: with 8
            // seconds, a step of 0.02 removes 0.0025, so 400 steps empty it.
            if (fill && TotalTime > 0) fill->SetFillAmount(fill->fillAmount() - dt / static_cast<float>(TotalTime));
        } else {
            TimeLeft = static_cast<float>(TotalTime);
            if (fill) fill->SetFillAmount(1.0f);
        }
    }
    if (TimeLeft <= 0.0f) End(true);
}

void SpeedQuestObject::FailQuest() { End(false); }

// The flag is set first, so a later physics step cannot end the quest twice. Without a manager the
// car is still stopped and the markers still return.
void SpeedQuestObject::End(bool completedQuest) {
    if (completedQuest) completed = true;
    else failed = true;
    // Body is filled only while a car is in the zone, so a quest that fails before that has no car
    // to stop here.
    if (engine::Rigidbody* body = Body.get()) body->SetVelocity({0.0f, 0.0f, 0.0f});
    if (QuestObjects* markers = QuestObjects::Instance.get()) markers->EnableAllObjects();
    QuestsManager* manager = QuestsManager::Instance.get();
    if (!manager) return;
    if (engine::GameObject* bar = manager->TimeBar.get()) bar->SetActive(false);
    manager->EnableQuest(kSpeedQuest, false);
    if (engine::GameObject* stats = manager->StatsObject.get()) stats->SetActive(false);
    if (Quests* quest = manager->CurrentQuestObject())
        quest->SetActive(false, completedQuest ? AnalyticEventType::Completed : AnalyticEventType::Failed);
}
