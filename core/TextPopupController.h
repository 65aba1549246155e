#pragma once
// The scene's floating texts: `CreatePopup` puts a copy of the label template under `parentObject` at the
// screen point of a world position (or at the centre of the screen) and hands it the text.
// `Instance()` answers the stored controller or, when none is stored or it was destroyed, the first one in the
// loaded scenes (none when there is none).
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

class TextPopupController : public engine::MonoBehaviour {
public:
    // Carries a UI text and a `TextPopup`.
    engine::Prefab labelTemplate;
    engine::Ref<engine::Transform> parentObject;
    engine::Ref<engine::Camera> mainCam;
    float popupDisableTimer = 4.0f;

    static TextPopupController* Instance();

    void CreatePopup(const engine::Vector3& position, const std::string& val);
    void CreatePopup(const std::string& val);

private:
    void Spawn(const engine::Vector3* screenPoint, const std::string& val);
    static inline engine::Ref<TextPopupController> instance_;
};
