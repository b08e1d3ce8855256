#include "frames/ask/tfrm_app_control_denied.h"

#include "frames/common/frame_layouts.h"
#include "kxua/values.h"
#include "model/notification.h"
#include "model/path_conversion.h"
#include "model/path_parts.h"
#include "model/text_template.h"
#include "model/text_utils.h"

namespace kxua {

TfrmAppControlDenied::TfrmAppControlDenied(const FrameInput& input) : AlertFrame(input, Reads::List) {
  Handlers handlers = ProgramLinkHandlers(L"lbPath", kPathText);
  handlers["LabelText2AnchorClick"] = [this](const ui::Event&) { RunNotificationAction(key::FullURL); };
  // Fits once the panels have settled, as the body grows with its texts.
  handlers["PanelsResize"] = [this](const ui::Event&) { PostFit(); };
  // The header's title colour goes to the strip behind the counter; the outer
  // panel keeps its own.
  LoadFrame(FrameLayouts(), handlers);
}

void TfrmAppControlDenied::Fill(IUINotification& notification) {
  // The footer waits at the bottom while the texts change, then rests below them.
  auto* footer = Find<ui::Control>(L"Panel6");
  footer->SetAlign(ui::Align::Bottom);
  // Without a translator the title and the link keep what they show, and the body,
  // whose template is translated from nothing, is empty.
  FrameTexts& texts = Texts();
  ShowText(notification, Count() > 1 ? key::TitleTextPlural : key::TitleText, L"lbTopText");
  const std::wstring pattern = texts.TranslateOr(ReadText(&notification, key::MainText, kText), L"");
  // The counter format is a text id here; without its translation the counter
  // shows the plain position and count.
  if (auto counter = texts.Translate(ReadText(&notification, key::ElementsCounter, kText)))
    SetCounterFormat(*counter);
  ShowText(notification, key::Text2, L"LabelText2");

  auto* body = Find<ui::Control>(L"lbPath");
  const std::wstring name =
      FitFileNameToWidth(SplitPath(ToWin32Path(ReadText(&notification, key::Path, kPathText))).fileName,
                     body->Font(), body->Width());
  SetControlText(body, FillTemplate(pattern, {EscapeMarkup(name)}));

  footer->SetAlign(ui::Align::Top);
  ShowProductName(Find<ui::Control>(L"lbProductName"));
}

void TfrmAppControlDenied::FitPosted() {
  auto* header = Find<ui::Control>(L"Panel1");
  auto* content = Find<ui::Control>(L"Panel5");
  SetHeight(header->Height() + content->Height());
  FitHostHeight();
}

}  // namespace kxua
