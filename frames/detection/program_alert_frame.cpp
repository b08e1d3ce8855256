/*
 * Shared behaviour of the program alert frames. Loading binds the rows' handlers, and filling
 * shows the rows and the button text. The resize and move handlers only post a fit, and FitPosted
 * later realigns the frame and sizes it and its host to the footer.
 */
#include "frames/detection/program_alert_frame.h"

#include "frames/common/frame_layouts.h"
#include "frames/common/program_rows.h"
#include "kxua/values.h"
#include "model/notification.h"

namespace kxua {

void ProgramAlertFrame::LoadProgramFrame() {
  // Every resize or footer move only posts a fit; FitPosted does the work.
  const auto fit = [this](const ui::Event&) { PostFit(); };
  // The info picture and KXUAPaintBoxPngLux1 both open the properties with this frame as owner, so
  // either one closes the dialog the other raised.
  const auto properties = [this](const ui::Event&) { ShowFileProperties(Context(), Shown(), *this); };
  // The threats toast and the blocked-program frames name their handlers apart.
  LoadFrame(FrameLayouts(),
            {{"Text3ValueAnchorClick", [this](const ui::Event&) { OpenProgramFolder(Context(), Shown()); }},
             {"imgInfoClick", properties},
             {"KXUAPaintBoxPngLux1Click", properties},
             {"BtnOkClick", [this](const ui::Event&) { RequestClose(); }},
             {"PanelsResize", fit},
             {"Panel2Resize", fit},
             {"FooterMove", fit}});
}

void ProgramAlertFrame::ShowRows(IUINotification& notification) {
  ShowProgramRows(*this, Texts(), notification);
  Texts().Show(Find<ui::Control>(L"BtnOk"), ReadText(&notification, key::Option1, kLongText));
}

void ProgramAlertFrame::EnablePropertiesPicture(bool enabled) {
  Find<ui::Control>(L"imgInfo")->SetEnabled(enabled);
}

void ProgramAlertFrame::FitPosted() {
  // The rows may have changed height since their panels last aligned.
  Realign();
  const auto* footer = Find<ui::Control>(L"Panel6");
  // The frame ends at the footer's bottom edge: a footer with Top 180 and Height 40 gives a height
  // of 220.
  SetHeight(footer->Top() + footer->Height());
  // The host's height is fitted only after the frame's own height is set.
  FitHostHeight();
}

}  // namespace kxua
