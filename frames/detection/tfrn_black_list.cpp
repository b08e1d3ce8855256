/*
 * Shows a single notification's program rows and sizes the frame at once; it stays until answered.
 */
#include "frames/detection/tfrn_black_list.h"

namespace kxua {

TfrnBlackList::TfrnBlackList(const FrameInput& input)
    : ProgramAlertFrame(input, Reads::OneNotification, kUntilAnswered) {
  LoadProgramFrame();
}

void TfrnBlackList::Fill(IUINotification& notification) {
  ShowRows(notification);
  FitNow();
}

}  // namespace kxua
