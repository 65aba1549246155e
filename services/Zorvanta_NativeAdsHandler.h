#pragma once
// Switches the scene's native-ad holder on or off by the configuration when its object starts, and reports
// the holder's revenue. A poor device (with the low-memory switch on) leaves the holder as the scene set it.
#include <cstdint>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "platform/ads/NativeAdHolder.h"

class Zorvanta_NativeAdsHandler : public engine::MonoBehaviour {
public:
    engine::Ref<platform::nativeads::NativeAdHolder> nativeAdHolder;

    void Start() override;
    void OnDestroy() override;

private:
    bool subscribed_ = false;
    std::uint64_t paid_ = 0, failed_ = 0, loaded_ = 0, clicked_ = 0;
};
