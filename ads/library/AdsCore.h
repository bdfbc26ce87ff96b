// AdsCore: the abstract ad core, one virtual operation per ad action, chosen by the facade by
// its AdCoreType. Depends on the engine's components and math.
#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/runtime/ScriptComponent.h"

class Camera;
class GameObject;

namespace VQ_Library::NET {

// Names a core component and selects its configuration text ("ad_core_config_{0}").
enum class AdCoreType { Core0 = 0, Core1 = 1, Core2 = 2, Core3 = 3 };

class AdsCore : public ScriptComponent {
public:
    AdCoreType type = AdCoreType::Core0;  // editor-set
    AdCoreType Type() const { return type; }

    virtual void InitStats(const std::string& configText) = 0;
    virtual void InitializeMediation(bool initFA, bool initRW, bool initAO, bool initBN,
                                     bool initMRec) = 0;
    virtual void InitializeFAAds(const std::string& groupName) = 0;
    virtual bool IsFAReady(const std::string& pos) = 0;
    virtual void ShowFA(const std::string& pos) = 0;
    virtual void InitializeRWAds() = 0;
    virtual bool IsRWReady() = 0;
    virtual void ShowRewarded() = 0;
    virtual void InitializeBNAds() = 0;
    virtual bool IsBNReady() = 0;
    virtual void ShowBanner() = 0;
    virtual void HiddenBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void InitializeAOAds() = 0;
    virtual bool IsAOReady() = 0;
    virtual void ShowOpenApp() = 0;
    virtual void InitializeMRECAds() = 0;
    virtual bool IsMRECReady() = 0;
    virtual void ShowMrec(GameObject* target, Camera* camera) = 0;
    virtual void ShowMrec(GameObject* target) = 0;
    // The MREC's width and height in screen pixels.
    virtual Vector2 GetMrecSize() = 0;
    virtual void HiddenMrec() = 0;
    virtual void DestroyMrec() = 0;
    virtual void UpdateMrecPos(GameObject* target, Camera* camera) = 0;
    virtual void UpdateMrecPos(GameObject* target) = 0;

protected:
    AdsCore() = default;
};

}  // namespace VQ_Library::NET
