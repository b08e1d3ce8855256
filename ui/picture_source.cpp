/*
 * By default, scales whatever Png returns through ScaledPicture, so a null picture stays null.
 */
#include "ui/picture_source.h"

#include "ui/picture_scale.h"

namespace kxua::ui {

std::shared_ptr<const platform::Bitmap> PictureSource::PngAt(int resourceId, const Scale& scale) {
  return ScaledPicture(Png(resourceId), scale);
}

}  // namespace kxua::ui
