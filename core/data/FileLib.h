// Files under the app's persistent data folder, image bytes of sprites, and downloads through
// the engine's web requests run as routines on a caller's component. Every path a caller
// gives must be relative and free of ".."; others are refused with an error line.
// Depends on Application, WebRequest, the engine's routines and Debug.
#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Coroutine.h"
#include "engine/runtime/ScriptComponent.h"
#include "engine/ui/Sprite.h"

namespace VQ_Library::Common {

class FileLib {
public:
    using Bytes = std::vector<std::uint8_t>;
    // (success, text or full path; empty on failure)
    using OnText = std::function<void(bool, const std::string&)>;
    using OnProgress = std::function<void(float)>;
    // A sprite made here owns its new texture; both go when the last holder lets go.
    using SpritePtr = std::shared_ptr<Sprite>;
    // (success, sprite; none on failure)
    using OnSprite = std::function<void(bool, const SpritePtr&)>;

    // <persistent data folder>/<shortPath>; empty (and an error line) when refused.
    static std::string ConvertShortPathToFullPath(const std::string& shortPath);

    // False (and an error line) when refused or not written.
    static bool SaveFileOnDisk(const std::string& shortPath, const Bytes& bytes);
    // The write runs at once; the returned task is already complete.
    static std::future<bool> SaveFileOnDiskAsync(const std::string& shortPath, const Bytes& bytes);
    // All bytes of the file; none when it does not exist (or the path is refused).
    static std::optional<Bytes> LoadFileOnDisk(const std::string& shortPath);
    // A completed task with the bytes; an empty (invalid) future when there is no file.
    static std::future<Bytes> LoadFileOnDiskAsync(const std::string& shortPath);

    // The PNG encoding of the sprite's texture; empty (and an error line) without a texture.
    static Bytes ConvertSpriteToBytes(const Sprite* sprite);
    // A new trilinear texture loaded from the image bytes (resized to the image) and a sprite
    // over all of it with its pivot at (0, 0); none (and an error line) when the bytes are no
    // PNG image.
    static SpritePtr ConvertBytesToSprite(const Bytes& bytes);

    // GET of a text: onProgress(0..1) every frame until done, then onComplete(true, body), or
    // an error line "Error: <reason>" and onComplete(false, "") for any result but success.
    static void DownloadText(ScriptComponent* component, std::string url, OnText onComplete,
                             OnProgress onProgress = {});
    static Routine DownloadTextIE(std::string url, OnText onComplete, OnProgress onProgress);

    // GET of an image: progress as above, then onComplete(true, sprite over the whole texture,
    // pivot (0, 0)). A connection or protocol error, or bytes that are no PNG image, give an
    // error line and onComplete(false, none).
    static void DownloadTexture(ScriptComponent* component, std::string imageURL,
                                OnSprite onComplete, OnProgress onProgress = {});
    static Routine DownloadTextureIE(std::string imageURL, OnSprite onComplete,
                                     OnProgress onProgress);

    // GET of bytes written to <persistent data folder>/<shortPath>; onComplete(true, full path)
    // once written. A connection or protocol error, a refused path or a failed write give an
    // error line and onComplete(false, "").
    static void DownloadAndSaveVideo(ScriptComponent* component, std::string videoURL,
                                     std::string shortPath, OnText onComplete,
                                     OnProgress onProgress = {});
    static Routine DownloadAndSaveVideoIE(std::string videoURL, std::string shortPath,
                                          OnText onComplete, OnProgress onProgress);
};

}  // namespace VQ_Library::Common
