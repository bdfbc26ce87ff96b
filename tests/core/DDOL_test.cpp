// The persistent root: one object "DDOL" however often it is asked for, kept across loads,
// and its events over a start-up report and trips to the background.
#include <string>
#include <vector>

#include "core/setup/DDOL.h"
#include "tests/support/EngineFixture.h"

namespace {

class DDOLTest : public EngineTest {};

TEST_F(DDOLTest, InstanceCreatesExactlyOneObjectKeptAcrossSceneLoads) {
    SceneManager::RegisterScene("Other", [] {});
    DDOL* root = DDOL::Instance();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(DDOL::Instance(), root);
    int named = 0;
    for (DDOL* d : Object::FindObjectsOfType<DDOL>()) named += d->gameObject()->name() == "DDOL";
    EXPECT_EQ(named, 1);
    SceneManager::LoadScene("Other");
    StepFrames(2);
    EXPECT_EQ(DDOL::Instance(), root);
}

TEST_F(DDOLTest, ASecondRootInASceneNeitherReplacesTheFirstNorRemovesItself) {
    DDOL* root = DDOL::Instance();
    LoadFirstScene("Main", [] { GameObject::Create("Extra")->AddComponent<DDOL>(); });
    StepFrames(1);
    EXPECT_EQ(DDOL::Instance(), root);
    EXPECT_NE(GameObject::Find("Extra"), nullptr);
}

TEST_F(DDOLTest, PauseSequenceRaisesTheChosenEventBeforeThePauseChange) {
    std::vector<std::string> events;
    DDOL* root = DDOL::Instance();
    root->OnBackToTheGame.Add([&] { events.push_back("back"); });
    root->OnAppPause.Add([&] { events.push_back("pause"); });
    root->OnAppResume.Add([&] { events.push_back("resume"); });
    root->OnAppPauseChange.Add(
        [&](bool p) { events.push_back(p ? "change:true" : "change:false"); });
    std::vector<AppState> states;

    StepFrames(1);  // the start-up return report
    states.push_back(root->state);
    for (int i = 0; i < 2; ++i) {
        GoToBackground();
        states.push_back(root->state);
        ReturnFromBackground();
        states.push_back(root->state);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"back", "change:false", "pause", "change:true",
                                                "resume", "change:false", "pause", "change:true",
                                                "resume", "change:false"}));
    EXPECT_EQ(states,
              (std::vector<AppState>{AppState::OpenApp, AppState::PauseApp, AppState::ResumeApp,
                                     AppState::PauseApp, AppState::ResumeApp}));
}

TEST_F(DDOLTest, RaisesOnUpdateEveryFrameAndTheQuitEventOnQuit) {
    int updates = 0;
    int quits = 0;
    DDOL* root = DDOL::Instance();
    root->OnUpdateE.Add([&] { ++updates; });
    root->OnAppQuit.Add([&] { ++quits; });
    StepFrames(3);
    EXPECT_EQ(updates, 3);
    Engine::Quit();
    StepFrames(1);
    EXPECT_EQ(quits, 1);
}

}  // namespace
