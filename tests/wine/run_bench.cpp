// Benchmark, not a test: runs of the library as the product starts them, on a
// machine where the product is installed (the demo brand, put in place for the
// benchmark and taken away at the end). Each sample is a process of its own, which
// prints one line of figures for this program, its parent, to gather.
// 1. Cold start. A fresh process per sample, as the product's user-interface process
//    is when it has alerts (COM initialised, its services up, a window of its own
//    shown before): the DLL loaded, one alert pending (a firewall question),
//    KXUA_Initialize to the toast's first paint; then a second run in the same
//    process. Medians of each, and of the same in processes that had shown no window.
// 2. Where a first run's time goes, in fresh processes of the same kind with the
//    library linked in: the system's work, timed call by call (tests/wine/
//    timed_system.h), and the library's own; that, in turn, piece by piece.
// 3. Memory: one process's private bytes after its first run and after 1,000 alerts
//    over 100 runs (each toast answered by a click), and while a run's last toast
//    shows, to see what the run's caches held; with the DLL loaded once, and loaded
//    and freed for every run as a product that loads it for each batch does. The
//    stand-in companion library stays loaded meanwhile: the library loads and frees
//    it for every question, and the stand-in's own i686 runtime leaves 352 bytes and
//    a thread-local slot behind at each load (its static unwinder registers the
//    DLL's frames through the threads library, which never lets go of them); that
//    is the stand-in's cost, not the library's.
// Run with no argument for every section, or with cold, parts or memory for one.
// Prints figures.
#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "frames/common/frame_layouts.h"
#include "host/product_look.h"
#include "kxua/KXUAAlerts.h"
#include "kxua/values.h"
#include "model/alert_colors.h"
#include "model/product_info.h"
#include "model/zym_utils.h"
#include "testbed/application_context.h"
#include "testbed/demo_brand.h"
#include "testbed/product.h"
#include "tests/wine/bench_clock.h"
#include "tests/wine/process_memory.h"
#include "tests/wine/timed_system.h"
#include "tools/kxua-demo/win32_accessible.h"
#include "tools/kxua-demo/win32_brand.h"
#include "ui/frame.h"
#include "ui/layout.h"
#include "ui/run_caches.h"

namespace {

using namespace kxua;
using wine::NextGdiHandle;
using wine::NowMs;
using wine::PrivateBytes;

constexpr int kProcesses = 25;
constexpr int kRuns = 100;
constexpr int kAlertsPerRun = 10;

// The folder of this program, with its trailing separator.
std::wstring ProgramFolder() {
  wchar_t path[MAX_PATH] = {};
  const std::wstring program(path, GetModuleFileNameW(nullptr, path, MAX_PATH));
  return program.substr(0, program.find_last_of(L"\\/") + 1);
}

// --- Seeing a toast painted -----------------------------------------------------
// Each frame window the library makes inside its host window is subclassed as it is
// created, and its first paint completed is handed to `onPainted` from a thread
// timer, once the paint has returned.

std::function<void(HWND frame, double paintedMs)> onPainted;
std::map<HWND, WNDPROC> frameProcedures;
std::vector<std::pair<HWND, double>> painted;

bool IsToast(HWND window) {
  wchar_t title[32] = {};
  GetWindowTextW(window, title, 32);
  return std::wstring(title) == L"TToastMainForm";
}

void CALLBACK DeliverPaints(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  const std::vector<std::pair<HWND, double>> paints = std::move(painted);
  painted.clear();
  for (const auto& [frame, at] : paints)
    if (onPainted) onPainted(frame, at);
}

LRESULT CALLBACK WatchedFrame(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto it = frameProcedures.find(window);
  if (it == frameProcedures.end()) return DefWindowProcW(window, message, wParam, lParam);
  const WNDPROC original = it->second;
  if (message == WM_NCDESTROY) frameProcedures.erase(it);
  const LRESULT result = CallWindowProcW(original, window, message, wParam, lParam);
  if (message == WM_PAINT && GetPropW(window, L"kxua.bench.painted") == nullptr) {
    SetPropW(window, L"kxua.bench.painted", window);
    if (painted.empty()) SetTimer(nullptr, 0, 0, DeliverPaints);
    painted.emplace_back(window, NowMs());
  }
  if (message == WM_NCDESTROY) RemovePropW(window, L"kxua.bench.painted");
  return result;
}

LRESULT CALLBACK AfterCall(int code, WPARAM wParam, LPARAM lParam) {
  const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
  if (code == HC_ACTION && call->message == WM_CREATE && frameProcedures.count(call->hwnd) == 0 &&
      IsToast(GetParent(call->hwnd)))
    frameProcedures[call->hwnd] = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(call->hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WatchedFrame)));
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

class PaintWatch {
 public:
  PaintWatch() : hook_(SetWindowsHookExW(WH_CALLWNDPROCRET, AfterCall, nullptr, GetCurrentThreadId())) {}
  ~PaintWatch() { UnhookWindowsHookEx(hook_); }
  PaintWatch(const PaintWatch&) = delete;
  PaintWatch& operator=(const PaintWatch&) = delete;

 private:
  HHOOK hook_;
};

// --- The product ------------------------------------------------------------------

// What the product's user-interface process has up before it has alerts: COM, its
// services, and (unless `bare`) a window of its own that it has shown and painted
// before (here shown once and hidden again). The first window a process shows costs
// Wine several milliseconds, which such a process paid long before.
class ProductProcess {
 public:
  explicit ProductProcess(bool bare = false) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    product_ = std::make_unique<testbed::Product>(L"eng");
    // As on the product's machines, where the library's own context is made from
    // the product's class.
    contextClass_ = std::make_unique<testbed::ContextClassRegistration>(product_->Context());
    if (bare) return;
    window_ = CreateWindowExW(0, L"STATIC", L"product", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    UpdateWindow(window_);
    ShowWindow(window_, SW_HIDE);
  }
  ~ProductProcess() {
    if (window_ != nullptr) DestroyWindow(window_);
    contextClass_.reset();
    product_.reset();
    CoUninitialize();
  }
  ProductProcess(const ProductProcess&) = delete;
  ProductProcess& operator=(const ProductProcess&) = delete;

  // The stand-in records for tests every alert removed and every service looked up;
  // a long series of runs must not count that as the library's memory.
  void Forget() {
    product_->Manager().Forget();
    product_->Context()->Forget();
    product_->Texts().Forget();
  }
  testbed::Product& Product() { return *product_; }
  // Queues a single alert of `formType`, unsignalled: the run finds it when it starts.
  void Queue(std::int32_t formType) {
    auto notification = std::make_shared<testbed::Notification>();
    notification->SetNumber(key::FormType, formType);
    notification->SetText(key::TitleText, L"IDS_ALERT_UPDATE_FINISHED_TITLE");
    notification->SetText(key::AppName, L"browser.exe");
    notification->SetText(key::Path, L"C:\\Program Files\\Browser\\browser.exe");
    // The questions' answers, which a screen reader (and ClickToEnd) reads them by.
    notification->SetText(key::Option1, L"IDS_ALERT_ALLOW").SetText(key::Option2, L"IDS_ALERT_BLOCK");
    product_->Manager().Add(ListAlerts, notification, testbed::Signal::None);
  }
  // A run of the library, as the product starts one: the call owns a reference.
  std::int32_t Run(KXUA_InitializeFn initialize) {
    IUnknown* context = product_->Context();
    context->AddRef();
    return initialize(&product_->Manager(), context);
  }
  void DropPending() {
    while (product_->Manager().Pending(ListAlerts) > 0) product_->Manager().RemoveAlert(ListAlerts, 0);
  }

 private:
  std::unique_ptr<testbed::Product> product_;
  std::unique_ptr<testbed::ContextClassRegistration> contextClass_;
  HWND window_ = nullptr;
};

// The DLL beside the build's other programs.
struct Library {
  Library() {
    const double start = NowMs();
    module = LoadLibraryW((ProgramFolder() + L"..\\..\\host\\KXUAAlerts.dll").c_str());
    loadMs = NowMs() - start;
    initialize = reinterpret_cast<KXUA_InitializeFn>(
        reinterpret_cast<void*>(GetProcAddress(module, "_KXUA_Initialize")));
    finalize = reinterpret_cast<KXUA_FinalizeFn>(reinterpret_cast<void*>(GetProcAddress(module, "_KXUA_Finalize")));
  }
  ~Library() { FreeLibrary(module); }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  bool Loaded() const { return initialize != nullptr && finalize != nullptr; }

  HMODULE module = nullptr;
  double loadMs = 0;
  KXUA_InitializeFn initialize = nullptr;
  KXUA_FinalizeFn finalize = nullptr;
};

// One run with the firewall question pending, from KXUA_Initialize to the toast's
// first paint, in ms; the product then ends the run.
double TimeToFirstPaint(ProductProcess& process, KXUA_InitializeFn initialize, KXUA_FinalizeFn finalize,
                        const std::function<void()>& atPaint = {}) {
  process.Queue(alerts_form::TfrFirewallAsk);
  double paintedAt = 0;
  onPainted = [&](HWND, double at) {
    if (paintedAt != 0) return;
    paintedAt = at;
    if (atPaint) atPaint();
    finalize();
  };
  PaintWatch watch;
  const double start = NowMs();
  process.Run(initialize);
  onPainted = nullptr;
  process.DropPending();
  return paintedAt - start;
}

// --- Samples: each prints one line ---------------------------------------------------

int FirstRunSample(bool bare) {
  ProductProcess process(bare);
  Library library;
  if (!library.Loaded()) return 1;
  const double first = TimeToFirstPaint(process, library.initialize, library.finalize);
  const double second = TimeToFirstPaint(process, library.initialize, library.finalize);
  std::printf("%.3f %.3f %.3f\n", library.loadMs, first, second);
  return 0;
}

// The system's share of a first and a second run, part by part, then the runs.
int PartsSample() {
  ProductProcess process;
  static wine::TimedSystem system;
  platform::Install(&system);
  for (int run = 0; run < 2; ++run) {
    std::array<double, wine::TimedSystem::kParts> atPaint{};
    system.Reset();
    const double total = TimeToFirstPaint(process, KXUA_Initialize, KXUA_Finalize, [&] { atPaint = system.Sums(); });
    for (double part : atPaint) std::printf("%.3f ", part);
    std::printf("%.3f%s", total, run == 0 ? " " : "\n");
  }
  return 0;
}

// The shown frame's class, made from its layouts as the library makes it.
class LaidOutFrame final : public ui::Frame {
 public:
  LaidOutFrame() : ui::Frame(nullptr, 0) {}
  std::wstring ClassName() const override { return L"TfrFirewallAsk"; }
};

// What the library's own work in a run is made of, each piece the first time in a
// process and again, as a later run finds it.
int PiecesSample() {
  ProductProcess process;
  InstallProductLook();
  // Each time within a run's caches, as a run makes it.
  const auto twice = [](const std::function<void()>& piece) {
    double times[2];
    for (double& time : times) {
      ui::RunCaches run;
      const double start = NowMs();
      piece();
      time = NowMs() - start;
    }
    std::printf("%.3f %.3f ", times[0], times[1]);
  };
  IUnknown* context = process.Product().Context();
  twice([] {
    LoadAlertColors();
    ProductFlag(L"IsGameModeEnabled");
  });
  twice([context] {
    CZYMUtils translator;
    translator.Initialize(CZYMUtils::kAlertClient, context);
    translator.Translate(L"IDS_ALERT_UPDATE_FINISHED_TITLE");
  });
  twice([] {
    LaidOutFrame frame;
    ui::LoadLayoutOf(FrameLayouts(), "TfrFirewallAsk", frame, [](const std::string&) -> ui::EventHandler {
      return [](const ui::Event&) {};
    });
  });
  std::printf("\n");
  return 0;
}

// --- Memory ---------------------------------------------------------------------------

// A click that ends the alert: on the frame's close button or, on a question, which
// has none, on its deny button ("Block", or "Exclude" for a detection), each found
// as a screen reader reads it; posted as the system posts a person's. False when
// the frame shows none of them.
bool ClickToEnd(HWND frame) {
  // Where each frame class takes that click, read once: every tree read through the
  // accessibility library costs this process memory of its own, which is not the
  // library's to count (a person, too, knows where the close button is).
  static std::map<std::wstring, std::optional<platform::Point>> places;
  wchar_t title[64] = {};
  GetWindowTextW(frame, title, 64);
  auto place = places.find(title);
  if (place == places.end()) {
    std::optional<platform::Point> at;
    for (const wchar_t* name : {L"Close", L"Block", L"Exclude"})
      if ((at = demo::SearchControl(GetParent(frame), frame, name).centre)) break;
    place = places.emplace(title, at).first;
  }
  if (!place->second) return false;
  const LPARAM where = MAKELPARAM(place->second->x, place->second->y);
  PostMessageW(frame, WM_MOUSEMOVE, 0, where);
  PostMessageW(frame, WM_LBUTTONDOWN, MK_LBUTTON, where);
  PostMessageW(frame, WM_LBUTTONUP, 0, where);
  return true;
}

constexpr std::int32_t kAlertKinds[kAlertsPerRun] = {
    alerts_form::TfrFirewallAsk,      alerts_form::TfrGenericInformative, alerts_form::TTUntrustedFile,
    alerts_form::TfrGenericError,     alerts_form::TTfAppControlAsk,      alerts_form::TfrNeedReboot,
    alerts_form::TfrmAskFolderAccess, alerts_form::TfrProgrammedForm,     alerts_form::TfrmAskToUser,
    alerts_form::TfrAdministration};

// `reload`: the DLL loaded and freed around every run, as a product that loads the
// library for each batch of alerts does; otherwise loaded once.
int MemorySample(bool reload) {
  ProductProcess process;
  const HMODULE companion =
      LoadLibraryW((std::wstring(testbed::DemoBrand::kInstallFolder) + L"KXW8Utils.dll").c_str());
  if (companion == nullptr) return 1;
  // Held loaded, the stand-in keeps its record of calls; it forgets it with each run.
  using Configure = void(__cdecl*)(int, int, int);
  const auto forgetCalls = reinterpret_cast<Configure>(
      reinterpret_cast<void*>(GetProcAddress(companion, "kxua_w8_configure")));
  auto library = std::make_unique<Library>();
  if (!library->Loaded() || forgetCalls == nullptr) return 1;
  const std::size_t loaded = PrivateBytes();
  std::size_t afterFirst = 0, whileShown = 0, slotAfterFirst = 0;
  std::vector<std::size_t> after;
  int shown = 0, unanswered = 0;
  for (int run = 1; run <= kRuns; ++run) {
    if (!library) library = std::make_unique<Library>();
    process.Forget();
    forgetCalls(1, 1, 1);  // the stand-in's default answers
    for (std::int32_t kind : kAlertKinds) process.Queue(kind);
    int left = kAlertsPerRun;
    onPainted = [&](HWND frame, double) {
      ++shown;
      if (--left == 0 && run == 1) whileShown = PrivateBytes();
      if (ClickToEnd(frame)) return;
      ++unanswered;  // the run ends here rather than wait for ever
      library->finalize();
    };
    {
      PaintWatch watch;
      process.Run(library->initialize);
    }
    onPainted = nullptr;
    if (reload) library.reset();
    if (run == 1) {
      afterFirst = PrivateBytes();
      slotAfterFirst = NextGdiHandle();
    }
    after.push_back(PrivateBytes());
  }
  std::printf("%zu %zu %zu %zu %zu %d %zu %u %d\n", loaded, whileShown, afterFirst, after[9], after.back(), shown,
              slotAfterFirst, NextGdiHandle(), unanswered);
  library.reset();
  FreeLibrary(companion);
  return 0;
}

// --- The parent ------------------------------------------------------------------------

// Runs this program with `arguments` and returns what it printed.
std::string RunSample(const std::wstring& arguments) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE read = nullptr, write = nullptr;
  if (!CreatePipe(&read, &write, &inherit, 0)) return {};
  SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = write;
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring command = L"\"" + std::wstring(path) + L"\" " + arguments;
  PROCESS_INFORMATION process{};
  const BOOL started =
      CreateProcessW(path, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
  CloseHandle(write);
  std::string out;
  if (started) {
    char buffer[512];
    DWORD got = 0;
    while (ReadFile(read, buffer, sizeof buffer, &got, nullptr) && got > 0) out.append(buffer, got);
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
  }
  CloseHandle(read);
  return out;
}

// `count` samples of `arguments`, each a row of numbers; a sample that printed
// nothing (it failed) is left out.
std::vector<std::vector<double>> Samples(const std::wstring& arguments, int count) {
  std::vector<std::vector<double>> rows;
  for (int i = 0; i < count; ++i) {
    std::istringstream line(RunSample(arguments));
    std::vector<double> row;
    for (double value; line >> value;) row.push_back(value);
    if (!row.empty()) rows.push_back(row);
  }
  return rows;
}

double Median(const std::vector<std::vector<double>>& rows, std::size_t column) {
  std::vector<double> values;
  for (const std::vector<double>& row : rows)
    if (column < row.size()) values.push_back(row[column]);
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void ColdStart() {
  const auto runs = Samples(L"sample-first-run", kProcesses);
  const auto bare = Samples(L"sample-first-run bare", kProcesses);
  const double first = Median(runs, 1), second = Median(runs, 2);
  std::printf("cold start: a fresh process per sample, %zu processes (medians):\n", runs.size());
  std::printf("  %-66s %7.2f ms\n", "the DLL loaded (LoadLibrary)", Median(runs, 0));
  std::printf("  %-66s %7.2f ms\n", "first run: KXUA_Initialize -> the toast's first paint", first);
  std::printf("  %-66s %7.2f ms\n", "second run in the same process", second);
  std::printf("  ratio   first / second %.2fx (goal 1.25x)\n", first / second);
  std::printf("  %-66s %7.2f ms\n", "first run in a process that had made no window yet", Median(bare, 1));
  std::printf("  %-66s %7.2f ms\n", "  its second run", Median(bare, 2));
}

void WhereTheFirstRunGoes() {
  const auto parts = Samples(L"sample-parts", kProcesses);
  const auto pieces = Samples(L"sample-pieces", kProcesses);
  constexpr int kParts = wine::TimedSystem::kParts;
  std::printf("where a first run's time goes (the library linked in; medians over %zu processes;\n"
              "first run / second run / what the first pays more):\n", parts.size());
  double firstSystem = 0, secondSystem = 0;
  for (int part = 0; part < kParts; ++part) {
    const double first = Median(parts, part), second = Median(parts, kParts + 1 + part);
    firstSystem += first;
    secondSystem += second;
    std::printf("  %-52s %7.2f / %7.2f / %+7.2f ms\n", wine::TimedSystem::kNames[part], first, second,
                first - second);
  }
  const double first = Median(parts, kParts), second = Median(parts, 2 * kParts + 1);
  std::printf("  %-52s %7.2f / %7.2f / %+7.2f ms\n", "the library's own work (the rest)", first - firstSystem,
              second - secondSystem, first - firstSystem - (second - secondSystem));
  std::printf("  %-52s %7.2f / %7.2f / %+7.2f ms\n", "the whole run", first, second, first - second);
  std::printf("  the library's own work, each piece alone in a fresh process (%zu), first / again:\n",
              pieces.size());
  const char* names[] = {"product information and branding files (colours, flags)",
                         "the translator: made, one text translated",
                         "the shown frame's layouts: parsed (the first time) and built"};
  for (std::size_t piece = 0; piece < std::size(names); ++piece)
    std::printf("    %-60s %7.2f / %7.2f ms\n", names[piece], Median(pieces, 2 * piece), Median(pieces, 2 * piece + 1));
}

void Memory() {
  const auto kb = [](double bytes) { return bytes / 1024; };
  for (const wchar_t* arguments : {L"sample-memory", L"sample-memory reload"}) {
    const auto rows = Samples(arguments, 1);
    const bool reload = std::wstring(arguments).find(L"reload") != std::wstring::npos;
    std::printf("memory: private bytes of one process, %d runs of %d alerts, the DLL %s\n"
                "(the stand-in companion library held loaded: its own runtime leaks at each load on i686):\n",
                kRuns, kAlertsPerRun, reload ? "loaded and freed for each run" : "loaded once");
    if (rows.empty() || rows[0].size() < 9) {
      std::printf("  the sample failed\n");
      continue;
    }
    const std::vector<double>& m = rows[0];
    std::printf("  %-52s %9.0f KB\n", "the DLL loaded", kb(m[0]));
    std::printf("  %-52s %9.0f KB\n", "while the first run's last toast shows", kb(m[1]));
    std::printf("  %-52s %9.0f KB\n", "after the first run", kb(m[2]));
    std::printf("  %-52s %9.0f KB\n", "after 10 runs", kb(m[3]));
    std::printf("  %-52s %9.0f KB\n", "after 100 runs (1,000 alerts)", kb(m[4]));
    std::printf("  growth from the first run to the last: %+.2f%% (goal: within 1%%)\n", (m[4] - m[2]) / m[2] * 100);
    std::printf("  toasts shown %g, answered by a click %g; slot of a new GDI object after the first\n"
                "  run and after the last: %g -> %g\n", m[5], m[5] - m[8], m[6], m[7]);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "sample-first-run") return FirstRunSample(argc > 2 && std::string(argv[2]) == "bare");
  if (mode == "sample-parts") return PartsSample();
  if (mode == "sample-pieces") return PiecesSample();
  if (mode == "sample-memory") return MemorySample(argc > 2 && std::string(argv[2]) == "reload");
  std::unique_ptr<demo::Win32Brand> brand;
  try {
    brand = std::make_unique<demo::Win32Brand>(
        ProgramFolder() + L"..\\..\\tools\\kxua-demo\\" + demo::Win32Brand::kSourceFolder + L"\\", L"eng");
  } catch (const std::exception& error) {
    std::printf("cannot install the demo brand: %s\n", error.what());
    return 1;
  }
  if (mode.empty() || mode == "cold") ColdStart();
  if (mode.empty() || mode == "parts") WhereTheFirstRunGoes();
  if (mode.empty() || mode == "memory") Memory();
  return 0;
}
