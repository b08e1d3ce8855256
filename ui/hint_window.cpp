/*
 * Runs the hint pop-up. The constructor creates a topmost, non-activating tool window. Show stores
 * the text, the colours and the scale, sizes the window around the measured text, shows it and
 * invalidates it. WndProc paints from those stored fields on each paint message. Hide and Text
 * check both the handle and visibility, so Text is empty once the window is hidden.
 */
#include "ui/hint_window.h"

#include "platform/text_layout.h"

namespace kxua::ui {

HintWindow::HintWindow() {
  CreateHandle({0, platform::exstyle::TopMost | platform::exstyle::ToolWindow |
                       platform::exstyle::NoActivate,
                {0, 0, 1, 1},
                L"THintWindow"});
}

// The handle is destroyed here; Show, Hide and Text each check HandleAllocated.
HintWindow::~HintWindow() { DestroyHandle(); }

void HintWindow::Show(const std::wstring& text, platform::Point screenPoint,
                      std::optional<platform::SystemColors> highContrast, const Scale& scale) {
  // With no window, Show does nothing, and even the text is not stored.
  if (!HandleAllocated()) return;
  platform::Platform& system = platform::Get();
  text_ = text;
  highContrast_ = highContrast;
  scale_ = scale;
  const platform::Font font = scale_.Font(font_);
  auto measure = [&](const std::wstring& s) { return system.MeasureText(font, s); };
  // The text block is measured line by line with the scaled font.
  const platform::Size size = platform::TextBlockSize(measure, text_, 0, 0);
  const int padding = scale_.Px(kPadding);
  const int left = screenPoint.x, top = screenPoint.y + scale_.Px(kCursorOffset);
  // Width adds 2 scaled pixels for the 1-pixel text inset used by WndProc. At scale 1, a 100 by 16
  // text gives a window 108 wide and 22 tall, its top 20 pixels below the point.
  system.SetBounds(Handle(), {left, top, left + size.width + 2 * padding + scale_.Px(2),
                              top + size.height + 2 * padding});
  system.Show(Handle());
  system.Invalidate(Handle());
}

void HintWindow::Hide() {
  if (HandleAllocated() && platform::Get().IsVisible(Handle())) platform::Get().Hide(Handle());
}

std::wstring HintWindow::Text() const {
  return HandleAllocated() && platform::Get().IsVisible(Handle()) ? text_ : std::wstring();
}

std::intptr_t HintWindow::WndProc(const platform::Message& message) {
  // Reporting the erase as handled leaves all drawing to the paint step, which fills every pixel
  // itself.
  if (message.id == platform::msg::EraseBackground) return 1;
  if (message.id != platform::msg::Paint) return DefaultHandling(message);
  platform::Platform& system = platform::Get();
  const platform::Rect bounds = system.GetBounds(Handle());
  system.PaintWindow(Handle(), [&](platform::Canvas& canvas) {
    const platform::Rect whole{0, 0, bounds.Width(), bounds.Height()};
    // Text and border are black unless high-contrast colours were given.
    const platform::Color text = highContrast_ ? highContrast_->windowText : 0x00000000;
    canvas.FillRect(whole, highContrast_ ? highContrast_->window : kBackground);
    canvas.FrameRect(whole, text, 1);
    const int padding = scale_.Px(kPadding);
    canvas.DrawText({padding + scale_.Px(1), padding, whole.right - padding, whole.bottom - padding},
                    scale_.Font(font_), text, text_, 0);
  });
  return 0;
}

}  // namespace kxua::ui
