/*
 * Opens or closes the blade's hitbox, with the swing sound on opening only.
 */
#include "hero/MeeleWeapon.h"

#include "hero/Hitbox.h"

namespace QRV {

void MeeleWeapon::EnableDistableTrigger(bool value) {
    if (hitbox) hitbox->EnableHitbox(value);
    if (value && audio) audio->Play();
}

}  // namespace QRV
