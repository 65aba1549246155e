/*
 * Decides whether a component takes events: Behaviours must be active and enabled, others need an
 * active object.
 */
#include "engine/ui/ExecuteEvents.h"

namespace engine::ui {

bool detail::TakesEvents(const Component& c) {
    if (auto* b = dynamic_cast<const Behaviour*>(&c)) return b->isActiveAndEnabled();
    return c.gameObject().activeInHierarchy();
}

}  // namespace engine::ui
