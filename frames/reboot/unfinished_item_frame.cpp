#include "frames/reboot/unfinished_item_frame.h"

#include "frames/common/frame_layouts.h"
#include "frames/common/path_label.h"
#include "frames/common/risk_picture.h"
#include "kxua/values.h"
#include "model/actions.h"
#include "model/alert_colors.h"
#include "model/notification.h"
#include "model/path_parts.h"
#include "ui/html_label.h"
#include "ui/kxua_paint_box.h"

namespace kxua {

namespace {

// The header above the details strip.
constexpr int kItemHeaderHeightPx = 86;
constexpr wchar_t kMalwareTypePrefix[] = L"MALWARE_TYPE_";

// A translated text as a centred paragraph. The product's texts may begin with the
// ">" that completes the paragraph tag; the tag is closed here, so that one is
// dropped rather than shown, and a text without it still makes sound markup.
std::wstring CentredParagraph(const std::wstring& text) {
  const bool closesTag = !text.empty() && text.front() == L'>';
  return L"<p align=\"center\">" + text.substr(closesTag ? 1 : 0) + L"</p>";
}

}  // namespace

UnfinishedItemFrame::UnfinishedItemFrame(const FrameInput& input)
    : AlertFrame(input, Reads::OneNotification, kUntilAnswered) {}

int UnfinishedItemFrame::EdgeColorId() const { return kAlertTitleWarningBackColor; }

void UnfinishedItemFrame::LoadItemFrame(Handlers own, const wchar_t* button) {
  button_ = button;
  own.emplace("labelPathClick", [this](const ui::Event&) { labelPathClick(); });
  LoadFrame(FrameLayouts(), own);
  // Without a translator both states keep the designed text.
  mainHtml_ = secondaryHtml_ = Find<ui::HtmlLabel>(L"HTMLabelMainText")->HTMLText();
}

void UnfinishedItemFrame::Fill(IUINotification& notification) {
  Find<ui::KXUAPaintBoxPngLux>(L"imgRisk")->SetResourceID(
      RiskPicture(ReadNumber(&notification, key::SAMPLE_NOTIFICATION_RISKLEVEL, 0)));
  const std::wstring path = ReadText(&notification, key::Path, kPathText);
  ShowPath(Find<ui::Control>(L"labelPath"), DisplayPath(path));
  ShowPath(Find<ui::Control>(L"labelFileName"), SplitPath(path).fileName);

  const std::int32_t malwareType = ReadNumber(&notification, key::MWType, 0);
  ShowText(notification, key::TitleText, L"lbTopText");
  ShowText(notification, key::ButtonText, button_);
  if (auto main = Texts().Translate(ReadText(&notification, key::MainText, kText)))
    mainHtml_ = CentredParagraph(*main);
  if (auto secondary = Texts().Translate(ReadText(&notification, key::SecondaryText, kText)))
    secondaryHtml_ = CentredParagraph(*secondary);
  Texts().Show(Find<ui::Control>(L"lbMalwareType"), kMalwareTypePrefix + std::to_wstring(malwareType));

  Details().SetUp(Find<ui::Control>(L"panelDetails"), Find<ui::Control>(L"panelAditionalInfo"), Texts());
  ShowDetails();
}

void UnfinishedItemFrame::ToggleDetails() {
  Details().Toggle();
  ShowDetails();
}

void UnfinishedItemFrame::ShowDetails() {
  Find<ui::HtmlLabel>(L"HTMLabelMainText")->SetHTMLText(Details().Expanded() ? secondaryHtml_ : mainHtml_);
  // The strip ends below the details link, wherever the link now stands; the
  // header grows with it and the frame with the header, the body keeping its size.
  auto* link = Find<ui::Control>(L"panelDetails");
  auto* strip = Find<ui::Control>(L"Panel4");
  auto* header = Find<ui::Control>(L"Panel1");
  const int bodyHeight = Find<ui::Control>(L"Panel5")->Height();
  strip->SetHeight(link->Top() + link->Height());
  header->SetHeight(DisplayScale().Px(kItemHeaderHeightPx) + strip->Height());
  SetHeight(header->Height() + bodyHeight);
  FitHostHeight();
}

void UnfinishedItemFrame::labelPathClick() {
  OpenShellFolder(Context(), Find<ui::Control>(L"labelPath")->Caption());
}

}  // namespace kxua
