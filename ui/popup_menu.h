// A menu that lists its top-level items at a point of the screen.
#pragma once

#include <memory>
#include <string>

#include "platform/types.h"
#include "ui/menu.h"
#include "ui/popup_list.h"

namespace kxua::ui {

class PopupMenu final : public Menu {
 public:
  explicit PopupMenu(Component* owner) : Menu(owner) {}
  std::wstring ClassName() const override { return L"TPopupMenu"; }
  static ClassInfo LayoutClass();

  // Lists the top-level items at `screenPoint`; a pick fires that item's OnClick.
  void Popup(platform::Point screenPoint);
  bool IsOpen() const { return list_ && list_->IsOpen(); }

 private:
  std::unique_ptr<PopupList> list_;
};

}  // namespace kxua::ui
