// Where the Windows tests expect the toast: the host window found by its title, and
// the place computed from the real screen and taskbar as the library computes it.
#pragma once

#include <windows.h>

#include <optional>

#include "host/placement.h"

namespace kxua::wine {

inline HWND HostWindow() { return FindWindowW(nullptr, L"TToastMainForm"); }

// A window of `width` x `height` 5 pixels inside the work area's bottom-right corner.
inline RECT ExpectedPlace(int width, int height) {
  RECT taskbarRect{};
  std::optional<platform::Rect> taskbar;
  if (HWND tray = FindWindowW(L"Shell_TrayWnd", nullptr); tray != nullptr && GetWindowRect(tray, &taskbarRect))
    taskbar = platform::Rect{taskbarRect.left, taskbarRect.top, taskbarRect.right, taskbarRect.bottom};
  const platform::Rect place =
      PlaceToast(WorkArea({GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}, taskbar), {width, height});
  return {place.left, place.top, place.right, place.bottom};
}

}  // namespace kxua::wine
