// A firewall question on the real system as a person sees it in two looks the
// system can ask for: high contrast (black scheme) and a screen of 192 pixels per
// inch (200%). The demo brand is installed, the toast shown by the library's own run
// and painted by GDI, its picture written to the path given.
// In high contrast the background is the window colour almost everywhere, the texts
// are in the text colour, the location (a link) in the link colour, the buttons
// have an edge, and none of the brand's backgrounds is left. At 192 the toast is the
// 96 design twice as large, in the brand's colours.
//
// Wine can switch neither the high-contrast mode nor the scale a process is told,
// and a test must not change a user's settings anyway. So the test runs the library
// linked in, on the real Win32 platform with one answer changed: the system says the
// mode is on, with the black scheme, or that the screen has 192 pixels per inch.
// Everything from there on (the frame reading it when it is made, the layout, the
// controls, the host's edge, the painting) is the production path.
// Usage: kxua_toast_looks_e2e BRAND_FOLDER PICTURE.png high-contrast|192
// Prints one line per check and "N passed, N failed".
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "kxua/KXUAAlerts.h"
#include "kxua/values.h"
#include "model/alert_colors.h"
#include "platform/win32/win32_platform.h"
#include "testbed/product.h"
#include "tests/wine/check.h"
#include "tests/wine/toast_place.h"
#include "tools/kxua-demo/control_search.h"
#include "tools/kxua-demo/win32_accessible.h"
#include "tools/kxua-demo/win32_brand.h"

namespace {

using namespace kxua;
using wine::Check;

// The system in the look the test asks for.
class StagedSystem final : public win32::Win32Platform {
 public:
  bool highContrast = false;
  int dpi = 96;
  std::optional<platform::SystemColors> HighContrastColors() override {
    if (highContrast) return platform::kHighContrastBlack;
    return std::nullopt;
  }
  int ScreenDpi() override { return dpi; }
};

StagedSystem staged;

// A layout's 0x00BBGGRR as a picture's 0xFFRRGGBB.
std::uint32_t Pixel(platform::Color color) {
  return 0xFF000000u | (color & 0xFFu) << 16 | (color & 0xFF00u) | (color >> 16 & 0xFFu);
}

const std::uint32_t kWindow = Pixel(platform::kHighContrastBlack.window);
const std::uint32_t kText = Pixel(platform::kHighContrastBlack.windowText);
const std::uint32_t kLink = Pixel(platform::kHighContrastBlack.hotLight);
const std::uint32_t kButtonText = Pixel(platform::kHighContrastBlack.buttonText);

bool InScheme(platform::Color color) {
  const platform::SystemColors& c = platform::kHighContrastBlack;
  for (platform::Color own : {c.window, c.windowText, c.hotLight, c.buttonFace, c.buttonText, c.highlight,
                              c.highlightText, c.grayText})
    if (own == color) return true;
  return false;
}

std::string picturePath;
bool pictured = false;

HWND ShownFrame(HWND toast) {
  HWND shown = nullptr;
  for (HWND child = GetWindow(toast, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
    if (IsWindowVisible(child)) shown = child;
  return shown;
}

// Where the toast's accessible child is that a screen reader reads as `name`, or
// its only link when `name` is empty, in the toast's picture; none unless exactly
// one is.
std::optional<platform::Rect> ControlPlace(HWND toast, const wchar_t* name) {
  const std::optional<platform::AccessibleNode> tree = demo::ReadAccessibleTree(toast);
  if (!tree) return std::nullopt;
  std::vector<const platform::AccessibleNode*> found;
  if (*name != L'\0') {
    found = demo::ChildrenNamed(*tree, name);
  } else {
    for (const platform::AccessibleNode& child : tree->children)
      if (child.role == platform::AccessibleRole::Link) found.push_back(&child);
  }
  if (found.size() != 1) return std::nullopt;
  return found.front()->bounds;
}

platform::Point Centre(const platform::Rect& r) { return {r.left + r.Width() / 2, r.top + r.Height() / 2}; }

class Picture {
 public:
  explicit Picture(const platform::Bitmap& bitmap) : b_(bitmap) {}
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < b_.width && y < b_.height; }
  std::uint32_t At(int x, int y) const { return b_.pixels[static_cast<std::size_t>(y) * b_.width + x]; }
  int Count(std::uint32_t pixel) const {
    int n = 0;
    for (std::uint32_t p : b_.pixels) n += p == pixel ? 1 : 0;
    return n;
  }
  // Whether a button centred at `centre` has an edge in the button text colour:
  // leftwards from the centre, past its caption, the face ends in a one-pixel line
  // with the window's colour beyond it.
  bool HasEdge(platform::Point centre) const {
    int x = centre.x;
    for (int face = 0; Inside(x, centre.y) && face < 8; --x) face = At(x, centre.y) == kWindow ? face + 1 : 0;
    while (Inside(x, centre.y) && At(x, centre.y) == kWindow) --x;
    return Inside(x - 1, centre.y) && At(x, centre.y) == kButtonText && At(x - 1, centre.y) == kWindow;
  }
  // The rows that have a pixel of `pixel`, as [first, last]; nothing when none has.
  std::optional<std::pair<int, int>> Rows(std::uint32_t pixel) const {
    std::optional<std::pair<int, int>> rows;
    for (int y = 0; y < b_.height; ++y)
      for (int x = 0; x < b_.width; ++x)
        if (At(x, y) == pixel) {
          rows = rows ? std::pair{rows->first, y} : std::pair{y, y};
          break;
        }
    return rows;
  }

 private:
  const platform::Bitmap& b_;
};

void CheckPicture(HWND toast, const platform::Bitmap& bitmap) {
  const Picture picture(bitmap);
  const int all = bitmap.width * bitmap.height;
  const int window = picture.Count(kWindow), text = picture.Count(kText), link = picture.Count(kLink);
  std::printf("     %d x %d: %d%% window colour, %d text pixels, %d link pixels\n", bitmap.width,
              bitmap.height, window * 100 / all, text, link);
  Check(window >= all * 8 / 10, "the background is the window colour almost everywhere");
  // Letters cover a small part of a toast: the text colour is theirs, not a background's.
  Check(text >= 500 && text <= all / 5, "the texts are in the text colour");

  // The location is the one link: the link colour lies within its place, above the
  // buttons.
  const std::optional<platform::Rect> location = ControlPlace(toast, L"");
  const std::optional<platform::Rect> allow = ControlPlace(toast, L"Allow");
  const auto linkRows = picture.Rows(kLink);
  if (location && allow && linkRows)
    std::printf("     link colour in rows %d to %d, the location's rows %d to %d, the buttons at %d\n",
                linkRows->first, linkRows->second, location->top, location->bottom - 1, allow->top);
  Check(location && allow && link >= 50 && linkRows && linkRows->first >= location->top &&
            linkRows->second < location->bottom && linkRows->second < allow->top,
        "the location, and only it, is in the link colour");

  for (const wchar_t* button : {L"Allow", L"Block"}) {
    const std::optional<platform::Rect> place = ControlPlace(toast, button);
    const std::string what = "the button " + std::string(button, button + wcslen(button)) + " has an edge";
    Check(place && picture.HasEdge(Centre(*place)), what.c_str());
  }

  // A brand background that is one of the scheme's colours too (a white body under
  // white text) cannot be told apart; the others must be gone.
  int brandBackgrounds = 0, left = 0;
  for (int id : {kAlertBodyBackColor, kAlertTitleBackColor, kAlertFootBackColor, kAlertTitleWarningBackColor}) {
    const std::optional<std::uint32_t> color = LoadedAlertColor(id);
    if (!color || InScheme(*color)) continue;
    ++brandBackgrounds;
    left += picture.Count(Pixel(*color));
  }
  std::printf("     %d of the brand's backgrounds looked for, %d pixels of them\n", brandBackgrounds, left);
  Check(brandBackgrounds > 0 && left == 0, "no pixel of the brand's backgrounds is left");
}

// The firewall question's toast at 96 pixels per inch, edge included.
constexpr int kDesignWidth = 346, kDesignHeight = 206;

void CheckScaledPicture(const platform::Bitmap& bitmap) {
  std::printf("     %d x %d at %d pixels per inch\n", bitmap.width, bitmap.height, staged.dpi);
  Check(bitmap.width == kDesignWidth * staged.dpi / 96, "the toast is the design's width enlarged");
  // The height follows the fitted texts, whose lines are measured in the enlarged fonts.
  Check(std::abs(bitmap.height - kDesignHeight * staged.dpi / 96) <= 4,
        "the toast is the design's height enlarged");
  // The title band: the brand's title colour down the column left of its icon, from
  // below the edge; 60 rows at 96.
  const Picture picture(bitmap);
  const std::optional<std::uint32_t> title = LoadedAlertColor(kAlertTitleBackColor);
  const int scale = staged.dpi / 96, x = 3 * scale;
  int band = 0;
  while (title && scale + band < bitmap.height && picture.At(x, scale + band) == Pixel(*title)) ++band;
  std::printf("     title band %d rows high\n", band);
  Check(band == 60 * staged.dpi / 96, "the title band is the brand's colour, as high as the design's enlarged");
}

void CALLBACK Look(HWND, UINT, UINT_PTR timer, DWORD) {
  const HWND toast = wine::HostWindow();
  const HWND frame = toast != nullptr && IsWindowVisible(toast) ? ShownFrame(toast) : nullptr;
  if (frame == nullptr) return;  // not on screen yet
  KillTimer(nullptr, timer);
  pictured = true;
  const std::optional<platform::Bitmap> shot =
      platform::Get().CaptureWindow(reinterpret_cast<platform::WindowHandle>(toast));
  RECT bounds{};
  GetWindowRect(toast, &bounds);
  Check(shot && shot->width == bounds.right - bounds.left && shot->height == bounds.bottom - bounds.top,
        "the toast is pictured whole");
  if (shot) {
    if (staged.highContrast)
      CheckPicture(toast, *shot);
    else
      CheckScaledPicture(*shot);
    const std::vector<std::uint8_t> png = platform::Get().EncodePng(*shot);
    std::ofstream(picturePath, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    Check(!png.empty(), "the picture is written");
    std::printf("picture: %s\n", picturePath.c_str());
  }
  KXUA_Finalize();
}

void CALLBACK GiveUp(HWND, UINT, UINT_PTR, DWORD) { KXUA_Finalize(); }

}  // namespace

int main(int argc, char** argv) {
  const std::string look = argc == 4 ? argv[3] : "";
  if (look != "high-contrast" && look != "192") {
    std::printf("usage: kxua_toast_looks_e2e <folder of the brand's files> <picture.png> high-contrast|192\n");
    return 2;
  }
  staged.highContrast = look == "high-contrast";
  if (look == "192") staged.dpi = 192;
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const std::string given = argv[1];
  picturePath = argv[2];
  platform::Install(&staged);
  {
    demo::Win32Brand brand(std::wstring(given.begin(), given.end()) + L"\\", L"eng");
    testbed::Product product(L"eng");
    auto alert = std::make_shared<testbed::Notification>();
    alert->SetNumber(key::FormType, alerts_form::TfrFirewallAsk)
        .SetText(key::TitleText, L"IDS_ALERT_FIREWALL_TITLE")
        .SetText(key::PortText, L"IDS_ALERT_FIREWALL_LOCAL_PORT")
        .SetText(key::Risk, L"IDS_ALERT_RISK")
        .SetText(key::AppName, L"setup.exe")
        .SetText(key::Path, L"\\??\\C:\\Users\\Public\\Downloads\\setup.exe")
        .SetNumber(key::Direction, 0)
        .SetText(key::IPDst, L"203.0.113.45")
        .SetNumber(key::PortSrc, 49731)
        .SetNumber(key::SAMPLE_NOTIFICATION_RISKLEVEL, 2);
    product.Manager().Add(ListAlerts, alert, testbed::Signal::None);

    SetTimer(nullptr, 0, 100, Look);
    // Ends the run should the toast not appear.
    const UINT_PTR giveUp = SetTimer(nullptr, 0, 15000, GiveUp);
    IUnknown* context = product.Context();
    context->AddRef();
    KXUA_Initialize(&product.Manager(), context);
    KillTimer(nullptr, giveUp);
    Check(pictured, "the toast appeared");
  }
  platform::Install(nullptr);
  CoUninitialize();
  return wine::Summary();
}
