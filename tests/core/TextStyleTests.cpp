/*
 * Checks how text styles from a shared table reach a label when it is enabled, and how a button's
 * fill animation runs. The fixture fills the style manager's table, and each label names its row
 * through an enum value. Labels are built inactive with a known look, so activating one is the
 * moment the style is applied and any change can be seen.
 */
#include <vector>

#include <gtest/gtest.h>

#include "core/ButtonFillTweener.h"
#include "core/GameUIStyleManager.h"
#include "core/StyleApplier.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::Color;
using engine::GameObject;

class TextStyleTest : public ::testing::Test {
protected:
    engine::testing::World world;
    GameUIStyleManager* styles = GameObject::Create("Styles")->AddComponent<GameUIStyleManager>();

    void SetUp() override {
        Style heading{"Bangers", 48, Color::yellow, true, Color::red, false, Color::black};
        Style content{"Roboto", 20, Color::white, false, Color::black, true, Color::blue};
        Style both{"Roboto", 24, Color::green, true, Color::gray, true, Color::magenta};
        // Row order matters because the enum value is the index: HeadingStyleA reads row 0 and
        // HeadingStyleC row 2. With three rows, ContentStyleA and ButtonStyleC lie past the end.
        styles->styles = {heading, content, both};
    }

    engine::ui::Text* StyledText(TextStyles style) {
        GameObject* go = GameObject::CreateWith<engine::ui::RectTransform>("Label");
        // Keeps the style from being applied before myStyle is set; the caller activates the
        // object when it is ready.
        go->SetActive(false);
        auto* text = go->AddComponent<engine::ui::Text>();
        text->font = "Arial";
        text->fontSize = 14;
        text->color = Color::cyan;
        go->AddComponent<StyleApplier>()->myStyle = style;
        return text;
    }
};

TEST_F(TextStyleTest, AStyleGivesFontSizeColourAndTheEffectsItAsksFor) {
    engine::ui::Text* text = StyledText(TextStyles::HeadingStyleA);
    text->gameObject().SetActive(true);
    EXPECT_EQ(text->font, "Bangers");
    EXPECT_EQ(text->fontSize, 48);
    EXPECT_EQ(text->color, Color::yellow);
    auto* shadow = text->gameObject().GetComponent<engine::ui::Shadow>();
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->effectColor, Color::red);
    EXPECT_EQ(text->gameObject().GetComponent<engine::ui::Outline>(), nullptr) << "not asked for";
}

TEST_F(TextStyleTest, ExistingEffectsAreRecolouredNeverDoubled) {
    engine::ui::Text* text = StyledText(TextStyles::HeadingStyleC);
    GameObject& go = text->gameObject();
    // The outline is added before the shadow on purpose. An outline also counts as a shadow, so a
    // lookup that took the first shadow it found could recolour the wrong one.
    auto* outline = go.AddComponent<engine::ui::Outline>();
    auto* shadow = go.AddComponent<engine::ui::Shadow>();
    // The second round is the one that would add duplicates if existing effects were not reused.
    for (int i = 0; i < 2; ++i) {
        go.SetActive(true);
        go.SetActive(false);
    }
    EXPECT_EQ(go.GetComponents<engine::ui::Shadow>().size(), 2u) << "one shadow and one outline";
    EXPECT_EQ(shadow->effectColor, Color::gray);
    EXPECT_EQ(outline->effectColor, Color::magenta);
}

TEST_F(TextStyleTest, AStyleIndexPastTheTableKeepsTheTextsLookAndLogs) {
    for (TextStyles missing : {TextStyles::ContentStyleA, TextStyles::ButtonStyleC}) {
        engine::ui::Text* text = StyledText(missing);
        text->gameObject().SetActive(true);
        EXPECT_EQ(text->font, "Arial");
        EXPECT_EQ(text->fontSize, 14);
        EXPECT_EQ(text->color, Color::cyan);
        EXPECT_EQ(text->gameObject().GetComponent<engine::ui::Shadow>(), nullptr);
    }
    // The match is literal down to the spacing, so rewording the log message breaks this test.
    EXPECT_TRUE(engine::Debug::CapturedContains("1988 : Style With Enum ContentStyleANot Found , Array out of bounds"));
    EXPECT_TRUE(engine::Debug::CapturedContains("1988 : Style With Enum ButtonStyleCNot Found , Array out of bounds"));
    // The last valid row must still be found, which guards against a bounds check that is one too
    // strict.
    EXPECT_NE(styles->GetStyle(TextStyles::HeadingStyleC), nullptr);
}

TEST_F(TextStyleTest, FillSweepsFromEmptyToFullForeverAndRestartsOnEnable) {
    GameObject* go = GameObject::CreateWith<engine::ui::RectTransform>("Fill");
    auto* image = go->AddComponent<engine::ui::Image>();
    go->AddComponent<ButtonFillTweener>();
    EXPECT_EQ(image->fillAmount(), 0.0f);
    // A sweep takes 2.5 s, so 1.25 s is its middle. Another 2.5 s brings the total to 3.75 s, the
    // middle of the second sweep.
    world.AdvanceSeconds(1.25f);
    EXPECT_NEAR(image->fillAmount(), 0.5f, 0.02f) << "sine in-out is half way at half time";
    world.AdvanceSeconds(1.25f + 1.25f);
    EXPECT_NEAR(image->fillAmount(), 0.5f, 0.02f) << "the second sweep started from empty";
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(image->fillAmount(), 0.0f);
    // 0.5 s is a fifth of the sweep, where sine in-out gives (1 - cos 36°) / 2, about 0.095.
    // Carrying on from the old position would read far higher.
    world.AdvanceSeconds(0.5f);
    const float early = image->fillAmount();
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 0.2f) << "one sweep, from the new start";
}

}  // namespace
