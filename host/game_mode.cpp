#include "host/game_mode.h"

namespace kxua {

namespace {
constexpr std::uint32_t kPlatformNT = 2;
constexpr std::uint32_t kActiveCaption = 1;  // WS_ACTIVECAPTION
// The extended style of windows that look full-screen but are not programs' own.
constexpr std::uint32_t kExcludedExStyle = 0xC0000880;
// The shell states in which the user does accept notifications.
constexpr int kAcceptsNotifications = 5;
constexpr int kQuietTime = 6;
}  // namespace

WindowsVersionClass ClassifyWindowsVersion(const platform::SystemVersion& v) {
  if (v.platformId != kPlatformNT || v.major < 5) return WindowsNT4OrOlder;
  if (v.major == 5) {
    if (v.minor == 0) return Windows2000;
    if (v.minor == 1) return WindowsXP;
    // The 64-bit edition of XP carries the server's version number.
    if (v.minor == 2 && v.workstation && v.x64 && !v.serverR2) return WindowsXP;
    return WindowsServer2003;
  }
  if (v.major == 6 && v.minor == 0) return v.workstation ? WindowsVistaWorkstation : WindowsVistaServer;
  if (v.major == 6 && v.minor == 1) return v.workstation ? Windows7Workstation : Windows7Server;
  return WindowsNewer;
}

bool CoversScreenLikeFullScreen(const platform::ForegroundWindow& w, platform::Size screen) {
  if (w.className == L"ConsoleWindowClass") return w.client.Width() == 0;
  return w.windowStatus == kActiveCaption && w.borderWidth == 0 && w.borderHeight == 0 &&
         w.exStyle != kExcludedExStyle && w.client == w.window && w.window.left == 0 &&
         w.window.top == 0 && w.window.right == screen.width && w.window.bottom == screen.height;
}

bool GameModeRules::IsGameModeEnabled() {
  if (!enabled_)
    enabled_ = settings_.ProductFlag(L"IsGameModeEnabled") != false &&
               settings_.ConfigFlag(kGameModeSwitchedOn).value_or(true);
  return *enabled_;
}

bool GameModeRules::IsGameModeActive() {
  if (!active_) active_ = IsGameModeEnabled() && settings_.ConfigFlag(kGameModeActive).value_or(true);
  return *active_;
}

bool GameModeRules::IsFullScreenAppRunning() {
  if (fullScreen_) return *fullScreen_;
  platform::Platform& system = platform::Get();
  if (ClassifyWindowsVersion(system.GetSystemVersion()) == WindowsXP) {
    std::optional<platform::ForegroundWindow> window = system.GetForegroundWindow();
    fullScreen_ = window && CoversScreenLikeFullScreen(*window, system.ScreenSize());
  } else {
    std::optional<int> state = system.QueryUserNotificationState();
    fullScreen_ = state && *state != kAcceptsNotifications && *state != kQuietTime;
  }
  return *fullScreen_;
}

bool GameModeRules::HasMetroFunctionality() {
  if (!metro_)
    metro_ = settings_.ProductFlag(L"HasMetroFunctionality") == true && settings_.ModernDesktopInFront();
  return *metro_;
}

// The modern desktop is asked last: its answer matters only while a full-screen
// program runs, and asking loads the companion library.
bool GameModeRules::FullScreenSuppresses() {
  return IsGameModeActive() && IsFullScreenAppRunning() && !HasMetroFunctionality();
}

bool GameModeRules::MayShow(const wchar_t* blockFlag, bool withoutGameMode) {
  if (!IsGameModeEnabled()) return withoutGameMode;
  return !FullScreenSuppresses() || settings_.ProductFlag(blockFlag) != true;
}

}  // namespace kxua
