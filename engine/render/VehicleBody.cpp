/*
 * Assembles a vehicle from scaled primitives under one "VehicleBody" object. BuildVehicleBody
 * picks a shape method on Builder, and the pieces go through Part, which creates, places, colours
 * and counts them. Lamps and rotors are also recorded in the result, so a caller can reach them
 * later. Materials come from a shared cache, so editing a part's shared material recolours other
 * parts and vehicles that use it.
 */
#include "engine/render/VehicleBody.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/PerRun.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Spinner.h"

namespace engine {
namespace {

using MaterialKey = std::tuple<int, int, int, bool>;
// Holds one material for each rounded colour and lamp flag.
PerRun<std::map<MaterialKey, std::shared_ptr<Material>>> gMaterials;

std::shared_ptr<Material> SharedColour(const Color& c, bool lamp) {
    // Adding 0.5 rounds to the nearest step: 0.12 * 255 + 0.5 = 31.1 gives 31. Colours that round
    // alike share whichever material was made first.
    const MaterialKey key{static_cast<int>(c.r * 255.0f + 0.5f), static_cast<int>(c.g * 255.0f + 0.5f),
                          static_cast<int>(c.b * 255.0f + 0.5f), lamp};
    // Indexing inserts a null entry for a new key, which the next test fills once.
    auto& slot = gMaterials.Get()[key];
    if (!slot) {
        slot = std::make_shared<Material>(lamp ? "Unlit/Color" : "Standard");
        slot->name = "Vehicle";
        // Alpha is fixed at 1 because the key leaves it out; otherwise the first caller's alpha
        // would apply to later ones.
        slot->SetColor(Color(c.r, c.g, c.b, 1.0f));
    }
    return slot;
}

const Color kGlass{0.12f, 0.17f, 0.24f, 1.0f};
const Color kTrim{0.1f, 0.1f, 0.11f, 1.0f};
const Color kMetal{0.55f, 0.56f, 0.6f, 1.0f};
const Color kHeadLamp{1.0f, 0.96f, 0.8f, 1.0f};
const Color kBrakeLamp{0.35f, 0.04f, 0.03f, 1.0f};

// Keeps references to the root and the result, so both must outlive it.
struct Builder {
    Transform& root;
    VehicleBodyBuild& out;

    // Position and size are local to the parent. The parents used here, the root and the rotors,
    // are given no scale, so sizes read as metres and do not compound.
    GameObject& Part(const char* name, Transform& parent, PrimitiveType type, const Vector3& at, const Vector3& size,
                     const Color& colour, bool lamp = false) {
        GameObject* go = CreatePrimitive(type, name, &parent);
        go->transform().SetLocalPosition(at);
        go->transform().SetLocalScale(size);
        go->GetComponent<MeshRenderer>()->SetSharedMaterial(SharedColour(colour, lamp));
        ++out.parts;
        return *go;
    }
    GameObject& Box(const char* name, const Vector3& at, const Vector3& size, const Color& colour) {
        return Part(name, root, PrimitiveType::Cube, at, size, colour);
    }
    // A cylinder (2 m tall at scale 1) lying along x or z.
    GameObject& Tube(const char* name, Transform& parent, const Vector3& at, float diameter, float length,
                     const Color& colour, bool alongZ) {
        // A length of 0.7 becomes a y scale of 0.35, which on a 2 m cylinder is 0.7 m again.
        GameObject& go = Part(name, parent, PrimitiveType::Cylinder, at, {diameter, length * 0.5f, diameter}, colour);
        // The cylinder stands along y; a quarter turn about x lays it along z, and one about z
        // lays it along x.
        go.transform().SetLocalEulerAngles(alongZ ? Vector3(90.0f, 0.0f, 0.0f) : Vector3(0.0f, 0.0f, 90.0f));
        return go;
    }
    // Makes an empty, unscaled pivot that carries the Spinner. Blades are added as its children
    // and turn with it. The pivot bypasses Part, so it is not counted in out.parts.
    Transform& Rotor(const char* name, const Vector3& at, const Vector3& axis, float degreesPerSecond) {
        GameObject* go = GameObject::Create(name, &root);
        go->transform().SetLocalPosition(at);
        auto* spin = go->AddComponent<Spinner>();
        spin->axis = axis;
        spin->degreesPerSecond = degreesPerSecond;
        out.rotors.push_back(&go->transform());
        return go->transform();
    }

    // Head lamps on the front face and brake lamps on the back face of a shell centred at `y`.
    void Lamps(float halfW, float halfL, float y, float inset) {
        // Left comes before right, so a pair's entry 0 is the left lamp in both lists.
        for (const float x : {-1.0f, 1.0f}) {
            const float lx = x * (halfW - inset);
            // The lamp is 0.05 deep and centred 0.02 beyond the shell, so its back sinks 0.005
            // into the face and no gap shows.
            out.headLamps.push_back(&Part(x < 0 ? "HeadLampL" : "HeadLampR", root, PrimitiveType::Cube,
                                          {lx, y, halfL + 0.02f}, {0.3f, 0.14f, 0.05f}, kHeadLamp, true));
            out.brakeLamps.push_back(&Part(x < 0 ? "BrakeLampL" : "BrakeLampR", root, PrimitiveType::Cube,
                                           {lx, y, -halfL - 0.02f}, {0.3f, 0.14f, 0.05f}, kBrakeLamp, true));
        }
    }

    void Bumpers(float w, float halfL, float y) {
        // Reaches 0.01 into the shell and stands 0.13 proud of it.
        Box("BumperFront", {0.0f, y, halfL + 0.06f}, {w, 0.18f, 0.14f}, kTrim);
        Box("BumperRear", {0.0f, y, -halfL - 0.06f}, {w, 0.18f, 0.14f}, kTrim);
    }

    // Saloon, hatchback and police car: a shell, a glass house on it with a painted roof, bumpers and lamps.
    void Car(const VehicleLook& l, float cabinLength, float cabinZ) {
        const Vector3& s = l.size;
        Box("Body", {0.0f, l.bodyY, 0.0f}, s, l.paint);
        // The glass rests on the shell: with the default look, 1.0 + 0.45 + 0.3 = 1.75, so it
        // spans 1.45 to 2.05.
        const float cabinY = l.bodyY + s.y * 0.5f + l.cabinHeight * 0.5f;
        Box("Cabin", {0.0f, cabinY, cabinZ}, {s.x * 0.88f, l.cabinHeight, cabinLength}, kGlass);
        // Centred on the top edge of the glass, so half its 0.06 thickness shows above.
        Box("Roof", {0.0f, cabinY + l.cabinHeight * 0.5f, cabinZ}, {s.x * 0.86f, 0.06f, cabinLength * 0.92f}, l.paint);
        Bumpers(s.x, s.z * 0.5f, l.bodyY - s.y * 0.3f);
        Lamps(s.x * 0.5f, s.z * 0.5f, l.bodyY + s.y * 0.15f, 0.3f);
    }

    void Van(const VehicleLook& l) {
        const Vector3& s = l.size;
        // Shortened by 0.5 and moved back 0.25, which keeps the rear in place and frees the front
        // 0.5 for the nose. At length 5 the box runs from -2.5 to 2.0.
        Box("Body", {0.0f, l.bodyY, -0.25f}, {s.x, s.y, s.z - 0.5f}, l.paint);
        // The driver's cab: a lower nose in front of the box, glass above it.
        const float noseTop = l.bodyY - s.y * 0.1f;
        // Runs from the underside of the box up to noseTop, a height of 0.4 * s.y. With s.y 2 and
        // bodyY 1.3 that is 0.3 to 1.1, centred at 0.7.
        Box("Nose", {0.0f, (l.bodyY - s.y * 0.5f + noseTop) * 0.5f, s.z * 0.5f - 0.25f},
            {s.x, noseTop - (l.bodyY - s.y * 0.5f), 0.5f}, l.paint);
        // The pane straddles the front of the box and stands 0.01 ahead of it; its lower edge lies
        // just above the nose.
        Box("Cabin", {0.0f, l.bodyY + s.y * 0.15f, s.z * 0.5f - 0.52f}, {s.x * 0.92f, s.y * 0.45f, 0.06f}, kGlass);
        // The extra 0.02 of width puts it 0.01 outside each flank, so the two surfaces do not
        // coincide.
        Box("Stripe", {0.0f, l.bodyY, -0.25f}, {s.x + 0.02f, 0.12f, s.z - 0.7f}, l.paint * 0.7f);
        Bumpers(s.x, s.z * 0.5f, l.bodyY - s.y * 0.4f);
        Lamps(s.x * 0.5f, s.z * 0.5f, l.bodyY - s.y * 0.3f, 0.25f);
    }

    // cabinZ must match the value given to Car, or the bar will not sit over the middle of the
    // roof.
    void LightBar(const VehicleLook& l, float cabinZ) {
        // With the default look this is 2.11: the bar spans 2.07 to 2.15 and dips just under the
        // roof's top at 2.08. The coloured lamps sit 0.08 higher and overlap the bar by 0.01.
        const float top = l.bodyY + l.size.y * 0.5f + l.cabinHeight + 0.06f;
        Box("LightBar", {0.0f, top, cabinZ}, {l.size.x * 0.6f, 0.08f, 0.25f}, kTrim);
        Part("LightBarRed", root, PrimitiveType::Cube, {-l.size.x * 0.16f, top + 0.08f, cabinZ},
             {l.size.x * 0.26f, 0.1f, 0.22f}, Color(0.95f, 0.08f, 0.05f, 1.0f), true);
        Part("LightBarBlue", root, PrimitiveType::Cube, {l.size.x * 0.16f, top + 0.08f, cabinZ},
             {l.size.x * 0.26f, 0.1f, 0.22f}, Color(0.1f, 0.3f, 1.0f, 1.0f), true);
        // Door panels in white, as patrol cars are marked.
        Box("DoorStripe", {0.0f, l.bodyY + 0.05f, 0.0f}, {l.size.x + 0.02f, l.size.y * 0.45f, l.size.z * 0.45f},
            Color(0.92f, 0.92f, 0.94f, 1.0f));
    }

    void Bike(const VehicleLook& l) {
        const Vector3& s = l.size;
        const float y = l.bodyY;
        Box("Body", {0.0f, y, 0.0f}, {0.3f, s.y * 0.5f, s.z * 0.6f}, l.paint);
        Box("Tank", {0.0f, y + s.y * 0.3f, s.z * 0.12f}, {0.36f, s.y * 0.3f, s.z * 0.22f}, l.paint);
        Box("Cabin", {0.0f, y + s.y * 0.3f, -s.z * 0.15f}, {0.32f, 0.1f, s.z * 0.3f}, kTrim);  // the seat
        // The angles set here replace the sideways turn from Tube, leaving an upright cylinder
        // tilted by 25 degrees.
        Tube("Fork", root, {0.0f, y, s.z * 0.38f}, 0.08f, s.y * 1.2f, kMetal, false)
            .transform()
            .SetLocalEulerAngles({-25.0f, 0.0f, 0.0f});
        Tube("Handlebar", root, {0.0f, y + s.y * 0.55f, s.z * 0.32f}, 0.05f, 0.7f, kMetal, false);
        Box("Exhaust", {0.2f, y - s.y * 0.25f, -s.z * 0.2f}, {0.1f, 0.1f, s.z * 0.4f}, kMetal);
        // A bike has one lamp of each kind despite the "L" in the names, so callers must not
        // expect a second entry in either list.
        out.headLamps.push_back(&Part("HeadLampL", root, PrimitiveType::Sphere, {0.0f, y + s.y * 0.35f, s.z * 0.42f},
                                      {0.18f, 0.18f, 0.1f}, kHeadLamp, true));
        out.brakeLamps.push_back(&Part("BrakeLampL", root, PrimitiveType::Cube, {0.0f, y + s.y * 0.25f, -s.z * 0.32f},
                                       {0.2f, 0.08f, 0.05f}, kBrakeLamp, true));
    }

    void FlyingCar(const VehicleLook& l) {
        // Supplies the shell, glass, bumpers and lamps; the code below only adds to them.
        Car(l, l.size.z * 0.45f, -0.1f);
        const Vector3& s = l.size;
        // A thruster pod on each flank with a fan turning inside it.
        for (const float x : {-1.0f, 1.0f}) {
            // The pod's radius is 0.21, so an offset of 0.22 leaves 0.01 between it and the flank.
            const float px = x * (s.x * 0.5f + 0.22f);
            Tube(x < 0 ? "PodL" : "PodR", root, {px, l.bodyY, 0.0f}, 0.42f, s.z * 0.7f, kTrim, true);
            // The pod ends at -0.35 * s.z; placing the fan 0.02 further back keeps its blades
            // clear of the end cap.
            Transform& fan = Rotor(x < 0 ? "FanL" : "FanR", {px, l.bodyY, -s.z * 0.35f - 0.02f}, {0, 0, 1}, 900.0f);
            Part("Blade", fan, PrimitiveType::Cube, {}, {0.38f, 0.06f, 0.03f}, kMetal);
            Part("Blade", fan, PrimitiveType::Cube, {}, {0.06f, 0.38f, 0.03f}, kMetal);
        }
        Box("Fin", {0.0f, l.bodyY + s.y * 0.5f + 0.2f, -s.z * 0.45f}, {0.06f, 0.4f, 0.5f}, l.paint);
    }

    void Aeroplane(const VehicleLook& l) {
        const Vector3& s = l.size;
        const float y = l.bodyY;
        // Scale applies before the turn below: the capsule's y becomes the length and its z the
        // height, hence s.z second and s.y third.
        GameObject& body = Part("Body", root, PrimitiveType::Capsule, {0.0f, y, 0.0f}, {s.x, s.z * 0.5f, s.y}, l.paint);
        body.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
        Box("Cabin", {0.0f, y + s.y * 0.3f, s.z * 0.3f}, {s.x * 0.7f, s.y * 0.35f, s.z * 0.12f}, kGlass);
        // The span follows the fuselage length, not its width: a length of 8 gives 8.8 from tip to
        // tip.
        Box("Wing", {0.0f, y - s.y * 0.1f, s.z * 0.05f}, {s.z * 1.1f, 0.12f, s.z * 0.16f}, l.paint);
        Box("Tailplane", {0.0f, y + s.y * 0.1f, -s.z * 0.44f}, {s.z * 0.4f, 0.08f, s.z * 0.1f}, l.paint);
        Box("Fin", {0.0f, y + s.y * 0.55f, -s.z * 0.44f}, {0.08f, s.y * 0.9f, s.z * 0.12f}, l.paint * 0.8f);
        Transform& prop = Rotor("Propeller", {0.0f, y, s.z * 0.5f + 0.08f}, {0, 0, 1}, 1440.0f);
        Part("Blade", prop, PrimitiveType::Cube, {}, {s.y * 1.6f, 0.12f, 0.04f}, kTrim);
        // This part is the propeller's hub; the Spinner component sits on the parent pivot.
        Part("Spinner", prop, PrimitiveType::Sphere, {}, {0.3f, 0.3f, 0.3f}, kMetal);
        for (const float x : {-1.0f, 1.0f}) {
            // Reaches from 0.05 * y to 0.95 * y, so it depends on the root being at ground level.
            Box(x < 0 ? "StrutL" : "StrutR", {x * s.x * 0.6f, y * 0.5f, s.z * 0.12f}, {0.06f, y * 0.9f, 0.06f}, kMetal);
            // A 0.5 diameter centred at 0.25 just touches the ground.
            Tube("GearTyre", root, {x * s.x * 0.6f, 0.25f, s.z * 0.12f}, 0.5f, 0.15f, kTrim, false);
        }
        // The wing-tip lights, red on the left and green on the right, at half the span (0.55 *
        // s.z). They are listed as head lamps, so code that switches those switches these;
        // brakeLamps stays empty for this shape.
        out.headLamps.push_back(&Part("HeadLampL", root, PrimitiveType::Cube, {-s.z * 0.55f, y - s.y * 0.1f, s.z * 0.05f},
                                      {0.1f, 0.1f, 0.1f}, Color(1.0f, 0.1f, 0.1f, 1.0f), true));
        out.headLamps.push_back(&Part("HeadLampR", root, PrimitiveType::Cube, {s.z * 0.55f, y - s.y * 0.1f, s.z * 0.05f},
                                      {0.1f, 0.1f, 0.1f}, Color(0.1f, 1.0f, 0.2f, 1.0f), true));
    }

    // `size.z` is nose to tail: the cabin sits forward, the boom reaches back to the tail rotor.
    void Helicopter(const VehicleLook& l) {
        const Vector3& s = l.size;
        // The cabin centre, shared by the skids, mast and main rotor so that they move together.
        // The body covers -0.03 to 0.47 of s.z.
        const float y = l.bodyY, cz = s.z * 0.22f;
        Part("Body", root, PrimitiveType::Sphere, {0.0f, y, cz}, {s.x, s.y, s.z * 0.5f}, l.paint);
        // A smaller sphere pushed forward, so the glass breaks through the paint only towards the
        // nose.
        Part("Cabin", root, PrimitiveType::Sphere, {0.0f, y + s.y * 0.08f, cz + s.z * 0.1f},
             {s.x * 0.85f, s.y * 0.7f, s.z * 0.3f}, kGlass);
        // Spans -0.48 to 0.08 of s.z, so its front end is buried in the body.
        Tube("TailBoom", root, {0.0f, y + s.y * 0.15f, -s.z * 0.2f}, s.y * 0.22f, s.z * 0.56f, l.paint, true);
        Box("Fin", {0.0f, y + s.y * 0.4f, -s.z * 0.45f}, {0.06f, s.y * 0.6f, s.z * 0.08f}, l.paint * 0.8f);
        for (const float x : {-1.0f, 1.0f}) {
            Box(x < 0 ? "SkidL" : "SkidR", {x * s.x * 0.45f, 0.05f, cz}, {0.08f, 0.08f, s.z * 0.45f}, kMetal);
            Box(x < 0 ? "SkidStrutL" : "SkidStrutR", {x * s.x * 0.42f, y * 0.35f, cz}, {0.06f, y * 0.6f, 0.06f}, kMetal);
        }
        // Rises from inside the body to 0.65 * s.y, just below the rotor at 0.66.
        Box("Mast", {0.0f, y + s.y * 0.55f, cz}, {0.15f, s.y * 0.2f, 0.15f}, kTrim);
        Transform& main = Rotor("MainRotor", {0.0f, y + s.y * 0.66f, cz}, {0, 1, 0}, 720.0f);
        Part("Blade", main, PrimitiveType::Cube, {}, {s.z * 0.9f, 0.04f, 0.22f}, kTrim);
        Part("Blade", main, PrimitiveType::Cube, {}, {0.22f, 0.04f, s.z * 0.9f}, kTrim);
        // Offset 0.1 to the side and turning about x, so the blade sweeps beside the fin without
        // cutting it.
        Transform& tail = Rotor("TailRotor", {0.1f, y + s.y * 0.4f, -s.z * 0.47f}, {1, 0, 0}, 1440.0f);
        Part("Blade", tail, PrimitiveType::Cube, {}, {0.03f, s.y * 0.7f, 0.1f}, kTrim);
        out.headLamps.push_back(&Part("HeadLampL", root, PrimitiveType::Sphere, {0.0f, y - s.y * 0.35f, cz + s.z * 0.2f},
                                      {0.2f, 0.2f, 0.2f}, kHeadLamp, true));
        // A single red light on the fin's top edge (0.4 + 0.3 = 0.7 of s.y) serves as the only
        // brake lamp.
        out.brakeLamps.push_back(&Part("BrakeLampL", root, PrimitiveType::Sphere, {0.0f, y + s.y * 0.7f, -s.z * 0.46f},
                                       {0.12f, 0.12f, 0.12f}, Color(1.0f, 0.1f, 0.05f, 1.0f), true));
    }
};

}  // namespace

// Each call adds another body under the owner and leaves earlier ones in place. The returned
// pointers do not own their objects and hold only while that body exists.
VehicleBodyBuild BuildVehicleBody(GameObject& owner, const VehicleLook& look) {
    VehicleBodyBuild out;
    GameObject* go = GameObject::Create("VehicleBody", &owner.transform());
    out.root = &go->transform();
    Builder b{*out.root, out};
    const float len = look.size.z;
    switch (look.shape) {
        // At length 4.3 the cabin runs from -1.275 to 0.875, leaving a longer bonnet than boot.
        case VehicleShape::Saloon: b.Car(look, len * 0.5f, -0.2f); break;
        // The cabin's back edge is at -0.21 - 0.29 = -0.5 of the length, flush with the tail at
        // any length.
        case VehicleShape::Hatchback: b.Car(look, len * 0.58f, -len * 0.21f); break;
        case VehicleShape::Police:
            b.Car(look, len * 0.5f, -0.2f);
            b.LightBar(look, -0.2f);
            break;
        case VehicleShape::Van: b.Van(look); break;
        case VehicleShape::Bike: b.Bike(look); break;
        case VehicleShape::FlyingCar: b.FlyingCar(look); break;
        case VehicleShape::Aeroplane: b.Aeroplane(look); break;
        case VehicleShape::Helicopter: b.Helicopter(look); break;
    }
    return out;
}

}  // namespace engine
