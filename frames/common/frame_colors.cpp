#include "frames/common/frame_colors.h"

#include <algorithm>
#include <optional>

#include "model/alert_colors.h"
#include "ui/html_label.h"
#include "ui/kxua_controls.h"

namespace kxua {

namespace {

// Where each alert colour goes in every frame that has the control.
const std::vector<ColorRule>& SharedColors() {
  static const std::vector<ColorRule> rules = {
      {kAlertBodyBackColor, ColorPart::Background, L""},
      {kAlertBodyBackColor, ColorPart::Background, L"Panel5"},
      {kAlertBodyTextColor, ColorPart::Font, L"labelMainText"},
      {kAlertBodyTextColor, ColorPart::Font, L"Text1"},
      {kAlertBodyTextColor, ColorPart::Font, L"Text2"},
      {kAlertBodyTextColor, ColorPart::Font, L"Text3"},
      {kAlertBodyTextColor, ColorPart::Font, L"Text4"},
      {kAlertBodyTextColor, ColorPart::Font, L"Text5"},
      {kAlertTitleBackColor, ColorPart::Background, L"Panel1"},
      {kAlertTitleBackColor, ColorPart::Background, L"PanelLock"},
      {kAlertTitleBackColor, ColorPart::Background, L"PanelDetails"},
      {kAlertTitleTextColor, ColorPart::Font, L"lbTopText"},
      {kAlertTitleTextColor, ColorPart::Font, L"lbNumVirus"},
      {kAlertTitleDetailTextColor, ColorPart::Font, L"lbNumElements"},
      {kAlertFootBackColor, ColorPart::Background, L"Panel6"},
      {kAlertFootTextColor, ColorPart::Font, L"lbProductName"},
      {kAlertButtonTextColor, ColorPart::Font, L"kxzeButtonReboot"},
      {kAlertButtonTextColor, ColorPart::Font, L"ButtonAction"},
      {kAlertButtonTextColor, ColorPart::Font, L"KXZEBtnLArrow"},
      {kAlertButtonTextColor, ColorPart::Font, L"KXZEBtnRArrow"},
      {kAlertButtonTextColor, ColorPart::Font, L"BtnPrevious"},
      {kAlertButtonTextColor, ColorPart::Font, L"BtnNext"},
  };
  return rules;
}

// The control a rule names; null when the frame has none of that name.
ui::Control* ColorTarget(ui::Control& frame, const ColorRule& rule) {
  return *rule.control == L'\0' ? &frame : frame.Find<ui::Control>(rule.control);
}

void ApplyColors(ui::Control& frame, const std::vector<ColorRule>& rules) {
  for (const ColorRule& rule : rules) {
    ui::Control* control = ColorTarget(frame, rule);
    const std::optional<platform::Color> color = LoadedAlertColor(rule.colorId);
    if (control == nullptr || !color) continue;
    switch (rule.part) {
      case ColorPart::Background: control->SetColor(*color); break;
      case ColorPart::Font: control->SetFontColor(*color); break;
      case ColorPart::Link:
        if (auto* html = dynamic_cast<ui::HtmlLabel*>(control)) html->SetURLColor(*color);
        break;
      case ColorPart::StateBackground:
      case ColorPart::StateFont:
        if (auto* skin = dynamic_cast<ui::KXUAButtonSkin*>(control))
          for (ui::SkinState state : {ui::SkinState::Normal, ui::SkinState::Over, ui::SkinState::Down}) {
            if (rule.part == ColorPart::StateBackground)
              skin->SetBkGndColor(static_cast<int>(state), *color);
            else
              skin->SetFontColor(static_cast<int>(state), *color);
          }
        break;
    }
  }
}

}  // namespace

void ApplyFrameColors(ui::Control& frame, const std::vector<ColorRule>& own) {
  std::vector<ColorRule> shared;
  for (const ColorRule& rule : SharedColors()) {
    const bool replaced = std::any_of(own.begin(), own.end(), [&](const ColorRule& mine) {
      return mine.part == rule.part && ColorTarget(frame, mine) == ColorTarget(frame, rule);
    });
    if (!replaced) shared.push_back(rule);
  }
  ApplyColors(frame, shared);
  ApplyColors(frame, own);
}

}  // namespace kxua
