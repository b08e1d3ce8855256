// Pictures drawn for the design's 96 pixels per inch, enlarged for a screen that
// shows more, smoothly rather than in blocks.
#pragma once

#include "platform/platform.h"
#include "ui/pictures.h"
#include "ui/scale.h"

namespace kxua::ui {

// `bitmap` resampled to `width` x `height` (each at least 1): each pixel takes the
// four source pixels nearest its centre, weighted by distance, with the colours
// weighted by their opacity so that see-through pixels lend no colour to an edge.
platform::Bitmap Resample(const platform::Bitmap& bitmap, int width, int height);

// `picture` at `scale`: the same picture at the design's scale, a new one grown by
// the scale's factor otherwise; null stays null.
Picture ScaledPicture(const Picture& picture, const Scale& scale);

}  // namespace kxua::ui
