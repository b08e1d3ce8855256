// The detection and protection alerts: what each shows of its notification, the
// texts it words from the count and the translator, what its links and buttons
// ask of the product, paging by arrows and keys while more detections arrive,
// and the host following the frame's height.
#include <gtest/gtest.h>

#include "frames/common/file_properties.h"
#include "frames/detection/detection_frames.h"
#include "kxua/values.h"
#include "testbed/resources.h"
#include "tests/unit/frame_fixture.h"
#include "ui/html_label.h"
#include "ui/label.h"

namespace kxua {
namespace {

using testbed::Notification;
using testbed::RecordedValue;
// Windows virtual-key codes for the left and right arrows, sent to the frame through the host as
// if pressed while the alert has focus.
constexpr std::uintptr_t kKeyLeft = 37, kKeyRight = 39;

// Builds on FrameFixture, which supplies the simulator, registry, product, host, frame and sources
// used below. Every test here makes its frames from this setup, and paging tests add notifications
// through Arrive after Make.
class DetectionFramesTest : public test::FrameFixture {
 protected:
  DetectionFramesTest() {
    // The resource module is registered with the simulator before any frame is made, so the
    // pictures the frames ask for (risk, main icon) resolve to the numbers the tests compare.
    testbed::RegisterResourceModule(*sim);
    RegisterDetectionFrames(registry);
    // Maps the ids that Threat and Program put in their notifications to English strings. A
    // caption equal to one of these came from the translator. A Spanish caption is a frame's
    // designed text.
    AddTexts({{L"IDS_THREAT", L"threat removed"},
              {L"IDS_THREATS", L"threats removed"},
              {L"IDS_COUNTER", L"%1% of %2%"},
              {L"MALWARE_TYPE_3", L"Trojan"},
              {L"IDS_TOAST_TITLE", L"%d threat removed"},
              {L"IDS_TOAST_TITLE_PLURAL", L"%d threats removed"},
              {L"IDS_TEXT1", L"The threat was <b>removed</b>."},
              {L"IDS_NAME", L"Program name:"},
              {L"IDS_FOLDER", L"Program folder:"},
              {L"IDS_PUBLISHER", L"Publisher:"},
              {L"IDS_STARTER", L"Started by:"},
              {L"IDS_OK", L"OK"}});
  }
  static std::shared_ptr<Notification> Threat(const wchar_t* path = L"\\??\\C:\\Users\\Public\\evil.exe") {
    auto notice = std::make_shared<Notification>();
    // Both singular and plural title ids are set because the frames switch titles by count, and
    // ElementsCounter holds the "%1% of %2%" page counter id.
    notice->SetText(key::TitleText, L"IDS_THREAT").SetText(key::TitleTextPlural, L"IDS_THREATS");
    notice->SetText(key::ElementsCounter, L"IDS_COUNTER").SetText(key::Path, path);
    notice->SetNumber(key::MWType, 3).SetNumber(key::SAMPLE_NOTIFICATION_RISKLEVEL, 2);
    return notice;
  }
  static std::shared_ptr<Notification> Program(const wchar_t* title = L"IDS_TOAST_TITLE") {
    auto notice = std::make_shared<Notification>();
    notice->SetText(key::TitleText, title).SetText(key::TitleTextPlural, L"IDS_TOAST_TITLE_PLURAL");
    notice->SetText(key::ElementsCounter, L"IDS_COUNTER").SetText(key::Text1, L"IDS_TEXT1");
    notice->SetText(key::Text2, L"IDS_NAME").SetText(key::Text3, L"IDS_FOLDER");
    notice->SetText(key::Text4, L"IDS_PUBLISHER").SetText(key::Text5, L"IDS_STARTER");
    notice->SetText(key::Option1, L"IDS_OK").SetText(key::Publisher, L"Tools & Sons");
    notice->SetText(key::Path, L"\\??\\D:\\Work\\Tools\\tool.exe");
    notice->SetText(key::ExecutedBy, L"\\??\\C:\\Windows\\Explorer.EXE");
    return notice;
  }
  // Returns n fresh notifications from make; n of zero or less gives an empty list. A lambda
  // without captures converts to the function pointer parameter, as the burst test does.
  static std::vector<std::shared_ptr<Notification>> Several(int n, std::shared_ptr<Notification> (*make)()) {
    std::vector<std::shared_ptr<Notification>> list;
    for (int i = 0; i < n; ++i) list.push_back(make());
    return list;
  }
  // RunFor(0) runs whatever the key posted, so the next assertion sees the new page rather than
  // the old one.
  void Key(std::uintptr_t key) {
    AlertHost::ForwardKey(frame->Handle(), key);
    sim->RunFor(0);
  }
  // More notifications of the shown frame's kind arrive, and the host says so.
  void Arrive(std::shared_ptr<Notification> notice) {
    // Adding to the source alone does not reach the frame; RefreshAlerts makes it reread the
    // source, so the count, title and arrows update while the current page stays.
    sources.back()->Add(std::move(notice));
    frame->RefreshAlerts();
  }
  // Clicks 3 pixels in from the link's left edge, at its vertical middle, in window coordinates.
  // This lands on the link text even when it is shorter than its control. A link at (100, 50) that
  // is 14 high is clicked at (103, 57).
  void ClickLink(const wchar_t* name) {
    ui::Control& link = Get(name);
    const platform::Point origin = link.OriginInWindow();
    sim->Click(frame->Handle(), origin.x + 3, origin.y + link.Height() / 2);
    sim->RunFor(0);
  }
};

// Each registered list and form pair must make a frame with this class name, kind, width and
// timer. The paging frames from the notifications list close by themselves, and the two single
// alerts from the alerts list never do.
TEST_F(DetectionFramesTest, EachFrameIsRegisteredForItsListAndFormType) {
  constexpr auto kPaging = AlertFrame::Kind::Paging;
  constexpr auto kSingle = AlertFrame::Kind::Single;
  const struct {
    std::int32_t list, formType;
    const wchar_t* frame;
    AlertFrame::Kind kind;
    int width;
    bool closesByItself;
  } cases[] = {
      {ListNotifications, notifications_form::TfrGenericMalware, L"TfrGenericMalware", kPaging, 327, true},
      {ListNotifications, notifications_form::TfrNeutralizedMalware, L"TfrNeutralizedMalware", kPaging, 327,
       true},
      {ListNotifications, notifications_form::TfrmMalwareToast, L"TfrmMalwareToast", kPaging, 446, true},
      {ListNotifications, notifications_form::TfrmPageBlocked, L"TfrmPageBlocked", kPaging, 320, true},
      {ListNotifications, notifications_form::TfrIDS, L"TfrIDS", kPaging, 327, true},
      {ListAlerts, alerts_form::TfrnBlackList, L"TfrnBlackList", kSingle, 446, false},
      {ListAlerts, alerts_form::TfrmExploit, L"TfrmExploit", kSingle, 446, false},
  };
  for (const auto& c : cases) {
    // MakeUnfilled builds the frame without notifications, so only registration-level properties
    // are compared. ASSERT ends the loop on a missing pair, since the following lines would
    // dereference null.
    std::unique_ptr<AlertFrame> made = MakeUnfilled(c.list, c.formType);
    ASSERT_NE(nullptr, made) << c.frame;
    EXPECT_EQ(c.frame, made->ClassName());
    EXPECT_EQ(c.kind, made->FrameKind()) << c.frame;
    EXPECT_EQ(c.width, made->Width()) << c.frame;
    EXPECT_EQ(c.closesByItself, made->HasTimer()) << c.frame;
  }
}

// The narrow malware frames.

TEST_F(DetectionFramesTest, AGenericThreatShowsItsTypeRiskAndConvertedPath) {
  Make(ListNotifications, notifications_form::TfrGenericMalware, {Threat()});
  EXPECT_EQ(L"threat removed", Caption(L"lbTopText"));
  EXPECT_EQ(L"Trojan", Caption(L"lbMalwareType"));
  EXPECT_EQ(501, Picture(L"imgRisk"));
  EXPECT_EQ(L"C:\\Users\\Public\\evil.exe", Caption(L"lbPath"));
  EXPECT_EQ(L"C:\\Users\\Public\\evil.exe", Get(L"lbPath").Hint());
  EXPECT_FALSE(Get(L"PanelDetails").Visible());
  Click(L"lbPath");
  const auto requests = Requests();
  ASSERT_EQ(1u, requests.size());
  EXPECT_EQ(L"OpenShellFolder", requests[0].action);
  EXPECT_EQ(RecordedValue::Text(L"C:\\Users\\Public\\evil.exe"), requests[0].argument);
}

TEST_F(DetectionFramesTest, TheRiskLevelPicksItsPictureAndLevelsOffTheScaleTakeTheNearestEnd) {
  const struct {
    std::optional<std::int32_t> level;
    int picture;
  } cases[] = {{std::nullopt, 500}, {0, 500}, {1, 500}, {3, 502}, {5, 504}, {6, 504}, {1000, 504}, {-4, 500}};
  for (const auto& c : cases)
    for (std::int32_t form :
         {notifications_form::TfrGenericMalware, notifications_form::TfrNeutralizedMalware}) {
      auto notice = std::make_shared<Notification>();
      notice->SetText(key::Path, L"C:\\a.exe");
      if (c.level) notice->SetNumber(key::SAMPLE_NOTIFICATION_RISKLEVEL, *c.level);
      Make(ListNotifications, form, {notice});
      // value_or(-99) only labels the missing-level case in a failure message; it never reaches
      // the frame.
      EXPECT_EQ(c.picture, Picture(L"imgRisk")) << form << " level " << c.level.value_or(-99);
    }
}

TEST_F(DetectionFramesTest, AGenericThreatOfTypeWithoutFolderHasNoLink) {
  auto notice = Threat();
  // Type 123 has no folder to open, so the path shows the arrow cursor and a click sends no
  // request.
  notice->SetNumber(key::MWType, 123);
  Make(ListNotifications, notifications_form::TfrGenericMalware, {notice});
  EXPECT_EQ(platform::Cursor::Arrow, Get(L"lbPath").GetCursor());
  Click(L"lbPath");
  EXPECT_TRUE(Requests().empty());
  // The next one on the page is a link again.
  Arrive(Threat());
  Key(kKeyRight);
  EXPECT_EQ(platform::Cursor::Hand, Get(L"lbPath").GetCursor());
  Click(L"lbPath");
  EXPECT_EQ(1u, Requests().size());
}

TEST_F(DetectionFramesTest, ANeutralizedElementWordsItsTypeAsTheNotificationDoes) {
  const struct {
    std::int32_t tech;
    const wchar_t* typeText;
    const wchar_t* shown;
  } cases[] = {
      {0x306C000, L"ignored %d", L"Ready-made type"},
      {0, L"Type %d", L"Type 3"},
      // A template from outside: what it has no argument for stays as written.
      {0, L"%s %n Type %d %d", L"%s %n Type 3 %d"},
      {0, L"", L""},
  };
  for (const auto& c : cases) {
    auto notice = Threat();
    notice->SetNumber(key::NOTIFY_OID_TECH, c.tech).SetText(key::ElementTypeText, c.typeText);
    notice->SetText(key::ElementTypeAlternativeText, L"Ready-made type");
    Make(ListNotifications, notifications_form::TfrNeutralizedMalware, {notice});
    EXPECT_EQ(c.shown, Caption(L"lbMalwareType")) << c.typeText;
  }
}

TEST_F(DetectionFramesTest, ANeutralizedElementKeepsItsTitleWhenTheTranslationIsEmpty) {
  auto notice = Threat();
  // IDS_MISSING has no text, so the frame keeps its designed Spanish title. The next Make with a
  // known id shows the translation, so the designed text does not stick between frames.
  notice->SetText(key::TitleText, L"IDS_MISSING");
  Make(ListNotifications, notifications_form::TfrNeutralizedMalware, {notice});
  EXPECT_EQ(L"elementos neutralizados", Caption(L"lbTopText"));
  Make(ListNotifications, notifications_form::TfrNeutralizedMalware, {Threat()});
  EXPECT_EQ(L"threat removed", Caption(L"lbTopText"));
}

TEST_F(DetectionFramesTest, TheNeutralizedCounterFormatIsTheNotificationsOwnWithoutATranslator) {
  // A bare context carries no translator texts. It is made with new and dropped with Release, and
  // the frame is destroyed first so it never outlives the context it was given.
  auto* bare = new testbed::ApplicationContext;
  auto first = Threat(), second = Threat();
  // Only the first notification carries a counter format, and it is filled with index 1 and count
  // 2 as given, since there is no translator to look it up.
  first->SetText(key::ElementsCounter, L"%1% de %2%");
  Make(ListNotifications, notifications_form::TfrNeutralizedMalware, {first, second}, bare);
  EXPECT_EQ(L"1 de 2", Caption(L"lbNumElements"));
  EXPECT_EQ(L"elementos neutralizados", Caption(L"lbTopText"));
  frame.reset();
  bare->Release();
}

// Paging while detections arrive.

TEST_F(DetectionFramesTest, DetectionsArrivingWhileShownCountPageAndKeepTheToastOpen) {
  // The three paging forms share one host, so closeRequests is reset for each. Seven seconds pass
  // before two arrivals and seven more after them. That is fourteen seconds without a close,
  // though eight unattended seconds close the toast at the end, so each arrival must restart the
  // viewing time.
  const std::int32_t forms[] = {notifications_form::TfrGenericMalware,
                                notifications_form::TfrNeutralizedMalware,
                                notifications_form::TfrmPageBlocked};
  for (std::int32_t form : forms) {
    SCOPED_TRACE(form);
    host.closeRequests = 0;
    Make(ListNotifications, form, {Threat()});
    EXPECT_EQ(L"threat removed", Caption(L"lbTopText"));
    EXPECT_EQ(L"1", Caption(L"lbNumVirus"));
    sim->RunFor(7000);
    Arrive(Threat(L"\\??\\C:\\second.exe"));
    Arrive(Threat(L"\\??\\C:\\third.exe"));
    // The title follows the count, not only when the next one is shown.
    EXPECT_EQ(L"threats removed", Caption(L"lbTopText"));
    // The count of 3 appears at once, and the title turns plural while the first page is still
    // shown.
    EXPECT_EQ(L"3", Caption(L"lbNumVirus"));
    EXPECT_EQ(L"1 of 3", Caption(L"lbNumElements"));
    EXPECT_TRUE(Get(L"PanelDetails").Visible());
    sim->RunFor(7000);
    EXPECT_EQ(0, host.closeRequests) << "each arrival restarts the viewing time";

    Key(kKeyRight);
    Key(kKeyRight);
    EXPECT_EQ(L"3 of 3", Caption(L"lbNumElements"));
    // At index 2 the right arrow is disabled, so the key leaves the index at 2.
    Key(kKeyRight);  // the right arrow is off at the last one
    EXPECT_EQ(2u, frame->Index());
    EXPECT_FALSE(Get(L"KXZEBtnRArrow").Enabled());
    Key(kKeyLeft);
    EXPECT_EQ(L"2 of 3", Caption(L"lbNumElements"));
    // The key took the index from 2 to 1, and the left arrow button takes it to 0.
    Click(L"KXZEBtnLArrow");
    EXPECT_EQ(0u, frame->Index());
    // Eight quiet seconds after the last arrival end the toast with exactly one close request.
    sim->RunFor(8000);
    EXPECT_EQ(1, host.closeRequests);
  }
}

TEST_F(DetectionFramesTest, ABurstOfTenThousandDetectionsPagesOneAtATime) {
  auto one = Threat();
  // Ten thousand copies of one shared pointer, so Reads() on it counts reads of every entry in the
  // list.
  std::vector<std::shared_ptr<Notification>> burst(10000, one);
  Make(ListNotifications, notifications_form::TfrGenericMalware, burst);
  EXPECT_EQ(L"10000", Caption(L"lbNumVirus"));
  // At this count the counter shows the index alone, while 150 notifications give the compact
  // "1/150" form.
  EXPECT_EQ(L"1", Caption(L"lbNumElements"));
  const std::size_t reads = one->Reads().size();
  Key(kKeyRight);
  EXPECT_EQ(L"2", Caption(L"lbNumElements"));
  Arrive(Threat());
  EXPECT_EQ(L"10001", Caption(L"lbNumVirus"));
  // A page and an arrival read one notification, not the list.
  EXPECT_LT(one->Reads().size() - reads, 40u);
  Make(ListNotifications, notifications_form::TfrGenericMalware, Several(150, [] { return Threat(); }));
  EXPECT_EQ(L"1/150", Caption(L"lbNumElements"));
}

TEST_F(DetectionFramesTest, AnIntrusionListPagesByItsArrowsOnly) {
  auto first = std::make_shared<Notification>(), second = std::make_shared<Notification>();
  // The counter format "%1%-%2%" is not a translator id, and the intrusion frame uses it as given.
  first->SetText(key::IPSrc, L"203.0.113.9").SetText(key::ElementsCounter, L"%1%-%2%");
  second->SetText(key::IPSrc, L"198.51.100.1").SetText(key::ElementsCounter, L"%1%-%2%");
  Make(ListNotifications, notifications_form::TfrIDS, {first, second});
  EXPECT_EQ(L"2", Caption(L"lbNumVirus"));
  EXPECT_EQ(L"1-2", Caption(L"lbNumElements")) << "its counter format is used as it stands";
  // The intrusion frame ignores the arrow key, so the index stays 0 until its right arrow button
  // is clicked.
  Key(kKeyRight);
  EXPECT_EQ(0u, frame->Index());
  Click(L"KXZEBtnRArrow");
  EXPECT_EQ(L"198.51.100.1", Caption(L"labelIP"));
}

// Intrusions.

TEST_F(DetectionFramesTest, AnIntrusionShowsItsAttackAddressAndUnsignedPort) {
  // "Oculta" is the designed text of the address label, used here as a translation id, so a
  // missing address shows "Hidden".
  AddTexts({{L"IDS_ATTACK_TYPE_7", L"TCP port scan"}, {L"Oculta", L"Hidden"},
            {L"IDS_IDS_TITLE", L"intrusion attempts blocked"}, {L"IDS_REMOTE_IP", L"Remote IP:"},
            {L"IDS_REMOTE_PORT", L"Remote port:"}});
  const std::wstring ipv6 = L"2001:0db8:85a3:0000:0000:8a2e:0370:7334";
  // The mapped form has 45 characters: five "0000:" groups, "ffff:" and a 15-character dotted
  // address. Appending "extra" shows the label cutting at 45.
  const std::wstring mapped = L"0000:0000:0000:0000:0000:ffff:192.168.100.200";  // 45, the longest
  const struct {
    std::optional<std::wstring> address;
    std::optional<std::int32_t> port;
    std::int32_t attack;
    std::wstring shownAddress, shownPort, attackText;
  } cases[] = {
      {L"203.0.113.255", 65535, 7, L"203.0.113.255", L"65535", L"TCP port scan"},
      {std::nullopt, 80, 7, L"Hidden", L"80", L"TCP port scan"},
      {L"", -1, 7, L"Hidden", L"4294967295", L"TCP port scan"},
      {ipv6, std::nullopt, 7, ipv6, L"0", L"TCP port scan"},
      {mapped + L"extra", 1, 7, mapped, L"1", L"TCP port scan"},
      // An attack without a translation shows what the translator gives its id.
      {L"10.0.0.1", 1, 99, L"10.0.0.1", L"1", L""},
  };
  for (const auto& c : cases) {
    auto notice = std::make_shared<Notification>();
    notice->SetText(key::TitleText, L"IDS_IDS_TITLE").SetText(key::MainText, L"IDS_REMOTE_IP");
    notice->SetText(key::SecondaryText, L"IDS_REMOTE_PORT").SetNumber(key::AttackType, c.attack);
    if (c.address) notice->SetText(key::IPSrc, *c.address);
    if (c.port) notice->SetNumber(key::PortDst, *c.port);
    Make(ListNotifications, notifications_form::TfrIDS, {notice});
    EXPECT_EQ(c.shownAddress, Caption(L"labelIP"));
    // The hint holds the same text as the caption, including the 45-character cut.
    EXPECT_EQ(c.shownAddress, Get(L"labelIP").Hint()) << "whole in the hint";
    EXPECT_EQ(c.shownPort, Caption(L"labelPort"));
    EXPECT_EQ(c.attackText, Caption(L"labelIntrusionTypeText"));
    EXPECT_EQ(L"intrusion attempts blocked", Caption(L"lbTopText"));
    EXPECT_EQ(L"Remote IP:", Caption(L"labelMainText"));
    EXPECT_EQ(L"Remote port:", Caption(L"labelSecondaryText"));
  }
}

TEST_F(DetectionFramesTest, AnIntrusionWithoutTranslatorKeepsItsDesignedTexts) {
  auto* bare = new testbed::ApplicationContext;
  // An empty notification with no translator keeps every designed caption of the intrusion frame.
  Make(ListNotifications, notifications_form::TfrIDS, {std::make_shared<Notification>()}, bare);
  EXPECT_EQ(L"Oculta", Caption(L"labelIP"));
  EXPECT_EQ(L"TCP Port Scan", Caption(L"labelIntrusionTypeText"));
  EXPECT_EQ(L"IP Remota: ", Caption(L"labelMainText"));
  frame.reset();
  bare->Release();
}

// Blocked pages.

class PageBlockedTest : public DetectionFramesTest {
 protected:
  // Category 8's name holds an "&" to check escaping. URL_CATEGORY_NAME_NO_CATEGORIZED is the
  // fallback for a missing or unknown category.
  PageBlockedTest() {
    AddTexts({{L"IDS_PAGE", L"page blocked"}, {L"IDS_PAGES", L"pages blocked"},
              {L"IDS_REASON", L"Reason:"}, {L"IDS_URL", L"Address:"},
              {L"IDS_REASON_VALUE", L"The page is in the category %1%, denied by your administrator."},
              {L"URL_CATEGORY_NAME_7", L"Games"}, {L"URL_CATEGORY_NAME_8", L"Arts & Crafts"},
              {L"URL_CATEGORY_NAME_NO_CATEGORIZED", L"Uncategorized"}});
  }
  // The category is optional so a notification can omit NOTIFY_URL_CATEGORY_LIST entirely.
  static std::shared_ptr<Notification> Page(const wchar_t* address, std::optional<std::int32_t> category) {
    auto notice = std::make_shared<Notification>();
    notice->SetText(key::TitleText, L"IDS_PAGE").SetText(key::TitleTextPlural, L"IDS_PAGES");
    notice->SetText(key::ElementsCounter, L"IDS_COUNTER").SetText(key::Text1, L"IDS_REASON");
    notice->SetText(key::Text2, L"IDS_REASON_VALUE").SetText(key::Text3, L"IDS_URL");
    notice->SetText(key::Path, address);
    if (category) notice->SetNumber(key::NOTIFY_URL_CATEGORY_LIST, *category);
    return notice;
  }
};

TEST_F(PageBlockedTest, TheReasonNamesTheCategoryOrFallsBackToUncategorized) {
  const struct {
    std::optional<std::int32_t> category;
    const wchar_t* reasonTemplate;
    const wchar_t* shown;
  } cases[] = {
      {7, nullptr, L"The page is in the category Games, denied by your administrator."},
      {std::nullopt, nullptr, L"The page is in the category Uncategorized, denied by your administrator."},
      {12, nullptr, L"The page is in the category Uncategorized, denied by your administrator."},
      // The label would eat a single "&".
      {8, nullptr, L"The page is in the category Arts && Crafts, denied by your administrator."},
      // The product's formatter fills its positional printf directives too; a
      // template it cannot read shows as it stands.
      {7, L"Category: %s", L"Category: Games"},
      {7, L"Category: %1$s.", L"Category: Games."},
      {7, L"%d %n %2% %1% 100%%", L"%d %n %2% %1% 100%%"},
  };
  for (const auto& c : cases) {
    // Added templates replace IDS_REASON_VALUE for all later cases. That is why the three cases
    // without a template come first.
    if (c.reasonTemplate) product.Texts().Add(L"IDS_REASON_VALUE", c.reasonTemplate);
    Make(ListNotifications, notifications_form::TfrmPageBlocked, {Page(L"http://example.com/", c.category)});
    EXPECT_EQ(c.shown, Caption(L"LabelReasonValue"));
  }
  // These labels are read from the frame left by the last case.
  EXPECT_EQ(L"Reason:", Caption(L"LabelReason"));
  EXPECT_EQ(L"Address:", Caption(L"LabelURL"));
  EXPECT_EQ(L"page blocked", Caption(L"lbTopText"));
}

TEST_F(PageBlockedTest, AnAddressWithAmpersandsShowsThemAndReadsWholeInTheHint) {
  const std::wstring address = L"http://example.com/search?q=a&b=c&&d";
  Make(ListNotifications, notifications_form::TfrmPageBlocked, {Page(address.c_str(), 7)});
  // Each "&" is doubled: "a&b" becomes "a&&b" and "&&" becomes "&&&&". The hint keeps the address
  // as given.
  EXPECT_EQ(L"http://example.com/search?q=a&&b=c&&&&d", Caption(L"LabelURLValue"));
  EXPECT_EQ(address, Get(L"LabelURLValue").Hint());
  // An address longer than its buffer is cut there.
  const std::wstring longAddress = L"http://example.com/" + std::wstring(3000, L'x');
  Make(ListNotifications, notifications_form::TfrmPageBlocked, {Page(longAddress.c_str(), 7)});
  // The 19-character prefix plus 3000 characters is cut, and the caption is expected to hold 2079
  // characters.
  EXPECT_EQ(2079u, Caption(L"LabelURLValue").size());
}

TEST_F(PageBlockedTest, WithoutATranslatorTheDesignedReasonStays) {
  auto* bare = new testbed::ApplicationContext;
  Make(ListNotifications, notifications_form::TfrmPageBlocked, {Page(L"http://a.example/?x&y", 7)}, bare);
  EXPECT_EQ(L"Página bloqueada", Caption(L"lbTopText"));
  EXPECT_EQ(L"La página es de una categoría denegada por el administrador", Caption(L"LabelReasonValue"));
  // Even without a translator, the address still has its "&" doubled.
  EXPECT_EQ(L"http://a.example/?x&&y", Caption(L"LabelURLValue"));
  frame.reset();
  bare->Release();
}

TEST_F(PageBlockedTest, TheHostFollowsTheReasonsHeightAtOnceAndSettles) {
  Make(ListNotifications, notifications_form::TfrmPageBlocked, {Page(L"http://example.com/", 7)});
  const int shortHeight = frame->Height();
  EXPECT_EQ(shortHeight, host.Height()) << "fitted before the host shows it";
  const int header = Get(L"Panel1").Height();
  // The frame's height is the header plus Panel5, and Panel5 is Panel6 plus the two transparent
  // panels. Its height already matches the host's when Make returns.
  EXPECT_EQ(header + Get(L"Panel5").Height(), shortHeight);
  EXPECT_EQ(Get(L"Panel6").Height() + Get(L"KXZETransPanel1").Height() + Get(L"KXZETransPanel2").Height(),
            Get(L"Panel5").Height());

  auto longer = Page(L"http://example.com/2", 7);
  // A category name of three 40-character words wraps the reason onto more lines. Paging to it
  // must grow the frame.
  product.Texts().Add(L"URL_CATEGORY_NAME_9", std::wstring(40, L'w') + L" " + std::wstring(40, L'w') + L" " +
                                                  std::wstring(40, L'w'));
  longer->SetNumber(key::NOTIFY_URL_CATEGORY_LIST, 9);
  // The arrival makes the count 2, which also turns the title plural before the key shows the
  // longer reason.
  Arrive(longer);
  Key(kKeyRight);
  EXPECT_GT(frame->Height(), shortHeight);
  EXPECT_EQ(frame->Height(), host.Height());
  EXPECT_EQ(L"pages blocked", Caption(L"lbTopText"));
  // The posted fits find nothing left to change.
  const int settled = frame->Height();
  // Half a second of simulated time runs the fits posted by the resize. The height must stay where
  // the first fit left it.
  sim->RunFor(500);
  EXPECT_EQ(settled, frame->Height());
  // Going back to the short page shrinks both the frame and the host to their first height.
  Key(kKeyLeft);
  EXPECT_EQ(shortHeight, frame->Height());
  EXPECT_EQ(shortHeight, host.Height());
}

// The wide frames about one program.

TEST_F(DetectionFramesTest, TheMalwareToastCountsThePendingDetectionsInItsTitle) {
  Make(ListNotifications, notifications_form::TfrmMalwareToast, {Program()});
  // The toast's title template takes the count through %d: 1 gives the singular id and 3 the
  // plural one.
  EXPECT_EQ(L"1 threat removed", Html(L"htmlProcessString"));
  EXPECT_FALSE(Get(L"PanelDetails").Visible());
  Arrive(Program());
  Arrive(Program());
  EXPECT_EQ(L"3 threats removed", Html(L"htmlProcessString"));
  EXPECT_EQ(L"1 of 3", Caption(L"lbNumElements"));
  Key(kKeyRight);
  EXPECT_EQ(L"2 of 3", Caption(L"lbNumElements"));
  // BtnNext pages like the right arrow key, and it is disabled on the last page.
  Click(L"BtnNext");
  EXPECT_EQ(L"3 of 3", Caption(L"lbNumElements"));
  EXPECT_FALSE(Get(L"BtnNext").Enabled());
  // The title follows the count of 3, not the shown index.
  EXPECT_EQ(L"3 threats removed", Html(L"htmlProcessString"));
}

TEST_F(DetectionFramesTest, TheMalwareToastShowsTheProgramsRowsWholeInTheirHints) {
  Make(ListNotifications, notifications_form::TfrmMalwareToast, {Program()});
  // Text1 is an HTML label and keeps the markup of its translation. Text2Value is the file name
  // cut from Path.
  EXPECT_EQ(L"The threat was <b>removed</b>.", Html(L"Text1"));
  EXPECT_EQ(L"Program name:", Caption(L"Text2"));
  EXPECT_EQ(L"Started by:", Caption(L"Text5"));
  EXPECT_EQ(L"tool.exe", Caption(L"Text2Value"));
  EXPECT_EQ(L"Tools & Sons", Caption(L"Text4Value"));
  // Unlike the page address, the publisher is not escaped, because this label does not treat "&"
  // as an accelerator.
  EXPECT_FALSE(Get<ui::Label>(L"Text4Value").ShowAccelChar()) << "its \"&\" shows as it is";
  EXPECT_EQ(L"C:\\Windows\\Explorer.EXE", Get(L"Text5Value").Hint());
  // The folder row is an HTML link to the file's folder with its full path in the hint. Picture
  // 3173 is the icon the frame is expected to load.
  EXPECT_EQ(L"<a href=\"#\">D:\\Work\\Tools</a>", Html(L"Text3Value"));
  EXPECT_EQ(L"D:\\Work\\Tools", Get(L"Text3Value").Hint());
  EXPECT_EQ(3173, Picture(L"MainIcon"));
  EXPECT_EQ(nullptr, frame->Find<ui::Control>(L"BtnOk")) << "no button: it closes by itself";
}

TEST_F(DetectionFramesTest, OnlyTheMalwareToastHidesThePropertiesIconOfAProgramNoLongerThere) {
  const struct {
    std::int32_t list, form;
    bool shownWhenMissing;
  } cases[] = {
      {ListNotifications, notifications_form::TfrmMalwareToast, false},
      {ListAlerts, alerts_form::TfrnBlackList, true},
      {ListAlerts, alerts_form::TfrmExploit, true},
  };
  for (const auto& c : cases) {
    // No file exists in the simulator yet, so only the toast hides the properties icon. The two
    // alerts show it anyway.
    Make(c.list, c.form, {Program()});
    EXPECT_EQ(c.shownWhenMissing, Get(L"imgInfo").Visible()) << c.form;
  }
  // Once the file exists, every frame shows the icon.
  sim->SetFile(L"D:\\Work\\Tools\\tool.exe", {1});
  for (const auto& c : cases) {
    Make(c.list, c.form, {Program()});
    EXPECT_TRUE(Get(L"imgInfo").Visible()) << c.form;
  }
  auto folder = Program();
  // A path that names the folder holding the file set above also keeps the icon shown.
  folder->SetText(key::Path, L"\\??\\D:\\Work\\Tools");
  Make(ListNotifications, notifications_form::TfrmMalwareToast, {folder});
  EXPECT_TRUE(Get(L"imgInfo").Visible()) << "a folder counts";
}

TEST_F(DetectionFramesTest, TheFolderLinkAndThePropertiesDialogActOnTheShownProgram) {
  // Both programs' files exist, so the properties icon is shown on either page.
  sim->SetFile(L"D:\\Work\\Tools\\tool.exe", {1});
  auto second = Program();
  second->SetText(key::Path, L"\\??\\E:\\Other\\other.exe");
  sim->SetFile(L"E:\\Other\\other.exe", {1});
  Make(ListNotifications, notifications_form::TfrmMalwareToast, {Program(), second});
  // After paging to the second program, the link and the icon must act on its path and not on the
  // first one.
  Key(kKeyRight);
  ClickLink(L"Text3Value");
  // The shell's dialog comes up a little later, from another thread.
  platform::WindowHandle dialog = 0;
  // A window of the dialog class is scheduled to appear 60 ms later, as the shell's dialog would.
  // ASSERT_NE checks that it was created while the click was being handled.
  sim->At(60, [&] { dialog = sim->AddExternalWindow(kDialogClassName, kxua::sim::SimPlatform::kProcessId); });
  Click(L"imgInfo");
  const auto requests = Requests();
  ASSERT_EQ(2u, requests.size());
  EXPECT_EQ(L"OpenShellFolder", requests[0].action);
  EXPECT_EQ(RecordedValue::Text(L"E:\\Other\\other.exe"), requests[0].argument);
  EXPECT_EQ(L"ShowFilePropertiesDialog", requests[1].action);
  // The properties request carries an object with a Path item, while the folder request carries
  // the path as plain text.
  EXPECT_EQ((std::map<std::wstring, RecordedValue>{{L"Path", RecordedValue::Text(L"E:\\Other\\other.exe")}}),
            requests[1].objectItems);
  ASSERT_NE(0u, dialog);
  EXPECT_TRUE(sim->IsWindow(dialog));
  EXPECT_TRUE(Get(L"imgInfo").Enabled());
  EXPECT_EQ(0, host.closeRequests) << "the toast stays";
  frame.reset();
  // Destroying the frame closes the dialog it found, so the dialog does not outlive the alert.
  EXPECT_FALSE(sim->IsWindow(dialog)) << "the dialog goes with the toast";
}

TEST_F(DetectionFramesTest, WhenTheAlertGoesOnlyAStillOpenDialogOfThisProcessIsClosed) {
  const std::uint32_t process = kxua::sim::SimPlatform::kProcessId;
  const struct {
    const wchar_t* className;
    std::uint32_t process;
    bool closed;
  } cases[] = {
      {kDialogClassName, process, true}, {L"Notepad", process, false}, {kDialogClassName, 4242, false}};
  for (const auto& c : cases) {
    Make(ListAlerts, alerts_form::TfrnBlackList, {Program()});
    // The remembered handle may name another window once the user closed the dialog.
    const platform::WindowHandle window = sim->AddExternalWindow(c.className, c.process);
    // The handle is set directly, imitating a remembered window that may since belong to something
    // else.
    dynamic_cast<PropertiesOwner&>(*frame).propertiesWindow = window;
    frame.reset();
    EXPECT_EQ(!c.closed, sim->IsWindow(window)) << c.className << " " << c.process;
  }
}

TEST_F(DetectionFramesTest, TheMalwareToastBlendsThroughoutAndFadesAtTheEnd) {
  // Alpha blending is on from the start with full opacity.
  Make(ListNotifications, notifications_form::TfrmMalwareToast, {Program()});
  const kxua::sim::SimWindow& window = *sim->FindWindow(host.Handle());
  EXPECT_TRUE(window.alphaEnabled);
  EXPECT_EQ(255, window.alpha);
  // 1500 ms before the end the window is at 127, roughly half of 255, with no close request yet.
  // The close comes when the full eight seconds are up.
  sim->RunFor(8000 - 1500);
  EXPECT_TRUE(window.alphaEnabled);
  EXPECT_EQ(127, window.alpha);
  EXPECT_EQ(0, host.closeRequests);
  sim->RunFor(1500);
  EXPECT_EQ(1, host.closeRequests);
}

TEST_F(DetectionFramesTest, TheProgramFramesEndWithTheirFooterAndTheHostFollows) {
  for (std::int32_t form : {alerts_form::TfrnBlackList, alerts_form::TfrmExploit}) {
    Make(ListAlerts, form, {Program()});
    const ui::Control& footer = Get(L"Panel6");
    const int height = frame->Height();
    // The frame ends exactly at the bottom of the footer, Panel6, and the host already matches
    // before it is shown.
    EXPECT_EQ(footer.Top() + footer.Height(), height) << form;
    EXPECT_EQ(height, host.Height()) << "fitted before the host shows it";
    // A longer text pushes the footer down; the frame and the host follow.
    Get<ui::HtmlLabel>(L"Text1").SetHTMLText(std::wstring(300, L'w') + L" end");
    sim->RunFor(0);
    EXPECT_GT(frame->Height(), height);
    EXPECT_EQ(footer.Top() + footer.Height(), frame->Height());
    EXPECT_EQ(frame->Height(), host.Height());
    const int settled = frame->Height();
    // Further time changes nothing, so the fits settle after one pass.
    sim->RunFor(500);
    EXPECT_EQ(settled, frame->Height());
  }
  Make(ListNotifications, notifications_form::TfrmMalwareToast, {Program()});
  // The toast likewise ends at its footer, and the host matches it.
  EXPECT_EQ(Get(L"Panel6").Top() + Get(L"Panel6").Height(), host.Height());
}

TEST_F(DetectionFramesTest, TheBlockedProgramAndExploitStayUntilTheirButtonOrCloseWithoutAnAnswer) {
  for (std::int32_t form : {alerts_form::TfrnBlackList, alerts_form::TfrmExploit}) {
    for (const wchar_t* button : {L"BtnOk", L"KXZEBtnClose"}) {
      host.closeRequests = 0;
      // IDS_TITLE has no text; only the button and its closing behaviour are checked here.
      auto notice = Program(L"IDS_TITLE");
      Make(ListAlerts, form, {notice});
      EXPECT_EQ(L"OK", Caption(L"BtnOk"));
      // 600000 ms is ten minutes with no close request. Either OK or the close button then sends
      // exactly one, and no response is written to the notification.
      sim->RunFor(600000);
      EXPECT_EQ(0, host.closeRequests) << "never closes by itself";
      Click(button);
      EXPECT_EQ(1, host.closeRequests) << button;
      EXPECT_TRUE(notice->Responses().empty());
    }
  }
}

TEST_F(DetectionFramesTest, TheBlockedProgramShowsWhoRanIt) {
  AddTexts({{L"IDS_BLOCKED", L"Program blocked"}});
  Make(ListAlerts, alerts_form::TfrnBlackList, {Program(L"IDS_BLOCKED")});
  EXPECT_EQ(L"Program blocked", Html(L"htmlProcessString"));
  EXPECT_EQ(L"Started by:", Caption(L"Text5"));
  EXPECT_EQ(L"C:\\Windows\\Explorer.EXE", Caption(L"Text5Value"));
}

TEST_F(DetectionFramesTest, TheExploitNamesTheAttackedProgramInItsText) {
  AddTexts({{L"IDS_EXPLOIT_TEXT", L"A flaw in <b>%s</b> was used %d %n."}, {L"IDS_CLOSE_IT", L"Close it."}});
  auto notice = Program(L"IDS_TITLE");
  notice->SetText(key::Text1, L"IDS_EXPLOIT_TEXT").SetText(key::Text5, L"IDS_CLOSE_IT");
  notice->SetText(key::Path, L"\\??\\C:\\Apps\\R&D <beta>.exe");
  Make(ListAlerts, alerts_form::TfrmExploit, {notice});
  // The program name fills %s escaped for HTML: "&" becomes "&amp;", "<" becomes "&lt;" and ">"
  // becomes "&gt;". The %d and %n directives are left as written.
  EXPECT_EQ(L"A flaw in <b>R&amp;D &lt;beta&gt;.exe</b> was used %d %n.", Html(L"Text1"));
  // The name row shows the raw file name, since it is a plain label.
  EXPECT_EQ(L"R&D <beta>.exe", Caption(L"Text2Value"));
  EXPECT_EQ(L"Close it.", Caption(L"Text5"));
  // Text5 holds the closing sentence, and the exploit frame has no value row beside it.
  EXPECT_EQ(nullptr, frame->Find<ui::Control>(L"Text5Value")) << "no row for who ran it";
}

TEST_F(DetectionFramesTest, WithoutATranslatorTheProgramFramesFillTheirDesignedTemplates) {
  auto* bare = new testbed::ApplicationContext;
  Make(ListNotifications, notifications_form::TfrmMalwareToast, {Program(), Program()}, bare);
  // The toast's designed title template is filled with the count 2 from its two notifications.
  EXPECT_EQ(L"2 virus eliminados", Html(L"htmlProcessString"));
  Make(ListAlerts, alerts_form::TfrmExploit, {Program()}, bare);
  // The exploit's designed text gets the file name in bold, and its button and name row keep their
  // designed captions.
  EXPECT_EQ(L"Un programa se ha aprovechado de un fallo de seguridad de <B>tool.exe</B> para ejecutarse en "
            L"este Equipo.",
            Html(L"Text1"));
  EXPECT_EQ(L"Aceptar", Caption(L"BtnOk"));
  EXPECT_EQ(L"Programa atacado:", Caption(L"Text2"));
  frame.reset();
  bare->Release();
}

}  // namespace
}  // namespace kxua
