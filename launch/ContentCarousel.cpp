/*
 * Moves a page grid sideways by easing its x position towards targetPosition, which is minus the
 * page size times the page number. Start finds the grid, counts the pages and builds the dots; the
 * button, the timer and a finished drag then merely change targetPosition and currentIndex. Update
 * does the visible work from those two values, moving the content, restyling the dots and tilting
 * the pages. While isDragging is set that work pauses, leaving the content to the drag. FadeUI is
 * independent of the carousel and plays a fade in and out on a canvas group.
 */
#include "launch/ContentCarousel.h"

#include <algorithm>
#include <cmath>

#include "core/tween/TweenManager.h"
#include "engine/math/Quaternion.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Resources.h"
#include "engine/runtime/Time.h"
#include "engine/system/Debug.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "services/remoteconfig/CommonRemoteConfig.h"

namespace WendoLib::Splash {

using ::WendoLib::Scripts::Common::CommonRemoteConfig;

int ContentCarousel::TutorialCount() {
    const auto& value = CommonRemoteConfig::CustomConfigValue;
    // Both the configuration and its intro record are optional; a missing one counts as no pages,
    // and a negative count is raised to 0.
    if (!value || !value->introConfig) return 0;
    return std::max(0, value->introConfig->tutorialCount);
}

int ContentCarousel::Wrap(int page) const {
    if (totalPages <= 0) return 0;
    // The remainder of a negative number is negative in C++, hence the second step: for page -1 of
    // 4, -1 + 4 = 3, the last page. Without looping the page is returned as given, with no range
    // check.
    if (infiniteLooping) return ((page % totalPages) + totalPages) % totalPages;
    return page;
}

void ContentCarousel::Start() {
    scrollRect = GetComponent<ScrollRect>();
    gridLayoutGroup = GetComponentInChildren<GridLayoutGroup>();
    if (!gridLayoutGroup) {
        Debug::LogError("GridLayoutGroup not found in children. Make sure it is present.");
        // Leaving early keeps contentRectTransform unset and totalPages at 0; Update then stops
        // before it touches the content.
        return;
    }
    contentRectTransform = gridLayoutGroup->GetComponent<RectTransform>();
    if (!contentRectTransform) {
        Debug::LogError("RectTransform not found on the GridLayoutGroup. Make sure it is present.");
        return;
    }
    gridLayoutGroup->startAxis(layoutType == LayoutType::Vertical
                                   ? GridLayoutGroup::Axis::Horizontal
                                   : GridLayoutGroup::Axis::Vertical);
    CalculateTotalPages();
    targetPosition = -pageSize * static_cast<float>(Wrap(0));
    currentIndex = 0;
    // Comes after currentIndex is set, because the dots take their first size and colour from it.
    if (carouselMode) InitializeNavigationDots();
    if (nextButton) nextButton->onClick.AddListener(this, &ContentCarousel::MoveToNextPage);
}

// Rounds up, so a partly filled page counts: 7 children at 3 per page give (7 + 2) / 3 = 3 pages.
// The lower bound of 1 prevents a division by zero when the constraint count is 0.
void ContentCarousel::CalculateTotalPages() {
    const int children = gridLayoutGroup->transform()->childCount();
    const int perPage = std::max(1, gridLayoutGroup->constraintCount());
    totalPages = (children + perPage - 1) / perPage;
}

void ContentCarousel::InitializeNavigationDots() {
    if (!dotPrefab || !dotsContainer) return;
    // Dots follow the configured count and not totalPages, so the two can differ.
    const int count = TutorialCount();
    for (int i = 0; i < count; ++i) {
        GameObject* dot = Object::Instantiate(dotPrefab.get(), dotsContainer->transform());
        if (!dot) continue;
        const bool active = i == currentIndex;
        SetDotSize(dot, active ? activeDotSize : inactiveDotSize);
        SetDotColor(dot, active ? activeDotColor : inactiveDotColor);
    }
}

void ContentCarousel::SetDotSize(GameObject* dot, Vector2 size) {
    if (auto* rect = dot->GetComponent<RectTransform>()) rect->sizeDelta(size);
}

void ContentCarousel::SetDotColor(GameObject* dot, const Color& color) {
    if (auto* image = dot->GetComponent<Image>()) image->color(color);
}

// Steps one page on: with 4 pages, index 3 goes to 0 when looping and stays at 3 otherwise. Just
// the target changes here; Update carries the content there over the next frames.
void ContentCarousel::MoveToNextPage() {
    int page = currentIndex + 1;
    if (totalPages <= 0) {
        page = 0;
    } else if (infiniteLooping) {
        page %= totalPages;
    } else {
        page = std::clamp(page, 0, totalPages - 1);
    }
    targetPosition = -pageSize * static_cast<float>(page);
    currentIndex = page;
}

void ContentCarousel::MoveToPreviousPage() {
    int page = currentIndex - 1;
    if (totalPages <= 0) {
        page = 0;
    } else if (infiniteLooping) {
        // Adding totalPages first keeps the operand from going negative: from index 0 of 4, (4 -
        // 1) % 4 = 3.
        page = (totalPages + page) % totalPages;
    } else {
        page = std::clamp(page, 0, totalPages - 1);
    }
    targetPosition = -pageSize * static_cast<float>(page);
    currentIndex = page;
}

void ContentCarousel::SetSnapTarget(int page) {
    targetPosition = -pageSize * static_cast<float>(Wrap(page));
    currentIndex = page;
}

void ContentCarousel::OnBeginDrag(PointerEventData& eventData) {
    isDragging = true;
    dragStartPos = eventData.position;
    // Unscaled time, as in OnEndDrag, so the measured duration does not depend on the time scale.
    lastDragTime = Time::unscaledTime();
}

void ContentCarousel::OnEndDrag(PointerEventData& eventData) {
    isDragging = false;
    // A drag restarts the full wait, so the timer does not turn the page right after the user let
    // go.
    if (autoMove) autoMoveTimerCountdown = autoMoveTimer;
    if (!carouselMode) return;
    const float elapsed = Time::unscaledTime() - lastDragTime;
    const float velocity = elapsed > 0 ? eventData.delta.x / elapsed : 0.0f;
    const float moved = eventData.position.x - dragStartPos.x;
    // One threshold serves two tests: as it stands against the speed, and as a share of the page
    // against the distance, 600 * 0.2 = 120 by default. Exceeding either turns the page.
    if (std::abs(velocity) > swipeThreshold || std::abs(moved) > pageSize * swipeThreshold) {
        if (velocity > 0) {
            MoveToPreviousPage();
        } else {
            MoveToNextPage();
        }
    } else {
        // Too small a drag aims back at the current page, and Update eases the content home.
        targetPosition = -pageSize * static_cast<float>(Wrap(currentIndex));
    }
}

void ContentCarousel::Update() {
    const float dt = Time::deltaTime();
    // The timer also runs during a drag; a turn it makes then changes the target, and the content
    // follows after release.
    if (autoMove) {
        autoMoveTimerCountdown -= dt;
        if (autoMoveTimerCountdown <= 0) {
            MoveToNextPage();
            autoMoveTimerCountdown = autoMoveTimer;
        }
    }
    if (isDragging || !contentRectTransform) return;
    Vector2 at = contentRectTransform->anchoredPosition();
    // Covers a share of the remaining distance each frame, so the motion slows as it nears the
    // target. The clamp prevents overshoot on long frames: 0.25 s * 8 = 2 becomes 1, which lands
    // exactly on the target.
    at.x += (targetPosition - at.x) * std::clamp(dt * snapSpeed, 0.0f, 1.0f);
    contentRectTransform->anchoredPosition(at);
    UpdateDotSizes();
    RotateContent();
}

void ContentCarousel::UpdateDotSizes() {
    if (!dotsContainer) return;
    Transform* dots = dotsContainer->transform();
    // Only the dots present: the container may hold fewer than the configured pages.
    const int count = std::min(TutorialCount(), dots->childCount());
    // Eased like the position, from the current value towards the active or inactive style, so a
    // page change blends instead of jumping.
    const float sizeShare = std::clamp(Time::deltaTime() * dotScalingSpeed, 0.0f, 1.0f);
    const float colorShare = std::clamp(Time::deltaTime() * dotColorTransitionSpeed, 0.0f, 1.0f);
    for (int i = 0; i < count; ++i) {
        GameObject* dot = dots->GetChild(i)->gameObject();
        const bool active = i == currentIndex;
        if (auto* rect = dot->GetComponent<RectTransform>())
            rect->sizeDelta(Vector2::Lerp(rect->sizeDelta(),
                                          active ? activeDotSize : inactiveDotSize, sizeShare));
        if (auto* image = dot->GetComponent<Image>())
            image->color(Color::Lerp(image->color(), active ? activeDotColor : inactiveDotColor,
                                     colorShare));
    }
}

void ContentCarousel::RotateContent() {
    if (totalPages <= 0) return;
    Transform* grid = contentRectTransform->transform();
    const int pages = std::min(totalPages, grid->childCount());
    for (int i = 0; i < pages; ++i) {
        // The tilt grows with the distance from the current index: with 4 pages, a page two away
        // gets a share of 0.5 and aims at 22.5 of the default 45 degrees, while the current page
        // aims at 0.
        const float share = std::clamp(
            static_cast<float>(std::abs(currentIndex - i)) / static_cast<float>(totalPages), 0.0f,
            1.0f);
        Transform* page = grid->GetChild(i);
        const Quaternion target = Quaternion::Euler(0, 0, maxRotationAngle * share);
        page->localRotation(
            Quaternion::Slerp(page->localRotation(), target, Time::deltaTime() * rotationSpeed));
    }
}

void FadeUI::Fade(std::function<void()> onFadeComplete) {
    gameObject()->SetActive(true);
    if (!cvg) return;
    SequencePtr sequence = Tweens::MakeSequence();
    // The tweens run in sequence, so onFadeComplete is called at full alpha, between the two
    // fades, and not at the end. By default the fades take 0.15 each way.
    sequence->Append(TweenManager::TweenChangeAlphaCanvasGroup(cvg.get(), 1.0f, fadeDuration));
    if (onFadeComplete) sequence->AppendCallback(std::move(onFadeComplete));
    sequence->Append(TweenManager::TweenChangeAlphaCanvasGroup(cvg.get(), 0.0f, fadeDuration));
    // The last callback holds its own reference to the object instead of this, and tests it before
    // hiding, because it runs well after Fade has returned.
    Ref<GameObject> object(gameObject());
    sequence->AppendCallback([object] {
        if (object) object->SetActive(false);
    });
}

}  // namespace WendoLib::Splash
