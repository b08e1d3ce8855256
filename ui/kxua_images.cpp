/*
 * Turns a button face into a picture from the linked resource path, falling back to the up face's
 * id when the asked face has none, and builds the layout property table that fills the four face
 * ids, the path reference and the resource name.
 */
#include "ui/kxua_images.h"

#include "ui/layout_values.h"

namespace kxua::ui {

namespace lv = layout_values;
using lv::Json;

std::shared_ptr<const platform::Bitmap> KXUAImagesPngLuxEx::Face(ButtonFace face) const {
  if (pathModule_ == nullptr) return nullptr;
  int id = ResourceId(face);
  // An id of -1 for Over, Clicked or Disabled makes the up face stand in; when the up id is also
  // negative, the path's Png returns null.
  if (id < 0) id = ResourceId(ButtonFace::Up);
  return pathModule_->Png(id);
}

ClassInfo KXUAImagesPngLuxEx::LayoutClass() {
  PropertyTable t;
  const std::pair<const char*, ButtonFace> faces[] = {
      {"ResourceUpID", ButtonFace::Up}, {"ResourceOverID", ButtonFace::Over},
      {"ResourceClickedID", ButtonFace::Clicked}, {"ResourceDisabledID", ButtonFace::Disabled}};
  for (const auto& [name, face] : faces) {
    // Copied so each lambda captures its own face by value.
    const ButtonFace f = face;
    t[name] = [f](Component& c, const Json& v, LayoutContext&) { lv::As<KXUAImagesPngLuxEx>(c).SetResourceId(f, lv::Int(v)); };
  }
  t["TypeSource"] = lv::ResourceIdSource();
  t["PathModule"] = [](Component& c, const Json& v, LayoutContext& x) {
    lv::As<KXUAImagesPngLuxEx>(c).SetPathModule(&lv::Ref<KXUAResourcePath>(x, v, "TKXUAResourcePath"));
  };
  t["ResName"] = [](Component& c, const Json& v, LayoutContext&) { lv::As<KXUAImagesPngLuxEx>(c).SetResName(lv::Text(v)); };
  return {lv::MakeComponent<KXUAImagesPngLuxEx>(), t};
}

}  // namespace kxua::ui
