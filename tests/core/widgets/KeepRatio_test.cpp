// Keeping an aspect ratio: cover and fit a sample, full width and height, other modes, start,
// and the zero-size guards.
#include "core/widgets/KeepRatio.h"
#include "tests/support/EngineFixture.h"

namespace {

using VQ_Library::Common::KeepRatio;

// Checks the size that KeepRatio gives its own rectangle from a sample rectangle, a ratio and a
// mode. Make builds the pair with a deliberately odd starting size and corner anchors, so that an
// untouched size and a changed anchor are both easy to see. Most checks call Resize directly,
// while the last test lets a stepped frame trigger it.
class KeepRatioTest : public EngineTest {
protected:
    KeepRatio* Make(Vector2 sampleSize, Vector2 ratio, KeepRatio::Mode mode, bool onStart = false) {
        RectTransform* sample = RectTransform::Create("Sample");
        sample->sizeDelta(sampleSize);
        RectTransform* own = RectTransform::Create("Own");
        own->anchorMin({0.0f, 0.0f});
        own->anchorMax({0.0f, 0.0f});
        // The 1 by 2 size matches none of the computed results, so finding it later means that no
        // resize took place.
        own->sizeDelta({1.0f, 2.0f});
        auto* keep = own->gameObject()->AddComponent<KeepRatio>();
        keep->SampleRect(sample);
        keep->SampleRatio(ratio);
        keep->Mode1(mode);
        keep->PlayOnStart(onStart);
        return keep;
    }
    static void ExpectSize(KeepRatio* keep, Vector2 size) {
        EXPECT_NEAR(keep->RectTrans()->sizeDelta().x, size.x, 1e-3f);
        EXPECT_NEAR(keep->RectTrans()->sizeDelta().y, size.y, 1e-3f);
    }
};

TEST_F(KeepRatioTest, EachModeSizesTheRectangleFromTheSample) {
    struct Case {
        Vector2 sample;
        Vector2 ratio;
        KeepRatio::Mode mode;
        Vector2 size;
    };
    // Cover takes the larger scale and fit the smaller. For 16:9 in 100 by 100 the scales are
    // 100/16 = 6.25 and 100/9 = 11.11: the larger gives 177.778 by 100, the smaller 100 by 56.25.
    // FullWidth and FullHeight use one side of the sample and derive the other from the ratio.
    const Case cases[] = {
        {{100, 100}, {16, 9}, KeepRatio::Mode::FullSample, {177.778f, 100}},  // covers
        {{100, 100}, {16, 9}, KeepRatio::Mode::FullObject, {100, 56.25f}},    // fits inside
        {{100, 100}, {9, 16}, KeepRatio::Mode::FullSample, {100, 177.778f}},
        {{100, 100}, {9, 16}, KeepRatio::Mode::FullObject, {56.25f, 100}},
        {{200, 50}, {1, 1}, KeepRatio::Mode::FullWidth, {200, 200}},
        {{200, 50}, {1, 1}, KeepRatio::Mode::FullHeight, {50, 50}},
        {{200, 50}, {1, 1}, static_cast<KeepRatio::Mode>(7), {1, 2}},  // size left alone
        {{0, 0}, {16, 9}, KeepRatio::Mode::FullSample, {0, 0}},        // an empty sample
        {{0, 100}, {16, 9}, KeepRatio::Mode::FullObject, {0, 0}},
    };
    for (const Case& c : cases) {
        KeepRatio* keep = Make(c.sample, c.ratio, c.mode);
        keep->Resize();
        ExpectSize(keep, c.size);
        // The anchors move to the centre in every case, including the unknown mode that leaves the
        // size alone.
        EXPECT_EQ(keep->RectTrans()->anchorMin(), Vector2(0.5f, 0.5f));
        EXPECT_EQ(keep->RectTrans()->anchorMax(), Vector2(0.5f, 0.5f));
    }
    EXPECT_FALSE(LoggedError(""));
}

TEST_F(KeepRatioTest, ARatioWithoutWidthOrHeightIsReportedAndChangesNoSize) {
    // Either side being zero is refused, and so is a negative one, since each side may end up as
    // the divisor.
    for (Vector2 ratio : {Vector2(0, 9), Vector2(16, 0), Vector2(-1, 1)}) {
        KeepRatio* keep = Make({100, 100}, ratio, KeepRatio::Mode::FullWidth);
        keep->Resize();
        ExpectSize(keep, {1, 2});
    }
    EXPECT_TRUE(LoggedError("the sample ratio needs a width and a height above 0"));
}

TEST_F(KeepRatioTest, ItResizesAtStartOnlyWhenAskedTo) {
    KeepRatio* on = Make({100, 100}, {2, 1}, KeepRatio::Mode::FullWidth, true);
    KeepRatio* off = Make({100, 100}, {2, 1}, KeepRatio::Mode::FullWidth, false);
    // Both objects get the same frame, so the flag is the only difference: one becomes 100 by 100
    // x 1/2, the other keeps its starting size.
    StepFrames(1);
    ExpectSize(on, {100, 50});
    ExpectSize(off, {1, 2});
}

}  // namespace
