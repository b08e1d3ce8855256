// The desktop on Win32: screen, taskbar, the foreground window, the shell's
// notification state, the system version, high contrast and pixels per inch.
#include <cstddef>

#include "platform/win32/win32_platform.h"

namespace kxua::win32 {

// The core reads and changes the system's WINDOWPOS through its own declaration.
static_assert(sizeof(platform::WindowPos) == sizeof(WINDOWPOS));
static_assert(offsetof(platform::WindowPos, x) == offsetof(WINDOWPOS, x));
static_assert(offsetof(platform::WindowPos, cy) == offsetof(WINDOWPOS, cy));
static_assert(offsetof(platform::WindowPos, flags) == offsetof(WINDOWPOS, flags));

namespace {
Rect FromRECT(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

// A function of a system DLL that older systems lack, looked up by name so that the
// library still loads there. The DLL stays loaded for the process's life: loading
// it anew for every toast costs about a millisecond on some systems, and freeing it
// when this library unloads would happen under the system's loader lock.
template <typename Function>
Function SystemFunction(const wchar_t* dll, const char* name) {
  HMODULE module = LoadLibraryW(dll);
  if (module == nullptr) return nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

platform::SystemVersion ReadSystemVersion() {
  OSVERSIONINFOEXW info{};
  info.dwOSVersionInfoSize = sizeof(info);
  GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&info));
  SYSTEM_INFO system{};
  GetNativeSystemInfo(&system);
  platform::SystemVersion version;
  version.platformId = info.dwPlatformId;
  version.major = info.dwMajorVersion;
  version.minor = info.dwMinorVersion;
  version.workstation = info.wProductType == VER_NT_WORKSTATION;
  version.x64 = system.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_AMD64;
  version.serverR2 = GetSystemMetrics(SM_SERVERR2) != 0;
  return version;
}

}  // namespace

platform::Size Win32Platform::ScreenSize() {
  return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

std::optional<Rect> Win32Platform::TaskbarRect() {
  HWND taskbar = FindWindowW(L"Shell_TrayWnd", nullptr);
  RECT rect{};
  if (taskbar == nullptr || !GetWindowRect(taskbar, &rect)) return std::nullopt;
  return FromRECT(rect);
}

std::optional<platform::ForegroundWindow> Win32Platform::GetForegroundWindow() {
  HWND window = ::GetForegroundWindow();
  if (window == nullptr) return std::nullopt;
  WINDOWINFO info{};
  info.cbSize = sizeof(info);
  if (!GetWindowInfo(window, &info)) return std::nullopt;
  wchar_t name[260] = {};
  GetClassNameW(window, name, 260);
  platform::ForegroundWindow result;
  result.className = name;
  result.windowStatus = info.dwWindowStatus;
  result.borderWidth = info.cxWindowBorders;
  result.borderHeight = info.cyWindowBorders;
  result.exStyle = info.dwExStyle;
  result.window = FromRECT(info.rcWindow);
  result.client = FromRECT(info.rcClient);
  return result;
}

std::optional<int> Win32Platform::QueryUserNotificationState() {
  // Looked up by name: systems before Vista do not have it.
  HMODULE shell = LoadLibraryW(L"shell32.dll");
  if (shell == nullptr) return std::nullopt;
  using Query = HRESULT(WINAPI*)(int*);
  auto query = reinterpret_cast<Query>(
      reinterpret_cast<void*>(GetProcAddress(shell, "SHQueryUserNotificationState")));
  std::optional<int> result;
  if (query != nullptr) {
    int state = 5;  // QUNS_ACCEPTS_NOTIFICATIONS
    query(&state);
    result = state;
  }
  FreeLibrary(shell);
  return result;
}

// Read once: it cannot change while the process runs, and the host asks at every check.
platform::SystemVersion Win32Platform::GetSystemVersion() {
  static const platform::SystemVersion version = ReadSystemVersion();
  return version;
}

std::optional<platform::SystemColors> Win32Platform::HighContrastColors() {
  HIGHCONTRASTW contrast{};
  contrast.cbSize = sizeof(contrast);
  if (!SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(contrast), &contrast, 0) ||
      (contrast.dwFlags & HCF_HIGHCONTRASTON) == 0)
    return std::nullopt;
  // GetSysColor gives 0x00BBGGRR, the layouts' own colour format.
  platform::SystemColors colors;
  colors.window = GetSysColor(COLOR_WINDOW);
  colors.windowText = GetSysColor(COLOR_WINDOWTEXT);
  colors.hotLight = GetSysColor(COLOR_HOTLIGHT);
  colors.buttonFace = GetSysColor(COLOR_BTNFACE);
  colors.buttonText = GetSysColor(COLOR_BTNTEXT);
  colors.highlight = GetSysColor(COLOR_HIGHLIGHT);
  colors.highlightText = GetSysColor(COLOR_HIGHLIGHTTEXT);
  colors.grayText = GetSysColor(COLOR_GRAYTEXT);
  return colors;
}

int Win32Platform::ScreenDpi() {
  // The system answers as this process sees it: a process that did not declare
  // itself aware of the screen's scale gets 96 and the system enlarges its windows
  // itself. Whether to declare it is the product's choice, made in its manifest.
  // First the primary monitor's own (8.1 onwards), where toasts show...
  using MonitorDpi = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
  static const MonitorDpi monitorDpi = SystemFunction<MonitorDpi>(L"shcore.dll", "GetDpiForMonitor");
  if (monitorDpi != nullptr) {
    const HMONITOR primary = MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    UINT x = 0, y = 0;
    if (SUCCEEDED(monitorDpi(primary, 0 /* MDT_EFFECTIVE_DPI */, &x, &y)) && x > 0)
      return static_cast<int>(x);
  }
  // ...then the system's (10 onwards)...
  using SystemDpi = UINT(WINAPI*)();
  static const SystemDpi systemDpi = SystemFunction<SystemDpi>(L"user32.dll", "GetDpiForSystem");
  if (systemDpi != nullptr) {
    if (const UINT dpi = systemDpi(); dpi > 0) return static_cast<int>(dpi);
  }
  // ...then the screen's device context, which every system has.
  HDC screen = GetDC(nullptr);
  if (screen == nullptr) return 96;
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}

}  // namespace kxua::win32
