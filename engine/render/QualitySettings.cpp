/*
 * Keeps the level table, the chosen index and a working copy of that level in the QualityData held
 * by RenderWorld. Choosing a level overwrites the working copy, which the getters and setters in
 * the header use.
 */
#include "engine/render/QualitySettings.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderWorld.h"

namespace engine {

QualityData& QualitySettings::Data() { return RenderWorld::Get().quality(); }

QualityData QualitySettings::Defaults() {
    QualityData d;
    // Values follow the field order of QualityLevel; the fields after sky keep their defaults.
    d.levels = {
        {"Very Low", 15.0f, 0.3f, 0, 0, 0, false, 512, false, false},
        {"Low", 20.0f, 0.4f, 0, 0, 0, false, 512, false, false},
        {"Medium", 40.0f, 0.7f, 1, 0, 1, true, 1024, true, true},
        {"High", 70.0f, 1.0f, 1, 2, 2, true, 1024, true, true},
        {"Very High", 120.0f, 1.5f, 1, 4, 3, true, 2048, true, true},
        {"Ultra", 150.0f, 2.0f, 1, 8, 4, true, 2048, true, true},
    };
    d.level = 3;
    // Must be the same entry as level.
    d.current = d.levels[3];
    return d;
}

std::vector<std::string> QualitySettings::names() {
    std::vector<std::string> out;
    for (const QualityLevel& l : Data().levels) out.push_back(l.name);
    return out;
}

int QualitySettings::GetQualityLevel() { return Data().level; }

void QualitySettings::SetQualityLevel(int index, bool /*applyExpensiveChanges*/) {
    QualityData& d = Data();
    if (d.levels.empty()) return;
    const int last = static_cast<int>(d.levels.size()) - 1;
    if (index < 0 || index > last)
        Debug::LogWarning("[render] quality level " + std::to_string(index) + " is outside 0.." +
                          std::to_string(last) + "; clamped");
    d.level = Mathf::Clamp(index, 0, last);
    // A copy, so single setters never alter the table and choosing the level again restores its
    // preset.
    d.current = d.levels[static_cast<std::size_t>(d.level)];
}

void QualitySettings::SetLevels(std::vector<QualityLevel> levels, int defaultLevel) {
    QualityData& d = Data();
    if (levels.empty()) return;
    d.levels = std::move(levels);
    // Clamped beforehand, so a default outside the new table gives no warning.
    SetQualityLevel(Mathf::Clamp(defaultLevel, 0, static_cast<int>(d.levels.size()) - 1));
}

}  // namespace engine
