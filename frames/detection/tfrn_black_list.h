// A program the security administrator forbade on this computer: the program's
// rows and the program that ran it. It stays until the user presses its button
// or closes it, and writes no response.
#pragma once

#include "frames/detection/program_alert_frame.h"

namespace kxua {

class TfrnBlackList final : public ProgramAlertFrame {
 public:
  explicit TfrnBlackList(const FrameInput& input);

  std::wstring ClassName() const override { return L"TfrnBlackList"; }

 protected:
  void Fill(IUINotification& notification) override;
};

}  // namespace kxua
