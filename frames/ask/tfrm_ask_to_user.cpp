#include "frames/ask/tfrm_ask_to_user.h"

#include "frames/common/risk_picture.h"
#include "kxua/values.h"
#include "model/notification.h"
#include "model/text_template.h"
#include "ui/kxua_paint_box.h"

namespace kxua {

namespace {
// The text id of a malware type's name, by the type's number.
constexpr wchar_t kMalwareTypeId[] = L"MALWARE_TYPE_%d";
// Design-time captions that are text ids too.
constexpr wchar_t kNeutralizeId[] = L"Neutralizar";
constexpr wchar_t kExcludeId[] = L"Excluir";
constexpr wchar_t kLocationId[] = L"Ubicación:";
}  // namespace

TfrmAskToUser::TfrmAskToUser(const FrameInput& input)
    : AskAlertFrame(input, {ResponseNeutralize, ResponseExclude}) {
  LoadAskFrame();
}

void TfrmAskToUser::Fill(IUINotification& notification) {
  FrameTexts& texts = Texts();
  Find<ui::Control>(L"KXZEBtnAllow")->SetCaption(texts.TranslateOr(kNeutralizeId, kNeutralizeId));
  Find<ui::Control>(L"KXZEBtnDeny")->SetCaption(texts.TranslateOr(kExcludeId, kExcludeId));
  Find<ui::Control>(L"LabelLocation")->SetCaption(texts.TranslateOr(kLocationId, kLocationId));

  // The title names the kind of malware: "%s" takes its translated name.
  const std::wstring typeId = FillTemplate(kMalwareTypeId, {ReadNumber(&notification, key::MWType, 0)});
  // Both translated from nothing: without a translator the title is empty.
  const std::wstring title = texts.TranslateOr(ReadText(&notification, key::TitleText, kLongText), L"");
  SetControlText(Find<ui::Control>(L"htmlProcessString"),
                 FillTemplate(title, {texts.TranslateOr(typeId, L"")}));
  ShowLocation(notification, L"lbUbicacion");
  Find<ui::KXUAPaintBoxPngLux>(L"imgRisk")
      ->SetResourceID(RiskPicture(ReadNumber(&notification, key::SAMPLE_NOTIFICATION_RISKLEVEL, 0)));
}

}  // namespace kxua
