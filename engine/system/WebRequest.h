// Simulated web requests: GET of texts and bytes and file downloads, answered from a table of
// responses that tests and the runner fill. Nothing leaves the machine; an address without an
// entry is unreachable. Main thread. Depends on Application (reachability) and the system clock.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

enum class WebRequestResult {
    InProgress,
    Success,
    ConnectionError,
    ProtocolError,
    DataProcessingError
};

// What the simulated server answers for one address.
struct WebResponse {
    long responseCode = 200;  // 400 and above give a protocol error (the body still arrives)
    std::string body;
    double delay = 0.0;           // seconds of real time before the request is done
    std::string connectionError;  // when set: a connection error with this text, no body
};

class WebRequest {
public:
    static std::shared_ptr<WebRequest> Get(const std::string& url);
    // A GET whose body is written to path (replacing it atomically) when it succeeds.
    static std::shared_ptr<WebRequest> GetFile(const std::string& url, const std::string& path);

    // Starts the request; with no delay it is done at once.
    void SendWebRequest();
    void Abort();

    const std::string& url() const { return url_; }
    bool isDone();
    // 0 to 1 while in progress; 1 once done.
    float downloadProgress();
    WebRequestResult result();
    // "" on success; otherwise a readable reason ("Cannot resolve destination host", "HTTP/1.1 404
    // Not Found").
    std::string error();
    long responseCode();
    const std::string& text();
    std::vector<std::uint8_t> data();

    // The simulated server.
    static void SetResponse(const std::string& url, WebResponse response);
    static void SetText(const std::string& url, const std::string& body);
    static void RemoveResponse(const std::string& url);
    static void ClearResponses();
    // Addresses of every request sent, in order.
    static std::vector<std::string> SentUrls();
    // Clears the table and the sent list.
    static void Reset();

private:
    WebRequest(std::string url, std::string filePath)
        : url_(std::move(url)), filePath_(std::move(filePath)) {}
    void Update();
    void Finish();

    std::string url_;
    std::string filePath_;
    bool sent_ = false;
    bool done_ = false;
    double start_ = 0.0;
    WebResponse response_;
    bool known_ = false;
    WebRequestResult result_ = WebRequestResult::InProgress;
    std::string error_;
    std::string text_;
};
