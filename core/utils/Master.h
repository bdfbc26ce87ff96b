// Master: small scene-object, UI, text and time-format utilities of the ad library: event
// trigger listeners, child search by name, scene-wide component lists, duration texts, the
// analytics name sanitiser, alpha setters, canvas lookup, broken-listener detection and pivot
// changes. Depends on the engine runtime, engine/ui, engine/fx and engine/input.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/fx/SpriteRenderer.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/SceneManager.h"
#include "engine/ui/BoundEvent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace VQ_Library::Common {

class Master {
public:
    using TriggerCallback = EventTrigger::TriggerEvent::Listener;

    // Adds `callback` to the first entry of `eventType` (a new entry is appended when there is
    // none). Returns the listener's id, which RemoveEventTriggerListener takes.
    static int AddEventTriggerListener(EventTrigger* trigger, EventTriggerType eventType,
                                       TriggerCallback callback);
    // Removes the listener from the first entry of that type, when there is one.
    static void RemoveEventTriggerListener(EventTrigger* trigger, EventTriggerType eventType,
                                           int listenerId);
    // Removes every entry of that type.
    static void RemoveAllEventTriggerListener(EventTrigger* trigger, EventTriggerType eventType);

    // The first object named exactly `childName` among `parent` and all its descendants,
    // inactive ones included, depth first with the parent first; none when absent.
    static GameObject* GetChildByName(Transform* parent, std::string_view childName);

    // Every T on the active scene's root objects and their descendants, inactive included.
    template <class T>
    static std::vector<T*> FindAllObjectsOfType() {
        std::vector<T*> out;
        for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects()) {
            auto found = root->GetComponentsInChildren<T>(true);
            out.insert(out.end(), found.begin(), found.end());
        }
        return out;
    }

    // Duration texts (whole seconds; negative durations read as their size).
    // "ss" under 60, "mm:ss" under 3600, "hh:mm:ss" up to 86399, then "<days>d hh:mm:ss".
    static std::string ConvertSecond(double second);
    // "mm:ss": minutes of the hour and seconds.
    static std::string ConvertSecond2(double second);
    // "<n>s" under 60, "MMm SSs" under 3600, else "HHh MMm SSs" (whole hours past a day).
    static std::string ConvertSecondWithPara(int second);
    // "<n>m" under 60, "<h>h" under 1440, else "<d>d" and " <h>h" when the hours are not 0;
    // the longer forms add " <m>m" when the minutes are not 0.
    static std::string ConvertMinute(int minute);

    // True on Android (and in the editor on Windows).
    static bool IsAndroid();
    static bool IsPortrait();

    // Indices of the event's bound listeners that are broken: the target is missing, its class
    // is not registered under its full name, or it has no public named method of that name.
    static std::vector<int> DetectEventError(const BoundEventBase& e);
    static bool ClassExist(std::string_view className);
    static bool FunctionExistAsPublicInTarget(const Object* target, std::string_view name);
    static bool FunctionExistAsPrivateInTarget(const Object* target, std::string_view name);

    // The analytics name sanitiser: empty stays empty; one leading digit is dropped; blanks
    // become "_"; characters other than letters, digits and "_" are removed; lower case; at
    // most 30 characters.
    static std::string ConvertString(std::string_view inputString);

    // Set only the alpha of the colour.
    static void ChangeAlpha(Image* ima, float a);
    static void ChangeAlpha(SpriteRenderer* spriteRen, float a);
    static void ChangeAlpha(Text* text, float a);

    static std::string ColorRichText(std::string_view st, std::string_view hexaColor);

    // The farthest (topmost) or nearest canvas among the component's object and its parents.
    static Canvas* GetTopmostCanvas(const Component* component);
    static Canvas* GetNearestCanvas(const Component* component);

    // The primary pointer button (or first touch) is held down now.
    static bool HasTouchScreen();

    // Changes the pivot without moving the rectangle on screen.
    static void SetPivot(RectTransform* rectTransform, Vector2 pivot);
};

}  // namespace VQ_Library::Common
