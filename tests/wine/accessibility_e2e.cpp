// The toast as a screen reader finds it on the real system: the firewall question's
// client object through AccessibleObjectFromWindow, with its role, title, text and
// one child per control; the alert event when it appears; a child's default action
// answers the question as the button's click does. Then a second question answered
// with real keys once the toast is activated: Tab, Tab, Enter. Last a third question
// left alone while the user types Tab, Tab, Enter, Space into a window of the
// product's own, on the run's thread (real keys, then the same keys posted): the
// host hands every key of the thread to the frame, and none of them may answer.
// Prints one line per check and "N passed, N failed".
#include <windows.h>
#include <oleacc.h>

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
using wine::Check;
using wine::HostWindow;

int alertEvents = 0;
HWND alertWindow = nullptr;

void CALLBACK HearAlert(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD) {
  if (object == OBJID_CLIENT && child == CHILDID_SELF) {
    ++alertEvents;
    alertWindow = window;
  }
}

VARIANT Child(long id) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = id;
  return v;
}

std::wstring Text(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*), IAccessible& object, long id) {
  BSTR text = nullptr;
  if ((object.*get)(Child(id), &text) != S_OK || text == nullptr) return L"";
  std::wstring result(text, SysStringLen(text));
  SysFreeString(text);
  return result;
}

long Number(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*), IAccessible& object, long id) {
  VARIANT value;
  VariantInit(&value);
  if ((object.*get)(Child(id), &value) != S_OK || value.vt != VT_I4) return -1;
  return value.lVal;
}

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

void CALLBACK ReadAndAnswer(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  const HWND host = HostWindow();
  Check(host != nullptr && IsWindowVisible(host), "the toast is on screen");
  wine::PumpUntil([] { return alertEvents > 0; }, 2000);
  Check(alertEvents == 1 && alertWindow == host, "it raised one alert event when it appeared");

  IAccessible* toast = nullptr;
  const HRESULT found =
      AccessibleObjectFromWindow(host, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible), reinterpret_cast<void**>(&toast));
  if (FAILED(found) || toast == nullptr) {
    const LRESULT answer = SendMessageW(host, WM_GETOBJECT, 0xffffffff, static_cast<DWORD>(OBJID_CLIENT));
    std::printf("     AccessibleObjectFromWindow: 0x%08lx; WM_GETOBJECT answers 0x%llx\n",
                static_cast<unsigned long>(found), static_cast<unsigned long long>(answer));
  }
  Check(SUCCEEDED(found) && toast != nullptr, "AccessibleObjectFromWindow gives its client object");
  if (toast == nullptr) return;

  Check(Number(&IAccessible::get_accRole, *toast, CHILDID_SELF) == ROLE_SYSTEM_ALERT, "its role is alert");
  const std::wstring name = Text(&IAccessible::get_accName, *toast, CHILDID_SELF);
  std::printf("     name: %s\n", Narrow(name).c_str());
  Check(name == L"setup.exe wants to connect to the Internet", "its name is the title");
  const std::wstring description = Text(&IAccessible::get_accDescription, *toast, CHILDID_SELF);
  Check(description.find(L"203.0.113.45") != std::wstring::npos, "its description holds the text");

  long count = 0;
  toast->get_accChildCount(&count);
  std::printf("     %ld children:", count);
  for (long id = 1; id <= count; ++id) std::printf(" [%s]", Narrow(Text(&IAccessible::get_accName, *toast, id)).c_str());
  std::printf("\n");
  Check(count == 3, "a child per control: the location link and the two buttons");
  Check(Text(&IAccessible::get_accName, *toast, 2) == L"Allow" &&
            Number(&IAccessible::get_accRole, *toast, 2) == ROLE_SYSTEM_PUSHBUTTON &&
            Text(&IAccessible::get_accDefaultAction, *toast, 2) == L"Press",
        "the second is the button Allow, pressed by default");
  Check(Number(&IAccessible::get_accRole, *toast, 1) == ROLE_SYSTEM_LINK, "the first is a link");
  Check((Number(&IAccessible::get_accState, *toast, 2) & STATE_SYSTEM_FOCUSABLE) != 0, "the buttons take the focus");

  // The button's place, as a magnifier or a click by voice needs it.
  long left = 0, top = 0, width = 0, height = 0;
  RECT window{};
  GetWindowRect(host, &window);
  Check(toast->accLocation(&left, &top, &width, &height, Child(2)) == S_OK && width > 0 && height > 0 &&
            left >= window.left && top >= window.top && left + width <= window.right && top + height <= window.bottom,
        "the button's place lies inside the toast");

  Check(toast->accDoDefaultAction(Child(2)) == S_OK, "its default action is accepted");
  toast->Release();
}

void Press(WORD key) {
  INPUT inputs[2] = {};
  for (INPUT& input : inputs) {
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
  }
  inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, inputs, sizeof(INPUT));
}

void CALLBACK CheckFocusAndEnter(HWND, UINT, UINT_PTR timer, DWORD);

void CALLBACK ActivateAndType(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  const HWND host = HostWindow();
  Check(host != nullptr && GetForegroundWindow() != host, "the second question did not take the focus");
  wine::PumpUntil([host] { return (GetWindowLongPtrW(host, GWL_EXSTYLE) & WS_EX_NOACTIVATE) == 0; }, 3000);
  // The user activates the toast; its keys then come to it.
  SetForegroundWindow(host);
  wine::PumpUntil([host] { return GetForegroundWindow() == host; }, 2000);
  Check(GetForegroundWindow() == host, "activated, it has the keyboard");
  // The run's own loop must see the keys: it hands them to the frame.
  Press(VK_TAB);
  Press(VK_TAB);
  SetTimer(nullptr, 0, 300, CheckFocusAndEnter);
}

void CALLBACK CheckFocusAndEnter(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  const HWND host = HostWindow();
  IAccessible* toast = nullptr;
  AccessibleObjectFromWindow(host, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible), reinterpret_cast<void**>(&toast));
  VARIANT focus;
  VariantInit(&focus);
  Check(toast != nullptr && toast->get_accFocus(&focus) == S_OK && focus.vt == VT_I4 && focus.lVal == 2,
        "two Tabs put the focus on Allow");
  if (toast != nullptr) toast->Release();
  Press(VK_RETURN);
}

HWND productWindow = nullptr;

// A window of the product's on the run's thread, where the user works.
HWND CreateProductWindow() {
  WNDCLASSW type{};
  type.lpfnWndProc = DefWindowProcW;
  type.hInstance = GetModuleHandleW(nullptr);
  type.lpszClassName = L"KXUATestProductWindow";
  RegisterClassW(&type);
  return CreateWindowExW(0, type.lpszClassName, L"Product", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 300,
                         nullptr, nullptr, type.hInstance, nullptr);
}

void CALLBACK CheckNothingAnswered(HWND, UINT, UINT_PTR timer, DWORD);

void CALLBACK TypeIntoTheProduct(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  const HWND host = HostWindow();
  // Once the toast could be activated, so that nothing but the rule keeps it out.
  wine::PumpUntil([host] { return (GetWindowLongPtrW(host, GWL_EXSTYLE) & WS_EX_NOACTIVATE) == 0; }, 3000);
  SetForegroundWindow(productWindow);
  SetFocus(productWindow);
  wine::PumpUntil([] { return GetForegroundWindow() == productWindow; }, 2000);
  Check(GetForegroundWindow() == productWindow && GetFocus() == productWindow, "the product's window has the keyboard");
  for (WORD key : {VK_TAB, VK_TAB, VK_RETURN, VK_SPACE}) Press(key);
  wine::Pump(300);
  for (WPARAM key : {VK_TAB, VK_TAB, VK_RETURN, VK_SPACE}) PostMessageW(productWindow, WM_KEYDOWN, key, 1);
  SetTimer(nullptr, 0, 700, CheckNothingAnswered);
}

void CALLBACK CheckNothingAnswered(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  Check(HostWindow() != nullptr && IsWindowVisible(HostWindow()), "the question is still asked");
  KXUA_Finalize();
}

void CALLBACK GiveUp(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  KXUA_Finalize();
}

std::shared_ptr<testbed::Notification> Question() {
  auto alert = std::make_shared<testbed::Notification>();
  alert->SetNumber(key::FormType, alerts_form::TfrFirewallAsk)
      .SetText(key::TitleText, L"IDS_ALERT_FIREWALL_TITLE")
      .SetText(key::AppName, L"setup.exe")
      .SetText(key::Path, L"\\??\\C:\\Users\\Public\\Downloads\\setup.exe")
      .SetText(key::IPDst, L"203.0.113.45")
      .SetNumber(key::PortSrc, 49731);
  return alert;
}

}  // namespace

int main() {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  testbed::Product product(L"eng");
  auto alert = Question();
  product.Manager().Add(ListAlerts, alert, testbed::Signal::None);

  const HWINEVENTHOOK hook = SetWinEventHook(EVENT_SYSTEM_ALERT, EVENT_SYSTEM_ALERT, nullptr, HearAlert,
                                             GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  Check(hook != nullptr, "an event hook for alerts is set");
  SetTimer(nullptr, 0, 300, ReadAndAnswer);
  // Ends the run should the answer not arrive.
  const UINT_PTR giveUp = SetTimer(nullptr, 0, 10000, GiveUp);
  IUnknown* context = product.Context();
  context->AddRef();
  const std::int32_t result = KXUA_Initialize(&product.Manager(), context);
  if (hook != nullptr) UnhookWinEvent(hook);

  Check(result == 0, "the run ends when the answered alert is gone");
  Check(alert->Responses() == std::vector<std::int32_t>{ResponseAllow}, "the default action wrote the answer");
  Check(HostWindow() == nullptr, "the toast is gone");
  KillTimer(nullptr, giveUp);

  auto second = Question();
  product.Manager().Add(ListAlerts, second, testbed::Signal::None);
  SetTimer(nullptr, 0, 300, ActivateAndType);
  SetTimer(nullptr, 0, 10000, GiveUp);
  context->AddRef();
  Check(KXUA_Initialize(&product.Manager(), context) == 0, "the second run ends when its alert is answered");
  Check(second->Responses() == std::vector<std::int32_t>{ResponseAllow}, "Enter on Allow wrote the answer");

  productWindow = CreateProductWindow();
  Check(productWindow != nullptr, "the product has a window of its own");
  auto third = Question();
  product.Manager().Add(ListAlerts, third, testbed::Signal::None);
  SetTimer(nullptr, 0, 300, TypeIntoTheProduct);
  context->AddRef();
  KXUA_Initialize(&product.Manager(), context);
  Check(third->Responses().empty(), "keys typed into the product's window answered nothing");
  DestroyWindow(productWindow);
  CoUninitialize();
  return wine::Summary();
}
