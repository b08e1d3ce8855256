// The desktop around the toast: screen and taskbar, what runs in front, what kind
// of Windows this is, whether the user asked for high contrast, and how many pixels
// per inch the screen shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/types.h"

namespace kxua::platform {

struct SystemVersion {
  std::uint32_t platformId = 2;  // VER_PLATFORM_WIN32_NT
  std::uint32_t major = 6;
  std::uint32_t minor = 1;
  bool workstation = true;
  bool x64 = false;       // an AMD64 processor
  bool serverR2 = false;  // GetSystemMetrics(SM_SERVERR2) != 0
};

// What the window test for full-screen programs looks at in the foreground window.
struct ForegroundWindow {
  std::wstring className;
  std::uint32_t windowStatus = 0;  // WS_ACTIVECAPTION when active
  std::uint32_t borderWidth = 0;
  std::uint32_t borderHeight = 0;
  std::uint32_t exStyle = 0;
  Rect window;  // screen coordinates
  Rect client;  // screen coordinates
};

// The colours the user chose for high-contrast mode, which every window shows its
// text, background, links and buttons in instead of its own.
struct SystemColors {
  Color window = 0;         // COLOR_WINDOW: backgrounds
  Color windowText = 0;     // COLOR_WINDOWTEXT: text and borders
  Color hotLight = 0;       // COLOR_HOTLIGHT: links
  Color buttonFace = 0;     // COLOR_BTNFACE
  Color buttonText = 0;     // COLOR_BTNTEXT: button captions and edges
  Color highlight = 0;      // COLOR_HIGHLIGHT: a hovered or pressed button
  Color highlightText = 0;  // COLOR_HIGHLIGHTTEXT: its caption
  Color grayText = 0;       // COLOR_GRAYTEXT: a disabled button's caption
  friend bool operator==(const SystemColors& a, const SystemColors& b) {
    return a.window == b.window && a.windowText == b.windowText && a.hotLight == b.hotLight &&
           a.buttonFace == b.buttonFace && a.buttonText == b.buttonText &&
           a.highlight == b.highlight && a.highlightText == b.highlightText &&
           a.grayText == b.grayText;
  }
};

// The system's "High Contrast Black" scheme, which the simulation and the Windows
// tests show toasts in.
inline constexpr SystemColors kHighContrastBlack{
    0x00000000,  // window: black
    0x00FFFFFF,  // text: white
    0x0000FFFF,  // links: yellow
    0x00000000,  // button face: black
    0x00FFFFFF,  // button text: white
    0x00FFEB1A,  // highlight: cyan
    0x00000000,  // highlight text: black
    0x003FF23F,  // grey text: green
};

class Desktop {
 public:
  // The primary screen's size.
  virtual Size ScreenSize() = 0;
  // The rectangle of the taskbar window ("Shell_TrayWnd"), if there is one.
  virtual std::optional<Rect> TaskbarRect() = 0;
  virtual std::optional<ForegroundWindow> GetForegroundWindow() = 0;
  // The shell's user notification state; nothing when the shell cannot say.
  virtual std::optional<int> QueryUserNotificationState() = 0;
  virtual SystemVersion GetSystemVersion() = 0;
  // The system's colours while high-contrast mode is on; nothing while it is off.
  virtual std::optional<SystemColors> HighContrastColors() = 0;
  // The pixels per inch of the primary monitor, where toasts show, as this process
  // sees it: 96 at 100%, 144 at 150%, 192 at 200%. A process that has not declared
  // itself aware of the scale gets 96, and the system enlarges its windows itself.
  virtual int ScreenDpi() = 0;

 protected:
  ~Desktop() = default;
};

}  // namespace kxua::platform
