#pragma once
// The messages the game sends to the quest package, the kill counters it publishes there and the indicator
// indices of the quest markers.
struct QuestConstantsTQ {
    QuestConstantsTQ() = delete;

    // Defined for content; ordinary gangster kills are reported through the kill counters instead.
    static constexpr const char* GANGSTERQ1_KILLED = "Killed:Gangster";
    // Sent for a killed leader, and for a gangster that has no data synchronizer to count it.
    static constexpr const char* LEADER_KILLED = "Killed:Leader";
    static constexpr const char* GANGSTER_VAN_DESTROYED = "Destroyed:Van";
    static constexpr const char* START_MISSION_STRING = "Start:Mission";

    // Kills of the two gangster kinds in the running quest; reset when the city scene starts and when a quest
    // completes or is aborted.
    static inline int KILLED_GANGSTERS_COUNT = 0;
    static inline int KILLED_GANGSTERS2_COUNT = 0;

    static constexpr int questLocationIndicatorIndex = 0;
    static constexpr int enemyIndicatorIndex = 1;
};
