// The behaviour every alert frame shares, written once: creation from the frame's
// layout, what it reads (its list of notifications or its one notification), the
// answer and the close request, dragging through the system's move loop, fitting
// the host to the content, and the keys. Its parts have files of their own: the
// countdown with its fade and pause (countdown.h), paging with arrows and a counter
// (pager.h), the details toggle (details_toggle.h), colours (frame_colors.h) and
// what a screen reader reads (accessible_text.h). A frame keeps only its layout,
// its constants and its fill routine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frames/common/alert_constants.h"
#include "frames/common/alert_host.h"
#include "frames/common/countdown.h"
#include "frames/common/details_toggle.h"
#include "frames/common/frame_colors.h"
#include "frames/common/frame_texts.h"
#include "frames/common/pager.h"
#include "kxua/alerts.h"
#include "kxua/services.h"
#include "model/alert_colors.h"
#include "model/com_ptr.h"
#include "ui/frame.h"
#include "ui/layout.h"

namespace kxua {

class IAlertsForms {
 public:
  // Fills the frame; called once, right after creation.
  virtual void InitAlert() = 0;
  // Picks up notifications that arrived for the shown frame.
  virtual void RefreshAlerts() = 0;

 protected:
  ~IAlertsForms() = default;
};

// What a frame is created from: the alert source and its first notification (the
// frame keeps whichever it reads), the host window and the context. None is owned.
struct FrameInput {
  AlertHost* host = nullptr;
  IUIAlertSource* source = nullptr;
  IUINotification* notification = nullptr;
  IZYMApplicationContext* context = nullptr;
};

class AlertFrame : public ui::Frame, public IAlertsForms {
 public:
  // How the host treats a shown frame when more alerts arrive.
  enum class Kind {
    Single,    // nothing refreshes it
    Paging,    // shows a list; new notifications of its list refresh it
    Campaign,  // any other list's alert replaces it
  };
  // Whether the host window fades out over the end of the viewing time.
  enum class Fade { Yes, No };

  // The viewing time of a frame that never closes by itself: it stays until the
  // user answers or closes it, and its close timer never runs.
  static constexpr std::uint32_t kUntilAnswered = 0;

  ~AlertFrame() override;

  // Names the frame's window, so tools can tell which alert shows.
  std::wstring ClassName() const override = 0;
  virtual Kind FrameKind() const { return Kind::Single; }
  // The alert colour id of the host window's edge while the frame shows; the host
  // applies it, and the next frame's in turn.
  virtual int EdgeColorId() const { return kAlertTitleBackColor; }
  // Asked after InitAlert: whether the frame found anything to show.
  virtual bool HasContent() const { return true; }

  // Shows the first notification and puts the product's name in the footer. A list
  // frame counts its list first and shows nothing when it is empty; a frame made
  // for one notification shows that one.
  void InitAlert() override;
  // Counts again and restarts the auto-close; a pause under the mouse stays. A new
  // count is announced to assistive technology.
  void RefreshAlerts() override;

  // Asks the host window to finish the alert; nothing once the host let go of the
  // frame.
  void RequestClose() const;
  // What the frame's close requests name it by.
  AlertHost::FrameId Id() const { return id_; }
  // For a frame the host lets go of, whose own handler may still run: hides it,
  // stops its timers and cuts it off from the host and from the product's alert,
  // so that nothing it still does reaches either. The host frees it later.
  void Retire();
  bool Retired() const { return retired_; }
  // Gives the product the user's answer on the shown notification and asks to
  // close. Only the first answer counts: a second click while the close request is
  // on its way changes nothing.
  void Answer(std::int32_t response);

  // Shows notification `index` of the source (the content stays when the source
  // has none there), restarts the viewing time and updates the counter.
  void Show(std::uint32_t index);

  std::uint32_t Count() const { return pager_.Count(); }
  std::uint32_t Index() const { return pager_.Index(); }
  std::uint32_t ViewingTime() const { return countdown_.ViewingTime(); }
  std::uint32_t Remaining() const { return countdown_.Remaining(); }
  // Whether the frame closes by itself, and whether its countdown runs now.
  bool HasTimer() const { return countdown_.HasTimer(); }
  bool TimerRunning() const { return countdown_.Running(); }

  // A key the user typed into the toast while it is the active window (the host
  // makes sure): Tab and Shift+Tab move among the frame's controls, Enter and
  // Space press the focused one (see WindowedControl::FocusKey), unless the
  // frame's content takes the keyboard itself.
  void UserKey(std::uintptr_t virtualKey);

  // What a screen reader reads of the alert: its title, and the texts of its body
  // (the footer left out) as plain text, one per line.
  virtual std::wstring AccessibleTitle() const;
  std::wstring AccessibleBody() const;

 protected:
  // What the frame reads: the host's list of notifications of its kind, or the one
  // notification it was made for.
  enum class Reads { List, OneNotification };

  using Handlers = std::map<std::string, ui::EventHandler>;

  // The frame is a child control of `input.host`; without a host it is a window of
  // its own, which nothing fades or resizes. The context gets a reference of the
  // frame's own.
  AlertFrame(const FrameInput& input, Reads reads, std::uint32_t viewingTimeMs = kDefaultViewingTimeMs);
  // A frame built in code, without source, context or layout.
  AlertFrame(AlertHost* host, int width, int height);

  // Builds the frame, in the order every frame follows: reads the screen's scale;
  // loads the layout of its class from `layouts` (FrameLayouts() for the library's
  // frames, which holds the common layouts they inherit too) at that scale, with
  // the shared handlers and the frame's `own` (which win on a name both have);
  // points its resource paths at the product's images or resource library, for
  // pictures at that scale; starts the full viewing time and the
  // timer, unless the frame stays until answered; applies the colours its layout
  // names by colour id (frame_colors.h); creates the window. A layout error is a programming error and throws
  // ui::LayoutError.
  void LoadFrame(const std::vector<ui::LayoutSource>& layouts, const Handlers& own = {});
  // Creates the frame's window, hidden, as a child of the host window, in high
  // contrast when the system is; LoadFrame does it for frames with a layout.
  bool CreateFrameWindow();
  AlertHost* Host() const { return host_; }

  // Starts the close timer of a frame made to stay until answered: it closes after
  // `viewingTimeMs` like any other, pausing under the mouse, fading or not.
  void StartCloseTimer(std::uint32_t viewingTimeMs, Fade fade);
  // Shows the remaining time as the host window's opacity while the frame fades:
  // opaque with blending off until the last kFadeTimeMs, then fading out. A frame
  // that blends all the time overrides it.
  virtual void ApplyFade(std::uint32_t remainingMs);

  // Whether the arrow keys the host forwards page like the arrow buttons. Only the
  // frames that list detections, restored items, dangerous operations or blocked
  // pages do so; the others with arrows page by mouse only.
  virtual bool ArrowKeysPage() const { return false; }
  // Whether Tab, Enter and Space move among the frame's controls and press them; a
  // frame whose content takes the keyboard itself says no.
  virtual bool TabsBetweenControls() const { return true; }
  // The fill routine: shows `notification`, the one on screen from now on.
  virtual void Fill(IUINotification& notification) {}
  // Called when a refresh found a different number of notifications, after the
  // counter shows it: a frame whose texts carry the count fills them again.
  virtual void CountChanged() {}
  // A key press of the thread that the host forwarded, typed into whichever of its
  // windows: the arrow keys page like the arrow buttons, while the arrow of that
  // way is enabled, in frames whose keys page. Nothing else acts on it: it need
  // not be the user's key for the toast at all.
  virtual void KeyPressed(std::uintptr_t virtualKey);

  // The notification on screen: the list's at Index, or the frame's one; null
  // when there is none.
  IUINotification* Shown() const;
  IZYMApplicationContext* Context() const { return context_.Get(); }
  FrameTexts& Texts() { return texts_; }
  void SetCounterFormat(std::wstring format) { pager_.SetCounterFormat(std::move(format)); }

  // Reads the text id `key` of `notification` (260 characters) and shows its
  // translation in the control named `control`.
  void ShowText(IUINotification& notification, const wchar_t* key, const wchar_t* control);
  // Runs the action object that the product registered under the name the shown
  // notification carries in `key`.
  void RunNotificationAction(const wchar_t* key);

  // The handlers of the HTML label `control` whose anchor names the shown
  // notification's program (<control>AnchorEnter, ...Exit, ...Click): hovering
  // shows its full path, converted for display, as the hint; a click opens its
  // folder, with the path as the notification gives it. The path is read into
  // `pathCapacity` characters, as the frame's fill reads it.
  Handlers ProgramLinkHandlers(const std::wstring& control, std::size_t pathCapacity);

  // Drags the toast (Panel1MouseDown): the countdown stops while the system's move
  // loop runs, then starts over with the full viewing time.
  void Drag();
  // The close button: asks the host to close.
  virtual void KXZEBtnCloseClick();
  // The viewing time ran out (once): asks the host to close.
  virtual void ViewingTimeOver() { RequestClose(); }

  // The details link of a frame that has one; the host takes the frame's height
  // after each change.
  DetailsToggle& Details() { return details_; }

  // Makes the host window as high as the frame.
  void FitHostHeight();
  // Fits later, once the messages already queued are handled: posts the frame the
  // message 1424, on which FitPosted runs. An auto-sized frame asks for it from its
  // resize handlers, so that it fits once its panels have settled. A burst of
  // resizes posts one message, and the resizes the fit itself makes post none.
  void PostFit();
  // Runs the deferred fit at once: a frame that fills itself fits before the host
  // shows it, so no intermediate height reaches the screen.
  void FitNow() { RunPostedFit(); }
  // The deferred fit, run with the frame's own automatic sizing off and its resize
  // handlers idle, so they do not fight the heights it sets. By default the host
  // takes the frame's height.
  virtual void FitPosted() { FitHostHeight(); }
  // Fits the frame to its panels and the host to the frame. The header and body
  // rule adds the heights of Panel1 and Panel5; the lowest-panel rule takes the
  // bottom of the lowest visible panel. The resize handlers fit when a panel's size
  // changes; a frame that follows its content fits at the end of its fill too, as
  // its layout's height need not be its content's.
  enum class FitRule { HeaderAndBody, LowestPanel };
  void FitToPanels(FitRule rule);

  std::intptr_t WndProc(const platform::Message& message) override;

 private:
  Handlers SharedHandlers();
  void FindSharedControls();
  const ui::Control* TitleControl() const;
  // Stops every timer among the components `owner` owns, however deep.
  static void StopTimers(const ui::Component& owner);
  // Pages one way, when there is a notification that way.
  void Page(Pager::Way way);
  void UpdateCounter();
  void RunPostedFit();

  AlertHost* host_;
  const AlertHost::FrameId id_;
  IUIAlertSource* source_ = nullptr;        // not owned
  IUINotification* notification_ = nullptr;  // not owned
  ComPtr<IZYMApplicationContext> context_;
  FrameTexts texts_;
  Countdown countdown_;
  Pager pager_;
  DetailsToggle details_;
  bool built_ = false;                // the layout is in and the frame set up
  bool fitting_ = false;              // a resize handler is running
  bool fitPosted_ = false;            // the message 1424 is on its way
  bool answered_ = false;
  bool retired_ = false;
  // Cleared when the frame goes: a handler that runs a modal loop (the drag) learns
  // whether the host freed the frame meanwhile.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  // Shared controls of the layout; null when the layout has none.
  ui::Control* header_ = nullptr;       // Panel1
  ui::Control* body_ = nullptr;         // Panel5
  ui::Control* title_ = nullptr;        // lbTopText
  ui::Control* processTitle_ = nullptr;  // htmlProcessString
  ui::Control* headerLock_ = nullptr;   // PanelLock
  ui::Control* productName_ = nullptr;  // lbProductName
};

}  // namespace kxua
