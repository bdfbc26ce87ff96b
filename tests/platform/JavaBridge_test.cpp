/*
 * Checks the Java bridge against a simulated device. Each test fills a Profile, builds a
 * SimHarness from it and then reaches Java objects through class lookup, static members and
 * instance calls. The two reading helpers start from the current activity, so a test can repeat a
 * whole read after the earlier references were given back. The profile is filled before the
 * harness is built, and the player class is no longer found once the harness is gone.
 */
#include "platform/javabridge/JavaBridge.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/platform/SimHarness.h"

namespace {

using namespace platform;
using namespace platform::javabridge;
using platform::testing::SimHarness;

// Answers null both when the player class is not found and when the field holds no activity. The
// helpers below dereference the result, so they need a device that has an activity.
JavaObjectPtr CurrentActivity() {
    auto player = JavaClass::Find(kPlayerClass);
    return player ? player->GetStatic<JavaObjectPtr>("currentActivity") : nullptr;
}

// The device id the way the ads adapter reads it, releasing every object after use.
std::string ReadAndroidId() {
    JavaObjectPtr activity = CurrentActivity();
    JavaObjectPtr resolver = activity->Call<JavaObjectPtr>("getContentResolver");
    auto secure = JavaClass::Find(kSettingsSecureClass);
    std::string id = secure->CallStatic<std::string>("getString", resolver, "android_id");
    resolver->Dispose();
    activity->Dispose();
    return id;
}

float ReadDensity() {
    JavaObjectPtr metrics = JavaClass::New(kDisplayMetricsClass);
    JavaObjectPtr activity = CurrentActivity();
    JavaObjectPtr display =
        activity->Call<JavaObjectPtr>("getWindowManager")->Call<JavaObjectPtr>("getDefaultDisplay");
    // getMetrics fills the object passed to it, so density can be read from metrics only after
    // this call.
    display->Call("getMetrics", metrics);
    const float density = metrics->Get<float>("density");
    for (auto& o : {metrics, activity, display}) o->Dispose();
    return density;
}

TEST(JavaBridge, TheDeviceAnswersItsSecureIdAndDensityAgainAfterReleasedReferences) {
    Profile p;
    p.device.androidId = "a1b2c3d4e5f60718";
    p.device.density = 2.625f;
    SimHarness h(p);
    EXPECT_EQ(ReadAndroidId(), "a1b2c3d4e5f60718");
    EXPECT_EQ(ReadAndroidId(), "a1b2c3d4e5f60718");  // the released objects were our own
    EXPECT_FLOAT_EQ(ReadDensity(), 2.625f);
    EXPECT_FLOAT_EQ(ReadDensity(), 2.625f);
    // currentActivity is read as a static field, so the first traced static call is getString
    // although the activity was fetched before it.
    const auto calls = SimHarness::Traced("java", "call_static");
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0]["class"], kSettingsSecureClass);
    EXPECT_EQ(calls[0]["member"], "getString");
}

TEST(JavaBridge, FailuresReachTheCallerAsJavaExceptionsWithTheirMessage) {
    Profile p;
    // The key is class name, dot, method name. Only this call fails, so the activity and the
    // resolver are still obtained first.
    p.device.javaFailures[std::string(kSettingsSecureClass) + ".getString"] =
        "java.lang.SecurityException: reading the id is not allowed";
    SimHarness h(p);
    try {
        ReadAndroidId();
        FAIL() << "no exception";
    } catch (const JavaException& e) {
        EXPECT_STREQ(e.what(), "java.lang.SecurityException: reading the id is not allowed");
    }
    // Find reports an unknown class by an empty result, while New throws for it.
    EXPECT_FALSE(JavaClass::Find("com.example.Missing"));
    EXPECT_THROW(JavaClass::New("com.example.Missing"), JavaException);
    JavaObjectPtr activity = CurrentActivity();
    EXPECT_THROW(activity->Call("noSuchMethod"), JavaException);
    EXPECT_THROW(activity->Get<int>("noSuchField"), JavaException);
    // A wrong result type is a cast failure, not a crash.
    EXPECT_THROW(activity->Call<int>("getContentResolver"), JavaException);
    // The object does have getContentResolver, so the exception after Dispose comes from the
    // released reference and not from a wrong name.
    activity->Dispose();
    EXPECT_THROW(activity->Call<JavaObjectPtr>("getContentResolver"), JavaException);
}

TEST(JavaBridge, ADeviceWithoutActivityOrServicesAnswersNone) {
    {
        Profile p;
        p.device.hasActivity = false;
        SimHarness h(p);
        EXPECT_EQ(CurrentActivity(), nullptr);
    }
    EXPECT_FALSE(JavaClass::Find(kPlayerClass));  // no services run
}

}  // namespace
