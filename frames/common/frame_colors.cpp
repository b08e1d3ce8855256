/*
 * Gives each control the colours its colour ids name. For each colour role, the colour loaded for
 * the control's id, if there is one, goes to the part of the control that the role stands for.
 */
#include "frames/common/frame_colors.h"

#include <optional>

#include "model/alert_colors.h"
#include "ui/html_label.h"
#include "ui/kxua_button_skin.h"

namespace kxua {

namespace {

using Role = ui::Control::ColorRole;

void Apply(ui::Control& control, Role role, platform::Color color) {
  switch (role) {
    case Role::Color: control.SetColor(color); break;
    case Role::FontColor: control.SetFontColor(color); break;
    case Role::URLColor:
      // A URL colour only reaches an HTML label; on any other control this role does nothing.
      if (auto* html = dynamic_cast<ui::HtmlLabel*>(&control)) html->SetURLColor(color);
      break;
    case Role::StateBkGndColor:
    case Role::StateFontColor:
      if (auto* skin = dynamic_cast<ui::KXUAButtonSkin*>(&control))
        for (ui::SkinState state : {ui::SkinState::Normal, ui::SkinState::Over, ui::SkinState::Down}) {
          // Both state roles set one colour for all three button skin states (normal, over and
          // down); a control that is not a button skin ignores them.
          if (role == Role::StateBkGndColor)
            skin->SetBkGndColor(static_cast<int>(state), color);
          else
            skin->SetFontColor(static_cast<int>(state), color);
        }
      break;
  }
}

void ApplyColorIds(ui::Control& control) {
  // Roles run from 0 to kColorRoles-1, so the index casts straight to a role. An id with no loaded
  // colour leaves that part as the layout has it.
  for (std::size_t i = 0; i < ui::Control::kColorRoles; ++i) {
    const auto role = static_cast<Role>(i);
    if (const std::optional<platform::Color> color = LoadedAlertColor(control.ColorId(role)))
      Apply(control, role, *color);
  }
}

}  // namespace

void ApplyFrameColors(ui::Control& frame) {
  ApplyColorIds(frame);
  // The layout's components, parents before the controls inside them.
  for (ui::Component* component : frame.Components())
    if (auto* control = dynamic_cast<ui::Control*>(component)) ApplyColorIds(*control);
}

}  // namespace kxua
