/*
 * Shows the restart alert's program rows and a restart button, and wires the path link and the
 * info picture to the shown notification.
 */
#include "frames/reboot/tf_need_reboot2.h"

#include "frames/common/frame_layouts.h"
#include "frames/common/program_rows.h"
#include "kxua/values.h"
#include "model/notification.h"
#include "model/product_folders.h"

namespace kxua {

TfNeedReboot2::TfNeedReboot2(const FrameInput& input)
    : AlertFrame(input, Reads::OneNotification, kUntilAnswered),
      // A dialog the user opened stays when the alert goes.
      PropertiesOwner(DialogWhenGone::LeftOpen),
      resourceLibrary_(kResourceLibraryName) {
  LoadFrame(FrameLayouts(),
            {{"kxzeButtonRebootClick", [this](const ui::Event&) { kxzeButtonRebootClick(); }},
             {"Text3ValueAnchorClick", [this](const ui::Event&) { OpenProgramFolder(Context(), Shown()); }},
             {"imgInfoClick", [this](const ui::Event&) { ShowFileProperties(Context(), Shown(), *this); }}});
}

void TfNeedReboot2::Fill(IUINotification& notification) {
  ShowProgramRows(*this, Texts(), notification);
  // The reset button's caption comes from Option1, read up to kLongText.
  Texts().Show(Find<ui::Control>(L"BtnReset"), ReadText(&notification, key::Option1, kLongText));
}

void TfNeedReboot2::EnablePropertiesPicture(bool enabled) { Find<ui::Control>(L"imgInfo")->SetEnabled(enabled); }

void TfNeedReboot2::kxzeButtonRebootClick() {
  // The frame closes only when the press reports success; otherwise the alert stays on screen.
  if (restart_.Press(Context())) RequestClose();
}

}  // namespace kxua
