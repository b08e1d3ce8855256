/*
 * Answers the find-control message for a frame. It turns the atom back into a control name and
 * finds that control in the frame. It packs the control's centre only when the control shows in
 * the frame's own window and that centre falls inside the frame.
 */
#include "frames/common/find_control.h"

#include "ui/windowed_control.h"

namespace kxua {

std::intptr_t FindControlAnswer(const ui::Control& frame, std::uintptr_t atom) {
  // A value above 0xFFFF cannot be an atom, so it names nothing.
  if (atom > 0xFFFF) return kControlAbsent;
  const std::wstring name = platform::Get().GlobalAtomName(static_cast<std::uint16_t>(atom));
  auto* control = name.empty() ? nullptr : frame.Find<ui::Control>(name);
  if (control == nullptr || !control->Showing() || control->HostWindow() != &frame) return kControlAbsent;
  const platform::Point origin = control->OriginInWindow();
  const platform::Point centre{origin.x + control->Width() / 2, origin.y + control->Height() / 2};
  if (centre.x < 0 || centre.y < 0 || centre.x >= frame.Width() || centre.y >= frame.Height())
    return kControlAbsent;
  return PackControlCentre(centre);
}

}  // namespace kxua
