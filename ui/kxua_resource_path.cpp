/*
 * Resolves resource ids to decoded pictures for a resource path. SetPathResource opens the path
 * through the installed factory; while RunCaches is active, the opened source is wrapped in a
 * KeptSource and held in a process-wide map by path, so paths with the same name share one source
 * and its decoded and rescaled pictures. Each KXUAResourcePath also keeps its own per-id map of
 * pictures at its current scale, emptied whenever the scale, source or path changes. Installing a
 * factory drops all kept sources.
 */
#include "ui/kxua_resource_path.h"

#include <utility>

#include "ui/layout_values.h"
#include "ui/picture_scale.h"
#include "ui/run_caches.h"

namespace kxua::ui {

namespace {

// While the library runs, each path's source is opened once and keeps the pictures
// it gave: a toast shown after another finds them decoded.
class KeptSource final : public PictureSource {
 public:
  static constexpr std::size_t kMostPictures = 512;

  explicit KeptSource(std::shared_ptr<PictureSource> source) : source_(std::move(source)) {}

  std::shared_ptr<const platform::Bitmap> Png(int resourceId) override {
    auto it = pictures_.find(resourceId);
    if (it != pictures_.end()) return it->second;
    // Reaching kMostPictures empties the whole map rather than evicting one entry; pictures
    // already handed out stay alive through their shared pointers.
    if (pictures_.size() >= kMostPictures) pictures_.clear();
    return pictures_.emplace(resourceId, source_->Png(resourceId)).first->second;
  }

  // Each picture is resampled once per scale.
  std::shared_ptr<const platform::Bitmap> PngAt(int resourceId, const Scale& scale) override {
    // The design scale needs no resampling, so it uses the unscaled map.
    if (scale.IsDesign()) return Png(resourceId);
    // The same id at two dpis gives two entries.
    const std::pair<int, int> key{resourceId, scale.Dpi()};
    auto it = scaled_.find(key);
    if (it != scaled_.end()) return it->second;
    if (scaled_.size() >= kMostPictures) scaled_.clear();
    return scaled_.emplace(key, ScaledPicture(Png(resourceId), scale)).first->second;
  }

 private:
  std::shared_ptr<PictureSource> source_;
  std::map<int, std::shared_ptr<const platform::Bitmap>> pictures_;  // misses too, as null
  std::map<std::pair<int, int>, std::shared_ptr<const platform::Bitmap>> scaled_;  // by id and dpi
};

constexpr std::size_t kMostSources = 16;

std::map<std::wstring, std::shared_ptr<PictureSource>>& KeptSources() {
  static std::map<std::wstring, std::shared_ptr<PictureSource>> sources;
  return sources;
}

// Set once by the composition root, before any layout is loaded.
PictureSourceFactory& Factory() {
  static PictureSourceFactory factory;
  return factory;
}

}  // namespace

namespace lv = layout_values;
using lv::Json;

void KXUAResourcePath::SetPictureSourceFactory(PictureSourceFactory factory) {
  Factory() = std::move(factory);
  // Sources opened by the old factory are dropped so each path is reopened with the new one.
  ReleaseSources();
}

void KXUAResourcePath::ReleaseSources() { KeptSources().clear(); }

void KXUAResourcePath::SetScale(const Scale& scale) {
  if (scale == scale_) return;
  scale_ = scale;
  // Pictures resampled for the old scale no longer fit.
  scaled_.clear();
}

void KXUAResourcePath::SetSource(std::shared_ptr<PictureSource> source) {
  source_ = std::move(source);
  scaled_.clear();
}

void KXUAResourcePath::SetPathResource(const std::wstring& path) {
  path_ = path;
  scaled_.clear();
  // Outside RunCaches each call opens a fresh source and nothing is shared between paths.
  if (!RunCaches::Active()) {
    source_ = Factory() ? Factory()(path) : nullptr;
    return;
  }
  auto& kept = KeptSources();
  auto it = kept.find(path);
  if (it != kept.end()) {
    source_ = it->second;
    return;
  }
  std::shared_ptr<PictureSource> opened = Factory() ? Factory()(path) : nullptr;
  // A path that opens nothing is tried again next time.
  if (opened == nullptr) {
    source_ = nullptr;
    return;
  }
  // The same flush-all rule as the picture maps, at 16 paths.
  if (kept.size() >= kMostSources) kept.clear();
  source_ = kept.emplace(path, std::make_shared<KeptSource>(std::move(opened))).first->second;
}

std::shared_ptr<const platform::Bitmap> KXUAResourcePath::Png(int resourceId) {
  if (resourceId < 0 || !source_) return nullptr;
  // At the design scale the source's own picture is returned and scaled_ is not used.
  if (scale_.IsDesign()) return source_->Png(resourceId);
  auto it = scaled_.find(resourceId);
  // Null results are stored too, so a missing id is asked of the source only once per scale.
  if (it == scaled_.end()) it = scaled_.emplace(resourceId, source_->PngAt(resourceId, scale_)).first;
  return it->second;
}

ClassInfo KXUAResourcePath::LayoutClass() {
  return {lv::MakeComponent<KXUAResourcePath>(),
          {{"ResourcePath", [](Component& c, const Json& v, LayoutContext&) {
             lv::As<KXUAResourcePath>(c).SetDesignPath(lv::Text(v));
           }}}};
}

}  // namespace kxua::ui
