#include "frames/detection/program_alert_frame.h"

#include "frames/common/frame_layouts.h"
#include "frames/common/program_rows.h"
#include "kxua/values.h"
#include "model/alert_colors.h"
#include "model/notification.h"

namespace kxua {

void ProgramAlertFrame::LoadProgramFrame() {
  const auto fit = [this](const ui::Event&) { PostFit(); };
  const auto properties = [this](const ui::Event&) { ShowFileProperties(Context(), Shown(), *this); };
  // The threats toast and the blocked-program frames name their handlers apart.
  LoadFrame(FrameLayouts(),
            {{"Text3ValueAnchorClick", [this](const ui::Event&) { OpenProgramFolder(Context(), Shown()); }},
             {"imgInfoClick", properties},
             {"KXUAPaintBoxPngLux1Click", properties},
             {"BtnOkClick", [this](const ui::Event&) { RequestClose(); }},
             {"PanelsResize", fit},
             {"Panel2Resize", fit},
             {"FooterMove", fit}},
            {{kAlertBodyBackColor, ColorPart::Background, L"PanelContent"},
             {kAlertBodyBackColor, ColorPart::Background, L"PanelNote"},
             {kAlertBodyBackColor, ColorPart::Background, L"Panel2"},
             {kAlertBodyBackColor, ColorPart::Background, L"Panel3"},
             {kAlertBodyBackColor, ColorPart::Background, L"Panel4"},
             {kAlertBodyBackColor, ColorPart::Background, L"Panel7"},
             {kAlertBodyBackColor, ColorPart::Background, L"PanelStarter"},
             {kAlertBodyBackColor, ColorPart::Background, L"Panel8"},
             {kAlertTitleTextColor, ColorPart::Font, L"htmlProcessString"},
             {kAlertBodyTextColor, ColorPart::Font, L"Text2Value"},
             {kAlertBodyTextColor, ColorPart::Font, L"Text3Value"},
             {kAlertBodyTextColor, ColorPart::Font, L"Text4Value"},
             {kAlertBodyTextColor, ColorPart::Font, L"Text5Value"},
             {kAlertButtonTextColor, ColorPart::Font, L"BtnOk"}});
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
  SetHeight(footer->Top() + footer->Height());
  FitHostHeight();
}

}  // namespace kxua
