#pragma once
// A button that plays its own click sound: after the ordinary click it plays btnSound once at full volume
// through the front-end sound manager, when both are there.
#include <memory>

#include "engine/ui/Button.h"

namespace engine {
class AudioClip;
}

class KelButtonExt : public engine::ui::Button {
public:
    std::shared_ptr<const engine::AudioClip> btnSound;

    void OnPointerClick(engine::ui::PointerEventData& data) override;
};
