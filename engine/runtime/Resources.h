// Resources: data assets and object templates registered by path and loaded by path.
// Load<T> gives none when the path is absent or holds another type. Data assets are created
// on their first load and shared; templates build a fresh object tree on each Instantiate.
// Depends on Object and DataAsset.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/runtime/DataAsset.h"
#include "engine/runtime/Object.h"

// An object template: a function that builds the root of a new object tree and returns it.
// While it runs, creation and enable are deferred; Instantiate runs them for the whole tree.
class ObjectTemplate final : public Object {
public:
    using Build = std::function<GameObject*()>;
    ObjectTemplate(std::string name, Build build)
        : Object(std::move(name)), build_(std::move(build)) {}
    // Internal: runs the builder (use Instantiate).
    GameObject* BuildTree() const { return build_ ? build_() : nullptr; }

private:
    Build build_;
};

class Resources {
public:
    // A data asset of type T at path, created on its first load; init (when given) fills its
    // fields before its Awake runs.
    template <class T>
    static void RegisterAsset(const std::string& path, std::function<void(T&)> init = {}) {
        static_assert(std::is_base_of_v<DataAsset, T>);
        RegisterFactory(path, [init, path]() -> std::unique_ptr<Object> {
            auto asset = std::make_unique<T>();
            asset->name(LastPart(path));
            if (init) init(*asset);
            return asset;
        });
    }
    // An object template at path; the builder creates and returns the template's root object.
    static void RegisterTemplate(const std::string& path, ObjectTemplate::Build build);
    static bool Exists(std::string_view path);

    // The asset or template at path as T, or none.
    template <class T>
    static T* Load(std::string_view path) {
        return dynamic_cast<T*>(LoadObject(path));
    }
    static Object* LoadObject(std::string_view path);
    static ObjectTemplate* LoadTemplate(std::string_view path) {
        return Load<ObjectTemplate>(path);
    }

private:
    static void RegisterFactory(const std::string& path,
                                std::function<std::unique_ptr<Object>()> factory);
    static std::string LastPart(const std::string& path);
};
