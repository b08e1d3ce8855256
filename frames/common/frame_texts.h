// Where a frame's words come from: the product's translator for the text ids that
// notifications carry, and the white-label catalogue for the product's name.
#pragma once

#include <optional>
#include <string>

#include "kxua/services.h"
#include "model/com_ptr.h"

namespace kxua::ui {
class Control;
}

namespace kxua {

class FrameTexts {
 public:
  // `context` may be null; the translator is looked up on first use.
  explicit FrameTexts(IZYMApplicationContext* context) : context_(context) {}

  // The ways a frame words its texts, each written once:
  //  - Translate: nothing when "UA.TranslatorManager" or its dictionary cannot be
  //    had; otherwise whatever the dictionary answers for `id`, its result code not
  //    consulted (a failed translation gives what the dictionary left, usually
  //    nothing). `Translate(id).value_or(layoutText)` keeps a layout's text
  //    without a translator.
  //  - TranslateOr: the dictionary's text for `id` when it has one; `preset` when
  //    it has none or there is no translator, as the product's translator leaves a
  //    text it cannot replace. A frame whose words start from nothing passes an
  //    empty preset: without a translator they stay empty.
  //  - Show: a control's text from the translator; without one the control keeps
  //    what it shows.
  std::optional<std::wstring> Translate(const std::wstring& id);
  std::wstring TranslateOr(const std::wstring& id, const std::wstring& preset);
  // A name for assistive technology, never empty: the translation of `id` when it
  // has text, `fallback` otherwise.
  std::wstring NonEmptyTranslation(const std::wstring& id, const std::wstring& fallback);

  // Shows the translation of `id` in `control` (a label's caption, or an HTML
  // label's markup).
  void Show(ui::Control* control, const std::wstring& id);

 private:
  // Looked up on first use; null when there is none.
  IUADictionary* Dictionary();

  ComPtr<IZYMApplicationContext> context_;
  ComPtr<IUADictionary> dictionary_;
  bool lookedUp_ = false;
};

// Shows the product's long name ("STRING_IDS_PRODUCT_LONGNAME" of the white-label
// catalogue, loaded when it is not yet) in `footer`; the footer keeps its layout
// caption when the catalogue cannot be loaded.
void ShowProductName(ui::Control* footer);

// Sets `control`'s text: the markup of an HTML label, the caption of anything else.
void SetControlText(ui::Control* control, const std::wstring& text);
// `control`'s text as SetControlText sets it; empty for no control.
std::wstring ControlText(const ui::Control* control);

}  // namespace kxua
