// Benchmark, not a test: the host window on a real screen, as the product drives it
// on a machine where it is installed (the demo brand, put in place as the product's
// setup would and taken away at the end).
// 1. The road of an alert, from the product's posted signal to its toast painted
//    (p50, p99 over 200 alerts), beside a plain program that takes the same road
//    (tests/wine/gdi_floor.h: the 10 ms timer, a top-most tool window that does not
//    activate, placed above the taskbar, shown, painted double-buffered), the two
//    alternately so that the machine's load falls on both alike. The library shows
//    the sample toast the floor paints, as a single alert; a notification stays on
//    screen behind, as in daily use, and each single alert replaces it and gives it
//    back. The same road to a real frame follows, for reference.
// 2. The host's cost per OnAlertsChanged while a paging frame (a test frame with
//    every shared control, standing in for the detection frames) shows 10 and then
//    10,000 notifications: the same figure for both shows that it is O(1). Only the
//    counter changes, so the repaint that follows covers the counter alone.
// 3. Where a check's time goes: each input of the game-mode rules, read alone.
// Prints figures.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <vector>

#include "frames/frame_families.h"
#include "host/entry.h"
#include "host/game_mode.h"
#include "host/product_look.h"
#include "host/product_settings.h"
#include "kxua/KXUAAlerts.h"
#include "kxua/values.h"
#include "testbed/alerts_manager.h"
#include "testbed/application_context.h"
#include "testbed/demo_brand.h"
#include "testbed/product.h"
#include "testbed/product_services.h"
#include "tests/layouts/paging_frame.h"
#include "tests/wine/bench_clock.h"
#include "tests/wine/gdi_floor.h"
#include "tools/kxua-demo/win32_brand.h"

namespace {

using namespace kxua;

constexpr int kAlerts = 200;
constexpr int kSignals = 2000;

using wine::NowMs;

// Serves the thread's messages, waiting for more, until `done` says so.
void PumpUntil(const std::function<bool()>& done) {
  while (!done()) {
    MSG message;
    if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    } else {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
    }
  }
}

// The shown frame, once its window has been painted.
const AlertFrame* PaintedFrame() {
  const AlertFrame* frame = RunningHost() != nullptr ? RunningHost()->CurrentFrame() : nullptr;
  if (frame == nullptr) return nullptr;
  const HWND window = reinterpret_cast<HWND>(frame->Handle());
  return IsWindowVisible(window) && !GetUpdateRect(window, nullptr, FALSE) ? frame : nullptr;
}

std::shared_ptr<testbed::Notification> Notification(std::int32_t formType) {
  auto notification = std::make_shared<testbed::Notification>();
  notification->SetNumber(key::FormType, formType);
  notification->SetText(key::TitleText, L"IDS_ALERT_UPDATE_FINISHED_TITLE");
  notification->SetText(key::MainText, L"IDS_ALERT_UPDATE_FINISHED_TEXT");
  return notification;
}

struct Percentiles {
  double p50, p99, max;
};

Percentiles PrintPercentiles(const char* what, std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  const auto at = [&](double q) { return samples[static_cast<std::size_t>(q * (samples.size() - 1))]; };
  std::printf("%-62s p50 %7.3f ms   p99 %7.3f ms   max %7.3f ms\n", what, at(0.5), at(0.99),
              samples.back());
  return {at(0.5), at(0.99), samples.back()};
}

// The sample toast the floor paints (tests/layouts/sample_toast.layout.json), as a
// single alert with its title from the notification: the library's side of the road.
class SampleAlert final : public AlertFrame {
 public:
  static constexpr std::int32_t kFormType = 1000;  // no product alert has it

  explicit SampleAlert(const FrameInput& input) : AlertFrame(input, Reads::OneNotification) {
    const ui::EventHandler none = [](const ui::Event&) {};
    LoadFrame(TestLayouts(), {{"Text1AnchorClick", none},
                              {"Text1AnchorEnter", none},
                              {"Text1AnchorExit", none},
                              {"Text3ValueAnchorClick", none},
                              {"imgInfoClick", none},
                              {"BtnAllowClick", none},
                              {"BtnDenyClick", none}});
  }
  std::wstring ClassName() const override { return L"TfrSampleToast"; }

 protected:
  void Fill(IUINotification& notification) override {
    ShowText(notification, key::TitleText, L"htmlProcessString");
  }
};

// Posted to the thread by the product's stand-in: an alert arrives. Its handling
// queues the alert and calls OnNewAlert, as the product does on the run's thread.
constexpr UINT kProductSignal = WM_APP + 7;

// The samples of one road: the library's whole road, its two parts, and the floor's.
struct Road {
  std::vector<double> library, untilCheck, checkToPaint, floor;
};

// One alert of form type `formType` shown in place of the notification behind, from
// the product's posted signal to its first paint completed; then closed, and the
// notification back.
void LibraryRoad(testbed::AlertsManager& manager, std::int32_t formType, Road& road) {
  const AlertFrame* behind = PaintedFrame();
  const double start = NowMs();
  PostThreadMessageW(GetCurrentThreadId(), kProductSignal, 0, 0);
  double check = 0;
  for (;;) {
    const AlertFrame* frame = PaintedFrame();
    if (frame != nullptr && frame != behind) break;
    MSG message;
    if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.hwnd == nullptr && message.message == kProductSignal)
        manager.Add(ListAlerts, Notification(formType), testbed::Signal::NewAlert);
      if (check == 0 && message.message == kMsgCheckAlerts) check = NowMs();
      TranslateMessage(&message);
      DispatchMessageW(&message);
    } else {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
    }
  }
  const double painted = NowMs();
  road.library.push_back(painted - start);
  road.untilCheck.push_back(check - start);
  road.checkToPaint.push_back(painted - check);
  RunningHost()->CurrentFrame()->RequestClose();
  PumpUntil([&] {
    const AlertFrame* back = PaintedFrame();
    return back != nullptr && back->ClassName() == L"TfrPagingTest";
  });
}

void FloorRoad(gdi_floor::Road& floor, Road& road) {
  const double start = NowMs();
  floor.Signal();
  PumpUntil([&] { return floor.Painted() != nullptr; });
  road.floor.push_back(NowMs() - start);
  floor.Close();
  PumpUntil([] {
    MSG message;
    return !PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
  });
}

// The library's road and the floor's, alternately.
Road Roads(testbed::AlertsManager& manager, std::int32_t formType, gdi_floor::Toast& painter) {
  PumpUntil([] { return PaintedFrame() != nullptr; });  // the notification behind
  gdi_floor::Road floor(painter);
  Road road;
  for (int i = 0; i < kAlerts; ++i) {
    LibraryRoad(manager, formType, road);
    FloorRoad(floor, road);
  }
  return road;
}
// The figures of one series of counter changes, each beside the floor's.
struct CounterChanges {
  std::vector<double> handled;      // the host's handling of the signal
  std::vector<double> withPaint;    // the same and the repaint it asks for, painted at once
  std::vector<double> floorPaint;   // the floor's paint of the whole toast
  std::vector<double> floorCounter; // the floor's least repaint: its counter alone
};

// With `count` notifications in the shown paging frame's list, and one more per signal.
void CostPerAlertsChanged(testbed::AlertsManager& manager, int count, gdi_floor::Toast& floor,
                          CounterChanges& out) {
  for (int i = 0; i < count; ++i)
    manager.AddNotification(Notification(notifications_form::TfrGenericMalware), testbed::Signal::None);
  IUIAlertsManagerCallBack* callBack = manager.CallBack();
  for (int i = 0; i < kSignals; ++i) {
    // As detections arrive: one more each time, so the toast never fades meanwhile.
    manager.AddNotification(Notification(notifications_form::TfrGenericMalware), testbed::Signal::None);
    callBack->OnAlertsChanged();
    // The host's cost is the handling of the message the signal posted; taking it
    // from the queue is the system's.
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      const bool check = message.hwnd == reinterpret_cast<HWND>(RunningHost()->Handle()) &&
                         message.message == kMsgCheckAlerts;
      const double start = NowMs();
      DispatchMessageW(&message);
      if (!check) continue;
      out.handled.push_back(NowMs() - start);
      if (const AlertFrame* frame = RunningHost()->CurrentFrame()) {
        UpdateWindow(reinterpret_cast<HWND>(frame->Handle()));
        out.withPaint.push_back(NowMs() - start);
      }
      out.floorPaint.push_back(floor.Repaint());
      out.floorCounter.push_back(floor.RepaintCounter());
    }
  }
  const AlertFrame* frame = RunningHost()->CurrentFrame();
  std::printf("     the paging frame counts %u notifications\n", frame != nullptr ? frame->Count() : 0);
}

// Prints one series; returns the counter change with its repaint, and the floor's
// repaints of the whole toast and of its counter alone, at p50.
void PrintCounterChanges(const char* what, const CounterChanges& changes) {
  PrintPercentiles(what, changes.handled);
  const double ours = PrintPercentiles("  the same with the counter's repaint", changes.withPaint).p50;
  const double whole = PrintPercentiles("  the floor's paint of the whole toast, beside each", changes.floorPaint).p50;
  const double counter =
      PrintPercentiles("  the floor's repaint of its counter alone, invalidated to shown", changes.floorCounter).p50;
  std::printf("  a counter change with its repaint, p50: %.2fx the floor's whole paint (goal 0.25x);\n"
              "  the floor's own counter repaint is %.2fx of it\n",
              ours / whole, counter / whole);
}

// Each input of the game-mode rules, read as a check reads it, and a whole check.
void WhereACheckGoes(IUnknown* context) {
  CZYMUtils utils;
  utils.Initialize(CZYMUtils::kAlertClient, context);
  ProductSettings settings(utils);
  GameModeRules rules(settings);  // its answers hold for one check
  std::printf("where a check's time goes (game mode %s, %s, %s):\n",
              rules.IsGameModeEnabled() ? "available" : "not available",
              rules.IsGameModeActive() ? "active" : "not active",
              rules.IsFullScreenAppRunning() ? "a full-screen program" : "no full-screen program");
  const auto time = [](const char* what, const std::function<void()>& read) {
    std::vector<double> samples;
    for (int i = 0; i < 500; ++i) {
      const double start = NowMs();
      read();
      samples.push_back(NowMs() - start);
    }
    PrintPercentiles(what, samples);
  };
  time("  a product-information flag", [&] { settings.ProductFlag(L"IsGameModeEnabled"); });
  time("  a configuration value", [&] { settings.ConfigFlag(GameModeRules::kGameModeActive); });
  time("  the shell's notification state", [&] { platform::Get().QueryUserNotificationState(); });
  time("  the system's version", [&] { platform::Get().GetSystemVersion(); });
  time("  the modern desktop's companion library", [&] { settings.ModernDesktopInFront(); });
  time("  the whole check for a notification", [&] { GameModeRules(settings).MayShowInfoAlert(); });
  time("  the whole check for a single alert", [&] {
    GameModeRules check(settings);
    if (check.MayShowAskAlert()) check.FullScreenSuppresses();
  });
}

testbed::Product* product = nullptr;

void CALLBACK RunBenchmarks(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  gdi_floor::Toast floor;
  std::printf("the road of an alert: the product's posted signal -> its toast painted, %d alerts,\n"
              "the library and a plain program alternately:\n", kAlerts);
  const Road sample = Roads(product->Manager(), SampleAlert::kFormType, floor);
  const Percentiles library = PrintPercentiles("  library: the 446 x 305 sample toast, a single alert", sample.library);
  PrintPercentiles("    of which the signal -> the check (the coalescing timer)", sample.untilCheck);
  PrintPercentiles("    of which the check -> first paint (frame made, placed, shown, painted)", sample.checkToPaint);
  const Percentiles plain = PrintPercentiles("  floor: timer, top-level window created, placed, shown, painted", sample.floor);
  std::printf("  ratio   p50 %.2fx (goal 1.25x)   p99 %.2fx (goal 1.5x)\n", library.p50 / plain.p50,
              library.p99 / plain.p99);
  const Road real = Roads(product->Manager(), alerts_form::TfrGenericInformative, floor);
  const Percentiles informative =
      PrintPercentiles("  library, a real frame: TfrGenericInformative (327 x 176)", real.library);
  const Percentiles itsFloor = PrintPercentiles("  floor, beside it", real.floor);
  std::printf("  ratio   p50 %.2fx   p99 %.2fx\n", informative.p50 / itsFloor.p50, informative.p99 / itsFloor.p99);
  CounterChanges from10, from10000;
  CostPerAlertsChanged(product->Manager(), 10, floor, from10);
  PrintCounterChanges("host cost per OnAlertsChanged, paging frame from 10", from10);
  CostPerAlertsChanged(product->Manager(), 10000 - 10 - kSignals, floor, from10000);
  PrintCounterChanges("host cost per OnAlertsChanged, paging frame from 10,000", from10000);
  WhereACheckGoes(product->Context());
  KXUA_Finalize();
}

}  // namespace

// The demo brand's files, as the build puts them beside the demo.
std::wstring BrandFolder() {
  wchar_t path[MAX_PATH] = {};
  const std::wstring program(path, GetModuleFileNameW(nullptr, path, MAX_PATH));
  return program.substr(0, program.find_last_of(L"\\/") + 1) + L"..\\..\\tools\\kxua-demo\\" +
         demo::Win32Brand::kSourceFolder + L"\\";
}

int main() {
  std::unique_ptr<demo::Win32Brand> brand;
  try {
    brand = std::make_unique<demo::Win32Brand>(BrandFolder(), L"eng");
  } catch (const std::exception& error) {
    std::printf("cannot install the demo brand: %s\n", error.what());
    return 1;
  }
  InstallProductLook();
  FrameRegistry frames = LibraryFrames();
  frames.Register<SampleAlert>(ListAlerts, SampleAlert::kFormType);
  frames.Register(ListNotifications, notifications_form::TfrGenericMalware,
                    [](const FrameInput& input) -> std::unique_ptr<AlertFrame> {
                      return std::make_unique<test::PagingFrame>(input);
                    });
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  testbed::Product instance(L"eng");
  product = &instance;
  // As on the product's machines, where the library's own context is made from
  // the product's class (the product information makes one).
  testbed::ContextClassRegistration contextClass(instance.Context());
  // The free edition, which lacks the modern-desktop feature, so that a check and a
  // toast are the library's own work; the companion library's share is measured apart.
  auto* edition = new testbed::ProductInfo(testbed::DemoBrand::kFreeVersionType);
  instance.Context()->Register(progid::ProductInfo, edition);
  edition->Release();
  // A paging frame of notifications stays behind the single alerts.
  instance.Manager().AddNotification(Notification(notifications_form::TfrGenericMalware),
                                     testbed::Signal::None);
  SetTimer(nullptr, 0, 1, RunBenchmarks);
  IUnknown* context = instance.Context();
  context->AddRef();
  const std::int32_t result = Initialize(&instance.Manager(), context, frames);
  std::printf("run result %d, %zu alerts removed\n", result, instance.Manager().Removals().size());
  return 0;
}
