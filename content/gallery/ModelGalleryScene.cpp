// "ModelGallery": every figure and vehicle the city draws, in a row on turning stands, each labelled; the
// visual check of the generated models (`--screenshot`). This file lists instances and wiring only.
#include "content/ContentRegistry.h"
#include "content/gallery/GalleryPrefabs.h"
#include "content/gallery/GalleryTurntable.h"
#include "content/kit/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/FigurePose.h"
#include "engine/ui/Text.h"

namespace content::gallery {
namespace {

using namespace engine;

// Makes the camera and canvas first, since each stand's turntable is wired to them, then places
// one stand per item in list order.
void BuildGallery() {
    GameObject& camera = Place("Main Camera");
    camera.transform().SetPosition({kCameraPosition[0], kCameraPosition[1], kCameraPosition[2]});
    camera.transform().SetEulerAngles({kCameraPitch, 0.0f, 0.0f});
    Place("Directional Light");
    Place("GalleryFloor");
    Transform& canvas = kit::MakeCanvas("GalleryLabels");

    const auto& items = GalleryItems();
    int counts[3] = {};
    // Centring needs each row's total before the first stand is placed, hence two passes. The row
    // indexes these arrays of three, so it must be 0, 1 or 2.
    for (const GalleryItem& item : items) ++counts[item.row];
    int placed[3] = {};
    for (const GalleryItem& item : items) {
        GameObject& stand = *GameObject::Create("Stand " + item.prefab);
        const int i = placed[item.row]++;
        // Offset from the row's middle in whole gaps: two aircraft get -0.5 and 0.5, so x is -7
        // and 7.
        const float centred = static_cast<float>(i) - 0.5f * static_cast<float>(counts[item.row] - 1);
        if (item.row == 0) stand.transform().SetPosition({FigureX(i, counts[0]), 0.0f, 0.0f});
        else if (item.row == 1) stand.transform().SetPosition({centred * kCarGap, 0.0f, kCarRowZ});
        else stand.transform().SetPosition({centred * kAircraftGap, 0.0f, kAircraftRowZ});
        stand.transform().SetLocalScale(Vector3::one * item.scale);
        // As a child of the stand, the model takes on its scale and turning.
        GameObject& model = Place(item.prefab, &stand.transform());
        // Vehicles have no FigurePose and skip this.
        if (auto* pose = model.GetComponent<FigurePose>()) pose->clip = item.clip;
        auto* turntable = stand.AddComponent<GalleryTurntable>();
        turntable->camera = camera.GetComponent<Camera>();
        // The zero position is temporary: the turntable moves the label on its first update.
        turntable->label = &kit::MakeLabel("Label " + item.prefab, canvas, item.label, {0, 0}, {120, 24}, 14);
    }
}

const bool registered = ContentRegistry::AddScene(order::kDemos + 70, "ModelGallery", BuildGallery);

}  // namespace
}  // namespace content::gallery
