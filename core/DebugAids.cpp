/*
 * Implements independent developer components: keys change the time scale, reload the scene or
 * start movement, contacts and enable changes write to the log, and panel buttons forward to the
 * quest managers. State stays inside each component, except for the log settings, which sit in one
 * static slot filled on first request. The data preparation methods at the end work on references
 * assigned beforehand and skip empty ones.
 */
#include "core/DebugAids.h"

#include <memory>
#include <sstream>
#include <string>

#include "core/SetPositionWorldToScreenPoint.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Rect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/DebugDraw.h"
#include "engine/storage/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ImmediateGui.h"
#include "hero/PlayerManager.h"
#include "platform/spline/SplineMove.h"
#include "quests/CareerModeMissionManager.h"
#include "quests/QuestManagerScript.h"
#include "quests/QuestManagerScriptCareerMode.h"
#include "shop/MaterialSetting.h"
#include "shop/TaviroShop.h"
#include "shop/ToggleItem.h"

using engine::Debug;
using engine::Vector3;

namespace {
constexpr float kNear = 0.00001f;

// Vectors shorter than kNear count as zero, so two objects at the same spot give no direction
// instead of a division by a near-zero length.
Vector3 UnitOrZero(const Vector3& v) { return v.magnitude() < kNear ? Vector3::zero : v.normalized(); }
}  // namespace

// Only ever switches things on: with enableTesting false it returns without clearing any testing
// flag or hiding the listed objects.
void TQTestingManagerScript::Awake() {
    if (!enableTesting) return;
    for (const auto& go : testingObjects)
        if (go) go->SetActive(true);
    if (matSettings) matSettings->testing = true;
    if (playerMgr) playerMgr->testing = true;
    if (questMgr) questMgr->testing = true;
}

void TestingScript::QuestCompleteOW() {
    if (QuestManagerScript::instance) QuestManagerScript::instance->CompleteQuestManually();
}
void TestingScript::SkipCutsceneOW() {
    if (QuestManagerScript::instance) QuestManagerScript::instance->SkipCutScene();
}
void TestingScript::SkipToCallOW() {
    if (QuestManagerScript::instance) QuestManagerScript::instance->SkipToCallUI();
}
void TestingScript::MoveToLocationOW() {
    if (QuestManagerScript::instance) QuestManagerScript::instance->MoveRobotToTargetLocation();
}
void TestingScript::QuestCompleteCM() {
    if (QuestManagerScriptCareerMode* manager = QuestManagerScriptCareerMode::instance.get()) manager->TestQuestComplete();
}
void TestingScript::SkipConversation() {
    if (CareerModeMissionManager::instance) CareerModeMissionManager::instance->SkipConversationScene();
}

void DebugScript::Update() {
    // Reloads the active scene by its build index, so the scene starts again from its saved state.
    if (engine::Input::GetKeyDown(engine::KeyCode::R))
        engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex());
}

void DebugScript::LogDebug(const std::string& message) { Debug::Log(" 1994 : " + message); }

namespace {
// `loaded` is kept apart from `asset` so that a failed load is remembered too: loaded with a null
// asset means the attempt was made and found nothing.
struct DebugLogAssetSlot {
    bool loaded = false;
    std::unique_ptr<DebugLogAsset> asset;
};
DebugLogAssetSlot& Slot() {
    static DebugLogAssetSlot slot;
    return slot;
}
}  // namespace

DebugLogAsset* DebugLogAsset::Instance() {
    DebugLogAssetSlot& slot = Slot();
    if (!slot.loaded) {
        // Set before the load, so a missing file costs one attempt and later calls return null
        // straight away.
        slot.loaded = true;
        auto asset = std::make_unique<DebugLogAsset>();
        if (engine::Resources::LoadRecord(kAssetName, *asset, [](const nlohmann::json& j, DebugLogAsset& a) {
                // A record without the key counts as true, the same as the member's default.
                a.showDebug = j.value("showDebug", true);
            }))
            slot.asset = std::move(asset);
    }
    // The slot keeps ownership; callers must not delete the pointer, and it dangles after
    // ResetForTests.
    return slot.asset.get();
}

// Assigning a fresh slot destroys the loaded asset and clears the flag, so the next Instance()
// call loads again.
void DebugLogAsset::ResetForTests() { Slot() = DebugLogAssetSlot{}; }

void DebugLogAsset::DebugLog(const std::string& debug) const {
    if (showDebug) Debug::Log(debug);
}

void PrintNameOfOtherObjectOnCollision::OnCollisionEnter(engine::Collision& collision) {
    const engine::GameObject* other = collision.gameObject();
    if (!other) return;
    Debug::Log(gameObject().name() + " Collided with: " + other->name() + "tag: " + other->tag());
}

void PrintNameOfOtherObjectOnCollision::OnTriggerEnter(engine::Collider& other) {
    Debug::Log(gameObject().name() + " Triggered with: " + other.gameObject().name() + "tag: " + other.gameObject().tag());
}

void BackTrace::OnEnable() { Debug::LogError("traffic Spawn"); }
void BackTrace::OnDisable() { Debug::LogError("traffic despawn"); }

void testfordisable::OnDisable() { Debug::Log("Disabled"); }

void TimeScaleTesting::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) engine::Time::SetTimeScale(0.0f);
    if (engine::Input::GetKeyDown(engine::KeyCode::L)) engine::Time::SetTimeScale(1.0f);
    // The step is scaled by deltaTime, so at time scale 0 the object stands still until L sets the
    // scale back to 1.
    transform().SetPosition(transform().position() + transform().forward() * (speed * engine::Time::deltaTime()));
}

void TimeScaleTesting::FixedUpdate() { Debug::Log("Fixed Update"); }

// Each press of Space heads for the current target and then swaps it. Since Start picks target1,
// the first press goes to target1, the second to target2, the third to target1 again.
void DummySScript::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Space)) return;
    engine::Time::SetTimeScale(0.0f);
    // SetUpdate(true) runs the tween on unscaled time; without it the move would hang, as the line
    // above has just stopped scaled time.
    if (m_target) engine::Tweens::Move(transform(), m_target->transform().position(), kDuration).SetUpdate(true);
    m_target = m_target == target1 ? target2 : target1;
}

void DebugEnemy::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Space) && spline) spline->StartMove();
}

void DrawDebugRay::Update() {
    engine::DebugDraw::DrawRay(transform().position(), transform().forward() * kLength, engine::Color::red);
}

// The GUI is immediate mode: each Button call both draws the button and reports a click, so both
// calls must run every frame. The first covers y 0 to 60 and the second 80 to 140, leaving a gap
// of 20.
void TestMenu::Update() {
    if (engine::Gui::Button(engine::Rect(0, 0, 200, 60), "Switch Shader")) SwitchShader();
    if (engine::Gui::Button(engine::Rect(0, 80, 200, 60), "Test Card")) ToggleTestCard();
}

void TestMenu::SwitchShader() {
    // The flag flips first and both sets are derived from it, so exactly one of the two is
    // switched on, whatever their earlier state.
    showShadowsOnly = !showShadowsOnly;
    if (opaqueSet) opaqueSet->SetActive(!showShadowsOnly);
    if (shadowSet) shadowSet->SetActive(showShadowsOnly);
}

void TestMenu::ToggleTestCard() {
    showTestCard = !showTestCard;
    if (testCard) testCard->SetActive(showTestCard);
}

void SliderTesting::FixedUpdate() {
    if (!XText || !slider) return;
    std::ostringstream text;
    // Default stream formatting gives up to six significant digits and no trailing zeros, so 0.5
    // shows as "0.5" and 1 as "1".
    text << slider->value();
    XText->text = text.str();
}

void Testing::Update() {
    if (engine::Input::GetMouseButtonDown(0)) (void)engine::Random::Range(0, 100);
}

void DirectionTest::Start() {
    if (!player || !target) return;
    // The length is dropped, so the impulse is equally strong at any distance: a target 10 units
    // ahead on z gives (0, 0, 1), as does one 2 units ahead.
    dir = UnitOrZero(target->position() - player->position());
    if (rb) rb->AddForce(dir, engine::ForceMode::Impulse);
}

void TestScriptForLearn::Start() {
    // Taken once; Update measures the distance afresh each frame but keeps moving along this
    // stored direction.
    if (target) direction = UnitOrZero(target->transform().position() - transform().position());
}

void TestScriptForLearn::Update() {
    if (!target) return;
    // Moves only while farther away than stoppingDistance. At speed 5, a frame of 0.02 s advances
    // 0.1 units.
    if (Vector3::Distance(transform().position(), target->transform().position()) > stoppingDistance)
        transform().SetPosition(transform().position() + direction * (speed * engine::Time::deltaTime()));
}

void ScriptToDoChangesInCompileTime::AdjustPosition() {
    if (setPosOfGivenObject) setPosOfGivenObject->AdjustPosition();
}

void ScriptToDoChangesInCompileTime::RemoveRayCastTargetFromTexts() {
    // Texts that are not raycast targets let pointer events reach the controls behind them.
    for (const auto& text : textList)
        if (text) text->raycastTarget = false;
}

void ScriptToDoChangesInCompileTime::ResetAllItemsLockAndEquipState() {
    if (!shop) return;
    for (ShopItemsClass& category : shop->shopItems)
        for (std::size_t i = 0; i < category.items.size(); ++i) {
            // The first pistol is passed over and keeps both flags as they are; it is not marked
            // as bought here.
            if (category.itemCategory == ShopItemMainCategory::PISTOL && i == 0) continue;
            category.items[i].isBought = false;
            category.items[i].isEquipped = false;
        }
}

void ScriptToDoChangesInCompileTime::PopulateToggleItems() {
    for (const auto& item : toggleItemsList) {
        if (!item) continue;
        engine::Transform& t = item->transform();
        // Children are found by position, so reordering them changes which image is picked. Each
        // count test guards its index: with three or four children only selectedImage is set, and
        // isBoughtImage keeps its value.
        if (t.childCount() > 2) item->selectedImage = t.GetChild(2)->gameObject().GetComponent<engine::ui::Image>();
        if (t.childCount() > 4) item->isBoughtImage = t.GetChild(4)->gameObject().GetComponent<engine::ui::Image>();
    }
}
