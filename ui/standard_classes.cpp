// The toolkit's classes under the names layouts give them. Each class keeps its
// table of properties beside it (its LayoutClass); they are registered here, from
// one function, so that none is left out of a static library.
#include "ui/adv_combo_box.h"
#include "ui/application_events.h"
#include "ui/class_registry.h"
#include "ui/combo_box.h"
#include "ui/ellipsis_label.h"
#include "ui/form.h"
#include "ui/frame.h"
#include "ui/html_label.h"
#include "ui/image.h"
#include "ui/kxua_button_lux_ex.h"
#include "ui/kxua_button_skin.h"
#include "ui/kxua_colors.h"
#include "ui/kxua_images.h"
#include "ui/kxua_paint_box.h"
#include "ui/kxua_resource_path.h"
#include "ui/kxua_trans_panel.h"
#include "ui/label.h"
#include "ui/main_menu.h"
#include "ui/panel.h"
#include "ui/popup_menu.h"
#include "ui/timer_component.h"

namespace kxua::ui {

// Each call pairs the name a layout uses with the class's LayoutClass; the ones under the closing
// comment are only roots, since the code creates them and the layout fills them.
void RegisterStandardClasses(ClassRegistry& registry) {
  registry.Register("TPanel", Panel::LayoutClass());
  registry.Register("TLabel", Label::LayoutClass());
  registry.Register("TEllipsisLabel", EllipsisLabel::LayoutClass());
  registry.Register("TImage", Image::LayoutClass());
  registry.Register("THTMLabel", HtmlLabel::LayoutClass());
  registry.Register("TComboBox", ComboBox::LayoutClass());
  registry.Register("TAdvComboBox", AdvComboBox::LayoutClass());
  registry.Register("TMainMenu", MainMenu::LayoutClass());
  registry.Register("TPopupMenu", PopupMenu::LayoutClass());
  registry.Register("TKXUATransPanel", KXUATransPanel::LayoutClass());
  registry.Register("TKXUAPaintBoxPngLux", KXUAPaintBoxPngLux::LayoutClass());
  registry.Register("TKXUAButtonSkin", KXUAButtonSkin::LayoutClass());
  registry.Register("TKXUAButtonLuxEx", KXUAButtonLuxEx::LayoutClass());
  registry.Register("TKXUAImagesPngLuxEx", KXUAImagesPngLuxEx::LayoutClass());
  registry.Register("TKXUAColors", KXUAColors::LayoutClass());
  registry.Register("TKXUAResourcePath", KXUAResourcePath::LayoutClass());
  registry.Register("TTimer", TimerComponent::LayoutClass());
  registry.Register("TApplicationEvents", ApplicationEvents::LayoutClass());
  // Roots only: the code creates them and the layout fills them.
  registry.Register("TForm", Form::LayoutClass());
  registry.Register("TFrame", Frame::LayoutClass());
}

// The registry is a function-local static, so it is built once on the first call, and C++ makes
// that first build thread-safe. Every later call returns the same const registry, so nothing can
// be added to it afterwards.
const ClassRegistry& StandardClasses() {
  static const ClassRegistry registry = [] {
    ClassRegistry r;
    RegisterStandardClasses(r);
    return r;
  }();
  return registry;
}

// Decodes byte by byte. Each malformed or cut-short sequence becomes one U+FFFD, so a bad byte
// never swallows the valid text after it. Example: "é" is 0xC3 0xA9. The lead byte gives length 2
// and payload 0x03, and (0x03 << 6) | 0x29 gives 0xE9.
std::wstring WideFromUtf8(const std::string& text) {
  std::wstring out;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::uint32_t code = 0xFFFD;
    std::size_t length = 1;
    // Lead bytes from 0xF8 up, and stray continuation bytes, match no branch. They stay one byte
    // long with the value 0xFFFD.
    if (c < 0x80) {
      code = c;
    } else if ((c & 0xE0) == 0xC0) {
      length = 2;
    } else if ((c & 0xF0) == 0xE0) {
      length = 3;
    } else if ((c & 0xF8) == 0xF0) {
      length = 4;
    }
    if (length > 1) {
      // A sequence that runs past the end takes only its lead byte. Each byte left over then
      // decodes as its own replacement character.
      if (i + length > text.size()) {
        length = 1;
      } else {
        // The mask keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three and 0x07
        // for four.
        code = c & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
          const auto next = static_cast<unsigned char>(text[i + k]);
          if ((next & 0xC0) != 0x80) {
            code = 0xFFFD;
            // Only the bytes before the bad one are used up, so the bad byte is read again as the
            // start of the next character.
            length = k;
            break;
          }
          code = (code << 6) | (next & 0x3F);
        }
      }
    }
    i += length;
    // Where wchar_t is 16 bits, a code point above the BMP becomes a surrogate pair. U+1F600
    // becomes 0xF600 after the subtraction, which gives 0xD83D and 0xDE00.
    if (code >= 0x10000 && sizeof(wchar_t) == 2) {
      code -= 0x10000;
      out += static_cast<wchar_t>(0xD800 + (code >> 10));
      out += static_cast<wchar_t>(0xDC00 + (code & 0x3FF));
    } else {
      out += static_cast<wchar_t>(code);
    }
  }
  return out;
}

}  // namespace kxua::ui
