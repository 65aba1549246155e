#pragma once
// Mirrors the Health on the same object in a fill bar, after the other per-frame updates.
// Choice: a max health of 0 or less shows an empty bar rather than dividing by it.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace QRV {

class Health;

class HealthUIUpdater : public engine::MonoBehaviour {
public:
    engine::Ref<Health> health;
    engine::Ref<engine::ui::Image> healthUI;

    void Start() override;
    void LateUpdate() override;
};

}  // namespace QRV
