// Benchmark, not a test: the host window on a real screen, as the product drives it
// on a machine where it is installed (the demo brand, put in place as the product's
// setup would and taken away at the end).
// 1. How long an alert takes from the product's OnNewAlert to its frame's first
//    paint completed (p50, p99 over 200 alerts). A notification stays on screen
//    behind them, as in daily use: each single alert replaces it and gives it back.
// 2. The host's cost per OnAlertsChanged while a paging frame (a test frame with
//    every shared control, standing in for the detection frames) shows 10 and then
//    10,000 notifications: the same figure for both shows that it is O(1). Only the
//    counter changes, so the repaint that follows covers the counter alone.
// 3. Where a check's time goes: each input of the game-mode rules, read alone.
// All beside the floor: a plain GDI program's paint of the largest toast
// (tests/wine/gdi_floor.h), and how long the system's own 10 ms timer takes here.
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

// The floor's paint of the sample toast, and how long a 10 ms timer of the system
// takes to fire here (WM_TIMER is served when nothing else waits).
double floorPaint = 0;
double timerLatency = 0;

void CALLBACK Fired(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  timerLatency = -1;  // fired
}

void MeasureTheFloor() {
  gdi_floor::Toast toast;
  std::vector<double> paints, timers;
  for (int i = 0; i < 200; ++i) paints.push_back(toast.Repaint());
  for (int i = 0; i < 50; ++i) {
    timerLatency = 0;
    const double start = NowMs();
    SetTimer(nullptr, 0, 10, Fired);
    PumpUntil([] { return timerLatency < 0; });
    timers.push_back(NowMs() - start);
  }
  floorPaint = PrintPercentiles("floor: a plain GDI paint of the 446 x 305 sample toast", paints).p50;
  timerLatency = PrintPercentiles("floor: the system's 10 ms timer, set to fired", timers).p50;
}

// Where the time from OnNewAlert to the first paint goes.
std::vector<double> untilCheck, checkToPaint;

std::vector<double> NewAlertToFirstPaint(testbed::AlertsManager& manager) {
  std::vector<double> samples;
  PumpUntil([] { return PaintedFrame() != nullptr; });  // the notification behind
  const AlertFrame* behind = PaintedFrame();
  for (int i = 0; i < kAlerts; ++i) {
    const double start = NowMs();
    manager.Add(ListAlerts, Notification(alerts_form::TfrGenericInformative), testbed::Signal::NewAlert);
    double check = 0;
    while (true) {
      const AlertFrame* frame = PaintedFrame();
      if (frame != nullptr && frame != behind) break;
      MSG message;
      if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (check == 0 && message.message == kMsgCheckAlerts) check = NowMs();
        TranslateMessage(&message);
        DispatchMessageW(&message);
      } else {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
      }
    }
    const double painted = NowMs();
    samples.push_back(painted - start);
    untilCheck.push_back(check - start);
    checkToPaint.push_back(painted - check);
    RunningHost()->CurrentFrame()->RequestClose();
    PumpUntil([&] {
      behind = PaintedFrame();
      return behind != nullptr && behind->ClassName() == L"TfrPagingTest";
    });
  }
  return samples;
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
  MeasureTheFloor();
  const Percentiles shown =
      PrintPercentiles("OnNewAlert -> first paint completed (200 alerts)", NewAlertToFirstPaint(product->Manager()));
  PrintPercentiles("  of which OnNewAlert -> the check (the coalescing timer)", untilCheck);
  PrintPercentiles("  of which the check -> first paint (frame made, shown, painted)", checkToPaint);
  std::printf("  goal: p99 at most the 10 ms timer + 2 x the floor's paint = %.3f ms; p99 is %.3f ms\n",
              10 + 2 * floorPaint, shown.p99);
  std::printf("        (with the timer as this system runs it, %.3f ms: %.3f ms)\n", timerLatency,
              timerLatency + 2 * floorPaint);
  gdi_floor::Toast floor;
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
