// The controls package's resource path: where the pictures of the controls that
// name it come from.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/types.h"
#include "ui/component.h"
#include "ui/picture_source.h"
#include "ui/scale.h"

namespace kxua::ui {

// Where the pictures of the controls that name it come from.
class KXUAResourcePath : public Component {
 public:
  explicit KXUAResourcePath(Component* owner) : Component(owner) {}

  std::wstring ClassName() const override { return L"TKXUAResourcePath"; }
  static ClassInfo LayoutClass();

  // The factory every resource path uses to open its path. While the library runs
  // (RunCaches), each path is opened once and its pictures are kept.
  static void SetPictureSourceFactory(PictureSourceFactory factory);
  // Lets go of the sources kept while the library ran, and of their pictures.
  static void ReleaseSources();

  // What the layout says the pictures are: a folder or a module, named as the
  // product installs it. The frame turns it into the real path when created.
  const std::wstring& DesignPath() const { return designPath_; }
  void SetDesignPath(const std::wstring& path) { designPath_ = path; }
  const std::wstring& ResourcePath() const { return path_; }
  // Points the component at `path` and opens it through the factory.
  void SetPathResource(const std::wstring& path);
  // Uses `source` directly, whatever the path says.
  void SetSource(std::shared_ptr<PictureSource> source);
  // The scale the pictures are wanted at: the frame's.
  void SetScale(const Scale& scale);
  // The picture `resourceId` of the current source at the scale; null when there is
  // none.
  std::shared_ptr<const platform::Bitmap> Png(int resourceId);

 private:
  std::wstring designPath_;
  std::wstring path_;
  std::shared_ptr<PictureSource> source_;
  Scale scale_;
  // The enlarged pictures this path gave, which its controls draw from one paint to
  // the next; misses too, as null.
  std::map<int, std::shared_ptr<const platform::Bitmap>> scaled_;
};

}  // namespace kxua::ui
