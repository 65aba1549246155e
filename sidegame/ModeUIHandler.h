#pragma once
// A sub-mode tile of the chooser: its lock while the sub-mode is closed and its selected mark.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine
class ModeSelectionHandler;

class ModeUIHandler : public engine::MonoBehaviour {
public:
    int modeNumber = 0;
    engine::Ref<engine::GameObject> lockImage, selectedImage;
    engine::Ref<engine::ui::Text> lockText;
    engine::Ref<ModeSelectionHandler> selectionHandler;

    void UpdateUI();
    void SetSelected();
};
