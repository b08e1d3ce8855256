// The real platform with a stopwatch on the calls the library makes into the system,
// summed by what they are for. Each call's own time is counted once: what a call
// spends inside another timed call (a paint inside a redraw, a text drawn inside a
// paint) goes to the inner one.
#pragma once

#include <windows.h>

#include <array>
#include <vector>

#include "platform/win32/win32_platform.h"
#include "tests/wine/bench_clock.h"

namespace kxua::wine {

class TimedSystem final : public win32::Win32Platform {
 public:
  enum Part {
    Files,      // branding files, the registry, known folders
    Modules,    // libraries loaded: the resource library, the companion library
    Pictures,   // PNG resources read and decoded, pictures blended
    Text,       // fonts made, text measured and drawn
    Windows,    // windows made, placed, shown, styled
    Painting,   // the rest of a paint: filling, copying to the screen
    Com,        // objects created through COM
    kParts
  };
  static constexpr const char* kNames[kParts] = {
      "branding files, registry, folders", "libraries loaded (resource library)",
      "pictures: read, decoded, blended",  "fonts made, text measured and drawn",
      "windows made, placed, shown",       "painting: fills and the copy on screen",
      "objects made through COM"};

  using WindowHandle = platform::WindowHandle;
  using Rect = platform::Rect;

  // Runs `call`, its own time counted to `part`.
  template <class Call>
  auto Timed(Part part, Call&& call) {
    open_.push_back(0);
    const double start = NowMs();
    struct Close {
      TimedSystem& self;
      Part part;
      double start;
      ~Close() {
        const double whole = NowMs() - start;
        self.sums_[part] += whole - self.open_.back();
        self.open_.pop_back();
        if (!self.open_.empty()) self.open_.back() += whole;
      }
    } close{*this, part, start};
    return call();
  }


  // The sums since the last Reset, in ms.
  const std::array<double, kParts>& Sums() const { return sums_; }
  double Total() const {
    double total = 0;
    for (double part : sums_) total += part;
    return total;
  }
  void Reset() { sums_.fill(0); }

  WindowHandle CreateWindow(const platform::WindowSpec& params, platform::WindowHandler* handler) override {
    return Timed(Windows, [&] { return Win32Platform::CreateWindow(params, handler); });
  }
  void DestroyWindow(WindowHandle window) override {
    Timed(Windows, [&] { Win32Platform::DestroyWindow(window); });
  }
  void SetExStyle(WindowHandle window, std::uint32_t exStyle) override {
    Timed(Windows, [&] { Win32Platform::SetExStyle(window, exStyle); });
  }
  void SetBounds(WindowHandle window, const Rect& bounds) override {
    Timed(Windows, [&] { Win32Platform::SetBounds(window, bounds); });
  }
  void Show(WindowHandle window) override {
    Timed(Windows, [&] { Win32Platform::Show(window); });
  }
  void Hide(WindowHandle window) override {
    Timed(Windows, [&] { Win32Platform::Hide(window); });
  }
  void SetAlpha(WindowHandle window, bool enabled, std::uint8_t alpha) override {
    Timed(Windows, [&] { Win32Platform::SetAlpha(window, enabled, alpha); });
  }
  void RedrawNow(WindowHandle window) override {
    Timed(Painting, [&] { Win32Platform::RedrawNow(window); });
  }
  void PaintWindow(WindowHandle window, const std::function<void(platform::Canvas&)>& paint) override {
    Timed(Painting, [&] {
      Win32Platform::PaintWindow(window, [&](platform::Canvas& canvas) {
        TimedCanvas timed(*this, canvas);
        paint(timed);
      });
    });
  }
  platform::Size MeasureText(const platform::Font& font, const std::wstring& text) override {
    return Timed(Text, [&] { return Win32Platform::MeasureText(font, text); });
  }
  std::optional<std::wstring> ReadString(platform::RegistryRoot root, const std::wstring& key,
                                         const std::wstring& name, std::size_t maxChars) override {
    return Timed(Files, [&] { return Win32Platform::ReadString(root, key, name, maxChars); });
  }
  std::optional<std::uint32_t> ReadNumber(platform::RegistryRoot root, const std::wstring& key,
                                          const std::wstring& name) override {
    return Timed(Files, [&] { return Win32Platform::ReadNumber(root, key, name); });
  }
  std::wstring GetKnownFolder(platform::KnownFolder folder) override {
    return Timed(Files, [&] { return Win32Platform::GetKnownFolder(folder); });
  }
  std::optional<std::vector<std::uint8_t>> ReadFile(const std::wstring& path) override {
    return Timed(Files, [&] { return Win32Platform::ReadFile(path); });
  }
  bool PathExists(const std::wstring& path) override {
    return Timed(Files, [&] { return Win32Platform::PathExists(path); });
  }
  platform::ModuleHandle LoadModule(const std::wstring& path) override {
    return Timed(Modules, [&] { return Win32Platform::LoadModule(path); });
  }
  void UnloadModule(platform::ModuleHandle module) override {
    Timed(Modules, [&] { Win32Platform::UnloadModule(module); });
  }
  std::optional<std::vector<std::uint8_t>> ReadResource(platform::ModuleHandle module, std::uint32_t id,
                                                        const std::wstring& type) override {
    return Timed(Pictures, [&] { return Win32Platform::ReadResource(module, id, type); });
  }
  std::optional<platform::Bitmap> DecodePng(const std::uint8_t* data, std::size_t size) override {
    return Timed(Pictures, [&] { return Win32Platform::DecodePng(data, size); });
  }
  HRESULT CreateInstance(const CLSID& clsid, DWORD classContext, const IID& iid, void** object) override {
    return Timed(Com, [&] { return Win32Platform::CreateInstance(clsid, classContext, iid, object); });
  }

 private:
  // Forwards to the real canvas, timing text and pictures.
  class TimedCanvas final : public platform::Canvas {
   public:
    TimedCanvas(TimedSystem& system, platform::Canvas& canvas) : system_(system), canvas_(canvas) {}
    void FillRect(const Rect& rect, platform::Color color) override { canvas_.FillRect(rect, color); }
    void FrameRect(const Rect& rect, platform::Color color, int width) override {
      canvas_.FrameRect(rect, color, width);
    }
    void Line(platform::Point from, platform::Point to, platform::Color color) override {
      canvas_.Line(from, to, color);
    }
    void DrawText(const Rect& rect, const platform::Font& font, platform::Color color, const std::wstring& text,
                  std::uint32_t format) override {
      system_.Timed(Text, [&] { canvas_.DrawText(rect, font, color, text, format); });
    }
    void DrawBitmap(const Rect& rect, const platform::Bitmap& bitmap, std::uint8_t opacity) override {
      system_.Timed(Pictures, [&] { canvas_.DrawBitmap(rect, bitmap, opacity); });
    }
    void PushClip(const Rect& rect) override { canvas_.PushClip(rect); }
    void PopClip() override { canvas_.PopClip(); }
    Rect ClipBox() const override { return canvas_.ClipBox(); }

   private:
    TimedSystem& system_;
    platform::Canvas& canvas_;
  };

  std::array<double, kParts> sums_{};
  std::vector<double> open_;  // for each timed call in progress: the time of those inside it
};

}  // namespace kxua::wine
