// What the wide alerts about one program share: the program's rows with their
// hints, the folder link, the file properties icon with its wait for the shell's
// dialog (closed when the alert goes), the button that ends the alert, and the
// fit of the frame to its footer whenever the footer moves.
#pragma once

#include "frames/common/alert_frame.h"
#include "frames/common/file_properties.h"

namespace kxua {

class ProgramAlertFrame : public AlertFrame, public PropertiesOwner {
 public:
  void EnablePropertiesPicture(bool enabled) override;
  bool Withdrawn() const override { return Retired(); }

 protected:
  // A dialog the frame raised goes with it.
  ProgramAlertFrame(const FrameInput& input, Reads reads, std::uint32_t viewingTimeMs = kDefaultViewingTimeMs)
      : AlertFrame(input, reads, viewingTimeMs), PropertiesOwner(DialogWhenGone::Closed) {}

  // Loads the frame's layout with the rows' handlers and colours; the frame's own
  // constructor calls it, once its class is known.
  void LoadProgramFrame();
  // The title, the texts, the rows, the icon and the button from `notification`.
  void ShowRows(IUINotification& notification);
  // The frame ends with the footer; the host follows.
  void FitPosted() override;
};

}  // namespace kxua
