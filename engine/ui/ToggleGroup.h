#pragma once
// Keeps at most one of its toggles on. Without allowSwitchOff, one stays on: the last one on cannot be
// switched off, and when the group is enabled with none on, the first registered toggle is turned on.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {

class Toggle;

class ToggleGroup : public MonoBehaviour {
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Turns every other toggle off.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    void EnsureValidState();

    void OnEnable() override;
    void Start() override;

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine::ui
