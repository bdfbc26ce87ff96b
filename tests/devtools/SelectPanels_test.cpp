/*
 * Checks that a tab selector shows one panel and enlarges the matching button, the two being
 * paired by child index.
 */
#include "devtools/SelectPanels.h"

#include <gtest/gtest.h>

#include "tests/devtools/DevtoolsFixture.h"

namespace devtools_test {
namespace {

class SelectPanelsTest : public DevtoolsTest {};

TEST_F(SelectPanelsTest, OnlyTheSelectedTabIsShownAtFullSize) {
    GameObject* buttons = GameObject::Create("Buttons");
    GameObject* panels = GameObject::Create("Panels");
    for (int i = 0; i < 4; ++i) {
        // The children share one name, so only the order in which they are attached gives each its
        // index.
        GameObject::Create("Btn")->transform()->SetParent(buttons->transform());
        GameObject::Create("Panel")->transform()->SetParent(panels->transform());
    }
    SelectPanels* tabs = GameObject::Create("Tabs")->AddComponent<SelectPanels>();
    tabs->BtnsParent = buttons->transform();
    tabs->PanelsParent = panels->transform();
    // Tab 0 is chosen by the component's own start, without a call to Select.
    StepFrames(1);  // started: tab 0
    EXPECT_TRUE(panels->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(panels->transform()->GetChild(1)->gameObject()->activeSelf());

    tabs->Select(2);
    // Checks the other tabs too, so a panel left open from tab 0 is caught.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(panels->transform()->GetChild(i)->gameObject()->activeSelf(), i == 2) << i;
        EXPECT_FLOAT_EQ(buttons->transform()->GetChild(i)->localScale().x, i == 2 ? 1.0f : 0.8f);
    }
}

}  // namespace
}  // namespace devtools_test
