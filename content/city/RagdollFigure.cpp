/*
 * Puts the limp physics and the drawn look of a character on one child object, so both move
 * together, and returns pointers into that child for later use.
 */
#include "content/city/RagdollFigure.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/FigureBuilder.h"
#include "engine/render/FigurePose.h"
#include "engine/render/MeshRenderer.h"

namespace content::city {

RagdollFigure BuildRagdollFigure(engine::GameObject& owner, const engine::FigureModel& look, const RagdollFigureSize& size) {
    using namespace engine;
    RagdollFigure out;
    GameObject* body = GameObject::Create("Body", &owner.transform());
    out.body = &body->transform();
    auto* limp = body->AddComponent<CapsuleCollider>();
    limp->SetRadius(size.radius);
    limp->SetHeight(size.height);
    // Half the height puts the capsule's foot at the body's origin: a height of 1.8 centres it at
    // 0.9.
    limp->SetCenter({0.0f, size.height / 2.0f, 0.0f});
    limp->SetEnabled(false);
    auto* bone = body->AddComponent<Rigidbody>();
    bone->SetMass(size.mass);
    bone->SetIsKinematic(true);
    const FigureBuild figure = BuildFigure(*body, look);
    body->AddComponent<FigurePose>();
    out.figure = figure.root;
    Transform* far = figure.root->Find("FarShape");
    // Stays null when the figure has no "FarShape" directly under its root, so test it before use.
    out.farShape = far ? far->gameObject().GetComponent<MeshRenderer>() : nullptr;
    return out;
}

}  // namespace content::city
