// The file properties dialog that the frames about one program raise: which alerts
// take it with them when they go, and which leave it open for the user.
#include <gtest/gtest.h>

#include "frames/common/file_properties.h"
#include "tests/unit/families_fixture.h"

namespace kxua {
namespace {

class PropertiesDialogTest : public test::FamiliesFixture {};

TEST_F(PropertiesDialogTest, ThreatsBlockedProgramsAndExploitsCloseItTheUntrustedFileAndRestartLeaveItOpen) {
  const struct {
    std::int32_t list, form;
    bool closedWithTheAlert;
  } cases[] = {
      {ListNotifications, notifications_form::TfrmMalwareToast, true},
      {ListAlerts, alerts_form::TfrnBlackList, true},
      {ListAlerts, alerts_form::TfrmExploit, true},
      {ListAlerts, alerts_form::TTUntrustedFile, false},
      {ListAlerts, alerts_form::TfNeedReboot2, false},
  };
  sim->SetFile(L"D:\\Work\\Tools\\tool.exe", {1});
  for (const auto& c : cases) {
    Make(c.list, c.form, test::Program());
    platform::WindowHandle dialog = 0;
    sim->At(40, [&] { dialog = sim->AddExternalWindow(kDialogClassName, sim::SimPlatform::kProcessId); });
    Click(L"imgInfo");
    ASSERT_NE(0u, dialog) << c.form;
    frame.reset();
    EXPECT_EQ(!c.closedWithTheAlert, sim->IsWindow(dialog)) << c.form;
    sim->DestroyWindow(dialog);
  }
}

}  // namespace
}  // namespace kxua
