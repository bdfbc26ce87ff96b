/*
 * Follows native ads from load to destruction on simulated time. Loaders take their outcomes and
 * assets from the profile and report through events, which Loads collects for the checks. A loaded
 * ad then has engine objects registered as its views, which brings a paid impression, and Destroy
 * ends its use. The tests that create such objects run on the EngineTest fixture.
 */
#include "platform/ads/NativeAd.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/GameObject.h"
#include "tests/platform/SimHarness.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace platform;
using namespace platform::ads;
using platform::testing::SimHarness;

// Collects one loader's answers. The handlers added by Attach keep a pointer to this object and a
// reference to the harness, so both must stay in place while a load can still answer.
struct Loads {
    std::vector<std::shared_ptr<NativeAd>> ads;
    std::vector<int> failures;
    bool onWorker = true;
    void Attach(SimHarness& h, AdLoader& loader) {
        loader.OnNativeAdLoaded += [this, &h](std::shared_ptr<NativeAd> ad) {
            // One ad delivered on the main thread turns the flag false for good. It starts true,
            // so it says something only once an ad has arrived, and failures do not touch it.
            onWorker = onWorker && !h.OnMainThread();
            ads.push_back(ad);
        };
        loader.OnAdFailedToLoad += [this](LoadAdError e) { failures.push_back(e.GetCode()); };
    }
};

TEST(NativeAd, EachUnitsLoaderFollowsItsFillSequenceAndCarriesTheProfilesAssets) {
    Profile p;
    AdUnitProfile& high = p.ads.Unit(kFormatNative, "high");
    // Only this unit is given an error, so the two loaders together show that an outcome belongs
    // to its unit and not to the whole format.
    high.fill = {LoadOutcome::Error(2, "Network error.")};
    AdUnitProfile& all = p.ads.Unit(kFormatNative, "all");
    all.native.headline = "Neon Drift";
    all.native.price = "";  // absent
    all.native.icon.reset();
    all.native.images = {{"main", 1200, 628}, {"alt", 600, 314}};
    all.native.starRating = 4.5;
    all.adSourceName = "Beta";
    SimHarness h(p);

    AdLoader highLoader("high"), allLoader("all");
    Loads highLoads, allLoads;
    highLoads.Attach(h, highLoader);
    allLoads.Attach(h, allLoader);
    highLoader.LoadAd({});
    allLoader.LoadAd({});
    h.RunUntil(1);
    EXPECT_EQ(highLoads.failures, std::vector<int>{2});
    EXPECT_TRUE(highLoads.ads.empty());
    ASSERT_EQ(allLoads.ads.size(), 1u);
    EXPECT_TRUE(allLoads.onWorker);

    const NativeAd& ad = *allLoads.ads[0];
    EXPECT_EQ(ad.GetAdUnitID(), "all");
    EXPECT_EQ(ad.GetHeadlineText(), "Neon Drift");
    // The body was not set for this unit, so the text of the profile's defaults is expected.
    EXPECT_EQ(ad.GetBodyText(), p.ads.defaults.native.body);
    EXPECT_EQ(ad.GetPrice(), "");
    EXPECT_FALSE(ad.GetIconTexture());
    ASSERT_TRUE(ad.GetAdChoicesLogoTexture());
    ASSERT_EQ(ad.GetImageTextures().size(), 2u);
    EXPECT_EQ(ad.GetImageTextures()[1].width, 600);
    EXPECT_DOUBLE_EQ(ad.GetStarRating(), 4.5);
    EXPECT_EQ(ad.GetResponseInfo().GetLoadedAdapterResponseInfo()->adSourceName, "Beta");
}

// Views are engine objects.
class NativeAdViews : public EngineTest {};

TEST_F(NativeAdViews, TheFirstRegisteredViewBringsOnePaidImpressionAndDestroyEndsIt) {
    Profile p;
    AdUnitProfile& u = p.ads.Format(kFormatNative);
    u.impressionDelay = 0.5;
    u.revenueMicros = 4200;
    u.native.store = "";
    SimHarness h(p);
    AdLoader loader("na");
    Loads loads;
    loads.Attach(h, loader);
    loader.LoadAd({});
    h.RunUntil(1);
    ASSERT_EQ(loads.ads.size(), 1u);
    NativeAd& ad = *loads.ads[0];
    std::vector<int64_t> paid;
    ad.OnAdPaid += [&](AdValue v) { paid.push_back(v.value); };

    GameObject* headline = GameObject::Create("Headline");
    GameObject* store = GameObject::Create("Store");
    GameObject* image = GameObject::Create("Image");
    EXPECT_FALSE(ad.RegisterStoreView(store));  // absent asset
    EXPECT_FALSE(ad.RegisterHeadlineView(nullptr));
    EXPECT_TRUE(ad.RegisterHeadlineView(headline));
    EXPECT_TRUE(ad.RegisterImageViews({image}));
    // The refused store and null headline leave no entry, and the accepted views are listed in
    // order of registration.
    ASSERT_EQ(ad.RegisteredViews().size(), 2u);
    EXPECT_EQ(ad.RegisteredViews()[0].first, "headline");
    // The views were registered at 1, so the delay of 0.5 puts the payment at 1 + 0.5 = 1.5 and
    // 1.4 is still too early. Running on to 3 shows that the second view brings no second payment.
    h.RunUntil(1.4);
    EXPECT_TRUE(paid.empty());
    h.RunUntil(1.5);
    EXPECT_EQ(paid, std::vector<int64_t>{4200});
    h.RunUntil(3);
    EXPECT_EQ(paid.size(), 1u);

    ad.Destroy();
    EXPECT_TRUE(ad.IsDestroyed());
    // The same object was accepted earlier, so it is the destroyed ad that makes the registration
    // fail.
    EXPECT_FALSE(ad.RegisterHeadlineView(headline));
    EXPECT_TRUE(ad.RegisteredViews().empty());
}

TEST_F(NativeAdViews, DestroyInsideThePaidHandlerAndCancelledLoadsAreSafe) {
    SimHarness h;
    AdLoader loader("na");
    Loads loads;
    loads.Attach(h, loader);
    loader.LoadAd({});
    h.RunUntil(1);
    ASSERT_EQ(loads.ads.size(), 1u);
    auto ad = loads.ads[0];
    int paid = 0;
    // The handler destroys the ad that is raising the event. The shared pointers here and in
    // loads.ads keep the object itself in memory until the handler has returned.
    ad->OnAdPaid += [&](AdValue) {
        ++paid;
        ad->Destroy();
    };
    ad->RegisterBodyView(GameObject::Create("Body"));
    h.RunUntil(2);
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(ad->IsDestroyed());

    // A cancelled load answers nothing; the loader may go before its load ends.
    loader.LoadAd({});
    loader.Cancel();
    {
        AdLoader shortLived("na");
        // The handler captures loads and not the loader, so it can still run after the loader has
        // left its scope.
        shortLived.OnNativeAdLoaded += [&](std::shared_ptr<NativeAd> a) { loads.ads.push_back(a); };
        shortLived.LoadAd({});
    }
    h.RunUntil(3);
    // One ad comes from the first load and one from the short-lived loader; a third would mean
    // that the cancelled load had answered.
    EXPECT_EQ(loads.ads.size(), 2u);  // only the short-lived loader's ad
}

}  // namespace
