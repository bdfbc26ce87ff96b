// Following a toggle: on and off reach IsOnItem and IsOffItem, the service's events and its
// click sound (none for a switch made before it exists, none for off), wiring by method name,
// and no calls after the follower is gone.
#include <string>
#include <vector>

#include "core/audio/AudioController.h"
#include "core/widgets/ToggleBase.h"
#include "core/widgets/ToggleHelper.h"
#include "tests/core/audio/AudioFixture.h"

namespace {

using VQ_Library::Audio::AudioController;
using VQ_Library::Audio::PlayAudioChannelSO;
using WendoLib::Scripts::Common::ToggleHelper;
using WendoLib::Scripts::Common::ToggleBase::ToggleActive;
using WendoLib::Scripts::Common::ToggleBase::ToggleService;

// Checks how ToggleHelper and ToggleService follow a Toggle from creation to destruction. A change
// of the switch reaches a helper through onValueChanged and ends in IsOnItem or IsOffItem; the
// service turns it into its own isOn and isOff events and a click sound. Follower records the
// calls so that their order can be compared. The fixture prepares the click sound and the switch
// before a follower is created.
class Follower : public ToggleHelper {
public:
    std::vector<std::string> calls;
    void IsOnItem() override { calls.push_back("on"); }
    void IsOffItem() override { calls.push_back("off"); }
};

class ToggleHelperTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        auto* click = DataAsset::CreateInstance<PlayAudioChannelSO>();
        click->Clip = Clip("click", 0.2f);
        AudCommonConf conf = Conf("Sound");
        conf.CanStackPlay = true;
        click->Confs = {conf};
        // The pointer is captured by value because the lambda outlives this function; a reference
        // to the local would dangle.
        Resources::RegisterAsset<AudioController>(
            "AudioController", [click](AudioController& a) { a.clickAud = click; });
        toggleObject = GameObject::Create("Toggle");
        toggle = toggleObject->AddComponent<Toggle>();
    }
    // A component added to an inactive object with its fields set, then created.
    template <class T>
    T* Follow() {
        GameObject* object = GameObject::Create(std::string("Follower"));
        // Keeping the object inactive delays the component's start-up until SetActive(true), when
        // toggle is already set and can be subscribed to.
        object->SetActive(false);
        T* follower = object->AddComponent<T>();
        follower->toggle = toggle;
        object->SetActive(true);
        return follower;
    }
    // Counts sounds playing now, not clicks since the start. The tests read it straight after a
    // change, without stepping frames, so the 0.2 s clip has not run out.
    int Clicks() { return static_cast<int>(Playing("Sound")); }

    GameObject* toggleObject = nullptr;
    Toggle* toggle = nullptr;
};

TEST_F(ToggleHelperTest, AHelperHearsEveryChangeUntilItIsDestroyed) {
    auto* follower = Follow<Follower>();
    EXPECT_EQ(follower->Toggle(), toggle);
    // The switch starts on, so off has to come first: setting it to true here would change nothing
    // and call nobody.
    toggle->isOn(false);
    toggle->isOn(true);
    toggle->isOn(true);  // no change, no call
    EXPECT_EQ(follower->calls, (std::vector<std::string>{"off", "on"}));
    Object::Destroy(follower->gameObject());
    StepFrames(1);
    toggle->isOn(false);
    // The follower is gone and its calls can no longer be read, so the listener count shows that
    // it unsubscribed.
    EXPECT_EQ(toggle->onValueChanged.listenerCount(), 0);
}

TEST_F(ToggleHelperTest, TheServiceRaisesItsEventsAndClicksOnlyWhenSwitchedOn) {
    toggle->isOn(false);
    toggle->isOn(true);  // before the service exists: no click
    auto* service = Follow<ToggleService>();
    EXPECT_TRUE(service->isInitialized);
    // The service meets a switch that is already on, and taking over that state must not click.
    EXPECT_EQ(Clicks(), 0);
    std::vector<std::string> events;
    service->isOn.AddListener([&] { events.push_back("isOn"); });
    service->isOff.AddListener([&] { events.push_back("isOff"); });
    toggle->isOn(false);
    EXPECT_EQ(Clicks(), 0);
    toggle->isOn(true);
    // The listeners were added after creation, so the list holds just the two later changes, in
    // order.
    EXPECT_EQ(events, (std::vector<std::string>{"isOff", "isOn"}));
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(ToggleHelperTest, TheServiceDrivesShowAndHideWiredByName) {
    GameObject* badge = GameObject::Create("Badge");
    auto* active = GameObject::Create("Switcher")->AddComponent<ToggleActive>();
    active->gameObjects = {badge};
    auto* service = Follow<ToggleService>();
    // The target is bound by method name, so "Show" and "Hide" must match what ToggleActive
    // registers; the compiler does not check them.
    service->isOn.AddPersistentListener(active, "Show");
    service->isOff.AddPersistentListener(active, "Hide");
    toggle->isOn(false);
    EXPECT_FALSE(badge->activeSelf());
    toggle->isOn(true);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_FALSE(LoggedError(""));
}

}  // namespace
