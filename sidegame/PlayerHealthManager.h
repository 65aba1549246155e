#pragma once
// The player's own health in the side game: each hit flashes the cracked-screen overlay for 0.2 s (the bar
// is redrawn only when a flash starts), and a fatal hit offers a rewarded revive once.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
}
}  // namespace engine

class PlayerHealthManager : public engine::MonoBehaviour {
public:
    static constexpr const char* kReviveText = "YOUR HEALTH IS LOW WATCH A REWARDED VIDEO TO CONTINUE FROM HERE";

    float totalHealth = 100.0f;
    float m_Health = 0.0f;
    engine::Ref<engine::GameObject> crackImage;
    engine::Ref<engine::ui::Image> healthBar;
    int barRedraws = 0;  // how often the bar was drawn (the state dump and tests read it)

    void Start() override;
    void TakeDamage(float damage);
    void OnWatchRewardedVideo();

private:
    void Redraw();
};
