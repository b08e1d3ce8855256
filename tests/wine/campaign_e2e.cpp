// Campaign alerts on the real system: a local page in a campaign toast at the
// computed place, with no box or dialog of the browser's own whether or not the
// system's browser engine works; the first campaign closed by a real click on its
// close button, the second by its viewing time, each event reaching the product's
// tracking service. Prints one line per check and "N passed, N failed".
#include <windows.h>

#include <cstdio>
#include <string>

#include "host/alert_loop.h"
#include "kxua/KXUAAlerts.h"
#include "kxua/values.h"
#include "testbed/product.h"
#include "tests/wine/check.h"
#include "tests/wine/real_input.h"
#include "tests/wine/toast_place.h"

namespace {

using namespace kxua;
using testbed::RecordedValue;
using wine::Check;
using wine::HostWindow;

// The designed campaign: a page of 305 x 200 under a band of 30 and over a footer of
// 22, inside the host's one-pixel edge.
constexpr int kWidth = 305 + 2, kHeight = 252 + 2;

// A dialog box of this process: what the browser would show for an error.
BOOL CALLBACK FindDialog(HWND window, LPARAM found) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  wchar_t className[64] = {};
  GetClassNameW(window, className, 64);
  if (process == GetCurrentProcessId() && IsWindowVisible(window) && std::wstring(className) == L"#32770") {
    *reinterpret_cast<bool*>(found) = true;
    return FALSE;
  }
  return TRUE;
}

void CALLBACK LookAndClose(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  const HWND host = HostWindow();
  Check(host != nullptr && IsWindowVisible(host), "the campaign is on screen");
  RECT bounds{};
  GetWindowRect(host, &bounds);
  const RECT expected = wine::ExpectedPlace(kWidth, kHeight);
  Check(EqualRect(&bounds, &expected) != FALSE, "at its size, 5 pixels inside the work area's corner");
  std::printf("     campaign at (%ld, %ld), %ld x %ld\n", bounds.left, bounds.top, bounds.right - bounds.left,
              bounds.bottom - bounds.top);
  bool dialog = false;
  EnumWindows(FindDialog, reinterpret_cast<LPARAM>(&dialog));
  Check(!dialog, "no box of the browser's own");
  const HWND frame = FindWindowExW(host, nullptr, nullptr, L"TfrmProactiveAlert");
  Check(frame != nullptr, "the campaign frame is in the toast");
  std::printf("     the system's browser %s\n",
              FindWindowExW(frame, nullptr, nullptr, nullptr) != nullptr ? "is embedded" : "is missing: a plain page");
  RECT frameBounds{};
  GetWindowRect(frame, &frameBounds);
  wine::ClickAt({frameBounds.right - 15, frameBounds.top + 15});  // the close button, 20 x 20 at the top right
}

void CALLBACK GiveUp(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  KXUA_Finalize();
}

std::shared_ptr<testbed::Notification> Campaign(const std::wstring& page, std::int32_t id, std::int32_t seconds) {
  auto campaign = std::make_shared<testbed::Notification>();
  campaign->SetText(key::ToastPathContent, page);
  campaign->SetNumber(key::ToastViewingTime, seconds);
  campaign->SetNumber(key::CampaignID, id);
  campaign->SetText(key::ResourceDescr, L"campaign-" + std::to_wstring(id));
  return campaign;
}

}  // namespace

int main() {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  wchar_t folder[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, folder);
  const std::wstring page = std::wstring(folder) + L"kxua_campaign_e2e.html";
  if (FILE* file = _wfopen(page.c_str(), L"wb")) {
    std::fputs("<html><body style=\"background:#1f7ab0;color:white\"><h1>Winter offer</h1></body></html>", file);
    std::fclose(file);
  }

  testbed::Product product(L"eng");
  product.Manager().Add(ListCampaigns, Campaign(page, 7, 0), testbed::Signal::None);
  product.Manager().Add(ListCampaigns, Campaign(page, 8, 1), testbed::Signal::None);
  SetTimer(nullptr, 0, 1500, LookAndClose);
  SetTimer(nullptr, 0, 20000, GiveUp);  // should the click or the timer not come
  IUnknown* context = product.Context();
  context->AddRef();
  const std::int32_t result = KXUA_Initialize(&product.Manager(), context);
  DeleteFileW(page.c_str());

  Check(result == 0, "the run ends when both campaigns are closed");
  Check(product.Manager().Removals().size() == 2 && product.Manager().Pending(ListCampaigns) == 0,
        "both campaigns were removed");
  std::vector<testbed::TrackingEvents::Call> events;
  for (const auto& call : product.Tracking().Calls())
    if (call.method == L"SendEventTrack") events.push_back(call);
  Check(events.size() == 2, "one tracking event per campaign");
  if (events.size() == 2) {
    Check(events[0].arguments[0] == RecordedValue::Text(L"closeman") &&
              events[0].parameters.at(L"campaignid") == RecordedValue::Number(VT_I4, 7) &&
              events[0].parameters.at(L"resource") == RecordedValue::Text(L"campaign-7"),
          "the close button sent closeman with its campaign and resource");
    Check(events[1].arguments[0] == RecordedValue::Text(L"closeau") &&
              events[1].parameters.at(L"campaignid") == RecordedValue::Number(VT_I4, 8),
          "the viewing time sent closeau");
  }
  Check(HostWindow() == nullptr, "the toast is gone");
  CoUninitialize();
  return wine::Summary();
}
