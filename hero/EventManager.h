#pragma once
// The hero framework's static event hub: abilities announce what they start and end, and HUD pieces, pulled
// NPCs, the inventory and the tutorial hooks react without holding the hero.
//
// Each event is an engine::Event: Subscribe returns a token that removes the handler when reset or destroyed
// (so "remove" of something never added cannot happen), the handler list is replaced whole on every change
// and a raise runs the snapshot taken when it starts. The lists live for the whole process; subscribers reset
// their tokens when disabled or destroyed, so a scene load leaves none of a dead object behind.
// onFlyChanged and onPlayerDied are raised but nothing subscribes to them.
#include "engine/core/Event.h"

namespace QRV {

class Weapon;

class EventManager {
public:
    static inline engine::Event<> triggerHandAnimation;
    static inline engine::Event<> clothChangeStartedEvent;
    static inline engine::Event<bool> fireTorchChangedEvent;
    static inline engine::Event<bool> onFlyChanged;
    static inline engine::Event<> endFlyingEvent;
    static inline engine::Event<> onJumpStarted;
    static inline engine::Event<bool> onLazerAttackUpdated;
    static inline engine::Event<bool> showHideWeaponEvent;
    static inline engine::Event<bool> onTorandoChangeEvent;
    // The weapon may be none (bare fists).
    static inline engine::Event<Weapon*> onEquipWeaponEvent;
    static inline engine::Event<> onPlayerDied;
    static inline engine::Event<> endTornadoEvent;

    static void DoFireClothChangeStarted();
    static void DoFireFireTorchChanged(bool val);
    static void DoFireOnFlyUpdated(bool value);
    static void DoFireOnJumpStarted();
    static void DoFireOnLazerAttackUpdated(bool value);
    static void DoFireShowHideWeapon(bool val);
    static void DoFireOnTornadoValueChange(bool val);
    static void DoFireEquipWeapon(Weapon* weapon);
    static void DoFireEventPlayerDied();
};

}  // namespace QRV
