#include "content/core/HudParts.h"
#include "content/kit/UiKit.h"
#include "core/ObjectiveManager.h"
#include "core/ObjectivePanelAnimation.h"
#include "core/RewardPanel.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::core {

using namespace engine;
using namespace engine::ui;
using namespace content::kit;

// The banner rests shown and slides out in half a second; the end of the slide-out hides it
// (assets/animators/objective_panel.json).
void BuildObjectiveBanner(Transform& h) {
    GameObject& banner = MakeRect("ObjectivePanel", h, {0, 230}, {700, 120}).gameObject();
    banner.AddComponent<Image>()->color = colors::kNote;
    banner.GetComponent<Image>()->raycastTarget = false;
    banner.AddComponent<Animator>("animators/objective_panel");
    banner.AddComponent<ObjectivePanelAnimation>();
    auto* objective = GameObject::Create("ObjectiveManager", &h)->AddComponent<ObjectiveManager>();
    objective->missionStatement = &MakeLabel("Heading", banner.transform(), "", {0, 30}, {680, 44}, 30);
    objective->txt = &MakeLabel("Text", banner.transform(), "", {0, -25}, {680, 50}, 26);
    objective->panel = &banner;
    banner.SetActive(false);
}

// Opens when shown and closes when claimed (assets/animators/reward_panel.json); the HUD manager pays the
// reward when the closing animation has ended.
GameObject& BuildRewardPanel(Transform& h) {
    GameObject& reward = MakePanel("Reward", h, colors::kBackdrop, false).gameObject();
    reward.AddComponent<Animator>("animators/reward_panel")->updateMode = AnimatorUpdateMode::UnscaledTime;
    auto* panel = reward.AddComponent<RewardPanel>();
    MakeLabel("Title", reward.transform(), "REWARD: 7000 COINS", {0, 120}, {800, 80}, 40);
    MakeButton("Claim", reward.transform(), "CLAIM", {0, -60}, {240, 80}, Call(panel, [](auto& p) { p.ClosePanel(); }));
    return reward;
}

}  // namespace content::core
