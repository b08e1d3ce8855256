/*
 * Translates a component tree's texts through the product's utils. The root's own caption comes
 * first, then each component the root returns, according to its class name: menus item by item,
 * combo boxes item by item, HTML labels as markup, and edits, memos and list boxes left as they
 * are.
 */
#include "frames/common/translate_components.h"

#include <set>

#include "model/text_utils.h"
#include "ui/combo_box.h"
#include "ui/control.h"
#include "ui/html_label.h"
#include "ui/menu_item.h"
#include "ui/menu.h"

namespace kxua {

using ui::ComboBox;
using ui::ComboStyle;
using ui::Component;
using ui::Control;
using ui::HtmlLabel;
using ui::Menu;
using ui::MenuItem;

namespace {

// The whole text: a long caption is not cut to a fixed buffer on its way through.
void TranslateText(CZYMUtils& utils, Control& control) {
  control.SetCaption(utils.Translate(control.Caption()));
}

void TranslateItems(CZYMUtils& utils, ComboBox& combo) {
  std::vector<std::wstring> items = combo.Items();
  // Each item is translated as multiline text, then the whole list is set back.
  for (std::wstring& item : items) item = TranslateMultiline(utils, item);
  combo.SetItems(std::move(items));
  // The advanced combo box draws its items itself from then on.
  if (combo.ClassName() == L"TAdvComboBox") combo.SetStyle(ComboStyle::OwnerDrawVariable);
}

// The caption, then the sub-items, depth first.
void TranslateMenuItem(CZYMUtils& utils, MenuItem& item) {
  item.SetCaption(utils.Translate(item.Caption()));
  // The recursion goes as deep as the menu nests.
  for (MenuItem* sub : item.Items()) TranslateMenuItem(utils, *sub);
}

}  // namespace

void TranslateComponents(CZYMUtils& utils, Component* root) {
  if (root == nullptr) return;
  if (auto* control = dynamic_cast<Control*>(root)) TranslateText(utils, *control);
  static const std::set<std::wstring> kCaptionClasses = {
      L"THTMLRadioButton", L"TAdvSmoothTabPage", L"TAdvOfficeRadioButton", L"THTMLCheckBox"};
  static const std::set<std::wstring> kKeptClasses = {L"TEdit", L"TMemo", L"TListBox"};
  // A local copy is walked, so changes made to the components do not affect the loop.
  const std::vector<Component*> owned = root->Components();
  for (Component* component : owned) {
    const std::wstring className = component->ClassName();
    if (auto* menu = dynamic_cast<Menu*>(component))
      for (MenuItem* item : menu->Items()) TranslateMenuItem(utils, *item);
    auto* control = dynamic_cast<Control*>(component);
    // A component that is not a control, such as a menu, stops here after its items have been
    // handled.
    if (control == nullptr) continue;
    if (kCaptionClasses.count(className) != 0) {
      // These classes get a plain single translation of their caption.
      control->SetCaption(utils.Translate(control->Caption()));
    } else if (className == L"THTMLabel") {
      // The class is matched by name and then cast. A name that matches but fails the cast leaves
      // the component untouched.
      if (auto* label = dynamic_cast<HtmlLabel*>(component))
        label->SetHTMLText(TranslateMultiline(utils, label->HTMLText()));
    } else if (className == L"TComboBox" || className == L"TAdvComboBox") {
      if (auto* combo = dynamic_cast<ComboBox*>(component)) TranslateItems(utils, *combo);
    } else if (kKeptClasses.count(className) == 0) {
      TranslateText(utils, *control);
    }
  }
}

}  // namespace kxua
