// What a run keeps from one toast to the next: each path's picture source and its
// pictures, and each layout's parse; all of it let go when the run ends (the
// platform's fonts and extents with it), and nothing kept outside a run.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/sim/sim_platform.h"
#include "tests/unit/ui_test_support.h"
#include "ui/kxua_resource_path.h"
#include "ui/picture_source.h"
#include "ui/layout.h"
#include "ui/run_caches.h"

namespace kxua {
namespace {

// Opens count per path; every picture asked for is "decoded" anew and counted.
class CountingPictures {
 public:
  struct Source final : ui::PictureSource {
    explicit Source(int& decodes) : decodes(decodes) {}
    std::shared_ptr<const platform::Bitmap> Png(int id) override {
      ++decodes;
      if (id == 404) return nullptr;
      auto bitmap = std::make_shared<platform::Bitmap>();
      bitmap->width = bitmap->height = 1;
      bitmap->pixels = {static_cast<std::uint32_t>(id)};
      return bitmap;
    }
    int& decodes;
  };

  CountingPictures() {
    ui::KXUAResourcePath::SetPictureSourceFactory(
        [this](const std::wstring& path) -> std::shared_ptr<ui::PictureSource> {
          ++opens;
          if (path == L"missing.dll") return nullptr;
          auto source = std::make_shared<Source>(decodes);
          last = source;
          return source;
        });
  }
  ~CountingPictures() { ui::KXUAResourcePath::SetPictureSourceFactory(nullptr); }

  // A frame's resource path showing `id` twice, as a paint and a repaint would;
  // whether the second time gave the same picture.
  std::shared_ptr<const platform::Bitmap> ShowTwice(const std::wstring& path, int id,
                                                    bool* same = nullptr) {
    ui::KXUAResourcePath resources(nullptr);
    resources.SetPathResource(path);
    auto first = resources.Png(id);
    const bool again = first == resources.Png(id);
    if (same != nullptr) *same = again;
    return first;
  }

  int opens = 0;
  int decodes = 0;
  std::weak_ptr<ui::PictureSource> last;
};

TEST(RunCaches, PicturesAreDecodedOncePerPathAndIdWhileTheRunLasts) {
  sim::ScopedSimPlatform sim;
  CountingPictures pictures;
  {
    ui::RunCaches run;
    EXPECT_TRUE(ui::RunCaches::Active());
    bool same = false;
    auto badge = pictures.ShowTwice(L"KXUAResources.dll", 500, &same);
    EXPECT_TRUE(same) << "a repaint";
    EXPECT_EQ(badge, pictures.ShowTwice(L"KXUAResources.dll", 500)) << "one toast after another";
    EXPECT_EQ(nullptr, pictures.ShowTwice(L"KXUAResources.dll", 404));
    EXPECT_EQ(nullptr, pictures.ShowTwice(L"KXUAResources.dll", 404));
    EXPECT_EQ(1, pictures.opens);
    EXPECT_EQ(2, pictures.decodes) << "the badge and the miss, once each";
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(500u, badge->pixels[0]);
    EXPECT_NE(badge, pictures.ShowTwice(L"images", 500)) << "another path is another source";
    // A path that opens nothing is tried again: the module may come later.
    pictures.ShowTwice(L"missing.dll", 500);
    pictures.ShowTwice(L"missing.dll", 500);
    EXPECT_EQ(4, pictures.opens);
    EXPECT_FALSE(pictures.last.expired()) << "kept while the run lasts";
  }
  EXPECT_FALSE(ui::RunCaches::Active());
  EXPECT_TRUE(pictures.last.expired()) << "let go when the run ends";
  EXPECT_EQ(1, sim->CachesReleased());

  // Outside a run each frame opens its path and asks its source every time.
  pictures.opens = pictures.decodes = 0;
  pictures.ShowTwice(L"KXUAResources.dll", 500);
  pictures.ShowTwice(L"KXUAResources.dll", 500);
  EXPECT_EQ(2, pictures.opens);
  EXPECT_EQ(4, pictures.decodes);
}

TEST(RunCaches, NestedRunsReleaseOnceTheOuterOneEnds) {
  sim::ScopedSimPlatform sim;
  CountingPictures pictures;
  {
    ui::RunCaches outer;
    { ui::RunCaches inner; }
    EXPECT_TRUE(ui::RunCaches::Active());
    EXPECT_EQ(0, sim->CachesReleased());
  }
  EXPECT_EQ(1, sim->CachesReleased());
}

TEST(RunCaches, ALayoutIsKnownByItsTextNotItsAddress) {
  sim::ScopedSimPlatform sim;
  ui::RunCaches run;
  // The same buffer holds one layout, then another of the same length.
  std::string text = R"({ "class": "TFrame", "Width": 120, "Height": 40 })";
  const auto load = [&] {
    test::LayoutFrame frame(L"TFrame", 0);
    ui::LoadLayout({"buffer.layout.json", text.data(), text.size()}, frame, nullptr);
    return frame.Width();
  };
  EXPECT_EQ(120, load());
  EXPECT_EQ(120, load());
  text.replace(text.find("120"), 3, "240");
  EXPECT_EQ(240, load());
}

TEST(RunCaches, ALayoutFromItsParseMatchesOneParsedAfresh) {
  sim::ScopedSimPlatform sim;
  test::HandlerLog log;
  const auto geometry = [&] {
    auto frame = test::LoadSample("sample_toast.layout.json", log);
    std::wstring shape;
    for (ui::Component* c : frame->Components())
      if (auto* control = dynamic_cast<ui::Control*>(c))
        shape += c->Name() + L" " + std::to_wstring(control->Left()) + L"," +
                 std::to_wstring(control->Top()) + L" " + std::to_wstring(control->Width()) + L"x" +
                 std::to_wstring(control->Height()) + L" " + control->Caption() + L"\n";
    return shape;
  };
  const std::wstring afresh = geometry();
  ui::RunCaches run;
  EXPECT_EQ(afresh, geometry());
  EXPECT_EQ(afresh, geometry()) << "the second frame of the run, from the kept parse";
}

TEST(RunCaches, ALayoutErrorKeepsItsLineInARun) {
  sim::ScopedSimPlatform sim;
  ui::RunCaches run;
  const std::string text = "{ \"class\": \"TFrame\",\n  \"Colour\": 1 }";
  for (int attempt = 0; attempt < 2; ++attempt) {
    test::LayoutFrame frame(L"TFrame", 0);
    try {
      ui::LoadLayout({"bad.layout.json", text.data(), text.size()}, frame, nullptr);
      ADD_FAILURE() << "an unknown property loads";
    } catch (const ui::LayoutError& error) {
      EXPECT_EQ(2, error.Line()) << attempt;
    }
  }
}

}  // namespace
}  // namespace kxua
