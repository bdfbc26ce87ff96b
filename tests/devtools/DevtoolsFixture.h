// Test support for the developer tools: the services' fixture (ad facade with a recording core,
// setup asset, simulated SDKs, remote configuration), the set-up component with its debug
// switches, and format views with two unit rows of labels.
#pragma once

#include <string>

#include "core/setup/VQ_SETUP.h"
#include "devtools/AdFormatViewManager.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/services/ServicesFixture.h"

namespace devtools_test {

using namespace VQ_Library::DEBUG;
using VQ_Library::Common::VQ_Event;
using VQ_Library::NET::AdsManager;

class DevtoolsTest : public services_test::ServicesTest {
protected:
    // Clears the two ad switches after the base set-up. They are static and outlive a test, so a
    // value left true by one test would otherwise carry over into the next.
    void SetUp() override {
        services_test::ServicesTest::SetUp();
        AdsManager::ignoreInterstitial = false;
        AdsManager::ignoreReward = false;
    }

    // The set-up component with these switches.
    VQ_SETUP* MakeSetup(bool isDebug, bool isHack = false) {
        // The object stays inactive until both switches are set, so the component first becomes
        // active with the values the test asked for and not with its defaults.
        GameObject* o = GameObject::Create("VQ_SETUP");
        o->SetActive(false);
        VQ_SETUP* setup = o->AddComponent<VQ_SETUP>();
        setup->isDebug = isDebug;
        setup->isHack = isHack;
        o->SetActive(true);
        return setup;
    }

    // Without a parent the label stays at the top of the scene.
    static Text* Label(const std::string& name, GameObject* parent = nullptr) {
        GameObject* o = GameObject::Create(name);
        if (parent) o->transform()->SetParent(parent->transform());
        return o->AddComponent<Text>();
    }

    static InputField* Input(const std::string& text) {
        InputField* input = GameObject::Create("Input")->AddComponent<InputField>();
        input->text(text);
        return input;
    }

    // A format view with rows 0 and 1, every label set.
    static AdFormatViewManager* MakeView(const std::string& name) {
        GameObject* o = GameObject::Create(name);
        AdFormatViewManager* view = o->AddComponent<AdFormatViewManager>();
        view->debugText = Label(name + "Status", o);
        view->showAdText = Label(name + "ShowAd", o);
        // Both row components sit on the view's own object, so a row is known by its index in
        // unit. Label names carry the view and the row: view "RW", row 1 gives "RWRow1Info".
        for (int i = 0; i < 2; ++i) {
            AdUnitView* row = o->AddComponent<AdUnitView>();
            const std::string n = name + "Row" + std::to_string(i);
            row->impressionText = Label(n + "Impressions", o);
            row->revenueText = Label(n + "Revenue", o);
            row->statusText = Label(n + "Status", o);
            row->eventNameText = Label(n + "Event", o);
            row->eventInfoText = Label(n + "Info", o);
            view->unit.emplace_back(row);
        }
        // Init runs last, when the labels and both rows are in place.
        view->Init();
        return view;
    }

    // Gives the text of one label in a row. MakeView adds two rows, so i must be 0 or 1 for its
    // views. A word that matches none of the four names gives the info label, so a misspelt one
    // does not fail by itself.
    static std::string Row(AdFormatViewManager* view, int i, const char* what) {
        AdUnitView* row = view->unit[i].get();
        // Copied to a string so that == compares the characters and not the pointers.
        const std::string w = what;
        Text* t = w == "impressions" ? row->impressionText.get()
                  : w == "revenue"   ? row->revenueText.get()
                  : w == "status"    ? row->statusText.get()
                  : w == "event"     ? row->eventNameText.get()
                                     : row->eventInfoText.get();
        return t->text();
    }
};

}  // namespace devtools_test
