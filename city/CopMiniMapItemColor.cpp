/*
 * Swaps the minimap icon's colour on a repeating call; the flag flips even while there is no icon.
 */
#include "city/CopMiniMapItemColor.h"

#include "engine/core/GameObject.h"

void CopMiniMapItemColor::Start() {
    if (!m_mapItem) m_mapItem = gameObject().GetComponentInChildren<platform::minimap::MapItem>(true);
    ENGINE_INVOKE_REPEATING(Switch, switchTime, switchTime);
}

void CopMiniMapItemColor::Switch() {
    if (m_mapItem) m_mapItem->color = blueNext_ ? kBlue : kRed;
    blueNext_ = !blueNext_;
}
