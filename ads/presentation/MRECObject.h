// MRECObject: the on-screen placeholder of the medium rectangle (300 x 250 dp). It sizes its
// content area for the device and canvas, moves it beside its anchor and asks for the ad
// there. Depends on CallAdsManager and the engine's UI rectangles.
#pragma once

#include <string>
#include <vector>

#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "engine/ui/RectTransform.h"

class Camera;

namespace PirelLib::Scripts::Ads {

class MRECObject final : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<MRECObject>& c);

    // Editor-set, except resizedObjects (empty at construction, filled by the editor too).
    bool anchorLeft = false;  // true: the rectangle hangs right of its anchor
    int spaceTop = 0;
    int spaceRight = 0;
    Ref<RectTransform> content;
    Ref<RectTransform> parent;
    Ref<RectTransform> buttonAnchorParent;
    std::vector<Ref<RectTransform>> resizedObjects;
    std::string pos;

    void SetDefault();
    // Every entry of resizedObjects takes the content's width.
    void ResizeObjects();
    // Sizes and places the content, then shows the medium rectangle there.
    void ShowMREC(Camera* camera, bool ignoreDpiLimit);
    // The same, then moves the shown medium rectangle there.
    void UpdateMREC(Camera* camera);

private:
    // Sizes the content and moves it half its width to the anchored side.
    void PlaceContent();
};

}  // namespace PirelLib::Scripts::Ads
