#pragma once
// The gun upgrade screen: the selected gun with four tabs (scope, ammunition, muzzle, magazine); each tab aims
// the orbit camera at its part and offers the next tier of that upgrade for the module's coins.
//
// Choices recorded here:
// - The offer shows while the gun is owned and a tier after the bought one exists, so the last tier can be
//   bought; a tier priced at the balance is affordable, as a gun is in the store.
#include <string>
#include <vector>

#include "core/MouseOrbitScript.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class ShopGunEntity;
struct UpgradeTemplate;

class GunsUpgrade : public engine::MonoBehaviour {
public:
    static constexpr const char* kScope = "scopeUpdate";
    static constexpr const char* kAmmo = "ammoUpdate";
    static constexpr const char* kMuzzle = "muzzleUpdate";
    static constexpr const char* kMagzine = "magzineUpdate";

    engine::Ref<engine::ui::Image> damage, maxZoom, stability, magzieSize, reload, range;
    engine::Ref<engine::ui::Text> gunName;
    std::vector<engine::Ref<ShopGunEntity>> guns;
    int currentGunIndex = 0, gunIndex = 0;
    engine::Ref<engine::GameObject> buyWithCoins, confirmDialouge, getItNow;
    engine::Ref<MouseOrbitScript> mouseOrbit;
    engine::Ref<engine::ui::Image> scopeImage, magzineImage, ammoImage, muzzleImage;
    engine::ui::Sprite selectedSprite, normalSprite;
    std::string currentShowing;

    void OnEnable() override;
    void OnDisable() override;

    void SetTargetScope();
    void ShowAmmo();
    void SetTargetMuzzle();
    void SetTargetMagzine();
    void BuyWithCoins();
    void OnYesClick();
    void OnNoClick();
    void SetImageToSelected(engine::ui::Image* image);
    int GetPriceOfThis(const std::string& key);
    void ApplyChangesAfterPurchasing(const std::string& key);

private:
    void OpenTab(const std::string& key, engine::ui::Image* tab);
    void FillBars();
    ShopGunEntity* Current() const;
    const std::vector<UpgradeTemplate>* Tiers(const std::string& key) const;
    engine::Transform* Part(const std::string& key) const;
};
