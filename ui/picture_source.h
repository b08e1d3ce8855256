// Where pictures come from: a source of decoded PNG pictures by resource id, and
// the factory that opens one for a resource path.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/types.h"
#include "ui/scale.h"

namespace kxua::ui {

// Pictures by numeric resource id (resources of type "PNG"), decoded.
class PictureSource {
 public:
  virtual ~PictureSource() = default;
  // Null when the source has no such picture or it cannot be decoded.
  virtual std::shared_ptr<const platform::Bitmap> Png(int resourceId) = 0;
  // The picture enlarged for `scale` (the picture itself at the design's scale).
  // The resources hold one size of each picture, so it is resampled from that.
  virtual std::shared_ptr<const platform::Bitmap> PngAt(int resourceId, const Scale& scale);
};

// Makes the picture source for a resource path (a module or a folder); null when
// there is none. Installed once by the composition root.
using PictureSourceFactory = std::function<std::shared_ptr<PictureSource>(const std::wstring& path)>;

}  // namespace kxua::ui
