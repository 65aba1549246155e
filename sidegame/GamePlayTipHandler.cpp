/*
 * Fills the two caution texts before activating their screen object, and skips whichever of the
 * three references is unset.
 */
#include "sidegame/GamePlayTipHandler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void GamePlayTipHandler::ShowCautionScreen(const std::string& topTextValue, const std::string& littleDetailValue) {
    if (topText) topText->text = topTextValue;
    if (littleDetail) littleDetail->text = littleDetailValue;
    if (obj) obj->SetActive(true);
}
