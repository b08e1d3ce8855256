// The one window of a run: takes the pending alerts from the product's alerts
// manager one at a time, as its queue decides, shows the frame of each and removes
// the alert when its frame is done. It ends the run when nothing is pending.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "frames/common/alert_frame.h"
#include "frames/common/alert_messages.h"
#include "frames/common/frame_registry.h"
#include "host/alert_queue.h"
#include "host/placement.h"
#include "host/product_settings.h"
#include "model/zym_utils.h"
#include "kxua/alerts.h"
#include "kxua/services.h"
#include "model/com_ptr.h"
#include "frames/common/alert_host.h"
#include "ui/kxua_paint_box.h"
#include "ui/kxua_colors.h"
#include "ui/timer_component.h"

namespace kxua {

class TToastMainForm final : public AlertHost {
 public:
  // Not activated when it appears (TimerActivate makes it activatable a second
  // later), no taskbar button, above every other window.
  static constexpr std::uint32_t kExStyle = platform::exstyle::NoActivate |
                                            platform::exstyle::ToolWindow |
                                            platform::exstyle::TopMost;

  // `manager` is not owned; `context` may be null; the frames come from `frames`,
  // which outlives the window.
  TToastMainForm(IUIAlertsManager* manager, IZYMApplicationContext* context, const FrameRegistry& frames);
  ~TToastMainForm() override;

  std::wstring ClassName() const override { return L"TToastMainForm"; }

  IUIAlertsManager* Manager() const { return manager_; }
  IUIAlertsManagerCallBack* CallBack() { return &callBack_; }
  // The id of "WM_CLOSESYSALERTS", which ends the run whoever posts it.
  std::uint32_t CloseMessage() const { return closeMessage_; }
  // Hides the window; it stays until destroyed.
  void Close();
  // Ends the run from inside it: unregisters from the manager, hides the window and
  // stops checking; the run's loop ends after the message being dispatched.
  void Finalize();
  bool Finalized() const { return finalized_; }
  // Whether the run is over: its close message was handled (and no check found an
  // alert since), or it was finalized. The run's loop asks after each message it
  // dispatched, so the run ends whichever loop served the close message.
  bool RunEnded() const { return closeHandled_ || finalized_; }
  // Frees the frames let go of since the last call. The run's loop calls it after
  // each message it dispatched, when no handler of theirs can be on the stack.
  void FreeRetiredFrames() { retired_.clear(); }

  // Sees every message of the run's thread before it is dispatched: key presses
  // go to the shown frame.
  void ApplicationEvents1Message(const platform::Message& message);

  // The shown alert, for tests and the demo's report.
  const AlertFrame* CurrentFrame() const { return frame_.get(); }
  std::int32_t CurrentList() const { return queue_.Current(); }

 private:
  class CallBackPart final : public IUIAlertsManagerCallBack {
   public:
    explicit CallBackPart(TToastMainForm& form) : form_(form) {}
    std::int32_t KXUA_PRODUCT_CALL OnNewAlert() override;
    std::int32_t KXUA_PRODUCT_CALL OnAlertsChanged() override;

   private:
    TToastMainForm& form_;
  };

  std::intptr_t WndProc(const platform::Message& message) override;
  // A screen reader reads the window as the shown alert.
  platform::AccessibleRole WindowRole() const override { return platform::AccessibleRole::Alert; }
  std::wstring WindowName() const override { return frame_ ? frame_->AccessibleTitle() : std::wstring(); }
  std::wstring WindowDescription() const override {
    return frame_ ? frame_->AccessibleBody() : std::wstring();
  }
  // A campaign places itself, before the window takes its size.
  void PlaceFrame(FramePlace place, platform::Size frameSize, const ui::Scale& scale) override;
  platform::Size LargestFrame(const ui::Scale& scale) const override;
  // The window is always its frame's height plus the edge.
  void CanResize(int& width, int& height) override;
  void BoundsChanged(bool moved, bool resized) override;
  void LoadOwnLayout();

  // The check of messages 0x665 and 0x667, as one step; a check that fails drops
  // the alert it was taking.
  void ProcessAlerts();
  void CheckAlerts();
  void CreateSingleAlertFrame();
  void CreateNotificationFrame();
  void CreateCampaignFrame();
  void RunPreparedAction(IUINotification* notification);
  void CloseCurrentAlert();
  void ShowAlertFrame(std::unique_ptr<AlertFrame> frame);
  // Lets go of the frame that was shown. One of its handlers may be on the stack,
  // running a nested loop (the system's move loop, a question box, the product's own
  // loop inside a call) that served the message that replaces or closes it: so the
  // frame is retired at once and freed by the run's own loop.
  void FreeFrame();
  // Retires `frame` (hidden, its timers stopped, cut off from the host and the
  // product) until the run's loop frees it.
  void Discard(std::unique_ptr<AlertFrame> frame);
  void ShowIfHidden();
  // Puts the window, `size` large, where toasts appear.
  void Place(platform::Size size);
  // The edge around the frame, at the frame's scale.
  int EdgePx() const { return WindowScale().Px(kFrameEdgePx); }
  void GuardPosition(platform::WindowPos& pos);
  // Reads the alert's expiry; false when it is too near to show the alert at all.
  bool ArmExpiry(IUINotification* notification);
  void DiscardAlertTimer();
  void TimerNewAlertTimer();
  void TimerCloseTimer();
  void TimerActivateTimer();
  void FormShow();
  // Removes the alert at the head of `list` unshown and checks again.
  void DropAlert(std::int32_t list);
  // Drops the alert a failed check was taking.
  void DropTakenAlert();
  // Does what the queue says of an alert the manager counted but did not deliver.
  void MissingAlert(std::int32_t list);
  // The alert source at the head of `list` and its first notification; the
  // notification is null when the manager delivers none.
  IUINotification* Head(std::int32_t list, IUIAlertSource*& source);
  // A form type without a frame, or a frame that could not be made, is null: the
  // alert is dropped, as keeping it current would stall the queue behind it.
  std::unique_ptr<AlertFrame> CreateFrame(std::int32_t list, std::int32_t formType,
                                          IUIAlertSource* source, IUINotification* notification);
  // What the frame on screen is, for the queue.
  AlertQueue::Shown ShownFrame() const;

  // The single alert at the head of its list is answered for the user, unshown,
  // when the queue says full-screen programs must not be disturbed.
  bool AnsweredForFullScreen();

  // The host changes its state one step at a time: a check, a close, an expiry or
  // the end-of-run count. One that a nested loop serves while another step waits
  // for a call to the product (which may run a modal loop of its own) is put off
  // until that step is over, never run inside it.
  class Step {
   public:
    explicit Step(TToastMainForm& form);
    // Posts what was put off meanwhile.
    ~Step();
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

   private:
    TToastMainForm& form_;
  };

  IUIAlertsManager* const manager_;
  ComPtr<IZYMApplicationContext> context_;
  std::shared_ptr<CZYMUtils> productSettings_ = std::make_shared<CZYMUtils>();
  std::shared_ptr<CZYMUtils> translator_ = std::make_shared<CZYMUtils>();
  ProductSettings settings_;
  const FrameRegistry& frames_;
  AlertQueue queue_{settings_};
  CallBackPart callBack_{*this};
  std::unique_ptr<AlertFrame> frame_;
  std::vector<std::unique_ptr<AlertFrame>> retired_;  // let go of, not yet freed
  bool stepping_ = false;
  bool checkWaiting_ = false;                // a check put off by a step
  std::optional<FrameId> closeWaiting_;      // a close request put off by a step
  std::uint32_t closeMessage_ = 0;
  bool finalized_ = false;
  bool closeHandled_ = false;
  bool moving_ = false;  // while the user drags the window
  IUINotification* expiring_ = nullptr;  // the shown alert's, while it can expire
  platform::Color ownEdge_ = 0;          // the edge's colour when no frame asks for one
  std::uint64_t expiryTick_ = 0;         // when it expires, on the platform clock

  // From the layout.
  ui::KXUAPaintBoxPngLux* Fondo = nullptr;
  ui::KXUAColors* ColorFondo = nullptr;
  ui::TimerComponent* TimerNewAlert = nullptr;
  ui::TimerComponent* TimerClose = nullptr;
  ui::TimerComponent* TimerActivate = nullptr;
  ui::TimerComponent* DiscardAlert = nullptr;
};

}  // namespace kxua
