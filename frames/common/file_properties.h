// The file properties dialog that a frame's information picture opens: asked of
// the product, then waited for and raised above the toast, so it is not lost
// behind it.
#pragma once

#include <memory>

#include "kxua/alerts.h"
#include "kxua/services.h"
#include "platform/platform.h"

namespace kxua {

// The class of the standard dialogs, the properties dialog among them.
inline constexpr wchar_t kDialogClassName[] = L"#32770";

// What ShowFileProperties needs of the frame that asks: the picture that was
// clicked, and the properties window the frame raised last.
class PropertiesOwner {
 public:
  // What becomes of the dialog the frame raised when the frame goes: some alerts
  // take it with them, others leave it open for the user to close.
  enum class DialogWhenGone { Closed, LeftOpen };

  PropertiesOwner(const PropertiesOwner&) = delete;
  PropertiesOwner& operator=(const PropertiesOwner&) = delete;

  // Disabled while a request runs, enabled again when it ends.
  virtual void EnablePropertiesPicture(bool enabled) = 0;
  // Whether the owner's alert is gone, the owner itself still there (a frame whose
  // host let go of it): a wait in progress ends at its next look.
  virtual bool Withdrawn() const { return false; }

  // 0 for none. Not watched: it is closed at the next request, and when the owner
  // goes if the owner takes it along, if it is still a dialog of this process then.
  platform::WindowHandle propertiesWindow = 0;

 protected:
  explicit PropertiesOwner(DialogWhenGone whenGone) : whenGone_(whenGone) {}
  ~PropertiesOwner();

 private:
  const DialogWhenGone whenGone_;
  friend void ShowFileProperties(IZYMApplicationContext*, IUINotification*, PropertiesOwner&);
  // Cleared when the owner goes: the wait handles messages, and one of them may be
  // the host freeing the alert (an answer clicked meanwhile, or its expiry).
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Asks for the properties dialog of the notification's `Path` under the
// hourglass, then waits up to kPropertiesWaitMs for a dialog of this process to
// appear and makes it top-most. A dialog from the owner's previous request is
// closed first. The toast stays responsive without spinning: pending messages
// are handled before every look, with kPropertiesPollMs of sleep between looks.
// When the owner is freed meanwhile, the wait ends without touching it; when it is
// withdrawn, the wait ends too.
void ShowFileProperties(IZYMApplicationContext* context, IUINotification* notification,
                        PropertiesOwner& owner);

}  // namespace kxua
