// ResourceSOManager<T>: a data asset of type T loaded on first use from the app's resources by
// T's class name; while it is absent every access tries again and returns none.
// ResourceSingleton<T>: a copy of the object template named after T, instantiated under DDOL on
// first use. SOSingleton: an empty data-asset base. Depends on LoadSource, DDOL, the runtime.
#pragma once

#include <string>

#include "core/data/LoadSource.h"
#include "core/setup/DDOL.h"
#include "core/setup/PersistentCopy.h"
#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/DataAsset.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Resources.h"
#include "engine/runtime/ScriptComponent.h"
#include "engine/system/Debug.h"

template <class T>
class ResourceSOManager : public DataAsset {
public:
    // The asset named exactly like T's class, or none while there is no such asset.
    static T* Instance() {
        if (!ins()) Setup();
        return ins().get();
    }
    // Loads the asset and stores the result, replacing what was stored.
    static void Setup() {
        ins() = VQ_Library::Common::LoadSource::LoadObject<T>(ClassRegistry::Of<T>().name());
    }

private:
    static Ref<T>& ins() {
        static Ref<T> loaded;
        return loaded;
    }
};

template <class T>
class ResourceSingleton : public ScriptComponent {
public:
    // The resource name of T's object template: T's class name without namespace.
    static const std::string& AssetName() {
        static const std::string name = ClassRegistry::Of<T>().name();
        return name;
    }
    // The copy under DDOL, created on first use.
    static T* Instance() {
        if (!_instance()) SetUp();
        return _instance().get();
    }
    // Instantiates the template as a child of DDOL's object and stores the copy's T; a missing
    // template (or a copy without a T, destroyed again) leaves none stored, with an error line.
    static void SetUp() {
        _instance() = InstantiateUnderDDOL<T>(AssetName(), "ResourceSingleton: ", AssetName());
    }

protected:
    // The copy's start-up hook, run when it is created.
    void Awake() override { Init(); }
    virtual void Init() {}

private:
    static Ref<T>& _instance() {
        static Ref<T> copy;
        return copy;
    }
};

class SOSingleton : public DataAsset {};
