#pragma once
// The car radio: while the hero sits in a car it shows its panel and plays the current track through the sound
// manager's background-music source at radio volume; the panel's buttons step through the tracks (wrapping both
// ways). Getting out plays the chase music; game over brings back the city ambience.
// Choices: a radio with no tracks still shows its panel and plays nothing; a track without a name or picture
// leaves the ones shown before; the repeated seated notices of every frame change nothing once it plays.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DumpSection.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

namespace engine {
class AudioClip;
class Transform;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

enum class CarRadioBtnType { CHANGEMUSIC = 0, LEFT = 1, RIGHT = 2 };

class CarRadioScript : public engine::MonoBehaviour {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    std::vector<Clip> clipsToPlay;
    std::vector<std::string> songNames;
    std::vector<engine::ui::Sprite> songSprites;  // an empty sprite is "no picture"
    int totalSongs = 0;
    int currentAudioClipIndex = 0;
    bool useTextSwitching = true;
    bool useImageSwitching = true;
    engine::Ref<engine::ui::Text> songText;
    engine::Ref<engine::ui::Image> songImage;
    engine::Ref<engine::GameObject> musicUIParent;
    engine::Ref<engine::ui::Button> changeMusicButton, leftMusicButton, rightMusicButton;

    // Declared for scene bindings; nothing raises them.
    static inline engine::Event<> ChangeMusicEvent;
    static inline engine::Event<> DisableCarMusicEvent;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void ButtonClicked(CarRadioBtnType type);
    void ChangeMusic();
    void EnableMusic(bool inVehicle, engine::Transform* car);
    void StopCarMusic();

    bool playingForCar() const { return playingForCar_; }

private:
    void Next();
    void Previous();
    void ShowTrackInfo();

    nlohmann::json DumpState() const;

    bool playingForCar_ = false;
    engine::Subscription inVehicle_, gameOver_;
    engine::DumpSection dump_{"radio", [this] { return DumpState(); }};
};
