#include "frames/ask/ttf_app_control_ask.h"

#include "kxua/values.h"
#include "model/notification.h"
#include "model/path_conversion.h"
#include "model/path_parts.h"
#include "model/text_template.h"
#include "model/text_utils.h"

namespace kxua {

TTfAppControlAsk::TTfAppControlAsk(const FrameInput& input)
    : AskAlertFrame(input, {ResponseAllow, ResponseDeny}) {
  Handlers handlers = ProgramLinkHandlers(L"LabelTextApp", kLongText);
  handlers["LabelText2AnchorClick"] = [this](const ui::Event&) { RunNotificationAction(key::FullURL); };
  // The frame fits the host once its panels have settled.
  handlers["FrameResize"] = [this](const ui::Event&) { PostFit(); };
  LoadAskFrame(handlers);
}

void TTfAppControlAsk::Fill(IUINotification& notification) {
  // The notification names every text, each translated from nothing: without a
  // translator the title, the link and the body are empty, and the buttons keep
  // their words. The program's file name fills the body.
  FrameTexts& texts = Texts();
  const auto translated = [&](const wchar_t* id) {
    return texts.TranslateOr(ReadText(&notification, id, kLongText), L"");
  };
  SetControlText(Find<ui::Control>(L"LabelTitle"), translated(key::TitleText));
  SetControlText(Find<ui::Control>(L"LabelText2"), translated(key::Text2));
  texts.Show(Find<ui::Control>(L"KXZEBtnAllow"), ReadText(&notification, key::Option1, kLongText));
  texts.Show(Find<ui::Control>(L"KXZEBtnDeny"), ReadText(&notification, key::Option2, kLongText));

  auto* body = Find<ui::Control>(L"LabelTextApp");
  const std::wstring name =
      FitFileNameToWidth(SplitPath(ToWin32Path(ReadText(&notification, key::Path, kLongText))).fileName,
                     body->Font(), body->Width());
  SetControlText(body, FillPositional(translated(key::Text1), {EscapeMarkup(name)}));
}

}  // namespace kxua
