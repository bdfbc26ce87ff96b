/*
 * Checks the text, star, icon and ad-choices elements of a native ad panel, with and without the
 * asset that each one shows. A test puts an element and its widget together, sets the widget field
 * by hand, builds a NativeAdHandle from a set of assets and calls Setup with that ad and the
 * panel. It then reads the widget and the views registered with the ad. The panel provides the
 * defaults for missing assets, and an element that falls back to a default registers nothing.
 */
#include "ads/presentation/elements/NativeUIElements.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/library/native/NativeUIManager.h"
#include "engine/Engine.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace VQ_Library::NET::Native_custom;
using namespace VQ_Library::NET::Native_custom::Elements;

class NativeUIElementsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        panel = GameObject::Create("Panel")->AddComponent<NativeUIManager>();
    }

    // An element of type T on its own object with a widget W on the same object.
    template <class T, class W>
    std::pair<T*, W*> Make(const std::string& name) {
        // The braces below evaluate from left to right, so the element is added before its widget
        // exists; the caller links the two afterwards.
        GameObject* object = GameObject::Create(name);
        return {object->AddComponent<T>(), object->AddComponent<W>()};
    }

    // Empties the assets one by one, so a test that fills in one of them knows the others are
    // absent, whatever a default-constructed set holds.
    static NativeAdHandle::Assets Bare() {
        NativeAdHandle::Assets a;
        a.headline = a.body = a.callToAction = a.advertiser = a.price = a.store = "";
        a.icon.reset();
        a.adChoicesLogo.reset();
        a.images.clear();
        a.starRating = 0;
        return a;
    }

    NativeUIManager* panel = nullptr;
};

TEST_F(NativeUIElementsTest, TextElementsShowTheAssetAndRegisterOrShowThePanelsDefault) {
    struct Case {
        std::string name;
        // Builds the element, hands its label back through the reference and returns the base
        // pointer, so one loop can run Setup on six different types.
        std::function<NativeUIBase*(Text*&)> make;
        // A pointer to member picks the string that a case fills in, so the loop needs no branch
        // for each asset.
        std::string NativeAdHandle::Assets::*asset;
        std::string defaultText;
        std::string registeredAs;
    };
    // T is deduced from the member pointer: &NativeUIHeadLine::headlineText makes T
    // NativeUIHeadLine. Calling text creates no object yet, that happens when the loop runs make.
    auto text = [this]<class T>(Ref<Text> T::*widget, std::string name) {
        // The widget pointer and the name are captured by value because this function outlives the
        // call that returns it.
        return [this, widget, name](Text*& label) -> NativeUIBase* {
            auto [element, w] = Make<T, Text>(name);
            element->*widget = w;
            label = w;
            return element;
        };
    };
    using A = NativeAdHandle::Assets;
    // The test sets no defaults on the panel, so the fourth column holds the texts that the panel
    // brings along itself.
    const std::vector<Case> cases = {
        {"headline", text(&NativeUIHeadLine::headlineText, "H"), &A::headline, "ADVERTISEMENT",
         "headline"},
        {"body", text(&NativeUIBody::bodyText, "B"), &A::body,
         "We apologize for any inconvenience the advertisement may cause!", "body"},
        {"cta", text(&NativeUIActionToCall::btnText, "C"), &A::callToAction, "GET IT!",
         "call_to_action"},
        {"advertiser", text(&NativeUIAdvertiser::adText, "A"), &A::advertiser, "Google",
         "advertiser"},
        {"price", text(&NativeUIPrice::priceText, "P"), &A::price, "FREE", "price"},
        {"store", text(&NativeUIStore::storeText, "S"), &A::store, "STORE", "store"},
    };
    for (const Case& c : cases) {
        Text* label = nullptr;
        NativeUIBase* element = c.make(label);

        NativeAdHandle::Assets withAsset = Bare();
        withAsset.*c.asset = "asset " + c.name;
        // Each Setup gets its own handle, so the registered views are counted from zero.
        NativeAdHandle ad(withAsset);
        element->Setup(ad, *panel);
        EXPECT_EQ(label->text(), "asset " + c.name) << c.name;
        ASSERT_EQ(ad.RegisteredViews().size(), 1u) << c.name;
        EXPECT_EQ(ad.RegisteredViews()[0].first, c.registeredAs);
        EXPECT_EQ(ad.RegisteredViews()[0].second, element->gameObject());

        NativeAdHandle bare(Bare());
        // The same element is set up again and still carries the asset text, so a Setup that left
        // the label alone would fail here.
        element->Setup(bare, *panel);
        EXPECT_EQ(label->text(), c.defaultText) << c.name;
        EXPECT_TRUE(bare.RegisteredViews().empty()) << c.name;
    }
}

TEST_F(NativeUIElementsTest, TheBodyFallsBackToTheApologyWithoutABodyAndAfterTheAdIsGone) {
    auto [body, label] = Make<NativeUIBody, Text>("Body");
    body->bodyText = label;
    // Differs from the panel's built-in apology, which proves that the text is read from the panel
    // and not fixed in the element.
    panel->defaultAdBody = "Sorry for the ad.";

    NativeAdHandle::Assets a = Bare();
    a.body = "Race at night.";
    NativeAdHandle withBody(a);
    body->Setup(withBody, *panel);
    EXPECT_EQ(label->text(), "Race at night.");
    // Takes neither ad nor panel, yet must replace the ad's body with the default of the panel
    // that Setup was given.
    body->SetDefaultWhenDestroy();
    EXPECT_EQ(label->text(), "Sorry for the ad.");

    NativeAdHandle without(Bare());
    body->Setup(without, *panel);
    EXPECT_EQ(label->text(), "Sorry for the ad.");
}

TEST_F(NativeUIElementsTest, StarsFillFromTheRatingOrThePanelsDefaultBelowHalf) {
    GameObject* object = GameObject::Create("Stars");
    NativeUIStar* stars = object->AddComponent<NativeUIStar>();
    for (int i = 0; i < 5; ++i) {
        GameObject* s = GameObject::Create("Star" + std::to_string(i));
        s->transform()->SetParent(object->transform());
        stars->starImgs[i] = s->AddComponent<Image>();
    }
    struct Case {
        double rating;
        std::vector<float> fills;
    };
    // Star i shows the part of the rating above i, held between 0 and 1: 3.2 gives 1, 1, 1, 0.2
    // and 0. A rating of 0.4 is treated like none and shows the default 4.5, not a star filled to
    // 0.4.
    const std::vector<Case> cases = {
        {0.0, {1, 1, 1, 1, 0.5f}},  // no rating: the default 4.5
        {0.4, {1, 1, 1, 1, 0.5f}}, {3.2, {1, 1, 1, 0.2f, 0}},
        {5.0, {1, 1, 1, 1, 1}},    {1.0, {1, 0, 0, 0, 0}},
    };
    // Starts switched off, so the first Setup has to switch the stars on; the later cases find
    // them active already.
    object->SetActive(false);
    for (const Case& c : cases) {
        NativeAdHandle::Assets a = Bare();
        a.starRating = c.rating;
        NativeAdHandle ad(a);
        stars->Setup(ad, *panel);
        EXPECT_TRUE(object->activeSelf());
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(stars->starImgs[i]->fillAmount(), c.fills[i], 1e-5f)
                << c.rating << " star " << i;
        // The stars are not registered as a view, even when the ad has a rating of its own.
        EXPECT_TRUE(ad.RegisteredViews().empty());
    }
}

TEST_F(NativeUIElementsTest, IconShowsTheAdsIconThePanelsDefaultOrSwitchesItselfOff) {
    auto [icon, raw] = Make<NativeUIIcon, RawImage>("Icon");
    icon->img = raw;

    NativeAdHandle without(Bare());
    // Must run before the panel gets its default icon further down, or the icon would show that
    // one instead of switching off.
    icon->Setup(without, *panel);  // no icon, no default icon
    EXPECT_FALSE(icon->gameObject()->activeSelf());

    NativeAdHandle::Assets a = Bare();
    a.icon = platform::NativeImageAsset{"ad-icon", 128, 128};
    NativeAdHandle withIcon(a);
    // The object is still off from the step above, so this also proves that an element which hid
    // itself can come back.
    icon->Setup(withIcon, *panel);
    EXPECT_TRUE(icon->gameObject()->activeSelf());
    EXPECT_EQ(raw->texture(), withIcon.GetIconTexture());
    ASSERT_EQ(withIcon.RegisteredViews().size(), 1u);
    EXPECT_EQ(withIcon.RegisteredViews()[0].first, "icon");

    Texture2D fallback("default-icon", 64, 64);
    panel->defaultIcon = &fallback;
    NativeAdHandle again(Bare());
    icon->Setup(again, *panel);
    EXPECT_TRUE(icon->gameObject()->activeSelf());
    EXPECT_EQ(raw->texture(), &fallback);
    EXPECT_TRUE(again.RegisteredViews().empty());

    // Cleared first, because the texture is the default already and the next check would pass even
    // if nothing were done.
    raw->texture(nullptr);
    icon->SetDefaultWhenDestroy();
    EXPECT_EQ(raw->texture(), &fallback);
}

TEST_F(NativeUIElementsTest, AdChoicesLogoShowsWithItsTextureAndHidesWithout) {
    auto [logo, raw] = Make<NativeUIAdChoice, RawImage>("AdChoices");
    logo->img = raw;
    NativeAdHandle without(Bare());
    // Running the case without a logo first leaves the object off, so the second Setup has to
    // switch it on again.
    logo->Setup(without, *panel);
    EXPECT_FALSE(logo->gameObject()->activeSelf());

    NativeAdHandle::Assets a = Bare();
    a.adChoicesLogo = platform::NativeImageAsset{"adchoices", 40, 40};
    NativeAdHandle with(a);
    logo->Setup(with, *panel);
    EXPECT_TRUE(logo->gameObject()->activeSelf());
    EXPECT_EQ(raw->texture(), with.GetAdChoicesLogoTexture());
    EXPECT_EQ(with.RegisteredViews().size(), 1u);
}

}  // namespace
