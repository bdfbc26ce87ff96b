/*
 * Keeps a table of factories by path in the world and creates each entry's object on its first
 * load. Later loads return the same instance until the path is registered again.
 */
#include "engine/runtime/Resources.h"

#include "engine/runtime/detail/World.h"

using engine::detail::World;

void DataAsset::Adopt(std::unique_ptr<DataAsset> asset) {
    // The raw pointer is taken first because the move below empties asset. The world owns the
    // asset before its callbacks run.
    DataAsset* raw = asset.get();
    World::Get().looseAssets.push_back(std::move(asset));
    raw->Awake();
    raw->OnEnable();
}

void Resources::RegisterFactory(const std::string& path,
                                std::function<std::unique_ptr<Object>()> factory) {
    auto& entry = World::Get().resources[path];
    entry.factory = std::move(factory);
    // Dropping the cached instance makes the next load use the new factory.
    entry.instance.reset();
}

void Resources::RegisterTemplate(const std::string& path, ObjectTemplate::Build build) {
    std::string name = LastPart(path);
    RegisterFactory(path, [name, build]() -> std::unique_ptr<Object> {
        return std::make_unique<ObjectTemplate>(name, build);
    });
}

bool Resources::Exists(std::string_view path) {
    auto& res = World::Get().resources;
    return res.find(path) != res.end();
}

Object* Resources::LoadObject(std::string_view path) {
    auto& res = World::Get().resources;
    auto it = res.find(path);
    if (it == res.end()) return nullptr;
    engine::detail::ResourceEntry& entry = it->second;
    if (!entry.instance && entry.factory) {
        try {
            entry.instance = entry.factory();
        } catch (const std::exception& e) {
            Debug::LogError("Exception while creating the resource '{}': {}", path, e.what());
            // The entry stays empty after a failure, so the next load runs the factory again.
            return nullptr;
        }
        if (auto* asset = dynamic_cast<DataAsset*>(entry.instance.get())) {
            // Awake is free to run code that drops this asset, for example by registering its path
            // again. The Ref notices that and OnEnable is skipped.
            Ref<Object> ref(asset);
            asset->Awake();
            if (ref) asset->OnEnable();
        }
    }
    return entry.instance.get();
}

std::string Resources::LastPart(const std::string& path) {
    auto slash = path.rfind('/');
    // "items/sword" gives "sword"; a path without a slash is returned whole.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
