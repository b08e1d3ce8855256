/*
 * Fills a program alert's rows from its notification. The labels get translated texts, and the
 * value rows get the file name, the folder link, the publisher and the starter, each with a hint.
 * Also opens the program's folder.
 */
#include "frames/common/program_rows.h"

#include "kxua/values.h"
#include "model/actions.h"
#include "model/notification.h"
#include "model/path_conversion.h"
#include "model/path_parts.h"
#include "model/text_template.h"
#include "model/text_utils.h"
#include "ui/component.h"
#include "ui/html_label.h"
#include "ui/kxua_paint_box.h"

namespace kxua {

namespace {

// `hint` is what the value reads as: the text of a label, the plain text of markup.
void ShowValue(ui::Control* control, const std::wstring& text, const std::wstring& hint) {
  if (control == nullptr) return;
  SetControlText(control, text);
  control->SetHint(hint);
  // The hint is shown even when it is empty.
  control->SetShowHint(true);
}

}  // namespace

void ShowProgramRows(const ui::Component& frame, FrameTexts& texts, IUINotification& notification) {
  const auto find = [&frame](const wchar_t* name) { return frame.Find<ui::Control>(name); };
  const auto translate = [&](const wchar_t* key, const wchar_t* control) {
    // The key is read as a text id, and that id is translated into the control.
    texts.Show(find(control), ReadText(&notification, key, kLongText));
  };
  translate(key::TitleText, L"htmlProcessString");
  // The rows Text1 to Text5 are labels named after their own keys.
  for (const wchar_t* row : {key::Text1, key::Text2, key::Text3, key::Text4, key::Text5}) translate(row, row);

  // The path is converted to Win32 form before it is split into a folder and a file name.
  const PathParts path = SplitPath(ToWin32Path(ReadText(&notification, key::Path, kLongText)));
  ShowValue(find(L"Text2Value"), path.fileName, path.fileName);
  // The folder is outside input: it fills the link and shows as it stands.
  const std::wstring link = FillTemplate(L"<a href=\"#\">%s</a>", {EscapeMarkup(path.folder)});
  // The link's hint is the plain folder text, not the markup.
  ShowValue(find(L"Text3Value"), link, path.folder);
  const std::wstring publisher = ReadText(&notification, key::Publisher, kLongText);
  ShowValue(find(L"Text4Value"), publisher, publisher);
  const std::wstring starter = ToWin32Path(ReadText(&notification, key::ExecutedBy, kLongText));
  ShowValue(find(L"Text5Value"), starter, starter);
  if (auto* icon = frame.Find<ui::KXUAPaintBoxPngLux>(L"MainIcon"))
    icon->SetResourceID(ReadNumber(&notification, key::MainIconID, kDefaultMainIcon));
}

void OpenProgramFolder(IZYMApplicationContext* context, IUINotification* notification) {
  if (notification == nullptr) return;
  // Unlike the path link's click handler, this converts the path to Win32 form before opening it.
  OpenShellFolder(context, ToWin32Path(ReadText(notification, key::Path, kLongText)));
}

}  // namespace kxua
