// The queue's rules, apart from the window that carries them out: which list is
// served next, whether its alert may appear now, when a single alert is answered for
// the user unshown (a full-screen program, an expiry too near), what a form type
// without a frame asks for, and what becomes of an alert that cannot be shown. It
// keeps which list is being taken and which list's frame is on screen. Each call
// says what to do; TToastMainForm makes the product's calls and does it.
#pragma once

#include <cstdint>
#include <optional>

#include "host/game_mode.h"
#include "kxua/alerts.h"

namespace kxua {

class AlertQueue {
 public:
  // What a check does once the manager has told how many alerts are pending.
  enum class Check {
    EndRun,      // nothing is pending: the run counts down to its end
    KeepSingle,  // a single alert is on screen, and nothing replaces it
    Take,        // the alert at the head of the list Take picks is taken
  };
  // What the grouped notifications do while a frame is on screen.
  enum class Arrival {
    Take,     // nothing but a campaign shows: the head notification is taken
    Refresh,  // the paging frame on screen picks up the new notifications
    Keep,     // the frame on screen stays as it is
  };
  // What a list's alert that the manager counted but did not deliver does. It stays
  // pending either way.
  enum class Missing {
    EndRun,  // a single alert: nothing may replace it, so the run ends rather than stall
    Wait,    // a notification: the manager's next signal tries again
    Drop,    // a campaign: removed, the next one taken
  };
  // What the frame on screen is, for the grouped notifications.
  enum class Shown { Nothing, Single, Paging, Campaign };
  struct Counts {
    std::uint32_t alerts = 0;
    std::uint32_t notifications = 0;
    std::uint32_t campaigns = 0;
  };
  // When a single alert expires, read at a moment.
  struct Expiry {
    bool shows = true;         // false: answered ResponseNone and dropped unshown
    std::uint64_t waitMs = 0;  // how long until it expires; 0 when it never does
  };
  // A single alert answered for the user, unshown, while full-screen programs must
  // not be disturbed.
  struct FullScreenAnswer {
    bool unshown = false;
    std::optional<std::int32_t> response;  // none: the product's preset answer stands
  };

  // The game-mode rules read `settings` afresh at every check.
  explicit AlertQueue(GameModeSettings& settings) : settings_(settings) {}

  // Starts a check with the manager's `total`.
  Check Begin(std::uint32_t total);
  // The list whose head alert is taken: single alerts first, then the grouped
  // notifications, then campaigns; -1, and nothing changes, when every count is 0.
  std::int32_t Take(const Counts& counts);
  // Whether the alert being taken may appear now under the game-mode rules. One that
  // may not is removed for good, not held back.
  bool MayShow();
  // Whether full-screen programs must not be disturbed now (asked of a single alert
  // that may show): one not meant for them is then answered unshown.
  bool FullScreenSuppresses();
  // How the single alert `notification` is answered while FullScreenSuppresses: with
  // the notification's default response, unless it says it shows on full screen.
  static FullScreenAnswer AnswerForFullScreen(IUINotification* notification);
  // The single alert that expires at `expiry` (whole seconds since 1970; 0 never),
  // read at `now`: one kExpiryMarginSeconds or less away is never shown.
  static Expiry ExpiryOf(std::uint32_t expiry, std::int64_t now);
  // Whether a single alert of `formType` makes no frame and runs the action object
  // its notification names instead.
  static bool RunsPreparedAction(std::int32_t formType);
  static Arrival OnNotifications(Shown shown);
  // A campaign is taken only while nothing is on screen.
  static bool TakesCampaign(Shown shown) { return shown == Shown::Nothing; }
  static Missing WhenMissing(std::int32_t list);

  // The list of the alert being taken or shown; -1 for none.
  std::int32_t Current() const { return current_; }
  // The list of the frame on screen; -1 for none. Only a campaign stays on screen
  // while another list's alert is being taken.
  std::int32_t ShownList() const { return shown_; }
  // The frame of the alert being taken is on screen.
  void Showing() { shown_ = current_; }
  // The frame on screen is gone; its alert stays pending unless it was removed.
  void Hidden() { shown_ = -1; }
  // The current alert was finished and removed: nothing is being taken.
  void Finished() { current_ = -1; }
  // An alert was removed unshown, or the manager held one back: the list on screen,
  // if any, is the current one again.
  void Abandoned() { current_ = shown_; }

 private:
  GameModeSettings& settings_;
  std::optional<GameModeRules> rules_;  // one check's
  std::int32_t current_ = -1;
  std::int32_t shown_ = -1;
};

}  // namespace kxua
