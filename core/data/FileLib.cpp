#include "core/data/FileLib.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/data/SafePath.h"
#include "engine/system/Application.h"
#include "engine/system/Debug.h"
#include "engine/system/WebRequest.h"

namespace VQ_Library::Common {

namespace {

bool WriteBytes(const std::string& file, const FileLib::Bytes& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        Debug::LogError("FileLib: cannot write {}", file);
        return false;
    }
    return true;
}

// Reports a request's failure and calls the completion with false.
void Fail(const std::shared_ptr<WebRequest>& request, const FileLib::OnText& onComplete) {
    Debug::LogError("Error: {}", request->error());
    if (onComplete) onComplete(false, std::string());
}

}  // namespace

std::string FileLib::ConvertShortPathToFullPath(const std::string& shortPath) {
    const std::string reason = core::detail::UnsafePathReason(shortPath);
    if (!reason.empty()) {
        Debug::LogError("FileLib: refused the path \"{}\": {}", shortPath, reason);
        return {};
    }
    return Application::persistentDataPath() + "/" + shortPath;
}

bool FileLib::SaveFileOnDisk(const std::string& shortPath, const Bytes& bytes) {
    const std::string file = ConvertShortPathToFullPath(shortPath);
    return !file.empty() && WriteBytes(file, bytes);
}

std::future<bool> FileLib::SaveFileOnDiskAsync(const std::string& shortPath, const Bytes& bytes) {
    std::promise<bool> done;
    done.set_value(SaveFileOnDisk(shortPath, bytes));
    return done.get_future();
}

std::optional<FileLib::Bytes> FileLib::LoadFileOnDisk(const std::string& shortPath) {
    const std::string file = ConvertShortPathToFullPath(shortPath);
    std::error_code ec;
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Debug::LogError("FileLib: cannot read {}", file);
        return std::nullopt;
    }
    return bytes;
}

std::future<FileLib::Bytes> FileLib::LoadFileOnDiskAsync(const std::string& shortPath) {
    auto bytes = LoadFileOnDisk(shortPath);
    if (!bytes) return {};
    std::promise<Bytes> done;
    done.set_value(std::move(*bytes));
    return done.get_future();
}

void FileLib::DownloadText(MonoBehaviour* component, std::string url, OnText onComplete,
                           OnProgress onProgress) {
    if (component)
        component->StartCoroutine(
            DownloadTextIE(std::move(url), std::move(onComplete), std::move(onProgress)));
}

IEnumerator FileLib::DownloadTextIE(std::string url, OnText onComplete, OnProgress onProgress) {
    auto request = WebRequest::Get(url);
    request->SendWebRequest();
    while (!request->isDone()) {
        if (onProgress) onProgress(request->downloadProgress());
        co_await NextFrame{};
    }
    if (request->result() != WebRequestResult::Success) {
        Fail(request, onComplete);
        co_return;
    }
    if (onComplete) onComplete(true, request->text());
}

void FileLib::DownloadAndSaveVideo(MonoBehaviour* component, std::string videoURL,
                                   std::string shortPath, OnText onComplete,
                                   OnProgress onProgress) {
    if (component)
        component->StartCoroutine(DownloadAndSaveVideoIE(std::move(videoURL), std::move(shortPath),
                                                         std::move(onComplete),
                                                         std::move(onProgress)));
}

IEnumerator FileLib::DownloadAndSaveVideoIE(std::string videoURL, std::string shortPath,
                                            OnText onComplete, OnProgress onProgress) {
    // Refuse a bad destination before anything is downloaded.
    const std::string fullPath = ConvertShortPathToFullPath(shortPath);
    if (fullPath.empty()) {
        if (onComplete) onComplete(false, std::string());
        co_return;
    }
    auto request = WebRequest::Get(videoURL);
    request->SendWebRequest();
    while (!request->isDone()) {
        if (onProgress) onProgress(request->downloadProgress());
        co_await NextFrame{};
    }
    const WebRequestResult result = request->result();
    if (result == WebRequestResult::ConnectionError || result == WebRequestResult::ProtocolError) {
        Fail(request, onComplete);
        co_return;
    }
    std::future<bool> write = SaveFileOnDiskAsync(shortPath, request->data());
    while (write.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        co_await NextFrame{};
    if (!write.get()) {
        if (onComplete) onComplete(false, std::string());
        co_return;
    }
    if (onComplete) onComplete(true, fullPath);
}

}  // namespace VQ_Library::Common
