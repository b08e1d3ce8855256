/*
 * Opens a popup list of the menu's top-level captions at a screen point. A pick becomes the chosen
 * item's OnClick, with that item as the sender.
 */
#include "ui/popup_menu.h"

#include "ui/layout_values.h"

namespace kxua::ui {

void PopupMenu::Popup(platform::Point screenPoint) {
  // The list is made on first use and reused afterwards.
  if (!list_) list_ = std::make_unique<PopupList>();
  std::vector<std::wstring> captions;
  for (const MenuItem* item : Items()) captions.push_back(item->Caption());
  list_->Open(std::move(captions), screenPoint, 0, [this](int index) {
    MenuItem* item = Items()[static_cast<std::size_t>(index)];
    Event event;
    event.sender = item;
    if (item->OnClick) item->OnClick(event);
  });
}

namespace lv = layout_values;
using lv::Json;

ClassInfo PopupMenu::LayoutClass() { return {lv::MakeComponent<PopupMenu>(), Menu::LayoutClass().properties}; }

}  // namespace kxua::ui
