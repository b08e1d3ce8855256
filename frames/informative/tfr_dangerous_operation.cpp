/*
 * Shows an intercepted operation as a numbered rule and a path; clicking the rule line runs a
 * notification action, and clicking the path opens its folder.
 */
#include "frames/informative/tfr_dangerous_operation.h"

#include "frames/common/frame_layouts.h"
#include "frames/common/path_label.h"
#include "kxua/values.h"
#include "model/actions.h"
#include "model/notification.h"
#include "model/text_template.h"

namespace kxua {

TfrDangerousOperation::TfrDangerousOperation(const FrameInput& input) : AlertFrame(input, Reads::List) {
  LoadFrame(FrameLayouts(),
            {{"lbPathClick", [this](const ui::Event&) { lbPathClick(); }},
             {"lbRuleClick", [this](const ui::Event&) { RunNotificationAction(key::FullURL); }}});
  // The designed caption is the rule template until a notification brings a translated one; a
  // later notification without a translation keeps whichever template came last.
  ruleTemplate_ = Find<ui::Control>(L"lbRule")->Caption();
}

void TfrDangerousOperation::Fill(IUINotification& notification) {
  ShowText(notification, Count() > 1 ? key::TitleTextPlural : key::TitleText, L"lbTopText");
  if (auto rule = Texts().Translate(ReadText(&notification, key::MainText, kText))) ruleTemplate_ = *rule;
  if (auto counter = Texts().Translate(ReadText(&notification, key::ElementsCounter, kText)))
    SetCounterFormat(*counter);
  // The template is outside input: it gets the rule's number and nothing else.
  const std::wstring rule =
      FillTemplate(ruleTemplate_, {ReadNumber(&notification, key::InterceptionRuleShowID, 0)});
  // The filled rule is cut to at most kText - 1 characters; a missing rule number reads as 0.
  Find<ui::Control>(L"lbRule")->SetCaption(rule.substr(0, kText - 1));
  ShowPath(Find<ui::Control>(L"lbPath"), DisplayPath(ReadText(&notification, key::Path, kPathText)));
  FitToPanels(FitRule::HeaderAndBody);
}

void TfrDangerousOperation::lbPathClick() {
  OpenShellFolder(Context(), Find<ui::Control>(L"lbPath")->Caption());
}

}  // namespace kxua
