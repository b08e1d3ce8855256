// The small pop-up that shows a control's hint near the mouse.
#pragma once

#include <optional>
#include <string>

#include "platform/platform.h"
#include "ui/scale.h"
#include "ui/window.h"

namespace kxua::ui {

class HintWindow final : public Window {
 public:
  static constexpr platform::Color kBackground = 0x00E1FFFF;  // the system's info colour
  static constexpr int kPadding = 3;
  // Below the pointer, clear of the cursor.
  static constexpr int kCursorOffset = 20;

  HintWindow();
  ~HintWindow() override;

  // Shows `text` with its top-left corner near `screenPoint`, in the system's
  // high-contrast colours when given, sized for the window's scale.
  void Show(const std::wstring& text, platform::Point screenPoint,
            std::optional<platform::SystemColors> highContrast = std::nullopt,
            const Scale& scale = Scale());
  void Hide();
  // The text while shown; empty when hidden.
  std::wstring Text() const;

 private:
  std::intptr_t WndProc(const platform::Message& message) override;

  std::wstring text_;
  std::optional<platform::SystemColors> highContrast_;
  platform::Font font_;
  Scale scale_;
};

}  // namespace kxua::ui
