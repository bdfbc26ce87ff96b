/*
 * Checks that a mixer keeps one group per name and that a float parameter can be set, read and
 * reset only once it has been exposed.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "tests/support/EngineFixture.h"

namespace {

class AudioMixerTest : public EngineTest {};

TEST_F(AudioMixerTest, GroupsAndExposedParameters) {
    AudioMixer mixer("Master");
    AudioMixerGroup* music = mixer.AddGroup("Music");
    AudioMixerGroup* ui = mixer.AddGroup("UI");
    // Adding a name twice gives back the group made first, so pointers already held stay valid.
    EXPECT_EQ(mixer.AddGroup("Music"), music);
    EXPECT_EQ(music->audioMixer(), &mixer);
    EXPECT_EQ(mixer.FindMatchingGroups("Mu"), std::vector<AudioMixerGroup*>{music});
    EXPECT_EQ(mixer.FindMatchingGroups("").size(), 2u);
    (void)ui;

    mixer.ExposeParameter("V_Music", 0.0f);
    float value = 123.0f;
    EXPECT_TRUE(mixer.SetFloat("V_Music", -6.02f));
    EXPECT_TRUE(mixer.GetFloat("V_Music", value));
    EXPECT_FLOAT_EQ(value, -6.02f);
    // Clearing drops the -6.02 and brings back the 0.0 given when exposing; the parameter stays
    // exposed, so the next read still succeeds.
    EXPECT_TRUE(mixer.ClearFloat("V_Music"));
    EXPECT_TRUE(mixer.GetFloat("V_Music", value));
    EXPECT_FLOAT_EQ(value, 0.0f);
    // A parameter that is not exposed is neither written nor read.
    value = 7.0f;
    EXPECT_FALSE(mixer.SetFloat("V_Voice", -80.0f));
    EXPECT_FALSE(mixer.GetFloat("V_Voice", value));
    EXPECT_FLOAT_EQ(value, 7.0f);
}

}  // namespace
