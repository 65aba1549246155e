#pragma once
// What a shown test ad looks like. The ad stand-in drives the countdown and decides when the ad may close; a
// view only draws: a full-screen panel labelled as a test ad, the countdown, then a close button whose click
// the view reports through the callback it was given. The default view draws nothing (headless runs).
#include <functional>
#include <string>

namespace platform::ads {

class AdPanelView {
public:
    virtual ~AdPanelView() = default;
    // `label` names the network and format, e.g. "Test Ad - AdMob Interstitial".
    virtual void Open(const std::string& label, std::function<void()> onCloseClicked) = 0;
    virtual void SetCountdown(int secondsLeft) = 0;
    virtual void ShowCloseButton() = 0;
    virtual void Close() = 0;
};

class NullAdPanelView final : public AdPanelView {
public:
    void Open(const std::string&, std::function<void()>) override {}
    void SetCountdown(int) override {}
    void ShowCloseButton() override {}
    void Close() override {}
};

}  // namespace platform::ads
