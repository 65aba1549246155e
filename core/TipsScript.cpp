/*
 * Writes one random tip into the label; without a label or tips, nothing changes.
 */
#include "core/TipsScript.h"

#include "engine/core/Random.h"
#include "engine/ui/Text.h"

void TipsScript::Start() {
    if (!tipsText || tips.empty()) return;
    tipsText->text = tips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(tips.size())))];
}
