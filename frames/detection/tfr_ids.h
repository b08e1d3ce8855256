// Blocked intrusion attempts: the kind of attack, the remote address and port.
// Pages through the pending ones by its arrows and closes by itself.
#pragma once

#include "frames/common/alert_frame.h"

namespace kxua {

class TfrIDS final : public AlertFrame {
 public:
  explicit TfrIDS(const FrameInput& input);

  std::wstring ClassName() const override { return L"TfrIDS"; }
  Kind FrameKind() const override { return Kind::Paging; }

 protected:
  void Fill(IUINotification& notification) override;
};

}  // namespace kxua
