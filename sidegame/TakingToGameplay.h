#pragma once
// The zombie scene's way back: `LoadGameplay` (bound to the hand-off panel's button) lets time run, hides the
// panel and, unless `loadSecretMode` leaves it to the scene's own event list, loads "OpenWorld 1" in the game
// mode that was active before the secret mode (the open world when the mode waits for the end of the career).
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
}

class TakingToGameplay : public engine::MonoBehaviour {
public:
    bool loadSecretMode = false;
    engine::Action<> eventToInvokeWhenLoadingSecretMode;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::ui::Image> m_image;  // the image on this object, taken when it starts

    void Start() override;

    void LoadGameplay();
    void LoadGameplayScene();
};
