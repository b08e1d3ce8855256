// The controls package's action button, also the paging arrows.
#pragma once

#include <string>

#include "ui/button_face.h"
#include "ui/kxua_colors.h"
#include "ui/kxua_images.h"
#include "ui/pressable_control.h"
#include "ui/text_placement.h"

namespace kxua::ui {

// The action button: a face image per state (Fondo) or a colour set (BackColors)
// with an opacity per state, optional borders and a centred caption.
class KXUAButtonLuxEx : public PressableControl {
 public:
  struct Border {
    bool visible = false;
    int width = 1;
  };

  explicit KXUAButtonLuxEx(Component* owner);

  std::wstring ClassName() const override { return L"TKXUAButtonLuxEx"; }
  static ClassInfo LayoutClass();

  void SetBackColors(KXUAColors* colors);
  void SetFondo(KXUAImagesPngLuxEx* images);
  void SetFontColorDisable(Color color);
  void SetOuterBorder(const Border& border);
  void SetInnerBorder(const Border& border);
  const Border& OuterBorder() const { return outer_; }
  const Border& InnerBorder() const { return inner_; }
  // With an active text area the caption is placed in (0, 0, Right, Bottom) of the
  // button; Right and Bottom of 0 mean the button's edge.
  struct TextArea {
    TextAlignment alignment = TextAlignment::Center;
    VerticalLayout layout = VerticalLayout::Center;
    int right = 0;
    int bottom = 0;
  };
  void SetActiveAreaText(bool on);
  const TextArea& AreaText() const { return area_; }
  void SetAreaText(const TextArea& area);
  ButtonFace Face() const;
  void SetEnabled(bool enabled) override;

  void Paint(platform::Canvas& canvas, const Rect& bounds) override;
  std::wstring WholeTextIfShortened() const override;

 private:
  void PaintHighContrast(platform::Canvas& canvas, const Rect& bounds,
                         const platform::SystemColors& contrast);
  // Where the caption goes within the button at `bounds`, and how.
  Rect CaptionArea(const Rect& bounds) const;
  std::uint32_t CaptionFormat() const;
  void PaintCaption(platform::Canvas& canvas, const Rect& bounds, Color color);

  KXUAColors* backColors_ = nullptr;
  KXUAImagesPngLuxEx* fondo_ = nullptr;
  Color fontColorDisable_ = 0x00A0A0A0;
  Border outer_;
  Border inner_;
  bool activeAreaText_ = false;
  TextArea area_;
};

}  // namespace kxua::ui
