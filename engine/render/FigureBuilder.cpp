/*
 * Turns a FigureModel into a tree of joints with primitive shapes hung on them. Joints get only a
 * position and the scale sits on the shapes, which are leaves, so turning a joint moves what is
 * below it without stretching it. BuildFigure derives the lengths from the model's height, then
 * works from the hips up to the head, out along arms and legs, and on to the accessories. Each
 * child joint sits at the end of its parent's segment, so a length must change in the joint and
 * the shape together.
 */
#include "engine/render/FigureBuilder.h"

#include <map>
#include <memory>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/PerRun.h"
#include "engine/core/Transform.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace engine {
namespace {

using ColourKey = std::tuple<int, int, int>;
PerRun<std::map<ColourKey, std::shared_ptr<Material>>> gMaterials;

std::shared_ptr<Material> SharedColour(const Color& c) {
    // Rounds each channel to a whole step, so 0.5 becomes 128 and tiny float differences still
    // share a material. Alpha is left out of the key because the material is made opaque below.
    const ColourKey key{static_cast<int>(c.r * 255.0f + 0.5f), static_cast<int>(c.g * 255.0f + 0.5f),
                        static_cast<int>(c.b * 255.0f + 0.5f)};
    // A new colour inserts an empty pointer, and the reference lets the block below fill it in
    // place.
    auto& slot = gMaterials.Get()[key];
    if (!slot) {
        slot = std::make_shared<Material>();
        slot->name = "Figure";
        slot->SetColor(Color(c.r, c.g, c.b, 1.0f));
    }
    return slot;
}

struct Builder {
    int parts = 0;

    Transform& Bone(const char* name, Transform& parent, const Vector3& at) {
        GameObject* go = GameObject::Create(name, &parent);
        go->transform().SetLocalPosition(at);
        return go->transform();
    }

    // Position and size are relative to the bone. Each call adds one to the count that BuildFigure
    // reports.
    GameObject& Part(const char* name, Transform& bone, PrimitiveType type, const Vector3& at, const Vector3& size,
                     const Color& colour) {
        GameObject* go = CreatePrimitive(type, name, &bone);
        go->transform().SetLocalPosition(at);
        go->transform().SetLocalScale(size);
        go->GetComponent<MeshRenderer>()->SetSharedMaterial(SharedColour(colour));
        ++parts;
        return *go;
    }

    // A limb segment of `length` hanging down from its joint; capsules are 2 m tall at scale 1.
    void Limb(const char* name, Transform& bone, float length, float thickness, const Color& colour) {
        // Half the length serves as both scale and offset: a length of 0.4 gives scale 0.2 and
        // centre -0.2, so the capsule runs from the joint at 0 down to -0.4.
        Part(name, bone, PrimitiveType::Capsule, {0.0f, -length / 2.0f, 0.0f},
             {thickness, length / 2.0f, thickness}, colour);
    }
};

}  // namespace

FigureBuild BuildFigure(GameObject& owner, const FigureModel& m) {
    FigureBuild out;
    GameObject* figure = GameObject::Create("Figure", &owner.transform());
    out.root = &figure->transform();
    Builder b;
    const float h = m.height;
    if (m.placeholder) {
        b.Part("Placeholder", *out.root, PrimitiveType::Capsule, {0.0f, h / 2.0f, 0.0f}, {0.5f, h / 2.0f, 0.5f},
               Color(1.0f, 0.0f, 1.0f, 1.0f));
        // Returns before the far shape and the LodGroup are made, so a placeholder has neither.
        out.parts = b.parts;
        return out;
    }

    const float t = m.limbThickness, depth = m.torsoDepth, hs = m.headSize;
    // Heights above the ground as shares of h. For h = 2 the foot is 0.1 and the hips are at 0.96,
    // leaving 0.43 each for thigh and shin; 0.43 + 0.43 + 0.1 brings the sole back to 0. Changing
    // a share here keeps that sum, since the legs are derived from it.
    const float footH = 0.05f * h, hipY = 0.48f * h, shoulderY = 0.82f * h;
    const float thigh = (hipY - footH) * 0.5f, shin = thigh;
    const float pelvis = 0.1f * h, chest = shoulderY - hipY - pelvis;
    const float upperArm = 0.17f * h, lowerArm = 0.15f * h, hand = 0.06f * h;

    Transform& hips = b.Bone("Hips", *out.root, {0.0f, hipY, 0.0f});
    // Same place as the hips but a separate joint: the upper body hangs on it while the legs hang
    // on the hips, so bending the spine leaves the legs alone.
    Transform& spine = b.Bone("Spine", hips, {});
    // Spans from 0.3 pelvis below the joint to 0.9 above it, overlapping the tops of the legs so
    // the hip joints do not show a gap.
    b.Part("Pelvis", spine, PrimitiveType::Cube, {0.0f, pelvis * 0.3f, 0.0f},
           {m.hipWidth + t, pelvis * 1.2f, depth * 0.9f}, m.legs);
    Transform& chestBone = b.Bone("Chest", spine, {0.0f, pelvis, 0.0f});
    b.Part("Torso", chestBone, PrimitiveType::Cube, {0.0f, chest / 2.0f, 0.0f}, {m.shoulderWidth, chest, depth},
           m.torso);
    Transform& neck = b.Bone("Neck", chestBone, {0.0f, chest, 0.0f});
    b.Part("NeckPart", neck, PrimitiveType::Cylinder, {0.0f, 0.02f * h, 0.0f}, {t, 0.02f * h, t}, m.head);
    // Puts the head joint at 0.86 h. The skull's size comes from headSize alone, so a new height
    // does not resize it.
    Transform& head = b.Bone("Head", neck, {0.0f, 0.04f * h, 0.0f});
    b.Part("Skull", head, PrimitiveType::Sphere, {0.0f, hs * 0.5f, 0.0f}, {hs * 0.85f, hs, hs * 0.95f}, m.head);

    for (int side = 0; side < 2; ++side) {
        const bool left = side == 0;
        const float x = left ? -1.0f : 1.0f;
        // Half a limb thickness beyond the torso's side: a shoulder width of 0.4 and thickness of
        // 0.1 put the joint at 0.25, clear of the torso's edge at 0.2.
        Transform& ua = b.Bone(left ? "LeftUpperArm" : "RightUpperArm", chestBone,
                               {x * (m.shoulderWidth + t) * 0.5f, chest - t * 0.5f, 0.0f});
        b.Limb(left ? "UpperArmL" : "UpperArmR", ua, upperArm, t, m.arms);
        Transform& la = b.Bone(left ? "LeftLowerArm" : "RightLowerArm", ua, {0.0f, -upperArm, 0.0f});
        b.Limb(left ? "LowerArmL" : "LowerArmR", la, lowerArm, t * 0.9f, m.arms);
        Transform& hd = b.Bone(left ? "LeftHand" : "RightHand", la, {0.0f, -lowerArm, 0.0f});
        b.Part(left ? "HandL" : "HandR", hd, PrimitiveType::Cube, {0.0f, -hand * 0.5f, 0.0f},
               {t * 0.8f, hand, t * 1.1f}, m.hands);

        Transform& ul = b.Bone(left ? "LeftUpperLeg" : "RightUpperLeg", hips, {x * m.hipWidth * 0.5f, 0.0f, 0.0f});
        b.Limb(left ? "UpperLegL" : "UpperLegR", ul, thigh, t * 1.35f, m.legs);
        Transform& ll = b.Bone(left ? "LeftLowerLeg" : "RightLowerLeg", ul, {0.0f, -thigh, 0.0f});
        b.Limb(left ? "LowerLegL" : "LowerLegR", ll, shin, t * 1.15f, m.legs);
        Transform& ft = b.Bone(left ? "LeftFoot" : "RightFoot", ll, {0.0f, -shin, 0.0f});
        // The joint is the ankle, footH above the ground. The forward shift makes the foot reach
        // 0.105 h ahead of it and only 0.035 h behind.
        b.Part(left ? "FootL" : "FootR", ft, PrimitiveType::Cube, {0.0f, -footH * 0.5f, 0.035f * h},
               {t * 1.2f, footH, 0.14f * h}, m.feet);
    }

    // An unknown kind adds nothing, and a kind listed twice is built twice. Caps and pads add two
    // parts each.
    for (const FigureAccessory& a : m.accessories) {
        if (a.kind == "cape") {
            // The top edge meets the top of the torso, as the centre lies half the cape's height
            // below it. Being 0.03 thick and centred 0.02 behind the back, it leaves a gap of
            // 0.005.
            b.Part("Cape", chestBone, PrimitiveType::Cube, {0.0f, chest - 0.23f * h, -(depth * 0.5f + 0.02f)},
                   {m.shoulderWidth * 0.95f, 0.46f * h, 0.03f}, a.colour);
        } else if (a.kind == "mask") {
            b.Part("Mask", head, PrimitiveType::Cube, {0.0f, hs * 0.58f, hs * 0.4f}, {hs * 0.8f, hs * 0.22f, hs * 0.2f},
                   a.colour);
        } else if (a.kind == "visor") {
            b.Part("Visor", head, PrimitiveType::Cube, {0.0f, hs * 0.55f, hs * 0.38f}, {hs * 0.75f, hs * 0.4f, hs * 0.25f},
                   a.colour);
        } else if (a.kind == "cap") {
            b.Part("CapCrown", head, PrimitiveType::Cylinder, {0.0f, hs * 0.92f, 0.0f}, {hs * 0.95f, hs * 0.12f, hs * 1.0f},
                   a.colour);
            b.Part("CapBrim", head, PrimitiveType::Cube, {0.0f, hs * 0.82f, hs * 0.5f}, {hs * 0.8f, 0.02f, hs * 0.4f},
                   a.colour);
        } else if (a.kind == "pads") {
            for (const float x : {-1.0f, 1.0f})
                b.Part(x < 0 ? "PadL" : "PadR", chestBone, PrimitiveType::Cube,
                       {x * (m.shoulderWidth * 0.5f + t * 0.3f), chest, 0.0f}, {t * 2.4f, t * 1.2f, depth * 1.15f},
                       a.colour);
        } else if (a.kind == "belt") {
            // The extra 0.03 makes the belt stand out from the pelvis block instead of sharing its
            // surface.
            b.Part("Belt", spine, PrimitiveType::Cube, {0.0f, pelvis * 0.85f, 0.0f},
                   {m.hipWidth + t + 0.03f, 0.035f * h, depth + 0.03f}, a.colour);
        }
    }
    out.parts = b.parts;

    // One shape for far views, in the torso's colour.
    GameObject* far = CreatePrimitive(PrimitiveType::Capsule, "FarShape", out.root);
    // Hangs on the figure's root, not on a joint, so it keeps its upright pose while the joints
    // move.
    far->transform().SetLocalPosition({0.0f, h / 2.0f, 0.0f});
    far->transform().SetLocalScale({m.shoulderWidth + t, h / 2.0f, depth + t});
    far->GetComponent<MeshRenderer>()->SetSharedMaterial(SharedColour(m.torso));
    figure->AddComponent<LodGroup>()->farObject = far;
    return out;
}

}  // namespace engine
