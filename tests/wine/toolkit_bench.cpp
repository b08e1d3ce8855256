// Benchmark, not a test: how long creating, laying out and first painting the
// largest frame takes (446 x 305, the sample toast), beside a plain GDI program
// painting the same content in the same run (tests/wine/gdi_floor.h); where the
// time of one toast goes; and whether GDI and USER objects come back after 1,000
// frames were created and destroyed. Prints figures.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <tuple>
#include <memory>
#include <vector>

#include "tests/wine/bench_clock.h"
#include "tests/wine/gdi_floor.h"
#include "tests/wine/process_memory.h"
#include "tests/wine/sample_toast.h"
#include "ui/html_label.h"
#include "ui/label.h"
#include "ui/run_caches.h"

namespace {

using namespace kxua;

using wine::NextGdiHandle;
using wine::NowMs;

constexpr int kSamples = 200;
constexpr int kColdRuns = 20;
// The pictures the sample shows at its first paint: the badge, the "i" and the
// arrows' up faces.
constexpr int kShownPictures[] = {500, 3174, 505, 509};

void DrainMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// The sample's pictures as a resource module holds them: PNG files, decoded each
// time a frame asks (the toolkit keeps what it decoded while it runs).
class EncodedPictures final : public ui::PictureSource {
 public:
  static std::map<int, std::vector<std::uint8_t>>& Files() {
    static std::map<int, std::vector<std::uint8_t>> files;
    return files;
  }
  static void Encode() {
    sample::SyntheticPictures synthetic;
    std::vector<int> ids{500, 3174};
    for (int id = 505; id <= 512; ++id) ids.push_back(id);
    for (int id : ids) Files()[id] = platform::Get().EncodePng(*synthetic.Png(id));
  }
  static std::shared_ptr<const platform::Bitmap> Decode(int id) {
    auto file = Files().find(id);
    if (file == Files().end()) return nullptr;
    auto bitmap = platform::Get().DecodePng(file->second.data(), file->second.size());
    return bitmap ? std::make_shared<const platform::Bitmap>(std::move(*bitmap)) : nullptr;
  }
  std::shared_ptr<const platform::Bitmap> Png(int id) override { return Decode(id); }
};

// The phases of one toast, in ms.
struct Phases {
  double window = 0, layout = 0, pictures = 0, bounds = 0, paint = 0;
  double Total() const { return window + layout + pictures + bounds + paint; }
};

// One frame: created from its layout, laid out, shown and painted once.
Phases MakeFrame(ui::Form& form) {
  Phases p;
  double t = NowMs();
  const auto lap = [&t](double& phase) {
    const double now = NowMs();
    phase = now - t;
    t = now;
  };
  auto* frame = new sample::SampleFrame(&form, form.Handle());
  lap(p.window);
  ui::LoadLayout(TestLayout("sample_toast.layout.json"), *frame,
                 [](const std::string&) -> ui::EventHandler { return [](const ui::Event&) {}; });
  lap(p.layout);
  frame->Find<ui::KXUAResourcePath>(L"ResourcePath")->SetPathResource(L"KXUAResources.dll");
  lap(p.pictures);
  frame->SetBounds(sample::kEdge, sample::kEdge, frame->Width(), frame->Height());
  lap(p.bounds);
  UpdateWindow(reinterpret_cast<HWND>(frame->Handle()));
  lap(p.paint);
  return p;
}

void DestroyFrames(ui::Form& form) {
  while (!form.Components().empty()) delete form.Components().back();
}

struct Percentiles {
  double p50, p99, max;
};

Percentiles Of(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  const auto at = [&](double q) { return samples[static_cast<std::size_t>(q * (samples.size() - 1))]; };
  return {at(0.5), at(0.99), samples.back()};
}

double Median(std::vector<double> samples) { return Of(std::move(samples)).p50; }

// The median of `f` over `count` calls, in ms.
double MedianOf(int count, const std::function<void()>& f) {
  std::vector<double> times;
  for (int i = 0; i < count; ++i) {
    const double start = NowMs();
    f();
    times.push_back(NowMs() - start);
  }
  return Median(times);
}

// The texts the sample's labels measure, word by word, and their fonts.
std::vector<std::pair<platform::Font, std::wstring>> SampleWords(ui::Form& form) {
  auto* frame = new sample::SampleFrame(&form, form.Handle());
  ui::LoadLayout(TestLayout("sample_toast.layout.json"), *frame,
                 [](const std::string&) -> ui::EventHandler { return [](const ui::Event&) {}; });
  std::vector<std::pair<platform::Font, std::wstring>> words;
  for (ui::Component* c : frame->Components()) {
    auto* control = dynamic_cast<ui::Control*>(c);
    if (control == nullptr) continue;
    std::wstring text = control->Caption();
    if (auto* html = dynamic_cast<ui::HtmlLabel*>(control)) text = html->HTMLText();
    std::size_t start = 0;
    while (start < text.size()) {
      const std::size_t end = std::min(text.find(L' ', start), text.size());
      if (end > start) words.emplace_back(control->Font(), text.substr(start, end - start));
      start = end + 1;
    }
  }
  DestroyFrames(form);
  DrainMessages();
  return words;
}

BOOL CALLBACK CountChild(HWND, LPARAM count) {
  ++*reinterpret_cast<int*>(count);
  return TRUE;
}

BOOL CALLBACK CountWindow(HWND window, LPARAM count) {
  ++*reinterpret_cast<int*>(count);
  EnumChildWindows(window, CountChild, count);
  return TRUE;
}

int ThreadWindows() {
  int count = 0;
  EnumThreadWindows(GetCurrentThreadId(), CountWindow, reinterpret_cast<LPARAM>(&count));
  return count;
}

void PrintRow(const char* what, const Percentiles& p) {
  std::printf("  %-10s p50 %6.3f ms   p99 %6.3f ms   max %6.3f ms\n", what, p.p50, p.p99, p.max);
}

}  // namespace

int main() {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);  // the PNG codec
  sample::InstallSources();
  EncodedPictures::Encode();
  ui::KXUAResourcePath::SetPictureSourceFactory(
      [](const std::wstring&) -> std::shared_ptr<ui::PictureSource> { return std::make_shared<EncodedPictures>(); });
  ui::Form form(nullptr, platform::exstyle::TopMost | platform::exstyle::ToolWindow |
                             platform::exstyle::NoActivate);
  form.SetBounds(50, 50, 448, 307);
  form.SetVisible(true);
  gdi_floor::Toast floorToast;
  DrainMessages();

  // The first toasts of a run: every cache empty.
  std::vector<Phases> cold;
  for (int i = 0; i < kColdRuns; ++i) {
    ui::RunCaches run;
    cold.push_back(MakeFrame(form));
    DestroyFrames(form);
    DrainMessages();
  }

  // What a run keeps ready from then on: toast after toast, side by side with the floor.
  auto run = std::make_unique<ui::RunCaches>();
  MakeFrame(form);
  DestroyFrames(form);
  DrainMessages();
  std::vector<double> toolkit, floorTotal, floorPaint;
  std::vector<Phases> warm;
  for (int i = 0; i < kSamples; ++i) {
    double start = NowMs();
    warm.push_back(MakeFrame(form));
    toolkit.push_back(NowMs() - start);
    DestroyFrames(form);
    DrainMessages();
    start = NowMs();
    HWND child = floorToast.Show();
    floorTotal.push_back(NowMs() - start);
    floorPaint.push_back(floorToast.LastPaintMs());
    DestroyWindow(child);
    DrainMessages();
  }
  const Percentiles t = Of(toolkit), f = Of(floorTotal);
  std::printf("create + lay out + first paint of a 446 x 305 frame, %d samples each, side by side:\n",
              kSamples);
  PrintRow("toolkit", t);
  PrintRow("GDI floor", f);
  std::printf("  ratio      p50 %5.2fx (goal 2x)   p99 %5.2fx (goal 3x)\n", t.p50 / f.p50, t.p99 / f.p99);

  const auto phase = [](const std::vector<Phases>& all, double Phases::*member) {
    std::vector<double> values;
    for (const Phases& p : all) values.push_back(p.*member);
    return Median(values);
  };
  std::printf("where the time of one toast goes (p50 of each phase; first toast of a run / later ones):\n");
  const struct {
    const char* name;
    double Phases::*member;
  } phases[] = {{"window creation", &Phases::window},
                {"layout: components, properties, alignment, auto-size", &Phases::layout},
                {"resource path: picture source", &Phases::pictures},
                {"placing the frame", &Phases::bounds},
                {"first paint (pictures decoded and fonts made on first use)", &Phases::paint}};
  for (const auto& p : phases)
    std::printf("  %-58s %6.3f / %6.3f ms\n", p.name, phase(cold, p.member), phase(warm, p.member));
  std::printf("  %-58s %6.3f ms\n", "GDI floor's paint of the same content", Median(floorPaint));

  // The work the caches keep from one toast to the next, each measured alone.
  const ui::LayoutSource layout = TestLayout("sample_toast.layout.json");
  const double parse = MedianOf(20, [&] { ui::ReadLayoutRoot(layout); });
  const double decode = MedianOf(20, [] {
    for (int id : kShownPictures) EncodedPictures::Decode(id);
  });
  const std::vector<std::pair<platform::Font, std::wstring>> words = SampleWords(form);
  std::map<std::tuple<std::wstring, int, bool>, platform::Font> fontSet;
  for (const auto& [font, word] : words) fontSet[{font.name, font.height, font.bold}] = font;
  double fonts = 0, measureCold = 0, measureWarm = 0;
  for (int i = 0; i < 5; ++i) {
    platform::Get().ReleaseCaches();
    double start = NowMs();
    for (const auto& [key, font] : fontSet) platform::Get().MeasureText(font, L"");
    fonts += (NowMs() - start) / 5;
    start = NowMs();
    for (const auto& [font, word] : words) platform::Get().MeasureText(font, word);
    measureCold += (NowMs() - start) / 5;
    start = NowMs();
    for (const auto& [font, word] : words) platform::Get().MeasureText(font, word);
    measureWarm += (NowMs() - start) / 5;
  }
  std::printf("what the caches keep, each alone (made once per run, then taken from the cache):\n");
  std::printf("  %-58s %6.3f ms\n", "layout parsing (once per frame class)", parse);
  std::printf("  %-58s %6.3f ms\n", "picture decoding, the 4 shown (once per module and id)", decode);
  std::printf("  %-58s %6.3f ms\n", "fonts, the sample's (once per face, size and style)", fonts);
  std::printf("  text measurement, %zu words: %.3f ms measured, %.3f ms from the cache\n", words.size(),
              measureCold, measureWarm);

  HANDLE process = GetCurrentProcess();
  const DWORD gdiBefore = GetGuiResources(process, GR_GDIOBJECTS);
  const DWORD userBefore = GetGuiResources(process, GR_USEROBJECTS);
  const int windowsBefore = ThreadWindows();
  const unsigned handleBefore = NextGdiHandle();
  for (int i = 0; i < 1000; ++i) {
    MakeFrame(form);
    DestroyFrames(form);
    DrainMessages();
  }
  const DWORD gdiAfter = GetGuiResources(process, GR_GDIOBJECTS);
  const DWORD userAfter = GetGuiResources(process, GR_USEROBJECTS);
  const int windowsAfter = ThreadWindows();
  const unsigned handleAfter = NextGdiHandle();
  std::printf("1,000 frames created and destroyed:\n");
  std::printf("  GDI objects  %lu -> %lu\n", static_cast<unsigned long>(gdiBefore),
              static_cast<unsigned long>(gdiAfter));
  std::printf("  USER objects %lu -> %lu\n", static_cast<unsigned long>(userBefore),
              static_cast<unsigned long>(userAfter));
  if (gdiBefore == 0 && userBefore == 0)
    std::printf("  (this system does not count them: Wine reports 0; see below)\n");
  std::printf("  windows of the thread        %d -> %d\n", windowsBefore, windowsAfter);
  // A handle table that leaks hands out ever higher slots; one that does not reuses them.
  std::printf("  slot of a new GDI object     %u -> %u", handleBefore, handleAfter);
  for (int i = 0; i < 1000; ++i) {
    MakeFrame(form);
    DestroyFrames(form);
    DrainMessages();
  }
  std::printf(" -> %u after 1,000 more", NextGdiHandle());
  run.reset();  // the run ends: what it kept goes
  std::printf(" -> %u once the run let go of its caches\n", NextGdiHandle());
  return 0;
}
