#pragma once
// The open world's ad rhythm: while online, every second 30 s step (60 s of online play) it counts an
// announcement in "Adnumber", pauses the quest voice that plays, counts down "Ad Showing in 3 ..." in real time
// and then either asks for the interstitial or, on the first announcement and after every third interstitial
// it asked for, shows the choice panel. Offline it does not count.
//
// Mended: an announcement whose countdown ends while another break holds the game frozen (the scene's own
// ad break, the ad timer, the cycler's panel) waits for it to end before its ad or panel, so its "time scale
// 1" never resumes the game under another break.
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}
namespace engine::ui {
class Text;
}

class OpenWorldAd : public engine::MonoBehaviour {
public:
    static constexpr int kReward = 500;

    int timer = 0;
    engine::Ref<engine::ui::Text> AdsText;
    engine::Ref<engine::GameObject> textbg;
    std::string msgString;
    std::string timeString;
    int interCount = 0;
    engine::Ref<engine::GameObject> adChoicePanel;
    engine::Ref<engine::AudioSource> currentVoice;

    void OnEnable() override { msgString = "Ad Showing in"; }
    void Start() override;
    // The choice panel's watch button.
    void ShowInterstitialOpenWorldAd();
    // Bound in the scene: 500 to "GameCurrency" and to the coins.
    void Reward();

private:
    engine::Coroutine CheckRoutine();
    engine::Coroutine Announcement();
    void PauseQuestVoices();
};
