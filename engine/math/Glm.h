#pragma once
// Seam to glm for engine internals (renderer, physics glue). Game code uses the engine types and never needs
// this header. Conversions are exact: both sides store floats in the same order.
#include <cstring>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"

namespace engine {

inline glm::vec2 toGlm(const Vector2& v) { return {v.x, v.y}; }
inline glm::vec3 toGlm(const Vector3& v) { return {v.x, v.y, v.z}; }
inline glm::vec4 toGlm(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }
inline glm::vec4 toGlm(const Color& c) { return {c.r, c.g, c.b, c.a}; }
// glm's quaternion constructor takes w first.
inline glm::quat toGlm(const Quaternion& q) { return glm::quat(q.w, q.x, q.y, q.z); }
inline glm::mat4 toGlm(const Matrix4x4& m) {
    glm::mat4 out;
    std::memcpy(&out[0][0], m.m, sizeof m.m);
    return out;
}

inline Vector2 fromGlm(const glm::vec2& v) { return {v.x, v.y}; }
inline Vector3 fromGlm(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline Vector4 fromGlm(const glm::vec4& v) { return {v.x, v.y, v.z, v.w}; }
inline Quaternion fromGlm(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Matrix4x4 fromGlm(const glm::mat4& m) {
    Matrix4x4 out;
    std::memcpy(out.m, &m[0][0], sizeof out.m);
    return out;
}

}  // namespace engine
