/*
 * Loads one native ad when the component is enabled, fills in its texts and raises loaded and then
 * paid, or failed. The loading_ and loaded_ flags keep repeated enabling from starting a second
 * load.
 */
#include "platform/ads/NativeAdHolder.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "platform/ads/AdNetworkSim.h"
#include "platform/sdk/SdkRuntime.h"

namespace platform::nativeads {

using ads::AdFormat;
using ads::AdNetworkSim;
using ads::Network;

void NativeAdHolder::OnEnable() {
    if (loaded_ || loading_) return;
    loading_ = true;
    // The component may be gone when the load answers; the Ref then gives null and the callback
    // stops.
    engine::Ref<NativeAdHolder> self(this);
    AdNetworkSim::Get().Load(Network::AdMob, AdFormat::Native, [self](bool ok, const std::string& error) {
        NativeAdHolder* holder = self.get();
        if (!holder) return;
        holder->loading_ = false;
        // Both flags are false here, so the next OnEnable tries again.
        if (!ok) return holder->OnAdFailedToLoad.Invoke(admob::LoadAdError{3, error});
        holder->loaded_ = true;
        holder->headline_ = "Test Ad - Native";
        holder->body_ = "A native test ad from the local ad network.";
        holder->callToAction_ = "Open";
        holder->OnAdLoaded.Invoke();
        const auto& ads = SdkRuntime::Get().settings.ads;
        // Integer division: a setting of 1001 micros pays 250.
        holder->OnAdPaid.Invoke(admob::AdValue{ads.testRevenueMicros / 4, ads.currency, 1});
    });
}

void NativeAdHolder::OnDisable() {}

void NativeAdHolder::Click() {
    if (!loaded_) return;
    engine::Debug::Log("[nativeads] test native ad clicked");
    OnAdClicked.Invoke();
}

}  // namespace platform::nativeads
