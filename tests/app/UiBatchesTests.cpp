// The UI's draw order: solid pieces first and front to back, the rest blended in order, with the same picture
// as drawing everything blended in order.
#include <gtest/gtest.h>

#include <vector>

#include "app/UiBatches.h"

namespace {

using app::PlanUi;
using app::UiDepth;
using app::UiPiece;
using app::UiPlan;
using app::UiRun;

// Pieces of six vertices each, one per layer, as the renderer builds them.
struct Spec {
    unsigned texture;
    unsigned atlas;
    bool opaque;
    bool clipped = false;
};

std::vector<UiPiece> Pieces(const std::vector<Spec>& specs) {
    std::vector<UiPiece> out;
    int first = 0;
    for (std::size_t i = 0; i < specs.size(); ++i) {
        UiPiece p;
        p.run.fill = specs[i].atlas ? 2 : (specs[i].texture ? 1 : 0);
        p.run.texture = specs[i].texture;
        p.run.atlas = specs[i].atlas;
        p.run.clipped = specs[i].clipped;
        if (specs[i].clipped) p.run.clip = {0, 0, 10, 10};
        p.run.first = first;
        p.run.count = 6;
        first += 6;
        p.opaque = specs[i].opaque;
        p.layer = static_cast<int>(i);
        out.push_back(p);
    }
    return out;
}

int Vertices(const std::vector<UiRun>& draws) {
    int n = 0;
    for (const UiRun& d : draws) n += d.count;
    return n;
}

TEST(UiBatchesTest, SolidPiecesGoFirstFrontToBackAndTheRestKeepTheirOrder) {
    const auto pieces = Pieces({{0, 0, true}, {0, 5, false}, {7, 0, true}, {0, 0, false}, {0, 0, true}});
    const UiPlan plan = PlanUi(pieces);
    EXPECT_EQ(plan.pieces, (std::vector<int>{4, 2, 0, 1, 3}));
    EXPECT_EQ(plan.layers, 5);
    // The draws cover the uploaded vertices end to end: solid ones from 0, blended ones after them.
    ASSERT_FALSE(plan.opaqueDraws.empty());
    ASSERT_FALSE(plan.blendedDraws.empty());
    EXPECT_EQ(plan.opaqueDraws.front().first, 0);
    EXPECT_EQ(Vertices(plan.opaqueDraws), 18);
    EXPECT_EQ(plan.blendedDraws.front().first, 18);
    EXPECT_EQ(Vertices(plan.blendedDraws), 12);
}

struct MergeCase {
    const char* name;
    std::vector<Spec> specs;
    std::size_t opaqueDraws;
    std::size_t blendedDraws;
};

class UiMergeTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(UiMergeTest, NeighboursShareADrawWhenTheirStateFits) {
    const UiPlan plan = PlanUi(Pieces(GetParam().specs));
    EXPECT_EQ(plan.opaqueDraws.size(), GetParam().opaqueDraws);
    EXPECT_EQ(plan.blendedDraws.size(), GetParam().blendedDraws);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UiMergeTest,
    ::testing::Values(
        MergeCase{"FlatColoursMerge", {{0, 0, true}, {0, 0, true}, {0, 0, true}}, 1, 0},
        MergeCase{"OnePictureMerges", {{3, 0, true}, {3, 0, true}}, 1, 0},
        MergeCase{"TwoPicturesSplit", {{3, 0, true}, {4, 0, true}}, 2, 0},
        // Each fill has its own shader.
        MergeCase{"FlatAndPictureSplit", {{0, 0, true}, {3, 0, true}, {0, 0, true}}, 3, 0},
        MergeCase{"GlyphsAndFlatSplit", {{0, 9, false}, {0, 0, false}}, 0, 2},
        MergeCase{"OneAtlasMerges", {{0, 9, false}, {0, 9, false}}, 0, 1},
        MergeCase{"TwoAtlasesSplit", {{0, 8, false}, {0, 9, false}}, 0, 2},
        MergeCase{"AClipSplits", {{0, 0, true}, {0, 0, true, true}, {0, 0, true}}, 3, 0},
        // A blended piece between two solid ones does not keep them apart: they are drawn in another pass.
        MergeCase{"SolidNeighboursAcrossABlendedOne", {{0, 0, true}, {0, 9, false}, {0, 0, true}}, 1, 1}),
    [](const auto& c) { return c.param.name; });

TEST(UiBatchesTest, EmptyPiecesAreLeftOutButKeepTheirLayer) {
    auto pieces = Pieces({{0, 0, true}, {0, 0, false}, {0, 0, true}});
    pieces[1].run.count = 0;
    const UiPlan plan = PlanUi(pieces);
    EXPECT_EQ(plan.pieces, (std::vector<int>{2, 0}));
    EXPECT_TRUE(plan.blendedDraws.empty());
    EXPECT_EQ(plan.layers, 3);
}

TEST(UiBatchesTest, LaterLayersAreNearerAndAllStayInsideTheClipVolume) {
    for (int layers : {1, 2, 50, 5000, 200000}) {
        float previous = 1.0f;
        for (int layer = 0; layer < layers; ++layer) {
            const float z = UiDepth(layer, layers);
            ASSERT_LT(z, previous) << layer << " of " << layers;
            ASSERT_GT(z, -1.0f) << layer << " of " << layers;
            previous = z;
        }
    }
}

// One row of pixels. Each piece paints an interval with a grey level and an alpha; the plan's passes with a
// depth buffer must give exactly what painting every piece blended in order gives.
struct Paint {
    int x0, x1;
    float grey, alpha;
};

std::vector<float> Painted(const std::vector<Paint>& paints) {
    std::vector<float> row(12, 0.0f);
    for (const Paint& p : paints)
        for (int x = p.x0; x < p.x1; ++x) row[x] = p.grey * p.alpha + row[x] * (1.0f - p.alpha);
    return row;
}

std::vector<float> Planned(const std::vector<Paint>& paints) {
    std::vector<UiPiece> pieces;
    for (std::size_t i = 0; i < paints.size(); ++i) {
        UiPiece p;
        p.run.first = static_cast<int>(i);
        p.run.count = 1;
        p.opaque = paints[i].alpha >= 1.0f;
        p.layer = static_cast<int>(i);
        pieces.push_back(p);
    }
    const UiPlan plan = PlanUi(pieces);
    std::vector<float> row(12, 0.0f), depth(12, 1.0f);
    int at = 0;
    auto run = [&](const std::vector<UiRun>& draws, bool blended) {
        for (const UiRun& d : draws)
            for (int v = d.first; v < d.first + d.count; ++v) {
                ASSERT_EQ(v, at++);
                const UiPiece& piece = pieces[static_cast<std::size_t>(plan.pieces[static_cast<std::size_t>(v)])];
                const Paint& p = paints[static_cast<std::size_t>(piece.run.first)];
                const float z = UiDepth(piece.layer, plan.layers);
                for (int x = p.x0; x < p.x1; ++x) {
                    if (!(z < depth[x])) continue;
                    if (blended) {
                        row[x] = p.grey * p.alpha + row[x] * (1.0f - p.alpha);
                    } else {
                        row[x] = p.grey;
                        depth[x] = z;
                    }
                }
            }
    };
    run(plan.opaqueDraws, false);
    run(plan.blendedDraws, true);
    return row;
}

TEST(UiBatchesTest, TheSplitPassesPaintWhatInOrderBlendingPaints) {
    const std::vector<Paint> paints{
        {0, 12, 0.1f, 1.0f},  // full-width panel
        {2, 6, 0.9f, 0.5f},   // tinted card on it
        {3, 9, 0.4f, 1.0f},   // solid button over part of the card
        {4, 5, 1.0f, 0.8f},   // text on the button
        {8, 11, 0.7f, 1.0f},  // a second button
        {0, 3, 0.0f, 0.6f},   // shade over the left edge
        {1, 2, 0.3f, 1.0f},   // solid badge over the shade
    };
    const auto expected = Painted(paints);
    const auto actual = Planned(paints);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t x = 0; x < expected.size(); ++x) EXPECT_FLOAT_EQ(actual[x], expected[x]) << "pixel " << x;
}

}  // namespace
