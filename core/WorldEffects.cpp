/*
 * Implements small scene effects that keep their state to themselves. Several recompute a
 * transform, material or line each frame, while the wind is a coroutine that restarts itself, the
 * rope hook listens to an event between enable and disable, and the explosion answers a collision.
 * The chain has no frame call of its own and turns only when UpdateRotation is called. Underwater
 * writes the shared render settings, so its fog applies beyond its own object.
 */
#include "core/WorldEffects.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderSettings.h"

using engine::Vector3;

namespace {
const engine::Color kPathYellow(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f);
}

void LineScript::Start() {
    // The nearest parent with an agent wins, and the object's own agent is tried last. An agent
    // assigned beforehand is kept, as the loop then does not run.
    for (engine::Transform* t = transform().parent(); t && !parentNavmesh; t = t->parent())
        parentNavmesh = t->gameObject().GetComponent<engine::NavMeshAgent>();
    if (!parentNavmesh) parentNavmesh = gameObject().GetComponent<engine::NavMeshAgent>();
    m_LineRenderer = gameObject().GetComponent<engine::LineRenderer>();
    if (!m_LineRenderer) return;
    m_LineRenderer->SetWidth(kWidth, kWidth);
    m_LineRenderer->SetColors(kPathYellow, kPathYellow);
}

void LineScript::Update() {
    if (!parentNavmesh || !m_LineRenderer) return;
    // The points are set before the renderer is enabled, so a line that starts disabled does not
    // appear with old points.
    m_LineRenderer->SetPositions(parentNavmesh->pathCorners());
    if (!m_LineRenderer->enabled()) m_LineRenderer->SetEnabled(true);
}

void WindEffect::OnEnable() {
    if (windObjects.size() < 2) {
        engine::Debug::LogWarning("[core] wind on '" + gameObject().name() + "' needs two objects or more, has " +
                                  std::to_string(windObjects.size()));
        return;
    }
    StartCoroutine(Blink());
}

engine::Coroutine WindEffect::Blink() {
    Index = engine::Random::Range(0, static_cast<int>(windObjects.size()) - 1);
    // The pick is copied, so hiding and showing act on the same pair even if the public Index
    // changes during the waits. The bounds are tested at each step because the list may shrink
    // meanwhile.
    const std::size_t i = static_cast<std::size_t>(Index);
    auto set = [this, i](bool active) {
        for (std::size_t k = i; k <= i + 1 && k < windObjects.size(); ++k)
            if (windObjects[k]) windObjects[k]->SetActive(active);
    };
    co_await engine::WaitForSeconds(kStep);
    set(false);
    co_await engine::WaitForSeconds(kStep);
    set(true);
    // Each pass starts the next with a fresh pick. A list cut below two objects ends the flicker
    // until the next enable.
    if (windObjects.size() >= 2) StartCoroutine(Blink());
}

void Underwater::Update() {
    const bool below = transform().position().y < waterHeight;
    // Fog is written only when the surface is crossed, so an object that starts above the water
    // leaves the scene's fog untouched until it first dives.
    if (below == isUnderwater) return;
    isUnderwater = below;
    engine::RenderSettings::SetFogColor(below ? underwaterColor : normalColor);
    engine::RenderSettings::SetFogDensity(below ? kUnderwaterDensity : kNormalDensity);
}

void UpdateShaderRimPower::Update() {
    if (!glowShaderMaterial) return;
    // The value swings between 0 and maxGlow: at speed 1 and maximum 3, time 4 gives 2 on the way
    // down.
    glowShaderMaterial->SetFloat("_RimPower", engine::Mathf::PingPong(engine::Time::time() * glowSpeed, maxGlow));
}

void SpeedParticles::OnEnable() {
    rope_ = QRV::RopeClimbingAbility::getRopeStateEvent.Subscribe(
        this, [this](QRV::RopeShootState state) { GetRopeState(state); });
}

// After this m_ropeState keeps the last state received until an event arrives in a later enable.
void SpeedParticles::OnDisable() { rope_.Reset(); }

void Rotate2::Update() {
    if (x) transform().Rotate(Vector3(1, 0, 0), speed);
    if (y) transform().Rotate(Vector3(0, 1, 0), speed);
    if (z) transform().Rotate(Vector3(0, 0, 1), speed);
}

void ChainContainer::UpdateRotation() {
    if (Pieces.size() < 2) return;
    for (std::size_t i = 0; i + 1 < Pieces.size(); ++i) {
        if (!Pieces[i] || !Pieces[i + 1]) continue;
        // Each piece aims at the next, which then copies the rotation. An inner piece is aimed
        // anew in the following step, while the last one, with nothing ahead of it, keeps the
        // direction of its predecessor.
        Pieces[i]->LookAt(*Pieces[i + 1]);
        Pieces[i + 1]->SetRotation(Pieces[i]->rotation());
    }
}

void hitfx::OnCollisionEnter(engine::Collision& /*collision*/) {
    if (!explosion) return;
    // Every collision spawns another explosion; this object stays, and the explosion is removed
    // after kLifetime seconds.
    if (engine::GameObject* fx = engine::Instantiate(explosion, transform().position(), engine::Quaternion::identity))
        engine::Destroy(fx, kLifetime);
}

// The factor is negative, so the drift runs backwards, against the forward direction.
void fly::Update() { transform().SetPosition(transform().position() + transform().forward() * -0.4f); }

// At speed 0.25 a gap of 8 units shrinks to 6, then 4.5, so the step gets smaller as the target
// nears.
void NewBullet::Update() { transform().SetPosition(Vector3::Lerp(transform().position(), target, speed)); }
