/*
 * Simulates web requests against a table of prepared responses, without opening a connection.
 * SendWebRequest records the URL and copies its response; Update then ends the request once the
 * delay has passed on the system clock. Nothing runs in the background: the accessors call Update,
 * so polling is what completes a request, and Finish settles its outcome once. The table and the
 * list of sent URLs are shared under a mutex, while a request's own fields have no lock.
 */
#include "engine/system/WebRequest.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>

#include <fmt/format.h>

#include "engine/system/Application.h"
#include "engine/system/ProcessReset.h"
#include "engine/system/SystemClock.h"

namespace {

struct Server {
    std::mutex mutex;
    std::map<std::string, WebResponse> responses;
    std::vector<std::string> sent;
};

Server& Srv() {
    static Server server;
    return server;
}

// The leading space lets the text follow the code directly: 404 gives "HTTP/1.1 404 Not Found",
// and an unlisted 418 gives "HTTP/1.1 418" with no trailing space.
const char* Reason(long code) {
    switch (code) {
        case 400:
            return " Bad Request";
        case 401:
            return " Unauthorized";
        case 403:
            return " Forbidden";
        case 404:
            return " Not Found";
        case 408:
            return " Request Timeout";
        case 429:
            return " Too Many Requests";
        case 500:
            return " Internal Server Error";
        case 502:
            return " Bad Gateway";
        case 503:
            return " Service Unavailable";
        default:
            return "";
    }
}

// Temporary file beside the target, flushed, then renamed over it.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string& why) {
    // Kept beside the target because rename cannot cross file systems; the process id keeps two
    // processes from sharing a temporary file.
    std::string tmp = fmt::format("{}.part-{}", path, ::getpid());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    bool ok = true;
    while (left > 0) {
        // One call may take only part of the bytes: if 4 of 10 are written, the next round asks
        // for the other 6. An interrupted call is simply repeated.
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // Synced before the rename, so the final name does not come to stand for data that has yet to
    // reach the disk. After a failed write the sync is skipped, which leaves errno as the write
    // set it.
    if (!ok || ::fsync(fd) != 0) {
        // Read before the clean-up calls, which may change errno.
        why = std::strerror(errno);
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    }
    if (::close(fd) != 0 || ::rename(tmp.c_str(), path.c_str()) != 0) {
        why = std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url) {
    return std::shared_ptr<WebRequest>(new WebRequest(url, ""));
}

std::shared_ptr<WebRequest> WebRequest::GetFile(const std::string& url, const std::string& path) {
    return std::shared_ptr<WebRequest>(new WebRequest(url, path));
}

void WebRequest::SendWebRequest() {
    // A request is sent at most once. Abort sets the flag as well, so sending after an abort does
    // nothing.
    if (sent_) return;
    sent_ = true;
    start_ = engine::detail::SystemNow();
    {
        std::lock_guard lock(Srv().mutex);
        Srv().sent.push_back(url_);
        auto it = Srv().responses.find(url_);
        known_ = it != Srv().responses.end();
        // A copy, so later changes to the table do not affect a request already sent.
        if (known_) response_ = it->second;
    }
    // Lets an unknown URL or a response without delay finish within the send itself.
    Update();
}

void WebRequest::Abort() {
    if (done_) return;
    sent_ = true;
    done_ = true;
    result_ = WebRequestResult::ConnectionError;
    error_ = "Request aborted";
}

void WebRequest::Update() {
    if (!sent_ || done_) return;
    // Sent at time 10 with a delay of 2, the request stays open until the clock reaches 12. An
    // unknown URL does not wait.
    if (known_ && engine::detail::SystemNow() - start_ < response_.delay) return;
    Finish();
}

void WebRequest::Finish() {
    done_ = true;
    // Checked when the request ends, not when it is sent, so going offline during the delay fails
    // it. This outranks the other outcomes.
    if (Application::internetReachability() == NetworkAccess::Offline) {
        result_ = WebRequestResult::ConnectionError;
        error_ = "Cannot connect to destination host";
        return;
    }
    if (!known_) {
        result_ = WebRequestResult::ConnectionError;
        error_ = "Cannot resolve destination host";
        return;
    }
    if (!response_.connectionError.empty()) {
        result_ = WebRequestResult::ConnectionError;
        error_ = response_.connectionError;
        return;
    }
    // Set before the status check, so the body of an HTTP error can be read too. Such a body is
    // not written to the file.
    text_ = response_.body;
    if (response_.responseCode >= 400) {
        result_ = WebRequestResult::ProtocolError;
        error_ =
            fmt::format("HTTP/1.1 {}{}", response_.responseCode, Reason(response_.responseCode));
        return;
    }
    if (!filePath_.empty()) {
        std::string why;
        if (!WriteFileAtomically(filePath_, text_, why)) {
            result_ = WebRequestResult::DataProcessingError;
            error_ = fmt::format("Cannot write {}: {}", filePath_, why);
            return;
        }
    }
    result_ = WebRequestResult::Success;
}

bool WebRequest::isDone() {
    Update();
    return done_;
}

float WebRequest::downloadProgress() {
    Update();
    if (done_) return 1.0f;
    // With a delay of 4, one second after sending gives 0.25. The delay check also keeps the
    // division below from a zero divisor.
    if (!sent_ || !known_ || response_.delay <= 0.0) return 0.0f;
    double p = (engine::detail::SystemNow() - start_) / response_.delay;
    return static_cast<float>(p < 0.0 ? 0.0 : (p > 1.0 ? 1.0 : p));
}

WebRequestResult WebRequest::result() {
    Update();
    return result_;
}

std::string WebRequest::error() {
    Update();
    return error_;
}

long WebRequest::responseCode() {
    Update();
    // Connection errors report 0, as no response arrived; a failed file write still reports the
    // response's code.
    if (!done_ || result_ == WebRequestResult::ConnectionError) return 0;
    return response_.responseCode;
}

// The reference points into the request, so it must not outlive it. The text is empty until the
// request ends.
const std::string& WebRequest::text() {
    Update();
    return text_;
}

std::vector<std::uint8_t> WebRequest::data() {
    Update();
    return {text_.begin(), text_.end()};
}

void WebRequest::SetResponse(const std::string& url, WebResponse response) {
    std::lock_guard lock(Srv().mutex);
    Srv().responses[url] = std::move(response);
}

void WebRequest::SetText(const std::string& url, const std::string& body) {
    WebResponse r;
    r.body = body;
    SetResponse(url, std::move(r));
}

void WebRequest::RemoveResponse(const std::string& url) {
    std::lock_guard lock(Srv().mutex);
    Srv().responses.erase(url);
}

// Keeps the list of sent URLs; Reset empties both.
void WebRequest::ClearResponses() {
    std::lock_guard lock(Srv().mutex);
    Srv().responses.clear();
}

std::vector<std::string> WebRequest::SentUrls() {
    std::lock_guard lock(Srv().mutex);
    return Srv().sent;
}

void WebRequest::Reset() {
    std::lock_guard lock(Srv().mutex);
    Srv().responses.clear();
    Srv().sent.clear();
}

namespace {
const ProcessReset::Entry kProcessReset{"WebRequest", WebRequest::Reset};
}  // namespace
