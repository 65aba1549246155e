#pragma once
// Draws the native ad the holder on the same object has loaded: headline, body and call to action; a tap on
// the card is a tap on the ad.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "platform/ads/NativeAdHolder.h"

namespace content::services {

class NativeAdCard : public engine::MonoBehaviour {
public:
    engine::Ref<platform::nativeads::NativeAdHolder> holder;
    engine::Ref<engine::ui::Text> headline, body, callToAction;

    void Update() override;
};

}  // namespace content::services
