// LaunchScreens: builds the launch UI the scenes carry: the loading screen with its bar,
// labels, loading native and step panels (both age layouts with every button kind and
// position, the intro with its carousel, dots, countdown texts and full native), the completion
// chain's full-screen panels over the steps, the title screen, the rating popup and the
// reminders' controller. Paths are what scenarios tap. The native-ad panels come from a
// builder the caller gives (the game's dressed panels); without one they are bare panels.
// Depends on the launch components, the ad panels and the engine UI.
#pragma once

#include <functional>
#include <string>
#include <vector>

class NotificationControl;
class RectTransform;
class Splash;
class Transform;

namespace WendoLib::Splash {
class GameSplash;
}
namespace WendoLib::AppReview {
class IARPopup;
}
namespace VQ_Library::NET::Native_custom {
class NativeUIManager;
}

class LaunchScreens {
public:
    // Makes the native-ad panel `name` under `parent` with its elements, hidden until shown.
    // The launch screens then place it (anchors and size) where the screen wants it.
    using NativePanelBuilder = std::function<VQ_Library::NET::Native_custom::NativeUIManager*(
        Transform* parent, const std::string& name)>;

    struct Layout {
        int introPages = 3;
        // Native placements of each age panel's slots and of the intro's slots, in order.
        std::vector<std::string> ageNatives;
        std::vector<std::string> introNatives;
        // The intro's full-screen native slot ("" for none); it comes after introNatives.
        std::string introFullNative;
        std::string mrecPos = "mrec_onboarding";
        // Display names of the completion chain's full-screen panels, as the custom
        // configuration's naInterConfigs name them.
        std::vector<std::string> chainPanels = {};
        // Seconds before the chain's panel hands over or shows its close button.
        float chainCloseTime = 3.0f;
        // Every native panel of the loading screen, the steps and the chain; none: bare panels.
        NativePanelBuilder nativePanel = {};
    };

    // Paths below the canvas (the button of kind K at position P is "Buttons/KP", e.g.
    // "Canvas/Steps/Intro/Buttons/ScreenButtonBottom").
    static constexpr const char* kLoading = "Loading";
    static constexpr const char* kSteps = "Steps";
    static constexpr const char* kAgeLeft = "AgeLeft";
    static constexpr const char* kAgeRight = "AgeRight";
    static constexpr const char* kIntro = "Intro";
    static constexpr const char* kPolicy = "Policy";
    static constexpr const char* kAgeMinus = "AgeMinus";
    static constexpr const char* kAgePlus = "AgePlus";
    static constexpr const char* kNativeFull = "NativeFull";
    static constexpr const char* kCloseNativeFull = "NativeFull/Close";
    // The completion chain, over the steps: "NativeEnd/<display name>/Close".
    static constexpr const char* kNativeEnd = "NativeEnd";
    static constexpr const char* kTitle = "Title";
    static constexpr const char* kTapToStart = "Title/TapToStart";
    static constexpr const char* kRatingPopup = "RatingPopup";
    static constexpr const char* kDotTemplate = "launch/NavigationDot";

    // "ScreenButtonCenter", "WithImageBottomRight", ...
    static std::string ButtonName(int type, int pos);

    static WendoLib::Splash::GameSplash* BuildLoadingScreen(RectTransform* canvas,
                                                            const Layout& layout);
    static WendoLib::Splash::GameSplash* BuildLoadingScreen(RectTransform* canvas) {
        return BuildLoadingScreen(canvas, Layout{});
    }
    static ::Splash* BuildTitleScreen(RectTransform* canvas,
                                      const NativePanelBuilder& nativePanel = {});
    // Hidden until shown; its stars are "RatingPopup/Content/Stars/Star1" to "Star5" and its
    // controls "RatingPopup/Content/Submit" and "RatingPopup/Content/Close".
    static WendoLib::AppReview::IARPopup* BuildRatingPopup(RectTransform* canvas);
    static NotificationControl* BuildNotificationControl();
};
