/*
 * Picks, from how the player arrived, what has to happen before the arrival cut-scene starts. On
 * foot it starts at once, on a bike with the press of the transform button, and in a car only when
 * the hero has really left it after the press. The armed flags carry an arrival over to that
 * press, and `StartCutscene` is where all three ways meet.
 */
#include "quests/HeadQuartersLocationTriggered.h"

#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "hero/PlayerManager.h"
#include "quests/QuestManagerScript.h"

namespace {

// A kinematic body ignores forces, so the vehicle can't be driven on or roll away while the player
// gets off.
void Freeze(engine::GameObject* vehicle) {
    if (!vehicle) return;
    if (auto* body = vehicle->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
}

void Heading(const char* text) {
    if (QuestManagerScript* manager = QuestManagerScript::instance.get()) manager->questUI.ShowHeading(text);
    QuestManagerScript::InvokeHeadingEnabledEvent(text);
}

void Hide(engine::GameObject* go) {
    if (go) go->SetActive(false);
}

engine::ui::Button* ButtonOf(engine::GameObject* go) { return go ? go->GetComponent<engine::ui::Button>() : nullptr; }

}  // namespace

void HeadQuartersLocationTriggered::LocationTriggered() {
    PlayerManager* players = PlayerManager::instance.get();
    UIManager* ui = UIManager::instance.get();
    if (!players) return;
    // The listeners below sit on HUD buttons, which may outlive this object, so they capture this
    // reference and test it instead of using `this`.
    const engine::Ref<HeadQuartersLocationTriggered> self(this);
    switch (players->playerState) {
    case PlayerKind::car: {
        engine::GameObject* car = players->activePlayerVehicle.get();
        if (!car) return;
        Freeze(car);
        if (ui) Hide(ui->carControls.get());
        Heading("GET OFF CAR");
        if (ui) ui->GetOutOfVehiclePrompt(PlayerKind::car);
        carArmed_ = true;
        if (engine::ui::Button* button = ui ? ButtonOf(ui->getInOutCarBtn.get()) : nullptr; button && !carBound_) {
            carBound_ = true;
            button->onClick.AddListener([self] {
                // The listener stays on the button for good, so presses without a fresh arrival
                // must fall through here.
                if (!self || !self->carArmed_) return;
                self->carArmed_ = false;
                self->StartCoroutine(self->WaitUntilOutOfCar());
            });
        }
        break;
    }
    case PlayerKind::bike:
        Freeze(players->bike.get());
        if (ui) Hide(ui->bikeControls.get());
        Heading("GET OFF BIKE");
        if (ui) ui->GetOutOfVehiclePrompt(PlayerKind::bike);
        bikeArmed_ = true;
        if (engine::ui::Button* button = ui ? ButtonOf(ui->transformBikeToRobotBtn.get()) : nullptr; button && !bikeBound_) {
            bikeBound_ = true;
            button->onClick.AddListener([self] {
                if (!self || !self->bikeArmed_) return;
                self->bikeArmed_ = false;
                // No wait is needed as with the car: the press itself starts the scene.
                self->StartCutscene();
            });
        }
        break;
    case PlayerKind::robot:
        players->DisableRobotMovement();
        if (ui) ui->ResetRobotJoyStickInputs();
        StartCutscene();
        break;
    default:
        break;
    }
}

// The event runs at once, but the hero is hidden a second later; the timer looks the player up
// again because he may be gone by then.
void HeadQuartersLocationTriggered::StartCutscene() {
    ++cutscenesStarted;
    eventOnTrigger.Invoke();
    Invoke("HideHero", kHideHeroDelay, [] {
        if (PlayerManager* players = PlayerManager::instance.get()) Hide(players->robot.get());
    });
}

// The hero counts as seated while his transform has a parent, which is checked once a frame. If he
// disappears meanwhile, the coroutine ends without a cut-scene.
engine::Coroutine HeadQuartersLocationTriggered::WaitUntilOutOfCar() {
    for (;;) {
        PlayerManager* players = PlayerManager::instance.get();
        engine::GameObject* hero = players ? players->robot.get() : nullptr;
        if (!hero) co_return;
        if (!hero->transform().parent()) break;
        co_await engine::NextFrame();
    }
    if (PlayerManager* players = PlayerManager::instance.get()) Hide(players->robot.get());
    StartCutscene();
}

// Even if called together with `StartCutscene`, showing at 1.5 seconds comes after hiding at 1.0,
// so the hero ends up visible.
void HeadQuartersLocationTriggered::EnableRobot() {
    if (UIManager* ui = UIManager::instance.get())
        if (engine::GameObject* fade = ui->fadeImage.get()) fade->SetActive(true);
    Invoke("ShowHero", kShowHeroDelay, [] {
        if (PlayerManager* players = PlayerManager::instance.get())
            if (engine::GameObject* hero = players->robot.get()) hero->SetActive(true);
    });
}
