#pragma once
// A weapon the hero can hold. For now only what the global state reads: the shop id of the weapon.
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace QRV {

class Weapon : public engine::MonoBehaviour {
public:
    std::string weaponIdShop;
};

}  // namespace QRV
