// The controls package's picture box: a PNG picture by resource id.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ui/control.h"
#include "ui/kxua_colors.h"
#include "ui/kxua_resource_path.h"

namespace kxua::ui {

// A picture by resource id from a resource path, centred at its own size over an
// optional background, with an optional border drawn at an opacity.
class KXUAPaintBoxPngLux : public Control {
 public:
  explicit KXUAPaintBoxPngLux(Component* owner) : Control(owner) {}

  std::wstring ClassName() const override { return L"TKXUAPaintBoxPngLux"; }
  static ClassInfo LayoutClass();

  int ResourceID() const { return resourceId_; }
  // Changes the picture at run time.
  void SetResourceID(int id);
  KXUAResourcePath* PathModule() const { return pathModule_; }
  void SetPathModule(KXUAResourcePath* path);
  void SetResName(const std::wstring& name) { resName_ = name; }
  void SetBackColor(Color color);
  // A colour set whose up colour fills the background (it wins over BackColor).
  void SetBackColors(KXUAColors* colors);
  void SetBorderVisible(bool on);
  void SetBorderWidth(int width);
  void SetBorderOpacity(std::uint8_t opacity);
  void SetBorderColor(Color color);
  // The colour the picture format treats as see-through; the decoded pictures carry
  // their own alpha, so it is kept for the layouts' sake only.
  void SetTransparentColorValue(Color color) { transparentColor_ = color; }

  std::shared_ptr<const platform::Bitmap> Picture() const;
  void Paint(platform::Canvas& canvas, const Rect& bounds) override;

 private:
  int resourceId_ = -1;
  KXUAResourcePath* pathModule_ = nullptr;
  std::wstring resName_ = L"PNG";
  std::optional<Color> backColor_;
  KXUAColors* backColors_ = nullptr;
  bool borderVisible_ = false;
  int borderWidth_ = 1;
  std::uint8_t borderOpacity_ = 255;
  Color borderColor_ = kBlack;
  Color transparentColor_ = kBlack;
};

}  // namespace kxua::ui
