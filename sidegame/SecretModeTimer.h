#pragma once
// The secret-mode count on the city HUD (one for the open world, one for the career): "SECRET MODE IN : mm:ss"
// while the timer counts, "SECRET MODE NOW AVAILABLE!" with the play buttons when the count ends during a quest,
// and hidden once the mode was played, while it waits for the end of the career, or with the zombie mode off.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "sidegame/TimeClass.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class SecretModeTimer : public engine::MonoBehaviour {
public:
    static constexpr const char* kCountingPrefix = "SECRET MODE IN : ";
    static constexpr const char* kAvailableText = "SECRET MODE NOW AVAILABLE!";

    engine::Ref<engine::GameObject> parentUIObject;
    std::vector<engine::Ref<engine::ui::Button>> playButtons;
    engine::Ref<engine::ui::Text> timeText;  // the text on this object, taken when it wakes
    engine::Action<> onBtnsEnabledEvent;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateText(const TimeClass& timeClass, bool isCalculatingTime);
    void DisablePlayButtons();
    void EnableDialogue();

private:
    engine::Subscription timeSub_, buttonsSub_;
};
