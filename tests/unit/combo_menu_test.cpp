// Combo boxes and menus: the list drops or pops up, a pick lands where it should, a
// press elsewhere closes it; and translation reaches their items.
#include <gtest/gtest.h>

#include "frames/common/translate_components.h"
#include "model/zym_utils.h"
#include "testbed/application_context.h"
#include "testbed/translator.h"
#include "tests/unit/ui_test_support.h"
#include "ui/adv_combo_box.h"
#include "ui/combo_box.h"
#include "ui/menu_item.h"
#include "ui/popup_menu.h"
#include "ui/main_menu.h"

namespace kxua {
namespace {

// The list window on screen, if one is open.
const sim::SimWindow* OpenList(sim::SimPlatform& sim) {
  for (const auto& [handle, window] : sim.Windows())
    if (window.title == L"TPopupList" && window.visible) return &window;
  return nullptr;
}

// Each test gets a 200 by 100 frame holding a combo box at (10, 10), 120 wide and 21 high, with
// three items, and a counter of its change events.
class ComboMenuTest : public ::testing::Test {
 protected:
  ComboMenuTest() {
    frame.SetBounds(0, 0, 200, 100);
    combo->SetParent(&frame);
    combo->SetBounds(10, 10, 120, 21);
    combo->SetItems({L"Uno", L"Dos", L"Tres"});
    // Counts OnChange firings so tests can tell a real change from a repeated pick.
    combo->OnChange = [this](const ui::Event&) { ++changes; };
  }

  // Members are built in declaration order and destroyed in reverse, so the simulated platform
  // exists before the frame and the combo box are made and outlives both.
  sim::ScopedSimPlatform sim;
  test::LayoutFrame frame{L"TfrTest", 0};
  ui::ComboBox* combo = new ui::ComboBox(&frame);
  int changes = 0;
};

TEST_F(ComboMenuTest, ClickDropsTheListAndAPickChoosesTheItem) {
  // (50, 20) lies inside the combo box, which spans x 10 to 130 and y 10 to 31.
  sim->Click(frame.Handle(), 50, 20);
  ASSERT_TRUE(combo->DroppedDown());
  const sim::SimWindow* list = OpenList(*sim);
  ASSERT_NE(nullptr, list);
  // 31 is the combo box's top (10) plus its height (21).
  EXPECT_EQ(31, list->bounds.top) << "just below the combo box";
  EXPECT_EQ(120, list->bounds.Width());
  ui::PopupList probe;
  // The row height is read from a fresh PopupList so the clicks below track it instead of a fixed
  // number.
  const int itemHeight = probe.ItemHeight();
  // y = 1 + h + h/2 is the middle of the second row below a one-pixel top; with h = 16, say, y is
  // 25, which falls in rows 17 to 32.
  sim->Click(list->handle, 20, 1 + itemHeight + itemHeight / 2);  // the second item
  EXPECT_FALSE(combo->DroppedDown());
  EXPECT_EQ(1, combo->ItemIndex());
  EXPECT_EQ(L"Dos", combo->Text());
  EXPECT_EQ(1, changes);
  // Picking the chosen item again is no change.
  sim->Click(frame.Handle(), 50, 20);
  sim->Click(OpenList(*sim)->handle, 20, 1 + itemHeight + itemHeight / 2);
  EXPECT_EQ(1, changes);
}

TEST_F(ComboMenuTest, APressElsewhereClosesWithoutAPick) {
  sim->Click(frame.Handle(), 50, 20);
  ASSERT_TRUE(combo->DroppedDown());
  // (190, 90) is outside both the combo box and its list; the list holds the mouse capture, so it
  // receives the press and closes.
  sim->Click(frame.Handle(), 190, 90);  // captured by the list, outside it
  EXPECT_FALSE(combo->DroppedDown());
  // -1 means no item is chosen: the press outside picks nothing.
  EXPECT_EQ(-1, combo->ItemIndex());
  EXPECT_EQ(0, changes);
  // 0 means the capture was released when the list closed.
  EXPECT_EQ(0u, sim->Captured());
}

TEST_F(ComboMenuTest, PopupMenuFiresThePickedItem) {
  ui::PopupMenu menu(&frame);
  std::vector<std::wstring> clicked;
  for (const wchar_t* caption : {L"Abrir", L"Cerrar"}) {
    auto* item = new ui::MenuItem(&frame);
    item->SetCaption(caption);
    // The lambda captures the item pointer, so it reads the caption at click time.
    item->OnClick = [&clicked, item](const ui::Event&) { clicked.push_back(item->Caption()); };
    menu.Add(item);
  }
  // The point given to Popup becomes the list's top-left corner, as the next checks show.
  menu.Popup({300, 400});
  const sim::SimWindow* list = OpenList(*sim);
  ASSERT_NE(nullptr, list);
  EXPECT_EQ(300, list->bounds.left);
  EXPECT_EQ(400, list->bounds.top);
  ui::PopupList probe;
  // 1 + h + 2 lies just inside the second row, which is "Cerrar".
  sim->Click(list->handle, 5, 1 + probe.ItemHeight() + 2);
  EXPECT_EQ(std::vector<std::wstring>{L"Cerrar"}, clicked);
  // A pick also closes the menu.
  EXPECT_FALSE(menu.IsOpen());
}

TEST_F(ComboMenuTest, TranslationReachesItemsAndMakesAdvancedCombosOwnerDrawn) {
  auto* context = new testbed::ApplicationContext;
  auto* dictionary = new testbed::Dictionary;
  auto* translator = new testbed::TranslatorManager(dictionary);
  dictionary->Add(L"Uno", L"One");
  dictionary->Add(L"Abrir", L"Open");
  dictionary->Add(L"Reciente", L"Recent");
  dictionary->Add(L"Dos", L"Two");
  // The translator is registered under its progid in the context, and the context is handed to
  // utils on the next lines.
  context->Register(progid::TranslatorManager, translator);
  CZYMUtils utils;
  utils.Initialize(CZYMUtils::kAlertClient, context);

  auto* advanced = new ui::AdvComboBox(&frame);
  // The first item ends in CR LF; the check at 205 shows that ending kept around the translated
  // text.
  advanced->SetItems({L"Dos\r\n", L"Nada"});
  auto* menu = new ui::MainMenu(&frame);
  auto* open = new ui::MenuItem(&frame);
  open->SetCaption(L"Abrir");
  auto* recent = new ui::MenuItem(&frame);
  recent->SetCaption(L"Reciente");
  auto* deeper = new ui::MenuItem(&frame);
  deeper->SetCaption(L"Uno");
  // Builds a three-level chain (open, recent, deeper) to show the walk reaches sub-items of
  // sub-items.
  recent->Add(deeper);
  open->Add(recent);
  menu->Add(open);

  // One call walks every component on the frame: combo items, the advanced combo's items and the
  // menu captions at each depth.
  TranslateComponents(utils, &frame);
  // "Tres" has no dictionary entry and stays as it was.
  EXPECT_EQ((std::vector<std::wstring>{L"One", L"Two", L"Tres"}), combo->Items());
  // Translation also sets the styles: a plain combo becomes DropDownList and an advanced combo
  // OwnerDrawVariable.
  EXPECT_EQ(ui::ComboStyle::DropDownList, combo->Style());
  EXPECT_EQ((std::vector<std::wstring>{L"Two\r\n", L"Nada"}), advanced->Items());
  EXPECT_EQ(ui::ComboStyle::OwnerDrawVariable, advanced->Style());
  EXPECT_EQ(L"Open", open->Caption());
  EXPECT_EQ(L"Recent", recent->Caption());
  EXPECT_EQ(L"One", deeper->Caption()) << "sub-items, depth first";

  // The context, dictionary and translator were made with new and are let go through Release, not
  // delete.
  translator->Release();
  dictionary->Release();
  context->Release();
}

}  // namespace
}  // namespace kxua
