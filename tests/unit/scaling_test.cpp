// Scaling: on a screen of more pixels per inch, every frame is its 96-pixel design
// enlarged — controls, fonts, margins and pictures — with no text cut that was whole
// at 96, and the host keeps its (enlarged) margin inside the work area's corner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>

#include "frames/ask/ask_frames.h"
#include "frames/campaign/campaign_frames.h"
#include "frames/detection/detection_frames.h"
#include "frames/informative/informative_frames.h"
#include "frames/reboot/reboot_frames.h"
#include "host/placement.h"
#include "kxua/values.h"
#include "run_fixture.h"
#include "tests/unit/families_fixture.h"
#include "ui/hint_window.h"
#include "ui/picture_scale.h"
#include "ui/run_caches.h"
#include "ui/scale.h"

namespace kxua {
namespace {

using platform::Bitmap;
using platform::Rect;
using sim::DisplayItem;
using Notice = std::shared_ptr<testbed::Notification>;

TEST(ScaleTest, DesignPixelsGrowByTheScreensFactorRoundedAsMulDiv) {
  struct Case {
    int dpi;
    int design;
    int expected;
  };
  const Case cases[] = {
      {96, 5, 5},     {96, -11, -11}, {120, 5, 6},     {144, 5, 8},     {144, 1, 2},
      {144, -11, -17}, {144, 11, 17}, {144, 327, 491}, {192, 5, 10},    {192, -11, -22},
      {144, 0, 0},    {288, 3, 9},
      // No screen shows less than the design, nor ten times more: the design's.
      {72, 5, 5},     {0, 5, 5},      {-192, 5, 5},    {100000, 5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dpi << " dpi, " << c.design << " px");
    EXPECT_EQ(c.expected, ui::Scale(c.dpi).Px(c.design));
  }
  EXPECT_TRUE(ui::Scale(96).IsDesign());
  EXPECT_TRUE(ui::Scale(50).IsDesign());
  EXPECT_FALSE(ui::Scale(144).IsDesign());
}

Bitmap Pixels(int width, int height, std::vector<std::uint32_t> pixels) {
  return Bitmap{width, height, std::move(pixels)};
}

TEST(ResampleTest, AnOpaquePictureKeepsItsCornersAndBlendsBetween) {
  const Bitmap source = Pixels(2, 1, {0xFF000000u, 0xFFFFFFFFu});
  const Bitmap doubled = ui::Resample(source, 4, 2);
  ASSERT_EQ(4, doubled.width);
  ASSERT_EQ(2, doubled.height);
  for (int row = 0; row < 2; ++row) {
    SCOPED_TRACE(row);
    const std::uint32_t* line = &doubled.pixels[static_cast<std::size_t>(row) * 4];
    EXPECT_EQ(0xFF000000u, line[0]);
    EXPECT_EQ(0xFFFFFFFFu, line[3]);
    // A quarter and three quarters of the way from black to white.
    EXPECT_EQ(0xFF404040u, line[1]);
    EXPECT_EQ(0xFFBFBFBFu, line[2]);
  }
}

TEST(ResampleTest, SeeThroughPixelsLendNoColourToAnEdge) {
  // Red beside a wholly see-through black: the edge fades in alpha, staying red.
  const Bitmap edge = ui::Resample(Pixels(2, 1, {0xFFFF0000u, 0x00000000u}), 4, 1);
  EXPECT_EQ(0xFFFF0000u, edge.pixels[0]);
  EXPECT_EQ(0x00000000u, edge.pixels[3]);
  for (int x = 1; x <= 2; ++x) {
    SCOPED_TRACE(x);
    EXPECT_EQ(0x00FF0000u, edge.pixels[static_cast<std::size_t>(x)] & 0x00FFFFFFu);
    EXPECT_GT(edge.pixels[static_cast<std::size_t>(x)] >> 24, 0u);
  }
  EXPECT_GT(edge.pixels[1] >> 24, edge.pixels[2] >> 24);
}

TEST(ResampleTest, AMalformedPictureGivesAnEmptyOneOfTheSize) {
  const Bitmap shortOfPixels = ui::Resample(Pixels(4, 4, {0xFFFFFFFFu}), 8, 8);
  EXPECT_EQ(8, shortOfPixels.width);
  EXPECT_EQ(std::vector<std::uint32_t>(64, 0u), shortOfPixels.pixels);
}

TEST(ResampleTest, PicturesAreTheSameAtTheDesignsScaleAndGrowOtherwise) {
  const ui::Picture picture = std::make_shared<const Bitmap>(Pixels(13, 7, std::vector<std::uint32_t>(91, 0xFF123456u)));
  EXPECT_EQ(picture, ui::ScaledPicture(picture, ui::Scale()));
  const ui::Picture larger = ui::ScaledPicture(picture, ui::Scale(144));
  ASSERT_NE(nullptr, larger);
  EXPECT_EQ(20, larger->width);
  EXPECT_EQ(11, larger->height);
  EXPECT_EQ(std::vector<std::uint32_t>(220, 0xFF123456u), larger->pixels) << "a flat colour stays flat";
  EXPECT_EQ(nullptr, ui::ScaledPicture(nullptr, ui::Scale(192)));
}

// A source that counts the pictures asked of it.
class CountingPictures final : public ui::PictureSource {
 public:
  std::shared_ptr<const Bitmap> Png(int) override {
    ++asked;
    return std::make_shared<Bitmap>(Pixels(4, 2, std::vector<std::uint32_t>(8, 0xFF0000FFu)));
  }
  int asked = 0;
};

TEST(ScaledPicturesTest, WhileTheLibraryRunsEachPictureIsEnlargedOncePerScale) {
  sim::ScopedSimPlatform sim;
  auto pictures = std::make_shared<CountingPictures>();
  ui::KXUAResourcePath::SetPictureSourceFactory([pictures](const std::wstring&) { return pictures; });
  {
    ui::RunCaches caches;
    const auto pictureAt = [](int dpi) {
      ui::KXUAResourcePath path(nullptr);
      path.SetScale(ui::Scale(dpi));
      path.SetPathResource(L"images");
      return path.Png(7);
    };
    const auto design = pictureAt(96);
    const auto doubled = pictureAt(192);
    ASSERT_NE(nullptr, doubled);
    EXPECT_EQ(4, design->width);
    EXPECT_EQ(8, doubled->width);
    EXPECT_EQ(4, doubled->height);
    EXPECT_EQ(doubled, pictureAt(192)) << "a toast after another finds it enlarged";
    const auto larger = pictureAt(144);
    EXPECT_EQ(6, larger->width);
    EXPECT_EQ(1, pictures->asked) << "decoded once for every scale";
  }
  ui::KXUAResourcePath::SetPictureSourceFactory(nullptr);
}

TEST(ScaledPlacementTest, TheMarginAndTheSnappingGrowWithTheScale) {
  const Rect area{0, 0, 1920, 1040};
  const ui::Scale scale(192);
  EXPECT_EQ((Rect{1590, 830, 1910, 1030}), PlaceToast(area, {320, 200}, scale));
  // Let go past the bottom-right corner: back to the enlarged margin.
  EXPECT_EQ((Rect{1590, 830, 1910, 1030}), SettleAfterMove({1700, 900, 2020, 1100}, area, scale));
  // Dragged 20 pixels from the left edge: within the enlarged snapping distance only.
  platform::WindowPos design{0, 0, 20, 500, 320, 200, 0};
  GuardPosition(design, {0, 0, 320, 200}, area, true, false);
  EXPECT_EQ(20, design.x);
  platform::WindowPos scaled{0, 0, 20, 500, 320, 200, 0};
  GuardPosition(scaled, {0, 0, 320, 200}, area, true, false, scale);
  EXPECT_EQ(0, scaled.x);
  // Moved by the system off the corner: put back at the enlarged margin.
  platform::WindowPos system{0, 0, 1700, 900, 320, 200, 0};
  EXPECT_TRUE(GuardPosition(system, {0, 0, 320, 200}, area, false, false, scale));
  EXPECT_EQ(1590, system.x);
  EXPECT_EQ(830, system.y);
}



Rect WindowRect(ui::Control& control) {
  const platform::Point origin = control.OriginInWindow();
  return {origin.x, origin.y, origin.x + control.Width(), origin.y + control.Height()};
}

// Where every named control of the frame sits in its window, and its font's height.
struct Place {
  Rect at;
  int fontHeight;
};
std::map<std::wstring, Place> Places(ui::Control& root) {
  std::map<std::wstring, Place> places;
  std::function<void(ui::Control&)> walk = [&](ui::Control& control) {
    if (!control.Name().empty()) places[control.Name()] = {WindowRect(control), control.Font().height};
    for (ui::Control* child : control.Controls()) walk(*child);
  };
  walk(root);
  return places;
}

// A text line is whole when its clip holds all of its width and the height of its
// characters (the font's height; the line's leading below may be cut).
bool Whole(const DisplayItem& text) {
  const int characters = std::abs(text.font.height);
  return text.clip.left <= text.rect.left && text.rect.right <= text.clip.right &&
         text.clip.top <= text.rect.top && text.rect.top + characters <= text.clip.bottom;
}

// The text lines painted but cut.
std::vector<std::wstring> CutTexts(const std::vector<DisplayItem>& list) {
  std::vector<std::wstring> cut;
  for (const DisplayItem* text : test::Texts(list))
    if (!Whole(*text)) cut.push_back(text->text);
  return cut;
}

std::string Narrow(const std::vector<std::wstring>& texts) {
  std::string out;
  for (const std::wstring& text : texts) out += "\"" + std::string(text.begin(), text.end()) + "\" ";
  return out;
}

using ScalingTest = test::FamiliesFixture;
using test::Connection;
using test::Informative;
using test::Program;

struct FamilyCase {
  const char* family;
  std::int32_t list;
  std::int32_t formType;
};
const FamilyCase kFamilies[] = {
    {"informative", ListAlerts, alerts_form::TfrGenericInformative},
    {"reboot", ListAlerts, alerts_form::TfNeedReboot2},
    {"ask", ListAlerts, alerts_form::TfrFirewallAsk},
    {"detection", ListAlerts, alerts_form::TfrnBlackList},
    {"detection list", ListNotifications, notifications_form::TfrmMalwareToast},
};

// Each control's place at a scale, against its place at 96 enlarged: rounding at
// each level of nesting, and lines of text a pixel taller or shorter than the
// design's enlarged, move an edge a little.
constexpr int kRoundingPx = 3;

bool Near(int actual, int expected) { return std::abs(actual - expected) <= kRoundingPx; }

// The layouts as designed (a notification without texts, so that nothing the
// product says is measured): every control, font and picture enlarged.
TEST_F(ScalingTest, EveryFamilysLayoutIsItsDesignEnlarged) {
  int pictures = 0;
  for (const int dpi : {144, 192}) {
    const ui::Scale scale(dpi);
    for (const FamilyCase& c : kFamilies) {
      SCOPED_TRACE(testing::Message() << c.family << " at " << dpi << " dpi");
      sim->SetScreenDpi(96);
      Make(c.list, c.formType, std::make_shared<testbed::Notification>());
      const std::map<std::wstring, Place> design = Places(*frame);
      const int designWidth = frame->Width(), designHeight = frame->Height();

      sim->SetScreenDpi(dpi);
      Make(c.list, c.formType, std::make_shared<testbed::Notification>());
      EXPECT_EQ(scale, frame->DisplayScale());
      EXPECT_EQ(scale.Px(designWidth), frame->Width());
      EXPECT_TRUE(Near(frame->Height(), scale.Px(designHeight))) << frame->Height();
      const std::map<std::wstring, Place> scaled = Places(*frame);
      ASSERT_EQ(design.size(), scaled.size());
      for (const auto& [name, place] : design) {
        SCOPED_TRACE(std::string(name.begin(), name.end()));
        const Rect& at = place.at;
        const Rect& now = scaled.at(name).at;
        EXPECT_TRUE(Near(now.left, scale.Px(at.left)) && Near(now.top, scale.Px(at.top)) &&
                    Near(now.right, scale.Px(at.right)) && Near(now.bottom, scale.Px(at.bottom)))
            << "at " << now.left << "," << now.top << "," << now.right << "," << now.bottom
            << ", designed " << at.left << "," << at.top << "," << at.right << "," << at.bottom;
        // A size in points becomes whole pixels of its own.
        EXPECT_NEAR(scale.Px(place.fontHeight), scaled.at(name).fontHeight, 1);
      }
      for (const DisplayItem& item : Painted()) {
        if (item.kind != DisplayItem::Kind::Picture || item.bitmap == nullptr) continue;
        ++pictures;
        EXPECT_EQ(item.rect.Width(), item.bitmap->width) << "drawn at its own size, not stretched";
        EXPECT_TRUE(item.bitmap->width == scale.Px(4) || item.bitmap->width == scale.Px(48))
            << "a picture of the resources or the layout's own, enlarged: " << item.bitmap->width;
      }
    }
  }
  EXPECT_GT(pictures, 0);
}

// With the product's texts: no line is cut that was whole at 96.
TEST_F(ScalingTest, EveryFrameOfEveryFamilyKeepsItsTextsWhole) {
  int frames = 0;
  for (std::int32_t list : {ListAlerts, ListNotifications}) {
    for (std::int32_t formType = 0; formType <= 26; ++formType) {
      if (registry.Find(list, formType) == nullptr) continue;
      for (const auto& notice : {Informative, Program, Connection}) {
        SCOPED_TRACE(testing::Message() << list << "/" << formType);
        sim->SetScreenDpi(96);
        Make(list, formType, notice());
        const std::vector<std::wstring> cutAtDesign = CutTexts(Painted());
        for (const int dpi : {144, 192}) {
          SCOPED_TRACE(dpi);
          sim->SetScreenDpi(dpi);
          Make(list, formType, notice());
          const std::vector<std::wstring> cut = CutTexts(Painted());
          EXPECT_LE(cut.size(), cutAtDesign.size()) << Narrow(cut) << "| at 96: " << Narrow(cutAtDesign);
        }
      }
      ++frames;
    }
  }
  EXPECT_EQ(28, frames);
}

TEST_F(ScalingTest, HintsShowInTheEnlargedFontBelowThePointer) {
  const ui::Scale scale(192);
  sim->SetScreenDpi(192);
  Make(ListNotifications, notifications_form::TfrmMalwareToast, Program());
  ui::Control& folder = Get(L"Text2Value");
  ASSERT_TRUE(folder.ShowHint());
  const Rect row = WindowRect(folder);
  const platform::Point pointer{row.left + 2, (row.top + row.bottom) / 2};
  sim->MouseMove(frame->Handle(), pointer.x, pointer.y);
  sim->RunFor(ui::WindowedControl::kHintPauseMs);
  ASSERT_EQ(folder.Hint(), frame->ShownHint());
  sim->PaintPending();
  const sim::SimWindow* hint = nullptr;
  for (const auto& [handle, window] : sim->Windows())
    if (window.title == L"THintWindow") hint = &window;
  ASSERT_NE(nullptr, hint);
  const DisplayItem* text = test::FindText(hint->displayList, folder.Hint());
  ASSERT_NE(nullptr, text);
  EXPECT_EQ(scale.Px(-11), text->font.height);
  EXPECT_TRUE(Whole(*text));
  const platform::Point screen = sim->ClientToScreen(frame->Handle(), pointer);
  EXPECT_EQ(screen.y + scale.Px(ui::HintWindow::kCursorOffset), hint->bounds.top);
}

// A campaign's page: the size the notification gives is in design pixels too.
class ScaledCampaignTest : public test::FrameFixture {
 protected:
  static constexpr wchar_t kPage[] = L"C:\\ProgramData\\Product\\Campaigns\\offer.html";
  ScaledCampaignTest() {
    RegisterCampaignFrames(registry);
    sim->SetFile(kPage, {'<', 'p', '>'});
    sim->SetScreenDpi(192);
  }
};

TEST_F(ScaledCampaignTest, ThePageTheNotificationSizesGrowsWithTheScale) {
  const struct Case {
    const char* name;
    std::int32_t width, height;  // 0: not given
    Rect page;
  } cases[] = {
      {"both sides", 320, 170, {0, 60, 640, 400}},
      {"the width only", 320, 0, {0, 60, 640, 460}},
      {"none", 0, 0, {0, 60, 610, 460}},
      {"a wrong one keeps the design", -5, 170, {0, 60, 610, 460}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto notification = std::make_shared<testbed::Notification>();
    notification->SetText(key::ToastPathContent, kPage);
    if (c.width != 0) notification->SetNumber(key::ToastSizeWidth, c.width);
    if (c.height != 0) notification->SetNumber(key::ToastSizeHigh, c.height);
    Make(ListCampaigns, 0, notification);
    EXPECT_EQ(c.page, Get(L"PanelWeb").BoundsRect());
    EXPECT_EQ(c.page.right, frame->Width());
    EXPECT_EQ(c.page.bottom + 44, frame->Height()) << "with the enlarged footer";
  }
}

// Through the host: the window sits the enlarged margin inside the work area's
// corner, with the enlarged edge around the frame.
class ScalingRunTest : public RunTest {};

TEST_F(ScalingRunTest, TheToastKeepsItsScaledMarginInsideTheCorner) {
  for (const int dpi : {96, 144, 192}) {
    SCOPED_TRACE(dpi);
    const ui::Scale scale(dpi);
    sim->SetScreenDpi(dpi);
    manager.Add(ListAlerts, Alert(alerts_form::TfrGenericError));
    bool seen = false;
    sim->At(20, [&] {
      const AlertFrame* frame = Host().CurrentFrame();
      ASSERT_NE(nullptr, frame);
      seen = true;
      const Rect bounds = sim->GetBounds(Host().Handle());
      const Rect area{0, 0, 1920, 1040};
      EXPECT_EQ(area.right - scale.Px(kToastMarginPx), bounds.right);
      EXPECT_EQ(area.bottom - scale.Px(kToastMarginPx), bounds.bottom);
      EXPECT_EQ(frame->Width() + 2 * scale.Px(kFrameEdgePx), bounds.Width());
      EXPECT_EQ(frame->Height() + 2 * scale.Px(kFrameEdgePx), bounds.Height());
      EXPECT_EQ(scale.Px(kFrameEdgePx), frame->Left());
      // Moved off the corner by the system, it is put back at the same margin.
      sim->SetBounds(Host().Handle(), {bounds.left + 40, bounds.top + 40, bounds.right + 40, bounds.bottom + 40});
      EXPECT_EQ(bounds, sim->GetBounds(Host().Handle()));
      frame->RequestClose();
    });
    EXPECT_EQ(0, Run());
    EXPECT_TRUE(seen);
  }
}

}  // namespace
}  // namespace kxua
