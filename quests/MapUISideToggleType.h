#pragma once
// The big map's side-bar categories.
enum class MapUISideToggleType { QUEST = 0, PROPERTIES = 1, SUBWAYS = 2, TRAININGMISSIONS = 3, NONE = 4 };
