// The controls package's face images of a button.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "ui/button_face.h"
#include "ui/component.h"
#include "ui/kxua_resource_path.h"

namespace kxua::ui {

// The four face images of a button, by resource id (-1: none; the up face stands in).
class KXUAImagesPngLuxEx : public Component {
 public:
  explicit KXUAImagesPngLuxEx(Component* owner) : Component(owner) {}

  std::wstring ClassName() const override { return L"TKXUAImagesPngLuxEx"; }
  static ClassInfo LayoutClass();

  int ResourceId(ButtonFace face) const { return ids_[static_cast<std::size_t>(face)]; }
  void SetResourceId(ButtonFace face, int id) { ids_[static_cast<std::size_t>(face)] = id; }
  KXUAResourcePath* PathModule() const { return pathModule_; }
  void SetPathModule(KXUAResourcePath* path) { pathModule_ = path; }
  const std::wstring& ResName() const { return resName_; }
  void SetResName(const std::wstring& name) { resName_ = name; }

  std::shared_ptr<const platform::Bitmap> Face(ButtonFace face) const;

 private:
  std::array<int, 4> ids_{-1, -1, -1, -1};
  KXUAResourcePath* pathModule_ = nullptr;  // owned by the same owner
  std::wstring resName_ = L"PNG";
};

}  // namespace kxua::ui
