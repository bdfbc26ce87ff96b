// Loading of data assets and object templates by path from the app's resources (Resources),
// and the editor-only asset queries, which find nothing in the app. Depends on Resources.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Resources.h"

class Sprite;

namespace VQ_Library::Common {

class LoadSource {
public:
    struct SpriteArr {
        std::vector<Sprite*> spriteArr;
    };

    // The asset or template of type T at path; none when missing or of another type.
    template <class T>
    static T* LoadObject(std::string_view path) {
        return Resources::Load<T>(path);
    }

    // Editor-time queries: nothing in the app.
    template <class T>
    static T* LoadAssetAtPath(std::string_view) {
        return nullptr;
    }
    template <class T>
    static std::vector<T*> LoadAllAssetAtPath(std::string_view) {
        return {};
    }
    static std::vector<Sprite*> LoadSpriteSheet(std::string_view) { return {}; }
    static std::vector<std::string> NumberItemName(std::string_view) { return {}; }
    static int NumberItem(std::string_view) { return 0; }
    static int NumberItem(std::string_view, std::string_view containtedSt) { return 0; }
};

}  // namespace VQ_Library::Common
