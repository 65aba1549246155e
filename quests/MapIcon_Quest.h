#pragma once
// A quest's icon on the big map: tapped, it shows its selected picture, grows and pulses, and raises
// `mapQuestIconClickedEvent`; reset, it goes back to its default picture and size.
//
// Choices recorded here:
// - The press is found by the icon itself, as the map plane finds its drag: while the big map is open, a
//   pointer press whose ray from the big-map camera hits the icon's collider (honouring
//   `Physics::queriesHitTriggers`, which the open map turns on) taps it.
// - The pulse's "pause and restart with a 2 s delay" is a fresh pulse started with that delay when the last
//   one completes: the same timing, and it dies with the icon like the first.
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "quests/MapIconBase.h"
#include "quests/QuestIDAndModeInfo.h"

class MapIcon_Quest : public MapIconBase {
public:
    static constexpr float kPulseDuration = 0.5f;
    static constexpr float kFirstPulseDelay = 3.0f;
    static constexpr float kNextPulseDelay = 2.0f;

    static inline engine::Event<MapIcon_Quest*> mapQuestIconClickedEvent;

    QuestIDAndModeInfo idAndModeInfo;
    engine::Vector3 scaleWhenClicked = engine::Vector3::one;
    // How many pulses have started since the last tap (tests follow the restart with it).
    int pulsesStarted = 0;

    void Update() override;
    void ClickIcon();
    void ResetIcon() override;

private:
    void Pulse(float delay);
    bool PressedOnIcon() const;
    engine::Vector3 pulseFrom_;
};
