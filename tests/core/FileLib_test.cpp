// Files under the persistent data folder (paths from callers refused when absolute or with
// ".."), and the frame-stepped downloads over the simulated web requests.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/data/FileLib.h"
#include "core/data/InternetManager.h"
#include "engine/system/Application.h"
#include "engine/system/WebRequest.h"
#include "engine/ui/Texture.h"
#include "tests/support/EngineFixture.h"

using VQ_Library::Common::FileLib;
using VQ_Library::Common::InternetManager;

namespace {

class Host : public ScriptComponent {};

struct Outcome {
    int calls = 0;
    bool ok = false;
    std::string value;
    std::vector<float> progress;
    FileLib::OnText Complete() {
        return [this](bool success, const std::string& v) {
            ++calls;
            ok = success;
            value = v;
        };
    }
    FileLib::OnProgress Progress() {
        return [this](float p) { progress.push_back(p); };
    }
};

class FileLibTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root_ = std::filesystem::path(testing::TempDir()) /
                (std::string("filelib_") +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_, ec_);
        Application::SetRootPath(root_.string());
        WebRequest::Reset();
        host_ = GameObject::Create("Host")->AddComponent<Host>();
    }
    void TearDown() override {
        WebRequest::Reset();
        Application::Reset();
        std::filesystem::remove_all(root_, ec_);
        EngineTest::TearDown();
    }
    std::filesystem::path root_;
    std::error_code ec_;
    Host* host_ = nullptr;
};

TEST_F(FileLibTest, ShortPathsJoinWithASlashAndUnsafeOnesAreRefused) {
    EXPECT_EQ(FileLib::ConvertShortPathToFullPath("videos/a.mp4"),
              Application::persistentDataPath() + "/videos/a.mp4");
    EXPECT_EQ(FileLib::ConvertShortPathToFullPath("a..b/c"),
              Application::persistentDataPath() + "/a..b/c");
    for (const char* bad : {"", "/etc/passwd", "\\x", "C:\\x", "~/x", "..", "../x", "a/../../x",
                            "a\\..\\x", "a/.."}) {
        Debug::ClearCaptured();
        EXPECT_EQ(FileLib::ConvertShortPathToFullPath(bad), "") << bad;
        EXPECT_TRUE(LoggedError("FileLib: refused the path")) << bad;
    }
}

TEST_F(FileLibTest, BytesRoundTripAndAMissingFileIsNone) {
    const FileLib::Bytes bytes{0, 1, 2, 255};
    EXPECT_TRUE(FileLib::SaveFileOnDisk("blob.bin", bytes));
    EXPECT_EQ(FileLib::LoadFileOnDisk("blob.bin"), std::optional<FileLib::Bytes>(bytes));
    EXPECT_TRUE(FileLib::SaveFileOnDiskAsync("blob2.bin", bytes).get());
    auto loading = FileLib::LoadFileOnDiskAsync("blob2.bin");
    ASSERT_TRUE(loading.valid());
    EXPECT_EQ(loading.get(), bytes);

    EXPECT_EQ(FileLib::LoadFileOnDisk("missing.bin"), std::nullopt);
    EXPECT_FALSE(FileLib::LoadFileOnDiskAsync("missing.bin").valid());
    EXPECT_FALSE(FileLib::SaveFileOnDisk("../outside.bin", bytes));
    EXPECT_FALSE(std::filesystem::exists(root_ / "outside.bin"));
    EXPECT_EQ(FileLib::LoadFileOnDisk("../outside.bin"), std::nullopt);
}

TEST_F(FileLibTest, DownloadTextReportsProgressEveryFrameThenTheBody) {
    WebResponse slow;
    slow.body = "hello";
    slow.delay = 0.05;
    WebRequest::SetResponse("https://cfg.example/a", slow);
    Outcome out;
    FileLib::DownloadText(host_, "https://cfg.example/a", out.Complete(), out.Progress());
    EXPECT_EQ(out.calls, 0);
    StepFrames(10);
    EXPECT_EQ(out.calls, 1);
    EXPECT_TRUE(out.ok);
    EXPECT_EQ(out.value, "hello");
    ASSERT_GE(out.progress.size(), 2u);
    for (float p : out.progress) EXPECT_LT(p, 1.0f);
}

TEST_F(FileLibTest, DownloadTextFailsOnAnyErrorWithOneErrorLine) {
    WebResponse missing;
    missing.responseCode = 404;
    WebRequest::SetResponse("https://cfg.example/404", missing);
    for (const char* url : {"https://unreachable.example/", "https://cfg.example/404"}) {
        Debug::ClearCaptured();
        Outcome out;
        FileLib::DownloadText(host_, url, out.Complete(), {});
        StepFrames(2);
        EXPECT_EQ(out.calls, 1) << url;
        EXPECT_FALSE(out.ok) << url;
        EXPECT_EQ(Debug::CapturedText(LogType::Error).size(), 1u) << url;
        EXPECT_TRUE(LoggedError("Error: ")) << url;
    }
    // Without a completion nothing is called, and nothing breaks.
    FileLib::DownloadText(host_, "https://unreachable.example/", {}, {});
    StepFrames(2);
}

TEST_F(FileLibTest, DownloadAndSaveVideoWritesTheBytesUnderTheDataFolder) {
    WebRequest::SetText("https://cdn.example/v.mp4", "VIDEO");
    Outcome out;
    FileLib::DownloadAndSaveVideo(host_, "https://cdn.example/v.mp4", "v.mp4", out.Complete());
    StepFrames(3);
    ASSERT_EQ(out.calls, 1);
    EXPECT_TRUE(out.ok);
    EXPECT_EQ(out.value, Application::persistentDataPath() + "/v.mp4");
    EXPECT_EQ(FileLib::LoadFileOnDisk("v.mp4"), (FileLib::Bytes{'V', 'I', 'D', 'E', 'O'}));
}

TEST_F(FileLibTest, DownloadAndSaveVideoRefusesAnUnsafeDestinationBeforeRequesting) {
    WebRequest::SetText("https://cdn.example/v.mp4", "VIDEO");
    Outcome out;
    FileLib::DownloadAndSaveVideo(host_, "https://cdn.example/v.mp4", "../../v.mp4",
                                  out.Complete());
    StepFrames(2);
    EXPECT_EQ(out.calls, 1);
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(WebRequest::SentUrls().empty());

    Outcome failed;
    FileLib::DownloadAndSaveVideo(host_, "https://unreachable.example/v", "v.mp4",
                                  failed.Complete());
    StepFrames(2);
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(FileLib::LoadFileOnDisk("v.mp4"), std::nullopt);
}

FileLib::Bytes RedPng() {
    Texture2D texture(2, 3);
    texture.SetPixels32(std::vector<Color32>(6, Color32(255, 0, 0, 255)));
    return texture.EncodeToPNG();
}

TEST_F(FileLibTest, SpritesConvertToPngBytesAndBack) {
    FileLib::SpritePtr sprite = FileLib::ConvertBytesToSprite(RedPng());
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->texture(), nullptr);
    EXPECT_EQ(sprite->texture()->width(), 2);
    EXPECT_EQ(sprite->texture()->height(), 3);
    EXPECT_EQ(sprite->texture()->filterMode(), FilterMode::Trilinear);
    EXPECT_EQ(sprite->rect(), Rect(0, 0, 2, 3));
    EXPECT_EQ(sprite->pivot(), Vector2(0, 0));
    EXPECT_EQ(sprite->texture()->GetPixel32(1, 2).r, 255);
    EXPECT_EQ(FileLib::ConvertSpriteToBytes(sprite.get()), RedPng());

    EXPECT_EQ(FileLib::ConvertBytesToSprite({1, 2, 3}), nullptr);
    EXPECT_TRUE(LoggedError("not a PNG image"));
    Sprite bare("bare", 4, 4);
    EXPECT_TRUE(FileLib::ConvertSpriteToBytes(&bare).empty());
    EXPECT_TRUE(FileLib::ConvertSpriteToBytes(nullptr).empty());
}

TEST_F(FileLibTest, DownloadTextureMakesASpriteOrReportsTheFailure) {
    const FileLib::Bytes png = RedPng();
    WebRequest::SetText("https://img.example/a.png", std::string(png.begin(), png.end()));
    WebRequest::SetText("https://img.example/b.txt", "not an image");
    int calls = 0;
    FileLib::SpritePtr got;
    bool okA = false;
    FileLib::DownloadTexture(host_, "https://img.example/a.png",
                             [&](bool ok, const FileLib::SpritePtr& s) {
                                 ++calls;
                                 okA = ok;
                                 got = s;
                             });
    bool okB = true;
    FileLib::DownloadTexture(host_, "https://img.example/b.txt",
                             [&](bool ok, const FileLib::SpritePtr& s) {
                                 ++calls;
                                 okB = ok || s;
                             });
    bool okC = true;
    FileLib::DownloadTexture(host_, "https://unreachable.example/c.png",
                             [&](bool ok, const FileLib::SpritePtr&) {
                                 ++calls;
                                 okC = ok;
                             });
    StepFrames(3);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(okA);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->rect(), Rect(0, 0, 2, 3));
    EXPECT_EQ(got->pivot(), Vector2(0, 0));
    EXPECT_FALSE(okB);
    EXPECT_FALSE(okC);
    EXPECT_EQ(Debug::CapturedText(LogType::Error).size(), 2u);
}

TEST_F(FileLibTest, WaitInternetCallsBackOnceTheNetworkIsReachable) {
    Application::SetInternetReachability(NetworkAccess::Offline);
    EXPECT_FALSE(InternetManager::IsInternetAvailable());
    int calls = 0;
    InternetManager::WaitInternet(host_, [&] { ++calls; });
    InternetManager::WaitInternet(host_, [&] { ++calls; });
    StepFrames(5);
    EXPECT_EQ(calls, 0);
    Application::SetInternetReachability(NetworkAccess::MobileData);
    EXPECT_TRUE(InternetManager::IsInternetAvailable());
    StepFrames(2);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(&InternetManager::ieWaitInternet(), &InternetManager::ieWaitInternet());
}

}  // namespace
