#include "frames/detection/tfrm_page_blocked.h"

#include "frames/common/frame_layouts.h"
#include "frames/common/path_label.h"
#include "kxua/values.h"
#include "model/notification.h"
#include "model/text_template.h"
#include "model/text_utils.h"

namespace kxua {

namespace {

constexpr wchar_t kUncategorizedId[] = L"URL_CATEGORY_NAME_NO_CATEGORIZED";

// A label shows "&&" as one "&"; a single one would underline the next letter.
std::wstring AsLabelText(const std::wstring& text) {
  std::wstring doubled;
  doubled.reserve(text.size());
  for (wchar_t c : text) {
    doubled += c;
    if (c == L'&') doubled += L'&';
  }
  return doubled;
}

// The reason's template takes the category as the product's formatter reads it
// ("%1%", "%1$s", "%s"); one it cannot read shows as it stands.
std::wstring FillReason(const std::wstring& pattern, const std::wstring& category) {
  return ProductFormat(pattern, {category}).value_or(pattern);
}

}  // namespace

TfrmPageBlocked::TfrmPageBlocked(const FrameInput& input) : AlertFrame(input, Reads::List) {
  LoadFrame(FrameLayouts(), {{"PanelsResize", [this](const ui::Event&) { PostFit(); }}});
}

void TfrmPageBlocked::Fill(IUINotification& notification) {
  FrameTexts& texts = Texts();
  ShowTitle(notification);
  if (auto counter = texts.Translate(ReadText(&notification, key::ElementsCounter, kText)))
    SetCounterFormat(*counter);
  ShowText(notification, key::Text1, L"LabelReason");
  ShowText(notification, key::Text3, L"LabelURL");
  if (auto reason = texts.Translate(ReadText(&notification, key::Text2, kText)))
    Find<ui::Control>(L"LabelReasonValue")
        ->SetCaption(AsLabelText(FillReason(*reason, CategoryName(notification))));
  // The address whole in the hint, where no "&" is eaten.
  const std::wstring address = ReadText(&notification, key::Path, kDetectionPathText);
  auto* addressLabel = Find<ui::Control>(L"LabelURLValue");
  addressLabel->SetCaption(AsLabelText(address));
  addressLabel->SetHint(address);
  FitNow();
}

void TfrmPageBlocked::ShowTitle(IUINotification& notification) {
  ShowText(notification, Count() > 1 ? key::TitleTextPlural : key::TitleText, L"lbTopText");
}

void TfrmPageBlocked::CountChanged() {
  if (IUINotification* shown = Shown()) ShowTitle(*shown);
}

std::wstring TfrmPageBlocked::CategoryName(IUINotification& notification) {
  const std::optional<std::int32_t> category = FindNumber(&notification, key::NOTIFY_URL_CATEGORY_LIST);
  const std::wstring id =
      category ? FillTemplate(L"URL_CATEGORY_NAME_%d", {*category}) : std::wstring(kUncategorizedId);
  // A category without a name of its own counts as uncategorized.
  const std::optional<std::wstring> name = Texts().Translate(id);
  if (name && !name->empty() && *name != id) return *name;
  return Texts().TranslateOr(kUncategorizedId, L"");
}

void TfrmPageBlocked::FitPosted() {
  auto* body = Find<ui::Control>(L"Panel5");
  body->SetHeight(Find<ui::Control>(L"Panel6")->Height() + Find<ui::Control>(L"KXZETransPanel2")->Height() +
                  Find<ui::Control>(L"KXZETransPanel1")->Height());
  SetHeight(Find<ui::Control>(L"Panel1")->Height() + body->Height());
  FitHostHeight();
}

}  // namespace kxua
