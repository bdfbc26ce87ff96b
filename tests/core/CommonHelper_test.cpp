// Show/hide of objects given in any form, colour texts, and the culture-free number texts:
// abbreviation with its suffix choice, expansion with its three error texts, group separators.
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "core/helpers/CommonHelper.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/EngineFixture.h"

namespace {

class CommonHelperTest : public EngineTest {};

// Hide and show alternate, so each call has to change the state for its check to pass. A component
// stands for the object that carries it.
TEST_F(CommonHelperTest, ShowAndHideTakeAnObjectOrAnyOfItsComponentsAndIgnoreTheRest) {
    GameObject* panel = GameObject::Create("Panel");
    auto* button = panel->AddComponent<Button>();
    CommonHelper::HideObject(button);
    EXPECT_FALSE(panel->activeSelf());
    CommonHelper::ShowObject(button);
    EXPECT_TRUE(panel->activeSelf());
    CommonHelper::ActiveObject(panel, false);
    EXPECT_FALSE(panel->activeSelf());
    CommonHelper::ShowObject(panel->transform());
    EXPECT_TRUE(panel->activeSelf());

    // The panel is active at this point, so any of these three calls reaching it would fail the
    // check below. The text is the panel's own name, which shows that no lookup by name takes
    // place.
    CommonHelper::HideObject(42);
    CommonHelper::HideObject(std::string("Panel"));
    CommonHelper::HideObject(static_cast<Object*>(nullptr));
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(CommonHelperTest, ColourTexts) {
    // Channels are written in the order red, green, blue, alpha. The 0.5 gives 127.5, which rounds
    // up to 128, or 80 in hex.
    EXPECT_EQ(CommonHelper::ColorToHex(Color(1.0f, 0.0f, 0.5f, 1.0f)), "#FF0080FF");
    EXPECT_EQ(CommonHelper::ColorToHex(Color(0.0f, 0.0f, 0.0f, 0.0f)), "#00000000");

    struct Case {
        const char* text;
        Color32 expected;
    };
    // Short forms double each digit, so the final 8 of "#0F08" becomes 88, which is 136. Without
    // alpha digits the colour is opaque, and names match in either case. A wrong length, a digit
    // outside hex, a missing # or empty text gives opaque black, so the result alone does not tell
    // bad text from black.
    const Case cases[] = {
        {"#FF0000", {255, 0, 0, 255}}, {"#f00", {255, 0, 0, 255}},
        {"#0F08", {0, 255, 0, 136}},   {"#11223344", {17, 34, 51, 68}},
        {"RED", {255, 0, 0, 255}},     {"white", {255, 255, 255, 255}},
        {"nonsense", {0, 0, 0, 255}},  {"#12345", {0, 0, 0, 255}},
        {"#GG0000", {0, 0, 0, 255}},   {"FF0000", {0, 0, 0, 255}},
        {"", {0, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        // Compared as bytes, so small differences between float channels do not matter.
        const Color32 got(CommonHelper::HexToColor(c.text));
        EXPECT_EQ(std::tuple(got.r, got.g, got.b, got.a),
                  std::tuple(c.expected.r, c.expected.g, c.expected.b, c.expected.a))
            << c.text;
    }
    // Round trip.
    EXPECT_EQ(CommonHelper::ColorToHex(CommonHelper::HexToColor("#12AB34CD")), "#12AB34CD");
}

TEST_F(CommonHelperTest, AbbreviateNumberChoosesTheSuffixThenRoundsToOneDecimal) {
    struct Case {
        double number;
        const char* text;
    };
    // The suffix is picked from the unrounded number. So 999.6 stays below 1000, takes none and
    // rounds to "1,000", while 999999 takes k and its 999.999 rounds to "1000.0k" instead of
    // moving up to M. A quotient that is whole prints without a decimal, as 2e6 gives "2M". E is
    // the largest suffix here, so beyond it the digits grow: 4.5e21 / 1e18 = 4500. The negative
    // -5000 is grouped but not abbreviated.
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {999.6, "1,000"},
        {-5000, "-5,000"},
        {1000, "1k"},
        {1500, "1.5k"},
        {1234, "1.2k"},
        {12345.678, "12.3k"},
        {2e6, "2M"},
        {999999, "1000.0k"},
        {3.5e9, "3.5B"},
        {1e21, "1000E"},
        // Whole values past the 32-bit range print in full.
        {1e30, "1000000000000E"},
        {4.5e21, "4500E"},
    };
    for (const Case& c : cases) EXPECT_EQ(CommonHelper::AbbreviateNumber(c.number), c.text);
    // Infinity has no digits to shorten and must come out as a bare word without a suffix.
    EXPECT_EQ(CommonHelper::AbbreviateNumber(std::numeric_limits<double>::infinity()), "Infinity");
}

TEST_F(CommonHelperTest, ExpandAbbreviatedNumberReadsTheSuffixAndReportsBadInput) {
    EXPECT_DOUBLE_EQ(CommonHelper::ExpandAbbreviatedNumber("1.5k"), 1500.0);
    EXPECT_DOUBLE_EQ(CommonHelper::ExpandAbbreviatedNumber("2M"), 2e6);
    EXPECT_DOUBLE_EQ(CommonHelper::ExpandAbbreviatedNumber("12"), 12.0);
    // The comma is dropped as a group separator, not read as a decimal point: 1000 * 1000 = 1e6.
    EXPECT_DOUBLE_EQ(CommonHelper::ExpandAbbreviatedNumber("1,000k"), 1e6);
    // The sign stays with the number, and E multiplies by 1e18.
    EXPECT_DOUBLE_EQ(CommonHelper::ExpandAbbreviatedNumber("-3E"), -3e18);

    // Turns the exception into text whose prefix tells which type was thrown. NumberFormatError is
    // caught first, so it keeps its own prefix even if it derives from the other type. An
    // exception of neither kind would escape and fail the test.
    auto message = [](const char* text) -> std::string {
        try {
            CommonHelper::ExpandAbbreviatedNumber(text);
        } catch (const NumberFormatError& e) {
            return std::string("format: ") + e.what();
        } catch (const std::invalid_argument& e) {
            return std::string("argument: ") + e.what();
        }
        return "no error";
    };
    EXPECT_EQ(message(""), "argument: Input cannot be null or empty.");
    // Suffixes are case-sensitive when read: "2M" is accepted above, but a small m is not.
    EXPECT_EQ(message("3m"), "argument: Invalid suffix: m");
    // All the trailing letters count as one suffix, so the message shows "kk" and not a single k.
    EXPECT_EQ(message("3kk"), "argument: Invalid suffix: kk");
    // The suffix is removed before the number is parsed, so the message quotes 1.5.5 without its
    // k.
    EXPECT_EQ(message("1.5.5k"), "format: Invalid number format: 1.5.5");
    // A lone k is a valid suffix with no number left in front of it, which makes this a format
    // error and leaves nothing after the colon.
    EXPECT_EQ(message("k"), "format: Invalid number format: ");
}

TEST_F(CommonHelperTest, FormatNumberGroupsThousandsWithCommas) {
    EXPECT_EQ(CommonHelper::FormatNumber(0), "0");
    EXPECT_EQ(CommonHelper::FormatNumber(999), "999");
    EXPECT_EQ(CommonHelper::FormatNumber(1234567), "1,234,567");
    EXPECT_EQ(CommonHelper::FormatNumber(-1000), "-1,000");
    // The smallest int has no positive counterpart in 32 bits, so a formatter that simply negated
    // its input would overflow here.
    EXPECT_EQ(CommonHelper::FormatNumber(std::numeric_limits<int>::min()), "-2,147,483,648");
}

}  // namespace

namespace {

// Separate from the fixture above because these tests share a button and need frames stepped for
// the tweens to advance.
class CommonHelperTweenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        button = GameObject::Create("Button")->AddComponent<Button>();
    }
    // The frame that starts new tweens, then `seconds` in frames of 0.01 s.
    void Run(float seconds) { StepFrames(1 + static_cast<int>(seconds / 0.01f + 0.5f), 0.01f); }
    Button* button = nullptr;
};

TEST_F(CommonHelperTweenTest, ShowButtonTweenPopsInOnUnscaledTimeOverTheGivenTime) {
    Time::timeScale(0.0f);
    // Switched off first, so the next check proves that the tween call activates the object
    // itself.
    button->gameObject()->SetActive(false);
    CommonHelper::ShowButtonTween(button, 0.12f);
    EXPECT_TRUE(button->gameObject()->activeSelf());
    EXPECT_EQ(button->transform()->localScale(), Vector3::zero);
    // Seven frames: one to start the tween and 0.06 s, half of the 0.12 s. The eight frames of the
    // next run take it past the end.
    Run(0.06f);
    const float half = button->transform()->localScale().x;
    EXPECT_GT(half, 0.0f);
    EXPECT_LT(half, 1.0f);
    Run(0.07f);
    EXPECT_EQ(button->transform()->localScale(), Vector3::one);

    // A transform and no time: 0.2 s.
    CommonHelper::ShowButtonTween(button->transform());
    // The button stood at full size just before, so the call has to reset the scale to zero
    // itself.
    EXPECT_EQ(button->transform()->localScale(), Vector3::zero);
    // Reaches at most 0.16 s, short of the default 0.2 s; the seven frames that follow complete
    // it.
    Run(0.15f);
    EXPECT_LT(button->transform()->localScale().x, 1.0f);
    Run(0.06f);
    EXPECT_EQ(button->transform()->localScale(), Vector3::one);
}

TEST_F(CommonHelperTweenTest, HideButtonTweenShrinksOnScaledTimeAndKeepsTheObjectActive) {
    Time::timeScale(0.0f);
    CommonHelper::HideButtonTween(button);
    // Paused for longer than the later run needs to finish the shrink, so a tween on unscaled time
    // would have moved the scale by now.
    Run(0.3f);
    EXPECT_EQ(button->transform()->localScale(), Vector3::one);
    Time::timeScale(1.0f);
    Run(0.21f);
    EXPECT_EQ(button->transform()->localScale(), Vector3::zero);
    // At zero scale the button is invisible yet still active, so a caller that needs it inactive
    // must do that separately.
    EXPECT_TRUE(button->gameObject()->activeSelf());
}

// Unlike ShowObject and HideObject, the tween calls act on a component, such as a button or
// transform, and pass over a GameObject.
TEST_F(CommonHelperTweenTest, ButtonTweensIgnoreSceneObjectsAndOtherValues) {
    CommonHelper::ShowButtonTween(button->gameObject());
    CommonHelper::HideButtonTween(button->gameObject());
    CommonHelper::ShowButtonTween(3.5);
    CommonHelper::HideButtonTween(static_cast<Object*>(nullptr));
    Run(0.3f);
    // A hide that got through would have left the scale at zero.
    EXPECT_EQ(button->transform()->localScale(), Vector3::one);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(CommonHelperTweenTest, CanvasGroupSwitches) {
    auto* group = button->gameObject()->AddComponent<CanvasGroup>();
    // The three settings have to change together: a group hidden by alpha alone would still block
    // raycasts and take clicks.
    CommonHelper::HideCvg(group);
    EXPECT_EQ(std::tuple(group->interactable(), group->blocksRaycasts(), group->alpha()),
              std::tuple(false, false, 0.0f));
    CommonHelper::ActiveCvg(group);
    EXPECT_EQ(std::tuple(group->interactable(), group->blocksRaycasts(), group->alpha()),
              std::tuple(true, true, 1.0f));
    // A null group is reported in the log and the call returns normally.
    CommonHelper::ActiveCvg(nullptr);
    EXPECT_TRUE(LoggedError("no canvas group given"));
}

}  // namespace
