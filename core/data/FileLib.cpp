/*
 * Moves bytes between the persistent data folder, textures and web requests. Disk calls pass one
 * path check that signals refusal with an empty string, so they test for empty before touching a
 * file. Each download is a pair: a starter hands a routine to a component, and the routine awaits
 * Send, inspects the request's result and reports through onComplete. No state is shared between
 * calls; what a download needs lives in its routine's frame.
 */
#include "core/data/FileLib.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/data/SafePath.h"
#include "engine/system/Application.h"
#include "engine/system/Debug.h"
#include "engine/system/WebRequest.h"
#include "engine/ui/Texture.h"

namespace VQ_Library::Common {

namespace {

bool WriteBytes(const std::string& file, const FileLib::Bytes& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing flushes buffered bytes, so the check has to come after it: a full disk may show up
    // only here. A failed open is caught by the same check, since the stream stays in its failed
    // state.
    out.close();
    if (!out) {
        Debug::LogError("FileLib: cannot write {}", file);
        return false;
    }
    return true;
}

// A sprite over the whole texture with its pivot at (0, 0), owning the texture.
FileLib::SpritePtr SpriteOver(std::unique_ptr<Texture2D> texture) {
    // The sprite is given a plain pointer, so ownership of the texture passes to the deleter below
    // through raw. The sprite is deleted first and so never outlives its texture.
    Texture2D* raw = texture.release();
    auto* sprite = new Sprite(
        raw->name(), raw,
        Rect(0.0f, 0.0f, static_cast<float>(raw->width()), static_cast<float>(raw->height())),
        Vector2(0.0f, 0.0f));
    return FileLib::SpritePtr(sprite, [raw](Sprite* s) {
        delete s;
        delete raw;
    });
}

// Runs the request, reporting its progress once per frame until it is done.
Routine Send(std::shared_ptr<WebRequest> request, FileLib::OnProgress onProgress) {
    request->SendWebRequest();
    // onProgress is not called once isDone turns true, so the last value it receives may be below
    // 1, and a request that is done at once reports no progress.
    while (!request->isDone()) {
        if (onProgress) onProgress(request->downloadProgress());
        co_await NextFrame{};
    }
}

// Narrower than a test for Success: any other result passes, and the texture and video routines
// then go on to use the data. DownloadTextIE tests for Success itself.
bool IsConnectionOrProtocolError(WebRequestResult result) {
    return result == WebRequestResult::ConnectionError || result == WebRequestResult::ProtocolError;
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
    // The empty test comes first so that a refused path never reaches the stream. An ofstream
    // creates no folders: "a/b.bin" can be written only if "a" already exists below the data
    // folder.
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
    // The error_code overload returns false instead of throwing when the file cannot be examined.
    // A missing file or a folder ends here without an error line, while an existing empty file
    // goes on and gives an optional that holds zero bytes.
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
    // Callers must test valid() before get(). An empty file is a different case: it gives a valid,
    // ready future with an empty vector.
    if (!bytes) return {};
    std::promise<Bytes> done;
    done.set_value(std::move(*bytes));
    return done.get_future();
}

FileLib::Bytes FileLib::ConvertSpriteToBytes(const Sprite* sprite) {
    const Texture2D* texture = sprite ? sprite->texture() : nullptr;
    if (!texture) {
        Debug::LogError("FileLib: the sprite has no texture to encode");
        return {};
    }
    return texture->EncodeToPNG();
}

FileLib::SpritePtr FileLib::ConvertBytesToSprite(const Bytes& bytes) {
    auto texture = std::make_unique<Texture2D>(2, 2);
    texture->filterMode(FilterMode::Trilinear);
    // Must run before SpriteOver, which takes the sprite's rectangle from the texture's size: a
    // 640 by 480 image gives Rect(0, 0, 640, 480). On failure the unique_ptr frees the texture.
    if (!texture->LoadImage(bytes)) {
        Debug::LogError("FileLib: the bytes are not a PNG image");
        return nullptr;
    }
    return SpriteOver(std::move(texture));
}

void FileLib::DownloadTexture(ScriptComponent* component, std::string imageURL, OnSprite onComplete,
                              OnProgress onProgress) {
    // Without a component nothing starts and onComplete is never called, not even with false. The
    // other two starters behave the same way.
    if (component)
        component->StartRoutine(
            DownloadTextureIE(std::move(imageURL), std::move(onComplete), std::move(onProgress)));
}

// Parameters are taken by value because the routine outlives the call that started it: they stay
// in its frame across each co_await, where references could dangle.
Routine FileLib::DownloadTextureIE(std::string imageURL, OnSprite onComplete,
                                   OnProgress onProgress) {
    auto request = WebRequest::Get(imageURL);
    co_await Send(request, std::move(onProgress));
    if (IsConnectionOrProtocolError(request->result())) {
        Debug::LogError("Error: {}", request->error());
        if (onComplete) onComplete(false, nullptr);
        co_return;
    }
    auto texture = std::make_unique<Texture2D>(2, 2);
    if (!texture->LoadImage(request->data())) {
        Debug::LogError("Error: the image at {} is not a PNG image", imageURL);
        if (onComplete) onComplete(false, nullptr);
        co_return;
    }
    // This handle goes when the routine ends, so onComplete must copy the SpritePtr to keep the
    // sprite and its texture alive.
    SpritePtr sprite = SpriteOver(std::move(texture));
    if (onComplete) onComplete(true, sprite);
}

void FileLib::DownloadText(ScriptComponent* component, std::string url, OnText onComplete,
                           OnProgress onProgress) {
    if (component)
        component->StartRoutine(
            DownloadTextIE(std::move(url), std::move(onComplete), std::move(onProgress)));
}

Routine FileLib::DownloadTextIE(std::string url, OnText onComplete, OnProgress onProgress) {
    auto request = WebRequest::Get(url);
    co_await Send(request, std::move(onProgress));
    if (request->result() != WebRequestResult::Success) {
        Debug::LogError("Error: {}", request->error());
        if (onComplete) onComplete(false, std::string());
        co_return;
    }
    if (onComplete) onComplete(true, request->text());
}

void FileLib::DownloadAndSaveVideo(ScriptComponent* component, std::string videoURL,
                                   std::string shortPath, OnText onComplete,
                                   OnProgress onProgress) {
    if (component)
        component->StartRoutine(DownloadAndSaveVideoIE(std::move(videoURL), std::move(shortPath),
                                                       std::move(onComplete),
                                                       std::move(onProgress)));
}

Routine FileLib::DownloadAndSaveVideoIE(std::string videoURL, std::string shortPath,
                                        OnText onComplete, OnProgress onProgress) {
    // Refuse a bad destination before anything is downloaded.
    const std::string fullPath = ConvertShortPathToFullPath(shortPath);
    if (fullPath.empty()) {
        if (onComplete) onComplete(false, std::string());
        co_return;
    }
    auto request = WebRequest::Get(videoURL);
    co_await Send(request, std::move(onProgress));
    if (IsConnectionOrProtocolError(request->result())) {
        Debug::LogError("Error: {}", request->error());
        if (onComplete) onComplete(false, std::string());
        co_return;
    }
    // The path was checked above, so WriteBytes is called directly. The file is first touched
    // here, which means a failed request leaves an earlier file at that path as it was.
    if (!WriteBytes(fullPath, request->data())) {
        if (onComplete) onComplete(false, std::string());
        co_return;
    }
    if (onComplete) onComplete(true, fullPath);
}

}  // namespace VQ_Library::Common
