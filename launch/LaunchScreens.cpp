/*
 * Builds the launch interface in code: the loading screen with its onboarding steps and completion
 * chain, the title screen, the rating popup and the notification object. Small helpers create
 * anchored nodes, labels, buttons and native panels; larger ones assemble whole panels from them,
 * store the references in the components' fields and connect the buttons to their handlers.
 * Creation order matters, because later siblings lie over earlier ones. Many parts start inactive
 * and are left for the components to show.
 */
#include "launch/LaunchScreens.h"

#include <array>

#include "ads/library/native/NativeUIManager.h"
#include "ads/presentation/MRECObject.h"
#include "ads/presentation/nativechain/NativeFullUI.h"
#include "ads/presentation/nativechain/NativeInterManager.h"
#include "core/helpers/UiRects.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "launch/ButtonCustom.h"
#include "launch/ContentCarousel.h"
#include "launch/GameSplash.h"
#include "launch/IARPopup.h"
#include "launch/Splash.h"
#include "launch/StepIntro.h"
#include "launch/StepSelectAge.h"
#include "services/notifications/NotificationControl.h"

using namespace WendoLib::Splash;
using namespace WendoLib::Splash::Scripts;
using PirelLib::Scripts::Ads::NativeFullUI;
using PirelLib::Scripts::Ads::NativeInterManager;
using VQ_Library::NET::Native_custom::NativeUIManager;
using WendoLib::AppReview::IARPopup;
using WendoLib::CustomButton::ButtonCustom;
using Position = ButtonCustomEnums::ButtonPosition;

namespace {

// Indexed by the numeric value of the button type, so the order must match that enum; AddButtons
// casts the index straight to it.
constexpr std::array<const char*, 3> kTypeNames = {"ScreenButton", "TextOnly", "WithImage"};
// This order is shared with kPosAnchors and the ButtonPosition enum. Changing one alone would put
// buttons in the wrong place or under the wrong name.
constexpr std::array<const char*, 6> kPosNames = {"Center",      "TopRight",   "TopLeft",
                                                  "BottomRight", "BottomLeft", "Bottom"};
// Where each button position sits in its panel (anchor, share of the panel).
constexpr std::array<Vector2, 6> kPosAnchors = {Vector2{0.5f, 0.5f},   Vector2{0.85f, 0.92f},
                                                Vector2{0.15f, 0.92f}, Vector2{0.85f, 0.08f},
                                                Vector2{0.15f, 0.08f}, Vector2{0.5f, 0.08f}};

// Both anchors sit on the same point, so sizeDelta is the node's actual size and does not depend
// on the parent's.
RectTransform* Node(const std::string& name, Transform* parent, Vector2 anchor, Vector2 size) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->anchorMin(anchor);
    rect->anchorMax(anchor);
    rect->sizeDelta(size);
    return rect;
}

// A label that lets taps through to what lies below.
Text* Label(const std::string& name, Transform* parent, Vector2 anchor, const std::string& text) {
    Text* label = Node(name, parent, anchor, {600, 60})->gameObject()->AddComponent<Text>();
    label->raycastTarget(false);
    label->text(text);
    return label;
}

// The Image keeps its raycast target on, unlike those of the decorative nodes, and gives the
// button the area that takes taps.
Button* MakeButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 size) {
    GameObject* object = Node(name, parent, anchor, size)->gameObject();
    object->AddComponent<Image>();
    return object->AddComponent<Button>();
}

// The panel `name` from the builder (a bare one without), placed at `anchor` with `size`.
NativeUIManager* NativePanel(const LaunchScreens::NativePanelBuilder& build,
                             const std::string& name, Transform* parent, Vector2 anchor,
                             Vector2 size) {
    if (!build) {
        GameObject* object = Node(name, parent, anchor, size)->gameObject();
        object->AddComponent<Image>()->raycastTarget(false);
        return object->AddComponent<NativeUIManager>();
    }
    // The builder must return a panel, as the result is used directly. Its own placement is
    // overwritten, so a built panel lands in the same spot as a bare one.
    NativeUIManager* panel = build(parent, name);
    RectTransform* rect = RectTransform::Ensure(panel->gameObject());
    rect->anchorMin(anchor);
    rect->anchorMax(anchor);
    rect->anchoredPosition({0, 0});
    rect->sizeDelta(size);
    return panel;
}

// A full-screen native's close controls in its top right corner: the filling ring, the
// countdown text and the close button (hidden until the countdown ends), set on the owner.
template <class Owner>
void AddCloseControls(Owner* owner, Transform* parent, void (Owner::*onClose)()) {
    // Works for StepIntro and NativeFullUI alike because both have the same three closeNativeFull
    // fields; a new owner needs them too. Ring, text and button share one anchor, and the button
    // comes last so that it lies on top.
    Image* ring =
        Node("CloseRing", parent, {0.9f, 0.95f}, {80, 80})->gameObject()->AddComponent<Image>();
    ring->type(Image::Type::Filled);
    ring->fillAmount(0);
    ring->raycastTarget(false);
    owner->closeNativeFullImg = ring;
    owner->closeNativeFullTimeTxt = Label("CloseTime", parent, {0.9f, 0.95f}, "");
    Button* close = MakeButton("Close", parent, {0.9f, 0.95f}, {100, 100});
    close->onClick.AddListener(owner, onClose);
    close->gameObject()->SetActive(false);
    owner->closeNativeFullButton = close->gameObject();
}

// One button per kind and position, all hidden: the configuration picks the one shown.
template <class Step>
void AddButtons(Step* step, Transform* panel, void (Step::*onClick)()) {
    // Makes 3 kinds times 6 positions, 18 buttons, with one shared click handler. Each carries its
    // kind and position in ButtonCustom, and step->buttons holds them grouped by kind.
    RectTransform* group = UiRects::Stretched("Buttons", panel);
    for (size_t type = 0; type < kTypeNames.size(); ++type) {
        for (size_t pos = 0; pos < kPosNames.size(); ++pos) {
            // The name comes from ButtonName, so code that looks a button up by kind and position
            // gets the same string.
            Button* button =
                MakeButton(LaunchScreens::ButtonName(static_cast<int>(type), static_cast<int>(pos)),
                           group->transform(), kPosAnchors[pos], {300, 100});
            Label("Text", button->transform(), {0.5f, 0.5f}, "NEXT");
            auto* custom = button->gameObject()->AddComponent<ButtonCustom>();
            custom->type = static_cast<ButtonCustom::ButtonType>(type);
            custom->pos = static_cast<Position>(pos);
            button->onClick.AddListener(step, onClick);
            step->buttons.push_back(custom);
            button->gameObject()->SetActive(false);
        }
    }
}

void AddSlots(BaseStepSplash* step, Transform* panel, const std::vector<std::string>& placements,
              const LaunchScreens::Layout& layout) {
    RectTransform* group = UiRects::Stretched("Natives", panel);
    // The panels of one step share the same place and size, so they overlap if several are active.
    // The last field is false here and true for the intro's full-screen native.
    for (const std::string& placement : placements)
        step->nativeObjects.push_back({placement,
                                       NativePanel(layout.nativePanel, placement,
                                                   group->transform(), {0.5f, 0.45f}, {900, 500}),
                                       false});
}

void AddMrec(BaseStepSplash* step, Transform* panel, const std::string& pos) {
    RectTransform* rect = Node("MREC", panel, {0.5f, 0.45f}, {300, 250});
    auto* mrec = rect->gameObject()->AddComponent<PirelLib::Scripts::Ads::MRECObject>();
    mrec->content = Node("Content", rect->transform(), {0.5f, 0.5f}, {300, 250});
    // The parent is the outer node, which is also the one switched off below; content is its child
    // of equal size.
    mrec->parent = rect;
    mrec->pos = pos;
    rect->gameObject()->SetActive(false);
}

template <class Step>
Step* Panel(const std::string& name, Transform* steps, SplashType type) {
    RectTransform* rect = UiRects::Stretched(name, steps);
    rect->gameObject()->AddComponent<Image>();  // the panel takes the taps the loading screen
    auto* step = rect->gameObject()->AddComponent<Step>();
    step->canvasGroup = rect->gameObject()->AddComponent<CanvasGroup>();
    // GameSplash::SetUpStep matches panels to configuration entries by this value.
    step->splashType = type;
    return step;
}

StepSelectAge* AgePanel(const std::string& name, Transform* steps, SplashType type,
                        const LaunchScreens::Layout& layout) {
    auto* step = Panel<StepSelectAge>(name, steps, type);
    Transform* panel = step->transform();
    // The two layouts mirror the picker.
    const bool left = type == SplashType::AgeLeft;
    // The picker's centre, with the minus and plus buttons 0.2 to either side: at 0.1 and 0.5 in
    // the left layout, at 0.5 and 0.9 in the right one.
    const float picker = left ? 0.3f : 0.7f;
    step->ageText = Label("Age", panel, {picker, 0.65f}, "2012");
    step->leftAgeText = Label("AgeLeftYear", panel, {picker - 0.2f, 0.65f}, "2011");
    step->rightAgeText = Label("AgeRightYear", panel, {picker + 0.2f, 0.65f}, "2013");
    step->loadingText = Label("AutoClose", panel, {0.5f, 0.2f}, "");
    Button* minus = MakeButton(LaunchScreens::kAgeMinus, panel, {picker - 0.2f, 0.75f}, {120, 120});
    // A lambda is used because ChangeAge takes an amount; the Ref is checked in case the step is
    // gone when the click comes.
    minus->onClick.AddListener([self = Ref<StepSelectAge>(step)] {
        if (self) self->ChangeAge(-1);
    });
    Button* plus = MakeButton(LaunchScreens::kAgePlus, panel, {picker + 0.2f, 0.75f}, {120, 120});
    plus->onClick.AddListener([self = Ref<StepSelectAge>(step)] {
        if (self) self->ChangeAge(1);
    });
    RectTransform* policy = Node(LaunchScreens::kPolicy, panel, {0.5f, 0.3f}, {500, 80});
    policy->gameObject()->AddComponent<Image>();
    Toggle* toggle = policy->gameObject()->AddComponent<Toggle>();
    // Set silently and before the listener is added, so building the panel does not run
    // ToggleOnChange.
    toggle->SetIsOnWithoutNotify(false);
    toggle->onValueChanged.AddListener(step, &StepSelectAge::ToggleOnChange);
    step->policyToggle = toggle;
    AddSlots(step, panel, layout.ageNatives, layout);
    AddMrec(step, panel, layout.mrecPos);
    AddButtons(step, panel, &StepSelectAge::Next);
    return step;
}

void RegisterDot() {
    // Building the screen a second time finds the template already there and leaves it alone.
    if (Resources::Exists(LaunchScreens::kDotTemplate)) return;
    Resources::RegisterTemplate(LaunchScreens::kDotTemplate, [] {
        RectTransform* dot = RectTransform::Create("Dot");
        dot->sizeDelta({10, 10});
        dot->gameObject()->AddComponent<Image>()->raycastTarget(false);
        return dot->gameObject();
    });
}

StepIntro* IntroPanel(Transform* steps, const LaunchScreens::Layout& layout) {
    auto* step = Panel<StepIntro>(LaunchScreens::kIntro, steps, SplashType::Intro);
    Transform* panel = step->transform();
    step->tipText = Label("Tip", panel, {0.5f, 0.25f}, "");

    RectTransform* view = Node("Carousel", panel, {0.5f, 0.55f}, {600, 700});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->vertical(false);
    RectTransform* grid = RectTransform::Create("Grid", view->transform());
    // Anchors and pivot are on the left edge at half height, so the row of pages starts at the
    // view's left side and extends to the right.
    grid->anchorMin({0, 0.5f});
    grid->anchorMax({0, 0.5f});
    grid->pivot({0, 0.5f});
    auto* layoutGroup = grid->gameObject()->AddComponent<GridLayoutGroup>();
    // A cell is exactly as large as the carousel's view, so one page fills it, and the single
    // fixed row keeps the pages side by side.
    layoutGroup->cellSize({600, 700});
    layoutGroup->constraint(GridLayoutGroup::Constraint::FixedRowCount);
    layoutGroup->constraintCount(1);
    for (int page = 0; page < layout.introPages; ++page) {
        RectTransform* rect =
            RectTransform::Create("Page" + std::to_string(page), grid->transform());
        rect->sizeDelta({600, 700});
        rect->gameObject()->AddComponent<Image>();
    }
    scroll->content(grid);
    auto* carousel = view->gameObject()->AddComponent<ContentCarousel>();
    carousel->layoutType = ContentCarousel::LayoutType::Horizontal;
    carousel->carouselMode = true;
    carousel->infiniteLooping = false;
    // Must run before LoadTemplate, which asks for the template registered here.
    RegisterDot();
    carousel->dotPrefab = Resources::LoadTemplate(LaunchScreens::kDotTemplate);
    // The dots belong to the panel and not to the carousel's view, so switching the view off below
    // does not switch them off with it.
    carousel->dotsContainer = Node("Dots", panel, {0.5f, 0.17f}, {400, 20})->gameObject();
    step->contentCarousel = carousel;
    view->gameObject()->SetActive(false);

    RectTransform* delays = UiRects::Stretched("Delay", panel);
    // One countdown label for each button position, at the same anchor as the button there, so the
    // text can stand where that button will appear. The position is stored beside the label so
    // that the right one can be picked.
    for (size_t pos = 0; pos < kPosNames.size(); ++pos) {
        Text* text = Label(kPosNames[pos], delays->transform(), kPosAnchors[pos], "");
        text->gameObject()->SetActive(false);
        step->delayButtonTxts.push_back({text, static_cast<Position>(pos)});
    }
    AddSlots(step, panel, layout.introNatives, layout);
    AddMrec(step, panel, layout.mrecPos);
    AddButtons(step, panel, &StepIntro::NextOnClick);

    // Last, so that it lies over the page and the buttons while it shows.
    NativeUIManager* full = NativePanel(layout.nativePanel, LaunchScreens::kNativeFull, panel,
                                        {0.5f, 0.5f}, {1080, 1920});
    // The step gets the panel even when no placement is named; only the slot entry below depends
    // on that.
    step->nativeFull = full;
    // Closing the native calls NextStep, while the ordinary buttons of this panel call
    // NextOnClick.
    AddCloseControls(step, full->transform(), &StepIntro::NextStep);
    if (!layout.introFullNative.empty())
        step->nativeObjects.push_back({layout.introFullNative, full, true});
    return step;
}

// The completion chain: one full-screen panel per display name, each with its close ring,
// countdown text and close button; all hidden until the chain shows them.
NativeInterManager* ChainPanels(Transform* parent, const LaunchScreens::Layout& layout) {
    RectTransform* root = UiRects::Stretched(LaunchScreens::kNativeEnd, parent);
    auto* manager = root->gameObject()->AddComponent<NativeInterManager>();
    // nativeFullUis keeps the order of layout.chainPanels. An empty list gives a manager without
    // panels, which is still set as nativeEnd.
    for (const std::string& name : layout.chainPanels) {
        RectTransform* rect = UiRects::Stretched(name, root->transform());
        rect->gameObject()->AddComponent<Image>();
        auto* panel = rect->gameObject()->AddComponent<NativeFullUI>();
        panel->displayName = name;
        panel->timeClose = layout.chainCloseTime;
        panel->native = NativePanel(layout.nativePanel, "Native", rect->transform(), {0.5f, 0.5f},
                                    {1080, 1920});
        // Added after the native, so that the ring, the text and the close button lie over it.
        AddCloseControls(panel, rect->transform(), &NativeFullUI::OnCloseAds);
        manager->nativeFullUis.push_back(panel);
        rect->gameObject()->SetActive(false);
    }
    return manager;
}

}  // namespace

// Joins the two names, so type 0 with position 3 gives "ScreenButtonBottomRight". A value outside
// either table gives an empty string instead of reading past its end.
std::string LaunchScreens::ButtonName(int type, int pos) {
    if (type < 0 || type >= static_cast<int>(kTypeNames.size()) || pos < 0 ||
        pos >= static_cast<int>(kPosNames.size()))
        return "";
    return std::string(kTypeNames[static_cast<size_t>(type)]) + kPosNames[static_cast<size_t>(pos)];
}

GameSplash* LaunchScreens::BuildLoadingScreen(RectTransform* canvas, const Layout& layout) {
    RectTransform* root = UiRects::Stretched(kLoading, canvas->transform());
    GameObject* object = root->gameObject();
    object->AddComponent<Image>();
    auto* splash = object->AddComponent<GameSplash>();
    Image* bar = Node("Bar", root->transform(), {0.5f, 0.12f}, {800, 30})
                     ->gameObject()
                     ->AddComponent<Image>();
    // fillAmount affects only a filled image, and GameSplash moves the bar through nothing else.
    bar->type(Image::Type::Filled);
    bar->fillMethod(Image::FillMethod::Horizontal);
    bar->fillAmount(0);
    bar->raycastTarget(false);
    splash->loadingBar = bar;
    // Shows message 0 from the start, because HandleLoadingProgress writes a text only when it
    // moves on, beginning with message 1.
    splash->loadingText =
        Label("Status", root->transform(), {0.5f, 0.16f}, GameSplash::kLoadingTxt[0]);
    splash->currentProgressTxt = Label("Percent", root->transform(), {0.5f, 0.08f}, "0%");
    // Same place and size as the native made below, so it holds that space until GameSplash hides
    // it.
    RectTransform* placeholder = Node("Placeholder", root->transform(), {0.5f, 0.5f}, {900, 500});
    placeholder->gameObject()->AddComponent<Image>()->raycastTarget(false);
    splash->loading = placeholder->gameObject();
    splash->native =
        NativePanel(layout.nativePanel, "Native", root->transform(), {0.5f, 0.5f}, {900, 500});

    // A sibling created after the loading root, so the steps lie over the loading screen and not
    // inside it.
    RectTransform* steps = UiRects::Stretched(kSteps, canvas->transform());
    // One panel for each of the three kinds. The order here does not decide the order of play,
    // which SetUpStep takes from the configuration.
    splash->steps.push_back(AgePanel(kAgeLeft, steps->transform(), SplashType::AgeLeft, layout));
    splash->steps.push_back(AgePanel(kAgeRight, steps->transform(), SplashType::AgeRight, layout));
    splash->steps.push_back(IntroPanel(steps->transform(), layout));
    // After the steps, so that the chain lies over the last one while it shows.
    splash->nativeEnd = ChainPanels(canvas->transform(), layout);
    return splash;
}

::Splash* LaunchScreens::BuildTitleScreen(RectTransform* canvas,
                                          const NativePanelBuilder& nativePanel) {
    RectTransform* root = UiRects::Stretched("Title", canvas->transform());
    // The leading :: picks the global class and not the WendoLib::Splash namespace.
    auto* splash = root->gameObject()->AddComponent<::Splash>();
    RectTransform* title = Node("Title", root->transform(), {0.5f, 0.75f}, {800, 200});
    title->gameObject()->AddComponent<Image>()->raycastTarget(false);
    // The title and the start button are both built inactive; the component holds references to
    // them so that it can switch them on.
    title->gameObject()->SetActive(false);
    splash->title = title->gameObject();
    Button* tap = MakeButton("TapToStart", root->transform(), {0.5f, 0.5f}, {400, 120});
    tap->onClick.AddListener(splash, &::Splash::OnPlayClick);
    tap->gameObject()->SetActive(false);
    splash->taptoStart = tap->gameObject();
    splash->native =
        NativePanel(nativePanel, "Native", root->transform(), {0.5f, 0.25f}, {900, 400});
    return splash;
}

IARPopup* LaunchScreens::BuildRatingPopup(RectTransform* canvas) {
    RectTransform* root = UiRects::Stretched(kRatingPopup, canvas->transform());
    root->gameObject()->AddComponent<Image>();
    auto* popup = root->gameObject()->AddComponent<IARPopup>();
    RectTransform* content = Node("Content", root->transform(), {0.5f, 0.5f}, {800, 900});
    popup->content = content->transform();
    // The three panels fill the same area on top of each other, and IARPopup chooses the visible
    // one through their alpha.
    auto panel = [&](const char* name) {
        RectTransform* rect = UiRects::Stretched(name, content->transform());
        return rect->gameObject()->AddComponent<CanvasGroup>();
    };
    popup->startReview = panel("Start");
    popup->badReview = panel("Bad");
    popup->goodReview = panel("Good");
    RectTransform* stars = Node("Stars", content->transform(), {0.5f, 0.55f}, {750, 140});
    // Counts from 1 because the number is the rating passed to StarClick. The anchors come out at
    // 0.1, 0.3, 0.5, 0.7 and 0.9, five equal shares of the row.
    for (int i = 1; i <= 5; ++i) {
        Button* button = MakeButton("Star" + std::to_string(i), stars->transform(),
                                    {0.2f * static_cast<float>(i) - 0.1f, 0.5f}, {130, 130});
        button->onClick.AddListener([self = Ref<IARPopup>(popup), i] {
            if (self) self->StarClick(i);
        });
        // The lit image is a child covering the button and lets taps through, so a lit star can
        // still be tapped. It lands at index i - 1, which is how StarClick counts.
        RectTransform* lit = UiRects::Stretched("Lit", button->transform());
        lit->gameObject()->AddComponent<Image>()->raycastTarget(false);
        lit->gameObject()->SetActive(false);
        popup->star.push_back(lit->gameObject());
    }
    Button* submit = MakeButton("Submit", content->transform(), {0.5f, 0.2f}, {400, 120});
    submit->onClick.AddListener(popup, &IARPopup::Submit);
    popup->submitButton = submit;
    // Closing goes straight to Hide, so no rating is sent.
    MakeButton("Close", content->transform(), {0.9f, 0.95f}, {100, 100})
        ->onClick.AddListener(popup, &IARPopup::Hide);
    // Hidden only after everything is wired; IARPopup::Show activates this same object.
    root->gameObject()->SetActive(false);
    return popup;
}

NotificationControl* LaunchScreens::BuildNotificationControl() {
    // Created without a parent, so it does not depend on a canvas and takes no layout.
    return GameObject::Create("NotificationControl")->AddComponent<NotificationControl>();
}
