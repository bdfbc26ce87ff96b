/*
 * Builds the testers' panel in code as a tree of engine objects and hands the created controls to
 * the components that use them. BuildDebugPanel makes an inactive root, adds the hub, canvas,
 * opener, tab bar and pages, lets one builder per page create its controls, and activates the root
 * at the end. Buttons reach their targets in two ways: a closure that holds a Ref and tests it, or
 * a persistent listener that names a method. Tabs, pages and source buttons are matched by index,
 * so their order has to agree.
 */
#include "devtools/DebugPanelLayout.h"

#include <string>

#include "core/helpers/UiRects.h"
#include "core/widgets/TripleTapDetector.h"
#include "devtools/BreakAdToggle.h"
#include "devtools/DebugBuild.h"
#include "devtools/DebugManager.h"
#include "devtools/DragNetBtn.h"
#include "devtools/FormatToggles.h"
#include "devtools/NADebugRealtime.h"
#include "devtools/SelectPanels.h"
#include "devtools/UiBuild.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Toggle.h"

namespace VQ_Library::DEBUG {

namespace {

using ui::Grid;

void OnClick(Button* button, std::function<void()> action) {
    button->onClick.AddListener(std::move(action));
}

// A format view with its status line, the two unit rows and, for the full-screen formats, a
// test button.
AdFormatViewManager* FormatView(const std::string& name, Transform* page, Grid& g) {
    // The view and its two rows are added to the page's own object beside those of other formats,
    // so the fields of the hub tell them apart, not a lookup by type. The name prefix does the
    // same for labels: Reward with i = 1 gives RewardRow1Paid.
    AdFormatViewManager* view = page->gameObject()->AddComponent<AdFormatViewManager>();
    view->debugText = g.AddLabel(name + "Status", "----");
    for (int i = 0; i < 2; ++i) {
        AdUnitView* row = page->gameObject()->AddComponent<AdUnitView>();
        const std::string n = name + "Row" + std::to_string(i);
        row->impressionText = g.AddLabel(n + "Paid");
        row->revenueText = g.AddLabel(n + "Revenue");
        row->statusText = g.AddLabel(n + "Status");
        row->eventNameText = g.AddLabel(n + "Event");
        row->eventInfoText = g.AddLabel(n + "Info");
        view->unit.emplace_back(row);
    }
    return view;
}

void BuildAdsPage(DebugManager* m, Transform* pages) {
    RectTransform* page = UiRects::Stretched("Ads", pages);
    Grid g(page->transform());
    // The switches: a toggle that is on lets its format run.
    for (const char* name : {"InterstitialOn", "RewardOn"}) {
        RectTransform* cell = g.Cell(name);
        cell->gameObject()->AddComponent<Image>();
        Toggle* toggle = cell->gameObject()->AddComponent<Toggle>();
        // Both switches start on, and setting that state here raises no change event.
        toggle->SetIsOnWithoutNotify(true);
        // Compared as std::string because == on two char pointers would compare addresses.
        if (std::string(name) == "InterstitialOn")
            cell->gameObject()->AddComponent<ToggleFA>()->t = toggle;
        else
            cell->gameObject()->AddComponent<ToggleRW>()->t = toggle;
    }
    Button* breakButton = g.AddButton("BreakAds");
    BreakAdToggle* breakToggle = breakButton->gameObject()->AddComponent<BreakAdToggle>();
    breakToggle->text = breakButton->gameObject()->GetComponentInChildren<Text>(true);
    OnClick(breakButton, [t = Ref<BreakAdToggle>(breakToggle)] {
        if (t) t->Callback_OnClick();
    });
    // Assigned before the button below is made, because that closure copies the Ref at once; a
    // copy taken earlier would be empty and the button would do nothing. The same order holds for
    // the reward view.
    m->interstitial = FormatView("Interstitial", page->transform(), g);
    m->interstitial->inputPos = g.AddInput("InterstitialPos", "play");
    m->interstitial->showAdText = g.AddLabel("InterstitialShow");
    OnClick(g.AddButton("ShowFA"), [v = m->interstitial] {
        if (v) v->ShowFAAd();
    });
    m->reward = FormatView("Reward", page->transform(), g);
    m->reward->showAdText = g.AddLabel("RewardShow");
    OnClick(g.AddButton("ShowRW"), [v = m->reward] {
        if (v) v->ShowRwAd();
    });
    m->appOpen = FormatView("AppOpen", page->transform(), g);
    m->banner = FormatView("Banner", page->transform(), g);
    m->mrec = FormatView("Mrec", page->transform(), g);
    m->native = FormatView("Native", page->transform(), g);
}

void BuildRemotePage(DebugManager* m, Transform* pages) {
    RectTransform* page = UiRects::Stretched("Remote", pages);
    Grid g(page->transform());
    // DebugManager's Awake writes to labels of this page, so they have to be assigned while the
    // root is still inactive.
    m->versionText = g.AddLabel("Version");
    m->firebaseText = g.AddLabel("Firebase");
    m->localNetText = g.AddLabel("LocalNet");
    m->adsConfigText = g.AddLabel("AdsConfig");
    m->adsConfigGGText = g.AddLabel("AdsConfigGoogle");
    m->adsConfigApplovinText = g.AddLabel("AdsConfigApplovin");
    m->adsConfigMtgText = g.AddLabel("AdsConfigMtg");
    m->adsConfigUnityText = g.AddLabel("AdsConfigUnity");
    m->customConfigText = g.AddLabel("CustomConfig");
    m->customConfigGGText = g.AddLabel("CustomConfigGoogle");
    m->customConfigApplovinText = g.AddLabel("CustomConfigApplovin");
    m->customConfigMtgText = g.AddLabel("CustomConfigMtg");
    m->customConfigUnityText = g.AddLabel("CustomConfigUnity");
    m->adCore0Text = g.AddLabel("AdCore0");
    m->adCore1Text = g.AddLabel("AdCore1");
    m->adCore2Text = g.AddLabel("AdCore2");
    m->adCore3Text = g.AddLabel("AdCore3");
}

void BuildAttributionPage(DebugManager* m, Transform* pages) {
    RectTransform* page = UiRects::Stretched("Attribution", pages);
    Grid g(page->transform());
    m->adjustStatusText = g.AddLabel("Status");
    m->adjustIDText = g.AddLabel("AppToken");
    m->adjustStartType = g.AddLabel("StartManually");
    m->adjustNote = g.AddLabel("Note");
    // The entry that spells out std::pair gives the list its element type; the bare braces cannot
    // supply it. The pointers lead to the hub's fields, so the loop assigns each label straight
    // into m.
    for (auto [field, name] : {std::pair{&m->adjustTrackerToken, "TrackerToken"},
                               {&m->adjustTrackerName, "TrackerName"},
                               {&m->adjustNetwork, "Network"},
                               {&m->adjustCampaign, "Campaign"},
                               {&m->adjustAdgroup, "Adgroup"},
                               {&m->adjustCreative, "Creative"},
                               {&m->adjustClickLabel, "ClickLabel"},
                               {&m->adjustCostType, "CostType"},
                               {&m->adjustCostAmount, "CostAmount"},
                               {&m->adjustCostCurrency, "CostCurrency"},
                               {&m->adjustFbInstallReferrer, "InstallReferrer"}})
        *field = g.AddLabel(name);
    m->adjustSourceNormalNetwork = g.AddLabel("NetworkInUse");
    m->adjustAdsConfig = g.AddLabel("SwappedAdsConfig");
    m->adjustCustomConfig = g.AddLabel("SwappedCustomConfig");
    // Same order as DebugManager::SourceForOrder: order 3 builds SourceMtg, and its click stores
    // mtg. Image and text are appended in the same pass, so their index equals the order that
    // SelectedAdjustSourceBtn highlights.
    const char* sources[] = {"Organic", "Google", "Applovin", "Mtg", "Unity"};
    for (int order = 0; order < 5; ++order) {
        Button* b = g.AddButton(std::string("Source") + sources[order]);
        b->onClick.AddPersistentListener(m, "Adjust_OnClickUserSource", order);
        m->adjustSourceImages.emplace_back(b->gameObject()->GetComponent<Image>());
        m->adjustSourceTexts.emplace_back(b->gameObject()->GetComponentInChildren<Text>(true));
    }
}

// Needs no hub: the readout component holds its own input and label, and the two buttons call it
// by method name.
void BuildNativePage(Transform* pages) {
    RectTransform* page = UiRects::Stretched("Native", pages);
    Grid g(page->transform());
    NADebugRealtime* readout = page->gameObject()->AddComponent<NADebugRealtime>();
    readout->nativePos = g.AddInput("NativePos", "NA_menu");
    readout->debugText = g.AddLabel("Readout");
    g.AddButton("Enable")->onClick.AddPersistentListener(readout, "Callback_OnClickEnableDebugBtn");
    g.AddButton("Disable")->onClick.AddPersistentListener(readout,
                                                          "Callback_OnClickDisableDebugBtn");
}

void BuildToolsPage(DebugManager* m, Transform* pages) {
    RectTransform* page = UiRects::Stretched("Tools", pages);
    Grid g(page->transform());
    // The wipe is reached only through this scene-set event.
    g.AddButton("ClearData")->onClick.AddPersistentListener(m, "ClearData");
}

}  // namespace

GameObject* BuildDebugPanel() {
    if (!IsDebugBuild()) return nullptr;
    GameObject* root = GameObject::Create("DebugManager");
    // Kept inactive so that DebugManager's Awake, which reads the fields assigned below, waits for
    // the activation at the end.
    root->SetActive(false);
    Object::KeepAcrossScenes(root);
    DebugManager* m = root->AddComponent<DebugManager>();

    RectTransform* canvas = RectTransform::Create("DebugCanvas", root->transform());
    canvas->gameObject()->AddComponent<Canvas>()->sortingOrder(1000);
    // Its reference resolution is set later, in DebugManager::Start, from the screen's
    // orientation.
    canvas->gameObject()->AddComponent<CanvasScaler>();
    m->debugCanvas = canvas->gameObject();

    // The floating opener, shown by the triple tap.
    RectTransform* openArea = UiRects::Stretched("OpenArea", canvas->transform());
    RectTransform* open = RectTransform::Create("OpenDebugBtn", openArea->transform());
    open->sizeDelta({120, 120});
    open->anchorMin({0.5f, 1});
    open->anchorMax({0.5f, 1});
    open->anchoredPosition({0, -60});  // on the top edge, where a drag leaves it too
    open->gameObject()->AddComponent<Image>();
    DragNetBtn* drag = open->gameObject()->AddComponent<DragNetBtn>();
    drag->rectTransform = open;
    drag->dragArea = openArea;
    m->openDebugBtn = open->gameObject();
    auto* tripleTap = root->AddComponent<VQ_Library::Common::TripleTapDetector>();
    tripleTap->onTripleTap.AddListener([button = Ref<GameObject>(open->gameObject())] {
        if (button) button->SetActive(true);
    });

    RectTransform* panel = UiRects::Stretched("DebugPanel", canvas->transform());
    panel->gameObject()->AddComponent<Image>()->color(Color(0, 0, 0, 0.85f));
    m->debugPanel = panel->gameObject();
    drag->debugPanel = panel->gameObject();

    RectTransform* tabsBar = RectTransform::Create("Tabs", panel->transform());
    tabsBar->anchorMin({0, 1});
    tabsBar->anchorMax({1, 1});
    tabsBar->sizeDelta({0, 100});
    tabsBar->anchoredPosition({0, -50});
    RectTransform* pages = UiRects::Stretched("Pages", panel->transform());
    // Taking 120 off the height and moving the centre down by 60 takes the whole cut from the top:
    // on a height of 1920 the pages get 1800, starting 20 below the 100-high tab bar.
    pages->sizeDelta({0, -120});
    pages->anchoredPosition({0, -60});
    SelectPanels* tabs = panel->gameObject()->AddComponent<SelectPanels>();
    tabs->BtnsParent = tabsBar->transform();
    tabs->PanelsParent = pages->transform();
    // Five tabs side by side, then the close button at the bottom-right corner.
    Grid bar(tabsBar->transform());
    const char* names[] = {"Ads", "Remote", "Attribution", "Native", "Tools"};
    for (int i = 0; i < 5; ++i) {
        Button* tab = bar.AddButton(names[i]);
        auto* r = tab->gameObject()->GetComponent<RectTransform>();
        r->sizeDelta({340, 90});
        // Centres at 190, 560, 930, 1300 and 1670; with a width of 340 that leaves a gap of 30
        // between neighbours.
        r->anchoredPosition({190.0f + 370.0f * i, -50.0f});
        // Passes the index alone, so names must keep the order in which the pages are built below.
        tab->onClick.AddPersistentListener(tabs, "Select", i);
    }
    // A second grid on the panel keeps the close button out of the tab bar.
    Grid closeCell(panel->transform());
    Button* close = closeCell.AddButton("Close");
    auto* closeRect = close->gameObject()->GetComponent<RectTransform>();
    closeRect->anchorMin({1, 0});
    closeRect->anchorMax({1, 0});
    closeRect->anchoredPosition({-230, 80});
    OnClick(close, [p = Ref<GameObject>(panel->gameObject())] {
        // Hides the panel without destroying it; the hub sits on the root and keeps its
        // subscriptions.
        if (p) p->SetActive(false);
    });

    // The calls follow the tab order Ads, Remote, Attribution, Native, Tools; a new page needs the
    // same place in both.
    BuildAdsPage(m, pages->transform());
    BuildRemotePage(m, pages->transform());
    BuildAttributionPage(m, pages->transform());
    BuildNativePage(pages->transform());
    BuildToolsPage(m, pages->transform());

    // Comes last: from here Awake can write the placeholders, subscribe, and hide the opener and
    // the panel.
    root->SetActive(true);
    return root;
}

}  // namespace VQ_Library::DEBUG
