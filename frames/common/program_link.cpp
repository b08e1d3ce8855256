/*
 * Builds the hover and click handlers of a link control that shows a program's path. The handler
 * names are the control's name plus AnchorEnter, AnchorExit and AnchorClick.
 */
#include "frames/common/alert_frame.h"
#include "kxua/values.h"
#include "model/actions.h"
#include "model/notification.h"
#include "model/path_conversion.h"

namespace kxua {

AlertFrame::Handlers AlertFrame::ProgramLinkHandlers(const std::wstring& control, std::size_t pathCapacity) {
  // The handler names are the control name narrowed character by character to char.
  const std::string name(control.begin(), control.end());
  // Makes one handler per direction, each capturing the control name so that it finds the link
  // afresh when it runs.
  const auto setHint = [this, control, pathCapacity](bool entering) {
    return [this, control, pathCapacity, entering](const ui::Event&) {
      auto* link = Find<ui::Control>(control);
      IUINotification* notification = Shown();
      // Leaving clears the hint even when no notification is shown; entering needs one.
      if (link == nullptr || (entering && notification == nullptr)) return;
      link->SetHint(entering ? ToWin32Path(ReadText(notification, key::Path, pathCapacity)) : L"");
    };
  };
  return {
      {name + "AnchorEnter", setHint(true)},
      {name + "AnchorExit", setHint(false)},
      {name + "AnchorClick",
       [this, pathCapacity](const ui::Event&) {
         // The product's action takes the path as the notification gives it.
         if (IUINotification* notification = Shown())
           OpenShellFolder(Context(), ReadText(notification, key::Path, pathCapacity));
       }},
  };
}

}  // namespace kxua
