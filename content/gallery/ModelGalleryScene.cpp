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

void BuildGallery() {
    GameObject& camera = Place("Main Camera");
    camera.transform().SetPosition({kCameraPosition[0], kCameraPosition[1], kCameraPosition[2]});
    camera.transform().SetEulerAngles({kCameraPitch, 0.0f, 0.0f});
    Place("Directional Light");
    Place("GalleryFloor");
    Transform& canvas = kit::MakeCanvas("GalleryLabels");

    const auto& items = GalleryItems();
    int figures = 0;
    for (const GalleryItem& item : items) figures += item.clip.empty() ? 0 : 1;
    float carX = -kCarGap * 0.5f * static_cast<float>(static_cast<int>(items.size()) - figures - 1);
    int figureIndex = 0;
    for (const GalleryItem& item : items) {
        GameObject& stand = *GameObject::Create("Stand " + item.prefab);
        if (item.clip.empty()) {
            stand.transform().SetPosition({carX, 0.0f, kCarRowZ});
            carX += kCarGap;
        } else {
            stand.transform().SetPosition({FigureX(figureIndex++, figures), 0.0f, 0.0f});
        }
        GameObject& model = Place(item.prefab, &stand.transform());
        if (auto* pose = model.GetComponent<FigurePose>()) pose->clip = item.clip;
        auto* turntable = stand.AddComponent<GalleryTurntable>();
        turntable->camera = camera.GetComponent<Camera>();
        turntable->label = &kit::MakeLabel("Label " + item.prefab, canvas, item.label, {0, 0}, {120, 24}, 14);
    }
}

const bool registered = ContentRegistry::AddScene(order::kDemos + 70, "ModelGallery", BuildGallery);

}  // namespace
}  // namespace content::gallery
