#pragma once
// The shown test ad as the player sees it: a full-screen canvas on top of everything, labelled as a test ad,
// with the countdown and then a close button. Built on first use in the persistent scene (with an event
// system of its own when none exists) and hidden between ads.
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "platform/ads/AdPanelView.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace platform::ads {

class TestAdPanel final : public AdPanelView {
public:
    ~TestAdPanel() override;
    void Open(const std::string& label, std::function<void()> onCloseClicked) override;
    void SetCountdown(int secondsLeft) override;
    void ShowCloseButton() override;
    void Close() override;

    engine::GameObject* root() const { return root_.get(); }
    engine::GameObject* closeButton() const { return close_.get(); }

    static constexpr int kSortingOrder = 32000;

private:
    void Build();

    engine::Ref<engine::GameObject> root_;
    engine::Ref<engine::GameObject> close_;
    engine::Ref<engine::ui::Text> label_;
    engine::Ref<engine::ui::Text> countdown_;
    std::function<void()> onClose_;
};

}  // namespace platform::ads
