// The frames' designs as their alerts describe them, beyond what they fill: the
// controls they publish under their names, the handlers their layouts wire, the
// close glyph's size and where the alert colours go.
#include <gtest/gtest.h>

#include "tests/unit/families_fixture.h"

namespace kxua {
namespace {

class FrameDesignsTest : public test::FamiliesFixture {};

TEST_F(FrameDesignsTest, TheCloseGlyphIsSixteenPixelsWhereTheAlertGivesItsSize) {
  const struct {
    std::int32_t list, form;
    int height;
  } cases[] = {
      {ListNotifications, notifications_form::TfrDangerousOperation, -16},
      {ListNotifications, notifications_form::TfrmAppControlDenied, -16},
      // The shared glyph elsewhere.
      {ListNotifications, notifications_form::TfrRestoredItems, -13},
      {ListAlerts, alerts_form::TfrGenericInformative, -13},
  };
  for (const auto& c : cases) {
    std::unique_ptr<AlertFrame> made = MakeUnfilled(c.list, c.form);
    ASSERT_NE(nullptr, made) << c.form;
    const platform::Font font = test::Get<ui::Control>(*made, L"KXZEBtnClose").Font();
    EXPECT_EQ(L"Tahoma", font.name) << c.form;
    EXPECT_EQ(c.height, font.height) << c.form;
  }
}

}  // namespace
}  // namespace kxua
