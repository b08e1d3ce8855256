// The campaign's web view on the real system, as far as the system's browser goes
// here: the content addresses the web view builds read back by the system's own
// address functions, and the system's own file addresses read by the web view; the
// browser's event arguments decoded as the control passes them, the cancel flag
// written back. Where the system's browser shows pages, a page that redirects away
// from itself: the view cancels it and stays on the page. Prints one line per check
// and "N passed, N failed".
#include <windows.h>
#include <exdispid.h>
#include <shlwapi.h>

#include <cstdio>
#include <string>
#include <vector>

#include "controls/content_address.h"
#include "controls/frame_web_browser.h"
#include "platform/win32/win32_web_handlers.h"
#include "tests/wine/check.h"
#include "tests/wine/real_input.h"
#include "ui/form.h"

namespace {

using namespace kxua;
using wine::Check;
using win32::DispatchBrowserEvent;

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

void AddressesAgreeWithTheSystems() {
  const wchar_t* paths[] = {
      L"C:\\Campaigns\\offer.html",
      L"C:\\Offers #1\\100% off; 50%.html",
      L"C:\\Campa\u00f1as\\oferta de invierno.html",
      L"\\\\server\\share\\offer.html",
  };
  for (const wchar_t* path : paths) {
    const std::wstring address = LocalContentAddress(path);
    wchar_t back[MAX_PATH] = {};
    DWORD length = MAX_PATH;
    const HRESULT read = PathCreateFromUrlW(address.c_str(), back, &length, 0);
    std::printf("     %s -> %s\n", Narrow(path).c_str(), Narrow(address).c_str());
    Check(SUCCEEDED(read) && std::wstring(back) == path, "the system reads the address as the content's path");

    wchar_t systems[3 * MAX_PATH] = {};
    length = 3 * MAX_PATH;
    if (SUCCEEDED(UrlCreateFromPathW(path, systems, &length, 0))) {
      std::printf("     the system's: %s\n", Narrow(systems).c_str());
      Check(LocalFileOf(systems) == std::optional<std::wstring>(path), "the view reads the system's address");
    }
  }
}

// What the browser reported, as the web view would hear it; it cancels what
// `cancelAll` says.
struct Recorder final : platform::WebBrowserEvents {
  struct Event {
    std::wstring name, url;
    bool topLevel = false;
  };
  std::vector<Event> events;
  bool cancelAll = true;
  void BeforeNavigate2(const std::wstring& url, bool topLevel, bool& cancel) override {
    events.push_back({L"BeforeNavigate2", url, topLevel});
    cancel = cancelAll;
  }
  void NavigateComplete2(const std::wstring& url) override { events.push_back({L"NavigateComplete2", url}); }
  void DocumentComplete(const std::wstring& url) override { events.push_back({L"DocumentComplete", url}); }
  void NavigateError(const std::wstring& url, bool& cancel) override {
    events.push_back({L"NavigateError", url});
    cancel = true;
  }
  void WindowClosing(bool& cancel) override { cancel = true; }
  void NewWindow3(const std::wstring& url, bool& cancel) override {
    events.push_back({L"NewWindow3", url});
    cancel = cancelAll;
  }
  void PageMouseDown() override {}
};

// A navigation about to start, its arguments laid out as the browser control passes
// them: the sender, the address by reference, and the cancel flag by reference.
void EventArgumentsAreDecoded() {
  BSTR url = SysAllocString(L"https://example.com/away.html");
  VARIANT address;
  VariantInit(&address);
  address.vt = VT_BSTR;
  address.bstrVal = url;
  VARIANT args[7];
  for (VARIANT& arg : args) VariantInit(&arg);
  VARIANT_BOOL cancel = VARIANT_FALSE;
  args[0].vt = VT_BOOL | VT_BYREF;  // cancel
  args[0].pboolVal = &cancel;
  args[5].vt = VT_VARIANT | VT_BYREF;  // url
  args[5].pvarVal = &address;
  args[6].vt = VT_DISPATCH;  // the sender
  DISPPARAMS params{args, nullptr, 7, 0};
  Recorder recorder;
  int senders = 0;
  DispatchBrowserEvent(DISPID_BEFORENAVIGATE2, params, recorder, [&](const VARIANT& sender) {
    ++senders;
    return &sender == &args[6];
  });
  Check(recorder.events.size() == 1 && recorder.events[0].url == L"https://example.com/away.html" &&
            recorder.events[0].topLevel && senders == 1,
        "a navigation about to start is heard with its address and sender");
  Check(cancel == VARIANT_TRUE, "its cancel flag is written back");

  recorder.cancelAll = false;
  cancel = VARIANT_TRUE;
  DispatchBrowserEvent(DISPID_BEFORENAVIGATE2, params, recorder, [](const VARIANT&) { return false; });
  Check(recorder.events.size() == 2 && !recorder.events[1].topLevel && cancel == VARIANT_FALSE,
        "a frame's navigation is heard too, and goes on when allowed");

  params.cArgs = 6;
  DispatchBrowserEvent(DISPID_BEFORENAVIGATE2, params, recorder, [](const VARIANT&) { return true; });
  Check(recorder.events.size() == 2, "arguments that are not the browser's are left alone");
  SysFreeString(url);
}

// A local page that sends the view elsewhere as soon as it loads.
void ARedirectingPageStaysPut() {
  wchar_t folder[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, folder);
  const std::wstring page = std::wstring(folder) + L"kxua web view #1.html";
  if (FILE* file = _wfopen(page.c_str(), L"wb")) {
    std::fputs("<html><head><title>Winter offer</title>"
               "<meta http-equiv=\"refresh\" content=\"0;url=file:///C:/Windows/win.ini\"></head>"
               "<body>Winter offer</body></html>",
               file);
    std::fclose(file);
  }
  ui::Form form(nullptr, 0, L"KXUAWebViewTest");
  form.SetBounds(100, 100, 320, 240);
  auto* web = new TFrameWebBrowser(&form);
  web->SetParent(&form);
  form.SetVisible(true);
  int loaded = 0;
  web->OnLoaded = [&] { ++loaded; };
  if (!web->CreateBrowser()) {
    std::printf("     no browser control on this system: the view is a plain background\n");
  } else {
    web->Navigate(LocalContentAddress(page));
    wine::PumpUntil([&] { return loaded > 0; }, 5000);
    if (loaded == 0) {
      std::printf("     the system's browser shows no page here: the redirect is not tried\n");
    } else {
      wine::Pump(1000);
      Check(web->PageTitle() == L"Winter offer", "the page that redirected away is still shown");
    }
  }
  DeleteFileW(page.c_str());
}

}  // namespace

int main() {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  AddressesAgreeWithTheSystems();
  EventArgumentsAreDecoded();
  ARedirectingPageStaysPut();
  CoUninitialize();
  return wine::Summary();
}
