/*
 * Declares components with no behaviour of their own: some are empty, two carry only references,
 * and a plain struct groups pool settings. None overrides an engine callback, so attaching one
 * changes nothing by itself.
 */
#pragma once
// Scene components that only hold fields for the designers; nothing reads them.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "platform/offscreen/OffScreenIndicator.h"

class NewBehaviourScript : public engine::MonoBehaviour {};
class ShowOff : public engine::MonoBehaviour {};
class Database : public engine::MonoBehaviour {};
class EmptyAnim_Script : public engine::MonoBehaviour {};
class CommonOnScreenControl : public engine::MonoBehaviour {};
class OffscreenIndicatorSizeHandler : public engine::MonoBehaviour {};
class DisableButtonIfInteractable : public engine::MonoBehaviour {};
class TestingGameVersion : public engine::MonoBehaviour {};

// The references start empty until a scene or code assigns them, so test each before use.
class GaragePanelBikeCell : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Image> bgImage;
    engine::Ref<engine::GameObject> selectedSprite;
    engine::Ref<engine::GameObject> lockedIconSprite;
};

class DisableGetInCarButtonIfRobotNotNearVehicle : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> getInCarBtn;
};

// Not a component, so it cannot be attached to an object and has to live inside another type. Its
// defaults are an amount of 1 with growth allowed.
struct PooledSprite {
    engine::Ref<platform::offscreen::OffScreenIndicator> pooledObject;
    int pooledAmount = 1;
    bool willGrow = true;
};
