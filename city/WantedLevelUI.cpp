/*
 * Paints the star row and passes changes on to the game. SetStarsOn does the lighting, and
 * LightOneMore goes through it so that both routes can complete the quest.
 */
#include "city/WantedLevelUI.h"

#include "core/GamePlayManager.h"
#include "quests/QuestsManager.h"

void WantedLevelUI::SetStarsOn(int numberOfStarsToTurnOn) {
    totalStarsActive = numberOfStarsToTurnOn;
    // The loop stops at the row's end, but the stored count is not limited by it.
    for (int i = 0; i < numberOfStarsToTurnOn && i < StarCount(); ++i)
        if (engine::ui::Image* star = stars[static_cast<std::size_t>(i)].get()) star->color = starOnColor;
    QuestsManager* quests = QuestsManager::Instance.get();
    if (quests && quests->IsMostWantedQuestOn && numberOfStarsToTurnOn >= quests->MostWantedLevel)
        quests->CompleteMostWantedQuest();
}

void WantedLevelUI::SetAllStarsOff() {
    for (const auto& star : stars)
        if (star) star->color = starOffColor;
}

bool WantedLevelUI::LightOneMore() {
    // With five stars the cap is four: a count of 3 becomes 4, and the next call returns false.
    if (totalStarsActive >= StarCount() - 1) return false;
    SetStarsOn(totalStarsActive + 1);
    if (GamePlayManager* pause = GamePlayManager::instance.get()) pause->AlertAI();
    return true;
}
