#pragma once
// The quest timings each quest manager holds (seconds); the scene may set them, the open-world manager takes
// the first two from the tuning record when it starts.
struct QuestSettings {
    int waitBeforeFirstCall = 10;
    int waitBeforeNextQuest = 10;
    float waitBeforeShowingNextDialogue = 3.0f;
    float waitbeforeCompletingQuest = 3.0f;
    float waitBeforeDespawningCurrentQuest = 3.0f;
};
