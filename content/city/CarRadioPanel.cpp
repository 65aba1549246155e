/*
 * Lays out the radio widgets under the HUD transform, then adds a CarRadioScript to the HUD object
 * and hands it pointers to the panel, label, picture and buttons. The tracks come from the text
 * resource city/radio and go straight into the script's lists, where one index stands for one
 * track. The panel is switched off as the last step, so it has to be activated elsewhere before it
 * shows.
 */
#include "content/city/CarRadioPanel.h"

#include <string>

#include "city/CarRadioScript.h"
#include "content/kit/UiKit.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/JsonDocument.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::city {

using namespace engine;

namespace {

// Tracks whose entry is not an object or has no clip name are skipped with a log line; a missing or broken
// file leaves the radio without tracks (its panel shows, nothing plays).
void LoadTracks(CarRadioScript& radio) {
    auto text = Resources::LoadText("city/radio");
    if (!text) {
        Debug::LogWarning("[city] city/radio missing, the car radio has no tracks");
        return;
    }
    json::ParsedDocument parsed = json::ParseDocument(*text);
    // The checks run left to right, so the document is asked for "tracks" only once it is known to
    // be an object. An empty array passes and adds nothing.
    if (!parsed.ok() || !parsed.document.is_object() || !parsed.document.contains("tracks") ||
        !parsed.document["tracks"].is_array()) {
        Debug::LogWarning("[city] city/radio has no track list, the car radio has no tracks");
        return;
    }
    for (const nlohmann::json& track : parsed.document["tracks"]) {
        if (!track.is_object() || !track.contains("clip") || !track["clip"].is_string()) {
            Debug::LogWarning("[city] city/radio: a track without a clip name is skipped");
            continue;
        }
        // Clip, name and sprite are pushed together to keep the three lists the same length; a
        // track without a name or picture still gets an empty entry.
        radio.clipsToPlay.push_back(AudioClip::Load(track["clip"].get<std::string>()));
        radio.songNames.push_back(track.value("name", std::string()));
        const std::string picture = track.value("picture", std::string());
        radio.songSprites.push_back(picture.empty() ? ui::Sprite{} : ui::Sprite{picture, "", {64.0f, 64.0f}});
    }
}

}  // namespace

void BuildCarRadioPanel(Transform& hud) {
    GameObject& panel = kit::MakeRect("CarRadio", hud, {0, 290}, {460, 110}).gameObject();
    panel.AddComponent<ui::Image>()->color = Color(0.05f, 0.05f, 0.08f, 0.75f);
    Transform& p = panel.transform();
    auto* picture = kit::MakeRect("Picture", p, {-120, 0}, {80, 80}).gameObject().AddComponent<ui::Image>();
    picture->color = Color::white;
    picture->raycastTarget = false;
    ui::Text& name = kit::MakeLabel("SongName", p, "", {40, 0}, {220, 60}, 24);
    ui::Button& left = kit::MakeButton("Previous", p, "<", {-195, 0}, {60, 80}, {});
    ui::Button& right = kit::MakeButton("Next", p, ">", {195, 0}, {60, 80}, {});
    ui::Button& change = kit::MakeButton("Change", p, "RADIO", {0, -80}, {140, 44}, {});

    // The script sits on the HUD object rather than on the panel, so hiding the panel leaves the
    // object that carries the script active.
    auto* radio = hud.gameObject().AddComponent<CarRadioScript>();
    radio->musicUIParent = &panel;
    radio->songText = &name;
    radio->songImage = picture;
    radio->leftMusicButton = &left;
    radio->rightMusicButton = &right;
    radio->changeMusicButton = &change;
    LoadTracks(*radio);
    panel.SetActive(false);
}

}  // namespace content::city
