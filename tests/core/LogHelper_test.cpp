// The exact colour-tagged line of every log call, with the caller's method name and line filled
// in when omitted, a single text taken as the member name, and missing texts printed empty.
#include <string>
#include <vector>

#include "core/helpers/LogHelper.h"
#include "tests/support/EngineFixture.h"

namespace {

class LogHelperTest : public EngineTest {
protected:
    std::vector<std::string> Lines() const { return Debug::CapturedText(LogType::Log); }
};

struct Loader {
    int line = 0;
    void Load() {
        line = __LINE__ + 1;
        LogHelper::LogLine();
    }
    void Save() { LogHelper::CheckPoint(); }
    template <class T>
    void Store(T) {
        LogHelper::Todo("later");
    }
};

TEST_F(LogHelperTest, EveryCallWritesItsFormatAtInformationLevel) {
    const char* none = nullptr;
    LogHelper::LogYellow("hi");
    LogHelper::LogPurple("[TRACKING] start");
    LogHelper::LogError("Fetch");
    LogHelper::CheckPoint("save data");
    LogHelper::CheckPoint("loaded", "Init");
    LogHelper::LogLine("v", "Load", 70);
    LogHelper::Todo("fix", "Show");
    LogHelper::CheckPointRemove("Old");
    LogHelper::CheckPointBoolRemove("Ready");
    LogHelper::LogYellow(none);
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "<color=yellow>[LOG]hi</color>",
                           "<color=#FF00E6>[LOG][TRACKING] start</color>",
                           "<color=red>[CHECK POINT]-[Fetch]</color>",
                           "<color=yellow>[CHECK POINT]-[save data]</color>",
                           "<color=yellow>[CHECK POINT]-[Init] - loaded</color>",
                           "<color=yellow>[CHECK LINE]-[Load] at line 70 : v</color>",
                           "<color=#1AFFFF>[TODO]-[Show] - fix</color>",
                           "<color=yellow>[COMMENT CODE][Old]</color>",
                           "<color=yellow>[Return true][Ready]</color>",
                           "<color=yellow>[LOG]</color>",
                       }));
    EXPECT_TRUE(Debug::CapturedText(LogType::Error).empty());
}

TEST_F(LogHelperTest, OmittedMemberNameAndLineAreTheCallersOwn) {
    Loader loader;
    loader.Load();
    loader.Save();
    loader.Store(3);
    LogHelper::CheckPointRemove();
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "<color=yellow>[CHECK LINE]-[Load] at line " +
                               std::to_string(loader.line) + " : </color>",
                           "<color=yellow>[CHECK POINT]-[Save]</color>",
                           "<color=#1AFFFF>[TODO]-[Store] - later</color>",
                           "<color=yellow>[COMMENT CODE][TestBody]</color>",
                       }));
}

TEST_F(LogHelperTest, NothingIsWrittenWhileTheEngineLogIsOff) {
    Debug::SetLogEnabled(false);
    LogHelper::LogYellow("hidden");
    Debug::SetLogEnabled(true);
    EXPECT_TRUE(Lines().empty());
}

}  // namespace
