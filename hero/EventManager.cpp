/*
 * Each DoFire method passes its argument to one static event through a shared helper that does
 * nothing when there are no subscribers. Events without such a method, endFlyingEvent among them,
 * are raised directly.
 */
#include "hero/EventManager.h"

namespace QRV {

namespace {
// Arguments are taken by value, and a null weapon is passed on as it is, so handlers have to
// accept it.
template <class E, class... Args>
void RaiseIfHeard(E& event, Args... args) {
    if (event.HasSubscribers()) event.Raise(args...);
}
}  // namespace

void EventManager::DoFireClothChangeStarted() { RaiseIfHeard(clothChangeStartedEvent); }
void EventManager::DoFireFireTorchChanged(bool val) { RaiseIfHeard(fireTorchChangedEvent, val); }
void EventManager::DoFireOnFlyUpdated(bool value) { RaiseIfHeard(onFlyChanged, value); }
void EventManager::DoFireOnJumpStarted() { RaiseIfHeard(onJumpStarted); }
void EventManager::DoFireOnLazerAttackUpdated(bool value) { RaiseIfHeard(onLazerAttackUpdated, value); }
void EventManager::DoFireShowHideWeapon(bool val) { RaiseIfHeard(showHideWeaponEvent, val); }
void EventManager::DoFireOnTornadoValueChange(bool val) { RaiseIfHeard(onTorandoChangeEvent, val); }
void EventManager::DoFireEquipWeapon(Weapon* weapon) { RaiseIfHeard(onEquipWeaponEvent, weapon); }
void EventManager::DoFireEventPlayerDied() { RaiseIfHeard(onPlayerDied); }

}  // namespace QRV
