#pragma once
// A place kept in the hero's ability order for a web throw on foot; it does nothing.
#include "hero/CharacterAbility.h"

namespace QRV {

class WebThrowAbility : public CharacterAbility {
public:
    void OnDead() override {}
};

}  // namespace QRV
