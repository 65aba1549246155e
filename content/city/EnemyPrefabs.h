#pragma once
// The city's gunmen and what goes with them (prefabs of content/city).
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Primitives.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::city {

inline constexpr const char* kGangsterPrefab = "Gangster";
inline constexpr const char* kGangster2Prefab = "Gangster2";
inline constexpr const char* kLeaderPrefab = "GangLeader";
inline constexpr const char* kPoliceOfficerPrefab = "PoliceOfficer";
inline constexpr const char* kStreetGangsterPrefab = "StreetGangster";
inline constexpr const char* kEnemyTracerPrefab = "EnemyTracer";
inline constexpr const char* kEnemyContainerPrefab = "EnemyContainer";
inline constexpr const char* kEnemyArrowPrefab = "EnemyArrow";
inline constexpr const char* kEnemyTag = "Enemy";
inline constexpr const char* kCrossHairName = "CrossHair";

// A drawn shape of an enemy's body under `parent`, its collider off: hits go to the body's own colliders.
engine::GameObject* EnemyPart(engine::PrimitiveType type, const char* name, engine::Transform& parent,
                              const engine::Vector3& at, const engine::Vector3& scale, const engine::Color& colour);

// The HUD's crosshair, pulsing on every shot of the hero's gun, in the middle of `canvas`.
engine::GameObject& PlaceCrossHair(engine::Transform& canvas);

}  // namespace content::city
