/*
 * Shows the picked arena's picture, sells the arena for coins and loads the arena scene. Opening
 * the panel and clicking an arena share one thumbnail routine. Buying reads the price back from
 * the on-screen text, checks it against the global coin balance and then records the choice in the
 * global manager.
 */
#include "core/ArenaSelectionPanelHandler.h"

#include <charconv>
#include <string>

#include "core/GlobalGameManager.h"
#include "core/PermenentUIPanelHandler.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void ArenaSelectionPanelHandler::ShowThumb(int index) {
    // Button indices come from outside, so one beyond the list leaves the current thumb in place.
    if (!bigThumbImage || index < 0 || index >= static_cast<int>(allLevelImages.size())) return;
    const engine::ui::Image* arena = allLevelImages[static_cast<std::size_t>(index)].get();
    if (!arena) return;
    // The arena's picture in the big thumb's own rectangle and pivot.
    engine::ui::Sprite sprite = bigThumbImage->sprite;
    sprite.name = arena->sprite.name;
    sprite.texturePath = arena->sprite.texturePath;
    bigThumbImage->sprite = sprite;
}

void ArenaSelectionPanelHandler::panelEnabled() { ShowThumb(0); }

void ArenaSelectionPanelHandler::arenaBtnClicked(int index) {
    currentlySelectedLevelIndex = index;
    ShowThumb(index);
}

std::optional<int> ArenaSelectionPanelHandler::Price() const {
    if (!priceText) return std::nullopt;
    const std::string& text = priceText->text;
    int price = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), price);
    // Parsing stops at the first character that is not part of the number, so the end check is
    // what rejects "250 coins"; an empty text already fails with an error.
    if (error != std::errc() || end != text.data() + text.size() || price < 0) return std::nullopt;
    return price;
}

void ArenaSelectionPanelHandler::buyButtonPressed() {
    const std::optional<int> price = Price();
    if (!price) {
        engine::Debug::LogWarning("[menu] arena price '" + (priceText ? priceText->text : std::string()) +
                                  "' is not a whole number; the arena cannot be bought");
        return;
    }
    GlobalGameManager* global = GlobalGameManager::Instance();
    if (!global) return;
    if (global->getCurrentCoins() < *price) {
        if (PermenentUIPanelHandler* p = PermenentUIPanelHandler::Instance.get())
            if (p->shopPanel) p->shopPanel->SetActive(true);
        return;
    }
    // The price is taken by adding its negative: 250 adds -250. A balance equal to the price is
    // enough.
    global->addToCoins(-*price, false);
    // Section 1 and level 3 are stored as "1-3".
    global->selectedLevel =
        std::to_string(currentlySelectedSectionIndex) + "-" + std::to_string(currentlySelectedLevelIndex);
}

void ArenaSelectionPanelHandler::playButtonPressed() { engine::SceneManager::LoadScene(kArenaScene); }
