// The controls package's colour set of a button or a background.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/types.h"
#include "ui/button_face.h"
#include "ui/component.h"

namespace kxua::ui {

// The colours of a button's faces (or of a background) with their opacities, given
// directly or by the ids of the product's colours.
class KXUAColors : public Component {
 public:
  enum class Source { FromId, Direct };

  explicit KXUAColors(Component* owner) : Component(owner) {}

  std::wstring ClassName() const override { return L"TKXUAColors"; }
  static ClassInfo LayoutClass();

  // How colour ids become colours (the product's colour table); installed by the
  // composition root. Without it, or for an unknown id, the direct colours apply.
  static void SetColorLookup(std::function<std::optional<platform::Color>(const std::wstring&)> lookup);

  Source SourceType() const { return source_; }
  void SetSourceType(Source source) { source_ = source; }
  void SetIdColor(ButtonFace face, const std::wstring& id) { ids_[Index(face)] = id; }
  void SetDirectColor(ButtonFace face, platform::Color color) { direct_[Index(face)] = color; }
  void SetOpacity(ButtonFace face, std::uint8_t opacity) { opacity_[Index(face)] = opacity; }
  // Replaces the up colour, whatever the source.
  void SetColorUp(platform::Color color) { colorUp_ = color; }

  // A face without a colour of its own takes the up colour.
  platform::Color ColorOf(ButtonFace face) const;
  std::uint8_t OpacityOf(ButtonFace face) const { return opacity_[Index(face)]; }

 private:
  static std::size_t Index(ButtonFace face) { return static_cast<std::size_t>(face); }
  std::optional<platform::Color> Own(ButtonFace face) const;

  Source source_ = Source::Direct;
  std::array<std::wstring, 4> ids_;
  std::array<std::optional<platform::Color>, 4> direct_;
  std::array<std::uint8_t, 4> opacity_{255, 255, 255, 255};
  std::optional<platform::Color> colorUp_;
};

}  // namespace kxua::ui
