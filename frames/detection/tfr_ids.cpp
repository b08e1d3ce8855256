#include "frames/detection/tfr_ids.h"

#include "frames/common/connection_end.h"
#include "frames/common/frame_layouts.h"
#include "kxua/values.h"
#include "model/notification.h"
#include "model/text_template.h"

namespace kxua {

namespace {
// What an attempt without a source address shows, translated; a design-time
// Spanish caption that is a text id too.
constexpr wchar_t kHiddenAddressId[] = L"Oculta";
}  // namespace

TfrIDS::TfrIDS(const FrameInput& input) : AlertFrame(input, Reads::List) {
  LoadFrame(FrameLayouts());
}

void TfrIDS::Fill(IUINotification& notification) {
  FrameTexts& texts = Texts();
  // Read whole, an IPv6 address too; a label too narrow for it ends in "..." and
  // the hint holds it.
  std::wstring address = ReadText(&notification, key::IPSrc, kAddressText);
  if (address.empty()) address = texts.TranslateOr(kHiddenAddressId, kHiddenAddressId);
  auto* addressLabel = Find<ui::Control>(L"labelIP");
  addressLabel->SetCaption(address);
  addressLabel->SetHint(address);
  // Ports are unsigned: a value read as negative is its unsigned 32-bit self.
  Find<ui::Control>(L"labelPort")
      ->SetCaption(std::to_wstring(static_cast<std::uint32_t>(ReadNumber(&notification, key::PortDst, 0))));

  ShowText(notification, key::TitleText, L"lbTopText");
  ShowText(notification, key::MainText, L"labelMainText");
  ShowText(notification, key::SecondaryText, L"labelSecondaryText");
  SetCounterFormat(ReadText(&notification, key::ElementsCounter, kText));
  texts.Show(Find<ui::Control>(L"labelIntrusionTypeText"),
             FillTemplate(L"IDS_ATTACK_TYPE_%d", {ReadNumber(&notification, key::AttackType, 0)}));
}

}  // namespace kxua
