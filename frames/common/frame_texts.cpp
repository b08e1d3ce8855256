/*
 * Words a frame's texts. The translator's dictionary is looked up once, and its answers either
 * pass through as given or fall back to a preset. The white-label catalogue gives the product
 * name, and helpers set or read a control's text, as markup for HTML labels or as a caption for
 * anything else.
 */
#include "frames/common/frame_texts.h"

#include "model/white_label_catalogue.h"
#include "model/zym_utils.h"
#include "ui/html_label.h"

namespace kxua {

namespace {
constexpr wchar_t kProductLongName[] = L"STRING_IDS_PRODUCT_LONGNAME";
}  // namespace

IUADictionary* FrameTexts::Dictionary() {
  if (!lookedUp_) {
    // The flag is set before the lookup, so a missing dictionary is cached as null and not looked
    // up again.
    lookedUp_ = true;
    dictionary_ = FindDictionary(context_.Get(), DictionarySource::TranslatorManagerOnly);
  }
  return dictionary_.Get();
}

std::optional<std::wstring> FrameTexts::Translate(const std::wstring& id) {
  IUADictionary* dictionary = Dictionary();
  if (dictionary == nullptr) return std::nullopt;
  // The text is returned whatever the answer's result code says.
  return AskDictionary(*dictionary, id).text;
}

std::wstring FrameTexts::TranslateOr(const std::wstring& id, const std::wstring& preset) {
  IUADictionary* dictionary = Dictionary();
  if (dictionary == nullptr) return preset;
  DictionaryAnswer answer = AskDictionary(*dictionary, id);
  // A failed result gives the preset. A successful one gives its text even when that text is
  // empty.
  return FAILED(answer.result) ? preset : std::move(answer.text);
}

std::wstring FrameTexts::NonEmptyTranslation(const std::wstring& id, const std::wstring& fallback) {
  std::wstring text = Translate(id).value_or(std::wstring());
  // No translator and an empty translation both give the fallback.
  return text.empty() ? fallback : text;
}

void FrameTexts::Show(ui::Control* control, const std::wstring& id) {
  if (control == nullptr) return;
  // Without a translator the control is left alone, but an empty translation is still shown.
  if (std::optional<std::wstring> text = Translate(id)) SetControlText(control, *text);
}

void ShowProductName(ui::Control* footer) {
  if (footer == nullptr) return;
  const WhiteLabelCatalogue& catalogue = EnsureWhiteLabelCatalogue();
  if (catalogue.IsLoaded()) footer->SetCaption(catalogue.GetString(kProductLongName));
}

void SetControlText(ui::Control* control, const std::wstring& text) {
  // Casting a null control gives null, so a null control reaches the null check below and nothing
  // is set.
  if (auto* html = dynamic_cast<ui::HtmlLabel*>(control))
    html->SetHTMLText(text);
  else if (control != nullptr)
    control->SetCaption(text);
}

std::wstring ControlText(const ui::Control* control) {
  if (const auto* html = dynamic_cast<const ui::HtmlLabel*>(control)) return html->HTMLText();
  return control != nullptr ? control->Caption() : std::wstring();
}

}  // namespace kxua
