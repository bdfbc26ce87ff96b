/*
 * Checks web requests that are answered from a table of prepared responses instead of a network.
 * SetResponse() or SetText() fills the table, Get() or GetFile() creates a request, and
 * SendWebRequest() starts it. Progress and completion follow the system clock that the tests set
 * by hand, so nothing waits in real time. Failures show up as result codes and error texts on the
 * request.
 */
#include "engine/system/WebRequest.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/system/Application.h"
#include "engine/system/SystemClock.h"

namespace {

// The response table, the list of sent addresses, the reachability and the clock are process-wide,
// so they are put back before each test. With the clock at 0, a response's delay is also the time
// at which it is due.
class WebRequestTest : public testing::Test {
protected:
    void SetUp() override {
        WebRequest::Reset();
        Application::Reset();
        engine::detail::SetSystemNow(0.0);
    }
};

TEST_F(WebRequestTest, UnknownAddressesAreUnreachable) {
    auto r = WebRequest::Get("https://example.invalid/data.json");
    EXPECT_FALSE(r->isDone());  // not sent yet
    r->SendWebRequest();
    EXPECT_TRUE(r->isDone());
    EXPECT_EQ(r->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(r->error(), "Cannot resolve destination host");
    EXPECT_EQ(r->responseCode(), 0);
    EXPECT_EQ(r->text(), "");
    // A request is recorded as sent even though it failed.
    EXPECT_EQ(WebRequest::SentUrls(),
              std::vector<std::string>{"https://example.invalid/data.json"});
}

TEST_F(WebRequestTest, AnswersFromTheTableAfterItsDelay) {
    // Status 200, the body, a delay of 2 seconds and no connection error.
    WebRequest::SetResponse("https://cdn/a.txt", WebResponse{200, "hello", 2.0, ""});
    auto r = WebRequest::Get("https://cdn/a.txt");
    r->SendWebRequest();
    EXPECT_FALSE(r->isDone());
    EXPECT_EQ(r->result(), WebRequestResult::InProgress);
    engine::detail::SetSystemNow(1.0);
    // 1 second of a 2 second delay gives 0.5.
    EXPECT_FLOAT_EQ(r->downloadProgress(), 0.5f);
    EXPECT_FALSE(r->isDone());
    // The end of the delay counts as done: a clock equal to the due time is enough.
    engine::detail::SetSystemNow(2.0);
    EXPECT_TRUE(r->isDone());
    EXPECT_EQ(r->result(), WebRequestResult::Success);
    EXPECT_EQ(r->error(), "");
    EXPECT_EQ(r->responseCode(), 200);
    EXPECT_EQ(r->text(), "hello");
    EXPECT_EQ(r->data().size(), 5u);
    EXPECT_FLOAT_EQ(r->downloadProgress(), 1.0f);
}

TEST_F(WebRequestTest, ErrorsAreReportedNotThrown) {
    WebRequest::SetResponse("https://cdn/missing", WebResponse{404, "nope", 0.0, ""});
    // A connection error text outweighs the status, so this ends as ConnectionError in spite of
    // the 200.
    WebRequest::SetResponse("https://cdn/reset", WebResponse{200, "", 0.0, "Connection reset"});
    WebRequest::SetText("https://cdn/ok", "fine");
    auto missing = WebRequest::Get("https://cdn/missing");
    missing->SendWebRequest();
    EXPECT_EQ(missing->result(), WebRequestResult::ProtocolError);
    // The table holds just the number 404; the status line is built from it.
    EXPECT_EQ(missing->error(), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(missing->responseCode(), 404);
    auto reset = WebRequest::Get("https://cdn/reset");
    reset->SendWebRequest();
    EXPECT_EQ(reset->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(reset->error(), "Connection reset");
    // Without a network even known addresses fail.
    Application::SetInternetReachability(NetworkAccess::Offline);
    auto offline = WebRequest::Get("https://cdn/ok");
    offline->SendWebRequest();
    EXPECT_EQ(offline->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(offline->text(), "");
}

TEST_F(WebRequestTest, FileDownloadWritesTheBody) {
    auto dir = std::filesystem::temp_directory_path() / ("web-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The length is given explicitly because the data contains a zero byte, at which a plain C
    // string would end after 4 of the 6 bytes.
    std::string bytes("\x89PNG\0\x01", 6);
    WebRequest::SetText("https://cdn/v.mp4", bytes);
    auto r = WebRequest::GetFile("https://cdn/v.mp4", (dir / "v.mp4").string());
    r->SendWebRequest();
    ASSERT_EQ(r->result(), WebRequestResult::Success);
    // Binary mode keeps the bytes as they are on platforms that translate line ends.
    std::ifstream in(dir / "v.mp4", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    EXPECT_EQ(s.str(), bytes);
    // A target that cannot be written is a failure with a reason.
    auto bad = WebRequest::GetFile("https://cdn/v.mp4", (dir / "no" / "such" / "v.mp4").string());
    bad->SendWebRequest();
    // The answer itself arrived, so the failed write has a result of its own, apart from
    // connection and protocol errors. The missing parent folders are not created.
    EXPECT_EQ(bad->result(), WebRequestResult::DataProcessingError);
    EXPECT_NE(bad->error().find("Cannot write"), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
