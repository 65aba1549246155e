/*
 * Links each car's trigger to the one get-in button that the cars share through the manager.
 * Entering sets inside_ and, for an environment car, offeredCar; a click reads both to choose
 * between the offer panel and getting in.
 */
#include "city/CarID.h"

#include "city/GetInOutVehicleManager.h"
#include "core/TQConstants.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"

void CarID::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(TQConstants::PLAYER_TAG) || isTrigger) return;
    isTrigger = true;
    ENGINE_INVOKE(onTrigggerAgain, kRetriggerDelay);
    inside_ = true;
    GetInOutVehicleManager* manager = GetInOutVehicleManager::instance.get();
    if (!manager) return;
    manager->EnableGetInVehicleButton(true);
    if (isCarEnv) manager->offeredCar = this;
    engine::ui::Button* button = manager->m_inOutVehicleUI.getInVehicleBtn.get();
    if (button && !listenerAdded_) {
        // The listener stays on the button after the hero leaves, so Clicked checks inside_. The
        // reference turns a click into nothing once this car is gone.
        button->onClick.AddListener([self = engine::Ref<CarID>(this)] {
            if (self) self->Clicked();
        });
        listenerAdded_ = true;
    }
}

void CarID::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().CompareTag(TQConstants::PLAYER_TAG)) Disarm();
}

void CarID::OnDisable() { Disarm(); }

void CarID::Disarm() {
    inside_ = false;
    GetInOutVehicleManager* manager = GetInOutVehicleManager::instance.get();
    // Clears only this car's own offer, so leaving it can't withdraw another car's.
    if (manager && manager->offeredCar.get() == this) manager->offeredCar = nullptr;
}

void CarID::Clicked() {
    if (!inside_) return;
    GetInOutVehicleManager* manager = GetInOutVehicleManager::instance.get();
    if (!manager) return;
    if (isCarEnv)
        manager->panelOn();
    else if (!manager->offeredCar)  // an offered car beside this one keeps the click for its offer
        manager->GetInVehicle();
}
