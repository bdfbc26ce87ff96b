// DataAsset: the base of data assets, shared objects that live for the whole run and
// are registered by path with Resources. Depends on Object.
#pragma once

#include <memory>
#include <type_traits>

#include "engine/runtime/Object.h"

class DataAsset : public Object {
public:
    // Runs once, when the asset is created (on its first load).
    virtual void Awake() {}
    virtual void OnEnable() {}

    // A new instance owned by the engine until Shutdown (Awake and OnEnable have run).
    template <class T>
    static T* CreateInstance() {
        static_assert(std::is_base_of_v<DataAsset, T>);
        auto asset = std::make_unique<T>();
        T* raw = asset.get();
        Adopt(std::move(asset));
        return raw;
    }

protected:
    DataAsset() = default;

private:
    static void Adopt(std::unique_ptr<DataAsset> asset);
};
