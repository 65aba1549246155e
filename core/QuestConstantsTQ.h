#pragma once
// The messages the game sends to the quest package and the kill counters it publishes there.
struct QuestConstantsTQ {
    QuestConstantsTQ() = delete;

    // Sent for a killed leader, and for a gangster that has no data synchronizer to count it.
    static constexpr const char* LEADER_KILLED = "Killed:Leader";
    static constexpr const char* GANGSTER_VAN_DESTROYED = "Destroyed:Van";

    // Kills of the two gangster kinds in the running quest; reset when the city scene starts and when a quest
    // completes or is aborted.
    static inline int KILLED_GANGSTERS_COUNT = 0;
    static inline int KILLED_GANGSTERS2_COUNT = 0;
};
