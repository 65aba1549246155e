/*
 * Registers the manager as the shared instance, cleared only by its holder.
 */
#include "platform/traffic/TrafficManager.h"

namespace traffic {

void TrafficManager::Awake() { instance = this; }

void TrafficManager::OnDestroy() {
    if (instance.get() == this) instance = {};
}

}  // namespace traffic
