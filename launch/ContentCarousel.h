// ContentCarousel: the swipe carousel of the intro pages: snaps its page grid to the current
// page, pages on a swipe, a button or a timer, can wrap around, shows one navigation dot per
// configured page and tilts pages by their distance. FadeUI: a canvas-group flash.
// Depends on the engine UI (scroll view, grid, images, events), CommonRemoteConfig, tweens.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "engine/ui/EventHandlers.h"

#include <functional>

class Button;
class CanvasGroup;
class GameObject;
class GridLayoutGroup;
class ObjectTemplate;
class RectTransform;
class ScrollRect;

namespace WendoLib::Splash {

class ContentCarousel final : public ScriptComponent,
                              public BeginDragHandler,
                              public EndDragHandler {
public:
    enum class LayoutType { Vertical = 0, Horizontal = 1 };

    LayoutType layoutType = LayoutType::Vertical;
    float pageSize = 600;
    float swipeThreshold = 0.2f;
    float snapSpeed = 8;
    Ref<Button> nextButton;
    bool carouselMode = false;
    bool autoMove = false;
    float autoMoveTimer = 5;
    Ref<ObjectTemplate> dotPrefab;
    Ref<GameObject> dotsContainer;
    Color activeDotColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    Color inactiveDotColor{0.5f, 0.5f, 0.5f, 1.0f};
    float dotColorTransitionSpeed = 5;
    Vector2 activeDotSize{20, 10};
    Vector2 inactiveDotSize{10, 10};
    float dotScalingSpeed = 5;
    float maxRotationAngle = 45;
    float rotationSpeed = 5;
    bool infiniteLooping = true;
    int totalPages = 0;
    int currentIndex = 0;
    Ref<GridLayoutGroup> gridLayoutGroup;
    Ref<ScrollRect> scrollRect;
    Ref<RectTransform> contentRectTransform;
    float targetPosition = 0;
    bool isDragging = false;
    Vector2 dragStartPos;
    float lastDragTime = 0;
    float autoMoveTimerCountdown = 0;

    void MoveToNextPage();
    void MoveToPreviousPage();
    void SetSnapTarget(int page);
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    // The configured page count (the number of dots); 0 without the intro record.
    static int TutorialCount();

protected:
    void Start() override;
    void Update() override;

private:
    void CalculateTotalPages();
    void InitializeNavigationDots();
    static void SetDotSize(GameObject* dot, Vector2 size);
    static void SetDotColor(GameObject* dot, const Color& color);
    void UpdateDotSizes();
    void RotateContent();
    int Wrap(int page) const;
};

class FadeUI final : public ScriptComponent {
public:
    Ref<CanvasGroup> cvg;
    float fadeDuration = 0.15f;

    // Shows the object, fades in, calls onFadeComplete, fades out and hides the object.
    void Fade(std::function<void()> onFadeComplete);
};

}  // namespace WendoLib::Splash
