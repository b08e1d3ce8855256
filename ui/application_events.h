// The application-wide message hook of a layout.
#pragma once

#include <string>

#include "ui/component.h"

namespace kxua::ui {

// The application-wide message hook of a layout: its handler sees the thread's
// messages before they are dispatched, when the run loop offers them.
class ApplicationEvents : public Component {
 public:
  explicit ApplicationEvents(Component* owner) : Component(owner) {}

  std::wstring ClassName() const override { return L"TApplicationEvents"; }
  static ClassInfo LayoutClass();

  EventHandler OnMessage;
};

}  // namespace kxua::ui
