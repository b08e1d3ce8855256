// The controls package stand-ins: pictures from a resource path, button faces by
// state, colour sets by id with their opacities, the skinned close button.
#include <gtest/gtest.h>

#include "tests/unit/ui_test_support.h"
#include "ui/kxua_paint_box.h"
#include "ui/kxua_button_skin.h"
#include "ui/kxua_button_lux_ex.h"
#include "ui/kxua_resource_path.h"
#include "ui/kxua_colors.h"
#include "ui/picture_source.h"
#include "ui/button_face.h"

namespace kxua {
namespace {

using platform::Rect;
using test::Get;

// Synthetic pictures: a w x h bitmap per id, made on first request.
class FakePictures final : public ui::PictureSource {
 public:
  // Returns the cached bitmap when this id was made before, so repeated calls for one id give the
  // same pointer, which PictureOf relies on to match display items. Id 404 yields null and is
  // never cached. Ids 505 to 512 are 12 x 13 and the rest 20 x 20. Each pixel carries the id in
  // its low bits, so bitmaps of different ids differ.
  std::shared_ptr<const platform::Bitmap> Png(int id) override {
    auto it = pictures_.find(id);
    if (it != pictures_.end()) return it->second;
    if (id == 404) return nullptr;
    auto bitmap = std::make_shared<platform::Bitmap>();
    bitmap->width = id >= 505 && id <= 512 ? 12 : 20;
    bitmap->height = id >= 505 && id <= 512 ? 13 : 20;
    bitmap->pixels.assign(static_cast<std::size_t>(bitmap->width) * bitmap->height, 0xFF000000u | static_cast<std::uint32_t>(id));
    pictures_[id] = bitmap;
    return bitmap;
  }
  std::map<int, std::shared_ptr<const platform::Bitmap>> pictures_;
};

class ControlsTest : public ::testing::Test {
 protected:
  ControlsTest() {
    // The factory must be in place before SetPathResource below, since that call asks it for a
    // source. Each requested path is recorded so the first test can check that the factory was
    // asked exactly once.
    ui::KXUAResourcePath::SetPictureSourceFactory([this](const std::wstring& path) -> std::shared_ptr<ui::PictureSource> {
      paths_.push_back(path);
      return pictures_;
    });
    // Only the alert button's id has a colour. Every other id looks up nothing, which is what
    // drives a face back to the up colour.
    ui::KXUAColors::SetColorLookup([](const std::wstring& id) -> std::optional<platform::Color> {
      if (id == L"IDS_ALERT_BUTTON_COLOR") return 0x00804020;
      return std::nullopt;
    });
    frame_ = test::LoadSample("sample_toast.layout.json", log_);
    Get<ui::KXUAResourcePath>(*frame_, L"ResourcePath").SetPathResource(L"C:\\Product\\KXUAResources.dll");
    sim_->Show(frame_->Handle());
  }
  // Both hooks are set through static setters and the factory lambda captures this fixture, so
  // they are cleared to keep later tests from calling into a destroyed fixture.
  ~ControlsTest() override {
    ui::KXUAResourcePath::SetPictureSourceFactory(nullptr);
    ui::KXUAColors::SetColorLookup(nullptr);
  }

  // Forces a full repaint, then returns the first picture drawn from id's bitmap, or null when
  // none uses it. Matching is by pointer, so it depends on FakePictures handing back the same
  // bitmap each time.
  const sim::DisplayItem* PictureOf(int id) {
    sim_->Invalidate(frame_->Handle());
    sim_->PaintPending();
    for (const sim::DisplayItem& item : sim_->DisplayList(frame_->Handle()))
      if (item.kind == sim::DisplayItem::Kind::Picture && item.bitmap == pictures_->Png(id).get()) return &item;
    return nullptr;
  }

  // Repaints and returns the last fill whose rectangle equals rect exactly, so a fill drawn over
  // an earlier one wins.
  const sim::DisplayItem* FillAt(const Rect& rect) {
    sim_->Invalidate(frame_->Handle());
    sim_->PaintPending();
    const sim::DisplayItem* found = nullptr;
    for (const sim::DisplayItem& item : sim_->DisplayList(frame_->Handle()))
      if (item.kind == sim::DisplayItem::Kind::Fill && item.rect == rect) found = &item;
    return found;
  }

  sim::ScopedSimPlatform sim_;
  std::shared_ptr<FakePictures> pictures_ = std::make_shared<FakePictures>();
  std::vector<std::wstring> paths_;
  test::HandlerLog log_;
  std::unique_ptr<test::LayoutFrame> frame_;
};

TEST_F(ControlsTest, PictureBoxesDrawTheirResourceCentred) {
  EXPECT_EQ(paths_, (std::vector<std::wstring>{L"C:\\Product\\KXUAResources.dll"}));
  // MainIcon: left in the 60-pixel header, margins 8, 6, 4, 6: 48 x 48 at (8, 6).
  const sim::DisplayItem* icon = PictureOf(500);
  ASSERT_NE(icon, nullptr);
  // The 48 x 48 box at (8, 6) has its middle at (32, 30). A 20 x 20 picture centred there spans
  // (22, 20) to (42, 40).
  EXPECT_EQ(icon->rect, (Rect{22, 20, 42, 40})) << "a 20 x 20 picture in the middle";
  EXPECT_EQ(icon->opacity, 255);

  Get<ui::KXUAPaintBoxPngLux>(*frame_, L"MainIcon").SetResourceID(501);
  EXPECT_EQ(PictureOf(500), nullptr);
  EXPECT_NE(PictureOf(501), nullptr);
  // Id 404 makes FakePictures return null, so the box is left with nothing to draw.
  Get<ui::KXUAPaintBoxPngLux>(*frame_, L"MainIcon").SetResourceID(404);
  EXPECT_EQ(PictureOf(501), nullptr) << "a missing picture draws nothing";
}

TEST_F(ControlsTest, ImageButtonsShowTheFaceOfTheirState) {
  auto& arrow = Get<ui::KXUAButtonLuxEx>(*frame_, L"KXZEBtnLArrow");
  const platform::Point origin = arrow.OriginInWindow();
  EXPECT_NE(PictureOf(505), nullptr) << "up";
  // Each mouse step is followed by a repaint inside PictureOf. The arrow's face moves through ids
  // 505 to 508 as up, over, clicked and disabled.
  sim_->MouseMove(frame_->Handle(), origin.x + 3, origin.y + 3);
  EXPECT_NE(PictureOf(506), nullptr) << "over";
  sim_->MouseDown(frame_->Handle(), origin.x + 3, origin.y + 3);
  EXPECT_NE(PictureOf(507), nullptr) << "clicked";
  sim_->MouseUp(frame_->Handle(), origin.x + 3, origin.y + 3);
  EXPECT_EQ(log_.calls.back(), "KXZEBtnLArrowClick");
  arrow.SetEnabled(false);
  EXPECT_NE(PictureOf(508), nullptr) << "disabled";
  // Disabling wins over the hover the mouse left behind, so the over face is no longer drawn.
  EXPECT_EQ(PictureOf(506), nullptr);
}

TEST_F(ControlsTest, ColourSetsGiveEachFaceItsColourAndOpacity) {
  // ColorBtnGeneric resolves its faces through the colour lookup installed by the fixture.
  auto& colors = Get<ui::KXUAColors>(*frame_, L"ColorBtnGeneric");
  EXPECT_EQ(colors.ColorOf(ui::ButtonFace::Up), 0x00804020u) << "from the product's colour id";
  EXPECT_EQ(colors.ColorOf(ui::ButtonFace::Disabled), 0x00804020u)
      << "an id the product lacks falls back to the up colour";
  EXPECT_EQ(colors.OpacityOf(ui::ButtonFace::Over), 245);

  auto& allow = Get<ui::KXUAButtonLuxEx>(*frame_, L"BtnAllow");
  const platform::Point origin = allow.OriginInWindow();
  // BtnAllow is expected to fill its whole 108 x 28 box with the colour of its current face.
  const Rect bounds{origin.x, origin.y, origin.x + 108, origin.y + 28};
  ASSERT_NE(FillAt(bounds), nullptr);
  EXPECT_EQ(FillAt(bounds)->color, 0x00804020u);
  sim_->MouseMove(frame_->Handle(), origin.x + 5, origin.y + 5);
  // An opacity below 255 blends the face colour into the white panel behind it: 245 when over, and
  // 100 once disabled.
  EXPECT_EQ(FillAt(bounds)->color, ui::Mix(0x00804020, ui::kWhite, 245)) << "over, on the white panel";
  allow.SetEnabled(false);
  EXPECT_EQ(FillAt(bounds)->color, ui::Mix(0x00804020, ui::kWhite, 100));

  // The explicit up colour replaces the looked-up one. Moving the mouse to (1, 100) takes it off
  // the button, so the up face is drawn again.
  colors.SetColorUp(0x00000080);
  allow.SetEnabled(true);
  sim_->MouseMove(frame_->Handle(), 1, 100);
  EXPECT_EQ(FillAt(bounds)->color, 0x00000080u) << "SetColorUp wins over the id";
}

TEST_F(ControlsTest, SkinButtonColoursFollowTheMouse) {
  auto& close = Get<ui::KXUAButtonSkin>(*frame_, L"KXZEBtnClose");
  // Repaints before reading, so the colour reflects the button's latest state.
  auto captionColour = [&] {
    sim_->Invalidate(frame_->Handle());
    sim_->PaintPending();
    return test::FindText(sim_->DisplayList(frame_->Handle()), L"x")->color;
  };
  EXPECT_EQ(captionColour(), ui::kWhite);
  EXPECT_TRUE(test::FindText(sim_->DisplayList(frame_->Handle()), L"x")->font.bold);
  const platform::Point origin = close.OriginInWindow();
  sim_->MouseMove(frame_->Handle(), origin.x + 5, origin.y + 5);
  // Hovering switches the caption to the over colour set in the layout and fires the frame's
  // mouse-enter handler.
  EXPECT_EQ(captionColour(), 14800329u);
  EXPECT_EQ(log_.calls.back(), "FrameMouseEnter");
  // SetFontColor takes the state as an int, so an out-of-range value such as 7 is accepted and has
  // no effect.
  close.SetFontColor(static_cast<int>(ui::SkinState::Over), 0x000000FF);
  EXPECT_EQ(captionColour(), 0x000000FFu);
  close.SetFontColor(7, 0x00FFFFFF);  // no such state: nothing changes
  EXPECT_EQ(captionColour(), 0x000000FFu);
  // A full click, pressed and released over the button, fires its click handler.
  sim_->Click(frame_->Handle(), origin.x + 5, origin.y + 5);
  EXPECT_EQ(log_.calls.back(), "KXZEBtnCloseClick");
}

}  // namespace
}  // namespace kxua
