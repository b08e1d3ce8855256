// Web pages blocked by their category: the address and the reason, which names
// the category. Pages through the pending ones by arrows and keys and closes by
// itself. The body grows with the reason; the frame fits once it has settled.
#pragma once

#include "frames/common/alert_frame.h"

namespace kxua {

class TfrmPageBlocked final : public AlertFrame {
 public:
  explicit TfrmPageBlocked(const FrameInput& input);

  std::wstring ClassName() const override { return L"TfrmPageBlocked"; }
  Kind FrameKind() const override { return Kind::Paging; }

 protected:
  bool ArrowKeysPage() const override { return true; }
  void Fill(IUINotification& notification) override;
  // The title is singular or plural by the count.
  void CountChanged() override;
  // The body is as high as the address, the reason and the footer; the frame as
  // the header and the body.
  void FitPosted() override;

 private:
  void ShowTitle(IUINotification& notification);
  // The category's name: its translation, or the uncategorized one's.
  std::wstring CategoryName(IUINotification& notification);
};

}  // namespace kxua
