// What every frame shows of the product's data is what the product sent: names,
// publishers, addresses and paths with an "&" show it (never an access-key mark,
// never a doubled "&&"), and a path longer than its label keeps its file name and
// both its extensions, with no line of text cut off below a label. One frame of
// every form type, filled from a notification whose every data value carries them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>
#include <string>
#include <vector>

#include "kxua/values.h"
#include "platform/sim/sim_platform.h"
#include "ui/label.h"
#include "tests/unit/families_fixture.h"

namespace kxua {
namespace {

using sim::DisplayItem;

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

std::wstring Lower(std::wstring text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
  return text;
}

// A file name whose double extension marks the threat, deep in folders longer than
// any label, and "Q&Z" in every name and path.
constexpr wchar_t kPath[] =
    L"\\??\\C:\\Users\\Public\\Downloads\\Q&Z Tools\\Quarterly reports of the year\\Second half\\"
    L"Prepared for the board of directors\\Drafts and final versions\\Q&Z invoice_0412.pdf.exe";

std::shared_ptr<testbed::Notification> Hostile() {
  auto notice = test::Program();
  notice->SetText(key::Path, kPath)
      .SetText(key::TargetPath, L"\\??\\C:\\Users\\Public\\Documents\\Q&Z Reports")
      .SetText(key::RestorationPath, L"\\??\\C:\\Users\\Public\\Restored\\Q&Z Tools\\invoice_0412.pdf.exe")
      .SetText(key::ExecutedBy, L"\\??\\C:\\Program Files\\Q&Z\\starter.exe")
      .SetText(key::Publisher, L"Tools & Sons Q&Z")
      .SetText(key::SignedBy, L"Q&Z Signing")
      .SetText(key::AppName, L"Q&Z setup.exe")
      .SetText(key::MalwareName, L"Trojan.Q&Z")
      .SetText(key::TaskName, L"Backup Q&Z")
      .SetText(key::Origin, L"https://example.com/q&z/")
      .SetText(key::IPDst, L"q&z.example.com")
      .SetText(key::IPSrc, L"q&z.example.net");
  return notice;
}

void Collect(const ui::Component& owner, std::vector<const ui::Control*>& controls) {
  for (const ui::Component* component : owner.Components()) {
    if (const auto* control = dynamic_cast<const ui::Control*>(component)) controls.push_back(control);
    Collect(*component, controls);
  }
}

using ShownDataTest = test::FamiliesFixture;

TEST_F(ShownDataTest, EveryFrameShowsNamesAndPathsAsSent) {
  int frames = 0, pathLabels = 0;
  for (std::int32_t list : {ListAlerts, ListNotifications}) {
    for (std::int32_t formType = 0; formType <= 26; ++formType) {
      if (registry.Find(list, formType) == nullptr) continue;
      SCOPED_TRACE(testing::Message() << list << "/" << formType);
      Make(list, formType, Hostile());
      ++frames;

      std::vector<const ui::Control*> controls;
      Collect(*frame, controls);
      for (const ui::Control* control : controls) {
        const std::wstring shown = Lower(control->ShownText());
        EXPECT_EQ(std::wstring::npos, shown.find(L"qz")) << Narrow(control->Name()) << " ate the \"&\": " << Narrow(shown);
        EXPECT_EQ(std::wstring::npos, shown.find(L"q&&z")) << Narrow(control->Name()) << ": " << Narrow(shown);
        // A path a label may shorten can be read whole in its hint.
        const auto* label = dynamic_cast<const ui::Label*>(control);
        if (label != nullptr && label->Ellipsis() != ui::EllipsisPosition::None &&
            shown.find(L"invoice") != std::wstring::npos) {
          EXPECT_TRUE(control->ShowHint()) << Narrow(control->Name());
          EXPECT_EQ(shown, Lower(control->Hint())) << Narrow(control->Name());
          ++pathLabels;
        }
      }

      std::wstring painted;
      for (const DisplayItem& item : Painted()) {
        if (item.kind != DisplayItem::Kind::Text) continue;
        painted += Lower(item.text);
        // A line may lose its descent to the edge of its label, never more.
        const int lineHeight = item.rect.Height();
        EXPECT_LE(item.rect.bottom, item.clip.bottom + lineHeight / 4)
            << "a line cut off below its label: " << Narrow(item.text);
      }
      if (painted.find(L"invoice") != std::wstring::npos) {
        EXPECT_NE(std::wstring::npos, painted.find(L".pdf.exe")) << "the file name lost its extension: " << Narrow(painted);
      }
    }
  }
  EXPECT_EQ(28, frames);
  EXPECT_GE(pathLabels, 10) << "the labels that show the file or its path";
}

}  // namespace
}  // namespace kxua
