#pragma once
// The gun store screen: one gun on its turntable at a time with six stat bars, stepping through the guns, buying
// one with the module's coins ("coins") and selecting every owned gun it shows.
//
// Choices recorded here:
// - The bars fill from 0 to the gun's value / 100 over 1 s of unscaled time, driven by this screen's update.
// - A click with an index outside the gun list does nothing (logged).
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class ShopGunEntity;

class StoreSelection : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Image> damage, maxZoom, stability, magzieSize, reload, range;
    engine::Ref<engine::ui::Text> gunName;
    std::vector<engine::Ref<ShopGunEntity>> guns;
    int currentGunIndex = 0;
    std::vector<engine::Ref<engine::ui::Image>> allButtons;
    engine::ui::Sprite selected, normal;
    engine::Ref<engine::GameObject> updateButton, nextButton, buyWithCoins;
    engine::Ref<engine::Transform> scrollView;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnGunSelectionButtonClick(int i);
    void NextButton();
    void BackButton();
    void PurchaseWithCoins();
    void UpdateGunDataToUI();
    // How many times the screen was redrawn (tests count redraws).
    int redraws() const { return redraws_; }

private:
    void HideAllPreviews();
    void ShowPreview(int i);
    int GunCount() const;

    struct Bar {
        engine::Ref<engine::ui::Image> image;
        float target = 0.0f;
    };
    std::vector<Bar> bars_;
    float fillTime_ = 1.0f;
    engine::Action<>::ListenerId unlockListener_ = 0;
    bool subscribed_ = false;
    int redraws_ = 0;
};
