/*
 * Gives the ad code its format and network enums, with compile-time tests for full-screen and
 * rewarded formats.
 */
#pragma once
// The ad kinds and networks the stand-in ad SDKs serve.
namespace platform::ads {

enum class AdFormat { AppOpen, Banner, MediumRectangle, Interstitial, Rewarded, RewardedInterstitial, Native };
enum class Network { AdMob, Max };

// AdNetworkSim loops up to these counts and casts each index back to its enum, so they must match
// the enumerators.
constexpr int kFormatCount = 7;
constexpr int kNetworkCount = 2;

const char* ToString(AdFormat format);
const char* ToString(Network network);
constexpr bool IsFullScreen(AdFormat f) {
    return f == AdFormat::AppOpen || f == AdFormat::Interstitial || f == AdFormat::Rewarded ||
           f == AdFormat::RewardedInterstitial;
}
constexpr bool IsRewarded(AdFormat f) { return f == AdFormat::Rewarded || f == AdFormat::RewardedInterstitial; }

}  // namespace platform::ads
