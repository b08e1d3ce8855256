/*
 * Creates a frame's child window, or leaves that to a derived class; layouts may set only
 * Control's properties.
 */
#include "ui/frame.h"

#include "ui/class_registry.h"

namespace kxua::ui {

Frame::Frame(Component* owner, platform::WindowHandle parentWindow) : WindowedControl(owner) {
  CreateWindowHandle({parentWindow, 0, {}, {}});
}

Frame::Frame(Component* owner) : WindowedControl(owner) {}

ClassInfo Frame::LayoutClass() { return {nullptr, Control::LayoutClass().properties}; }

}  // namespace kxua::ui
