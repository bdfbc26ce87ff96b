/*
 * Opens the level-up popup for different levels and checks when its parts appear, which video and
 * guide text it picks, and what it pauses. Init shows the popup with a transparent background and
 * starts a timed reveal; OnClose stops the video, hides the parts and lifts the pauses. Level n
 * uses clip and guide n - 2, and a level without a clip gets a shorter reveal ending in the other
 * close button. Reveal steps time finely and records when parts first show, for comparison with a
 * table of scaled times.
 */
#include "world/UILevelUp.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/fx/RenderTexture.h"
#include "tests/world/WorldFixture.h"

namespace worldtest {
namespace {

class LevelUpTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Banner();
        GameObject* root = RectTransform::Create("LevelUp")->gameObject();
        // The root is inactive before the popup is added, so the component's start-up waits until
        // Init shows it, and the sound doesn't play early.
        root->SetActive(false);
        popup = root->AddComponent<UILevelUp>();
        Transform* t = root->transform();
        popup->background = Picture("Background", t);
        popup->background->gameObject()->SetActive(false);
        popup->textLevel = Label("Level", t);
        popup->title = Part("Title", t);
        popup->levelView = Part("LevelView", t);
        popup->abilityText = Part("AbilityText", t);
        popup->abilityRender = Part("AbilityRender", t);
        popup->btClose = Part("BtClose", t);
        popup->btClose1 = Part("BtClose1", t);
        // Four clips cover levels 2 to 5. The guide texts sit under AbilityText, so they become
        // visible on screen only with it.
        for (int i = 0; i < 4; ++i) {
            const std::string n = std::to_string(i);
            popup->videos.emplace_back(VideoClip::Create("Ability" + n, 5.0));
            popup->textGuild.emplace_back(
                Part(("Guide" + n).c_str(), popup->abilityText->transform()));
        }
        popup->videoplayer = popup->abilityRender->AddComponent<VideoPlayer>();
        // The player sits on AbilityRender, which the reveal activates; without this it could
        // start by itself and hide a missing Play call.
        popup->videoplayer->playOnAwake(false);
        texture = std::make_unique<RenderTexture>(256, 256);
        // Red marks the texture as uncleared, so finding it transparent later proves that the
        // popup wiped the old picture.
        texture->Clear(true, true, Color::red);
        popup->videoplayer->targetTexture(texture.get());
        popup->levelUpSound = root->AddComponent<AudioSource>();
        popup->levelUpSound->clip(AudioClip::Create("LevelUp", 1.0f));
        hub->levelUpView = popup;
    }

    // Steps until `seconds` of real time after now and notes when each part first showed.
    std::map<std::string, float> Reveal(float seconds) {
        std::map<std::string, float> shown;
        const float start = Time::realtimeSinceStartup();
        // Steps of 5 ms keep the measuring error well inside the 0.04 s tolerance, even between
        // parts 0.1 s apart.
        const float dt = 0.005f;
        for (int i = 0; i * dt < seconds; ++i) {
            StepFrames(1, dt);
            for (GameObject* part :
                 {popup->title.get(), popup->levelView.get(), popup->abilityText.get(),
                  popup->abilityRender.get(), popup->btClose.get(), popup->btClose1.get()}) {
                // A part is entered once, at its first showing; later frames in which it is still
                // active leave the time alone.
                if (part->activeSelf() && !shown.count(part->name()))
                    shown[part->name()] = Time::realtimeSinceStartup() - start;
            }
        }
        return shown;
    }

    UILevelUp* popup = nullptr;
    std::unique_ptr<RenderTexture> texture;
};

TEST_F(LevelUpTest, TheRevealRunsInTurnOnScaledTimeWithAndWithoutAVideo) {
    struct Case {
        int level;
        float scale;
        std::map<std::string, float> times;  // seconds of scaled time after Init
    };
    // Level 5 at half speed repeats the times of level 2. Level 6 asks for index 4 of four clips
    // and level 1 for index -1, so both ends of the range are covered.
    const std::vector<Case> cases = {
        {2,
         1.0f,
         {{"Title", 0.8f},
          {"LevelView", 0.9f},
          {"AbilityText", 1.1f},
          {"AbilityRender", 1.2f},
          {"BtClose", 1.5f}}},
        {5,
         0.5f,
         {{"Title", 0.8f},
          {"LevelView", 0.9f},
          {"AbilityText", 1.1f},
          {"AbilityRender", 1.2f},
          {"BtClose", 1.5f}}},
        {6, 1.0f, {{"Title", 0.8f}, {"LevelView", 0.9f}, {"BtClose1", 1.1f}}},  // past the clips
        {1, 1.0f, {{"Title", 0.8f}, {"LevelView", 0.9f}, {"BtClose1", 1.1f}}},  // below them
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        Time::timeScale(c.scale);
        popup->Init(c.level);
        EXPECT_TRUE(popup->gameObject()->activeSelf());
        EXPECT_EQ(popup->textLevel->text(), std::to_string(c.level));
        EXPECT_TRUE(popup->background->gameObject()->activeSelf());
        EXPECT_EQ(popup->background->color(), Color(1, 1, 1, 0));
        EXPECT_TRUE(popup->levelUpSound->isPlaying());

        // Reveal counts real seconds, so the span is stretched by the scale: 2 / 0.5 = 4 s for
        // level 5. Its title shows at about 1.6 real seconds, and 1.6 x 0.5 gives the 0.8 of the
        // table.
        std::map<std::string, float> shown = Reveal(2.0f / c.scale);
        // Comparing the counts first catches a part that shows without being listed, such as a
        // second close button, which the loop below would miss.
        ASSERT_EQ(shown.size(), c.times.size());
        for (const auto& [part, at] : c.times) {
            EXPECT_NEAR(shown[part] * c.scale, at, 0.04f) << part;
        }
        EXPECT_EQ(popup->background->color(), Color::white);

        const bool video = c.times.count("BtClose") > 0;
        EXPECT_EQ(popup->videoplayer->isPlaying(), video);
        if (video) {
            // Level 2 plays clip 0 and level 5 clip 3, with the guide text of the same index and
            // no other.
            EXPECT_EQ(popup->videoplayer->clip(), popup->videos[c.level - 2].get());
            EXPECT_EQ(texture->clearedColor(), Color::clear);
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(popup->textGuild[i]->activeSelf(), i == c.level - 2) << i;
            }
        }
        popup->OnClose();
        EXPECT_FALSE(popup->videoplayer->isPlaying());
        for (GameObject* part :
             {popup->title.get(), popup->levelView.get(), popup->abilityText.get(),
              popup->abilityRender.get(), popup->btClose.get(), popup->btClose1.get(),
              popup->background->gameObject(), popup->gameObject()}) {
            EXPECT_FALSE(part->activeSelf()) << part->name();
        }
        // Guide texts and texture are reset by hand between cases, so the next one can't pass on
        // what this one left behind.
        for (auto& guide : popup->textGuild) guide->SetActive(false);
        texture->Clear(true, true, Color::red);
    }
}

TEST_F(LevelUpTest, ALevelWithAClipButNoGuideTextShowsTheVideoAlone) {
    // Level 4 maps to index 2, inside the four clips but just past the two remaining guide texts.
    // The reveal still has to reach the close button.
    popup->textGuild.resize(2);
    popup->Init(4);  // clip 2, no guide text 2
    Reveal(2.0f);
    EXPECT_TRUE(popup->videoplayer->isPlaying());
    EXPECT_EQ(popup->videoplayer->clip(), popup->videos[2].get());
    EXPECT_TRUE(popup->btClose->activeSelf());
    EXPECT_FALSE(popup->textGuild[0]->activeSelf());
    EXPECT_FALSE(popup->textGuild[1]->activeSelf());
}

TEST_F(LevelUpTest, TheBannerAdHidesAndTheCountdownPausesUntilClose) {
    banner->InitMission("Destroy all bombs in the city", 60.0f, false, 0);
    Run(1.0f);
    core->calls.clear();
    popup->Init(2);
    EXPECT_TRUE(breakAds->isPause);
    EXPECT_TRUE(banner->isPause);
    EXPECT_EQ(Calls("HiddenBanner"), 1);
    // One second was counted before the popup, so 60 - 1 = 59 has to hold for the whole ten
    // seconds.
    Run(10.0f);
    EXPECT_EQ(banner->timeCount, 59.0f);

    // A mission that starts under the popup stays paused too.
    banner->InitMission("Pick up pizza bag", 90.0f, false, 0);
    // InitMission resets the time to 90 but leaves the pause in place, so a mission starting under
    // the popup loses no time.
    Run(5.0f);
    EXPECT_EQ(banner->timeCount, 90.0f);

    popup->OnClose();
    EXPECT_FALSE(breakAds->isPause);
    EXPECT_FALSE(banner->isPause);
    EXPECT_EQ(Calls("ShowBanner"), 1);
    // The count goes on by itself from 90 to 89, so the new mission's routine was waiting rather
    // than stopped.
    Run(1.0f);
    EXPECT_EQ(banner->timeCount, 89.0f);
}

TEST_F(LevelUpTest, ASecondLevelUpOverTheOpenPopupRunsASecondReveal) {
    popup->Init(2);
    Reveal(2.0f);
    // Init is called again without OnClose, so it has to start over on a shown popup: new level
    // text, background back to transparent, then clip 1 for level 3.
    popup->Init(3);
    EXPECT_EQ(popup->textLevel->text(), "3");
    EXPECT_EQ(popup->background->color(), Color(1, 1, 1, 0));
    Reveal(2.0f);
    EXPECT_EQ(popup->videoplayer->clip(), popup->videos[1].get());
    EXPECT_TRUE(popup->textGuild[1]->activeSelf());
}

}  // namespace
}  // namespace worldtest
