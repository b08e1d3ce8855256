/*
 * Shares one picture cache among all PictureModules that hold the same module handle, through a
 * registry of weak pointers keyed by handle. The first holder creates the cache, and later holders
 * lock the same one. The last holder erases the entry before unloading, so a handle the system
 * reuses later starts with an empty cache.
 */
#include "ui/pictures.h"

namespace kxua::ui {

namespace {

// The caches of the modules held now, by handle. Frames run on one thread.
std::map<platform::ModuleHandle, std::weak_ptr<void>>& Caches() {
  static std::map<platform::ModuleHandle, std::weak_ptr<void>> caches;
  return caches;
}

Picture Decode(const std::optional<std::vector<std::uint8_t>>& bytes) {
  if (!bytes) return nullptr;
  auto bitmap = platform::Get().DecodePng(bytes->data(), bytes->size());
  if (!bitmap) return nullptr;
  return std::make_shared<const platform::Bitmap>(std::move(*bitmap));
}

}  // namespace

PictureModule::PictureModule(const std::wstring& path)
    : handle_(platform::Get().LoadModule(path)) {
  if (handle_ == 0) return;
  // The first sight of a handle inserts an empty weak entry, whose lock gives null.
  std::weak_ptr<void>& shared = Caches()[handle_];
  cache_ = std::static_pointer_cast<Cache>(shared.lock());
  if (cache_ == nullptr) {
    cache_ = std::make_shared<Cache>();
    shared = cache_;
  }
}

PictureModule::~PictureModule() {
  if (handle_ == 0) return;
  // This holder's reference is dropped first, so that expired tells whether any other holder
  // remains.
  cache_.reset();
  auto entry = Caches().find(handle_);
  if (entry != Caches().end() && entry->second.expired()) Caches().erase(entry);
  platform::Get().UnloadModule(handle_);
}

Picture PictureModule::FromResource(std::uint32_t id) {
  if (cache_ == nullptr) return nullptr;
  auto cached = cache_->pictures.find(id);
  if (cached != cache_->pictures.end()) return cached->second;
  Picture picture = Decode(platform::Get().ReadResource(handle_, id, L"PNG"));
  // A failed decode is stored as null too, so a missing resource is read only once.
  cache_->pictures.emplace(id, picture);
  return picture;
}

Picture PictureFromFile(const std::wstring& path) {
  return Decode(platform::Get().ReadFile(path));
}

Picture PictureFromPng(const std::vector<std::uint8_t>& bytes) { return Decode(bytes); }

platform::Rect Centred(const platform::Rect& bounds, const platform::Bitmap& picture) {
  // Halves with integer division: a 10-wide picture in 15-wide bounds sits 2 from the left. A
  // wider picture gets a negative offset and overhangs both sides.
  const int left = bounds.left + (bounds.Width() - picture.width) / 2;
  const int top = bounds.top + (bounds.Height() - picture.height) / 2;
  return {left, top, left + picture.width, top + picture.height};
}

}  // namespace kxua::ui
