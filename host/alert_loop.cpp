#include "host/alert_loop.h"

namespace kxua {

void RunAlertLoop(TToastMainForm& form) {
  IUIAlertsManager* const manager = form.Manager();
  if (manager != nullptr) manager->SetCallBack(form.CallBack());
  // The run starts with a check of its own: alerts pending before the callback was
  // registered were signalled to nobody.
  form.PostMessage(kMsgCheckAlerts);

  platform::Windowing& windows = platform::Get();
  platform::Message message;
  bool quit = false;
  for (;;) {
    const int got = windows.GetMessage(message);
    if (got == 0) {
      quit = true;
      break;
    }
    if (got < 0) continue;  // nothing was retrieved: there is nothing to dispatch
    form.ApplicationEvents1Message(message);
    windows.TranslateMessage(message);
    windows.DispatchMessage(message);
    // Back in the run's own loop, no handler of a frame let go of can be running.
    form.FreeRetiredFrames();
    // Whichever loop served the message that ended the run (this one, the system's
    // move loop, a question box, a modal loop of the product's), the run ends here,
    // once every handler has returned.
    if (form.RunEnded()) break;
  }
  if (form.Visible()) form.Close();
  if (manager != nullptr && !form.Finalized()) manager->SetCallBack(nullptr);
  if (quit) windows.PostQuit(static_cast<int>(message.wParam));
}

}  // namespace kxua
