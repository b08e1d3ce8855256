/*
 * Fills an allow-or-deny question about an untrusted file. Each caption, the question and both
 * answers come from text ids the notification names, translated into empty text when there is no
 * translation. Value labels show the file's name, its folder as a link, the publisher and the
 * starting program, each with a hint. A picture click shows the properties of the shown file, and
 * the folder link passes the file's path to OpenFolder.
 */
#include "frames/ask/tt_untrusted_file.h"

#include "kxua/values.h"
#include "model/notification.h"
#include "model/path_conversion.h"
#include "model/path_parts.h"
#include "model/text_template.h"
#include "model/text_utils.h"
#include "ui/kxua_paint_box.h"

namespace kxua {

namespace {
// Icon resource used when the notification has no main icon id.
constexpr int kDefaultIcon = 3173;
// "%s" takes the escaped folder; the anchor's click reaches Text3ValueAnchorClick.
constexpr wchar_t kFolderLink[] = L"<a href=\"#\">%s</a>";
}  // namespace

TTUntrustedFile::TTUntrustedFile(const FrameInput& input)
    : AskAlertFrame(input, {ResponseAllow, ResponseDeny}),
      // A dialog the user opened stays when the question is answered.
      PropertiesOwner(DialogWhenGone::LeftOpen) {
  LoadAskFrame(
      {
          {"KXUAPaintBoxPngLux1Click",
           [this](const ui::Event&) { ShowFileProperties(Context(), Shown(), *this); }},
          {"Text3ValueAnchorClick", [this](const ui::Event&) { Text3ValueAnchorClick(); }},
  });
}

void TTUntrustedFile::Fill(IUINotification& notification) {
  // The notification names every caption, the question and the answers, each
  // translated from nothing: without a translator they are empty. The file fills
  // the values.
  const std::pair<const wchar_t*, const wchar_t*> texts[] = {
      {key::TitleText, L"htmlProcessString"},
      {key::Text1, L"Text1"},
      {key::Text2, L"Text2"},
      {key::Text3, L"Text3"},
      {key::Text4, L"Text4"},
      {key::Text5, L"Text5"},
      {key::Option1, L"BtnAllow"},
      {key::Option2, L"BtnDeny"},
  };
  // An id with no translation leaves its control empty.
  for (const auto& [id, control] : texts)
    SetControlText(Find<ui::Control>(control), Texts().TranslateOr(ReadText(&notification, id, kLongText), L""));

  // The text and the hint can differ: for the folder the text is link markup and the hint is the
  // plain folder.
  const auto show = [this](const wchar_t* control, const std::wstring& text, const std::wstring& hint) {
    auto* value = Find<ui::Control>(control);
    SetControlText(value, text);
    value->SetHint(hint);
  };
  const PathParts file = SplitPath(ToWin32Path(ReadText(&notification, key::Path, kLongText)));
  show(L"Text2Value", file.fileName, file.fileName);
  show(L"Text3Value", FillTemplate(kFolderLink, {EscapeMarkup(file.folder)}), file.folder);
  const std::wstring publisher = ReadText(&notification, key::Publisher, kLongText);
  show(L"Text4Value", publisher, publisher);
  const std::wstring startedBy = ToWin32Path(ReadText(&notification, key::ExecutedBy, kLongText));
  show(L"Text5Value", startedBy, startedBy);
  Find<ui::KXUAPaintBoxPngLux>(L"MainIcon")
      ->SetResourceID(ReadNumber(&notification, key::MainIconID, kDefaultIcon));
}

void TTUntrustedFile::EnablePropertiesPicture(bool enabled) {
  Find<ui::Control>(L"imgInfo")->SetEnabled(enabled);
}

// Does nothing without a shown notification; the path is read again at click time.
void TTUntrustedFile::Text3ValueAnchorClick() {
  if (IUINotification* notification = Shown())
    OpenFolder(ToWin32Path(ReadText(notification, key::Path, kLongText)));
}

}  // namespace kxua
