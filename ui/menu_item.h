// A menu's item: a caption, sub-items and what a click does.
#pragma once

#include <string>
#include <vector>

#include "ui/component.h"

namespace kxua::ui {

class MenuItem final : public Component {
 public:
  explicit MenuItem(Component* owner) : Component(owner) {}
  std::wstring ClassName() const override { return L"TMenuItem"; }

  const std::wstring& Caption() const { return caption_; }
  void SetCaption(const std::wstring& caption) { caption_ = caption; }
  // Sub-items in order; each is owned by the item's owner, as the runtime does.
  const std::vector<MenuItem*>& Items() const { return items_; }
  void Add(MenuItem* item) { items_.push_back(item); }

  EventHandler OnClick;

 private:
  std::wstring caption_;
  std::vector<MenuItem*> items_;
};

}  // namespace kxua::ui
