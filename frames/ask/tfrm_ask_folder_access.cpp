#include "frames/ask/tfrm_ask_folder_access.h"

#include "kxua/values.h"
#include "model/notification.h"
#include "model/path_conversion.h"
#include "model/path_parts.h"
#include "model/text_template.h"
#include "model/text_utils.h"

namespace kxua {

TfrmAskFolderAccess::TfrmAskFolderAccess(const FrameInput& input)
    : AskAlertFrame(input, {ResponseAllow, ResponseDeny}) {
  Handlers handlers = ProgramLinkHandlers(L"LabelTextApp", kLongText);
  handlers["LabelTargetPathAnchorClick"] = [this](const ui::Event&) { LabelTargetPathAnchorClick(); };
  LoadAskFrame(handlers);
}

void TfrmAskFolderAccess::Fill(IUINotification& notification) {
  // The notification names every text, each translated from nothing: without a
  // translator the texts are empty and the buttons keep their words. The program
  // and the folder fill the texts in.
  FrameTexts& texts = Texts();
  const auto text = [&](const wchar_t* id) { return texts.TranslateOr(ReadText(&notification, id, kLongText), L""); };
  const std::wstring title = text(key::TitleText);
  const std::wstring body = text(key::Text1);
  const std::wstring target = text(key::Text2);
  texts.Show(Find<ui::Control>(L"KXZEBtnAllow"), ReadText(&notification, key::Option1, kLongText));
  texts.Show(Find<ui::Control>(L"KXZEBtnDeny"), ReadText(&notification, key::Option2, kLongText));

  targetFolder_ = ToWin32Path(ReadText(&notification, key::TargetPath, kLongText));
  SetControlText(Find<ui::Control>(L"LabelTargetPath"),
                 FillPositional(target, {EscapeMarkup(targetFolder_)}));
  const std::wstring program =
      EscapeMarkup(SplitPath(ToWin32Path(ReadText(&notification, key::Path, kLongText))).fileName);
  SetControlText(Find<ui::Control>(L"LabelTextApp"), FillPositional(body, {program}));
  SetControlText(Find<ui::Control>(L"LabelTitle"), FillPositional(title, {program}));
}

void TfrmAskFolderAccess::LabelTargetPathAnchorClick() {
  // The folder itself, not the whole label: the product's wording around it is no path.
  OpenFolder(targetFolder_);
}

}  // namespace kxua
