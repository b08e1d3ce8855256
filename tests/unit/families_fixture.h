// One frame of every family on the simulation, for the tests that hold a property
// across all of them (high contrast, scaling): the families registered, the texts
// their notifications name, square stand-in pictures, and a notification for each
// kind of frame.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "frames/ask/ask_frames.h"
#include "frames/detection/detection_frames.h"
#include "frames/informative/informative_frames.h"
#include "frames/reboot/reboot_frames.h"
#include "kxua/values.h"
#include "tests/unit/frame_fixture.h"
#include "ui/kxua_resource_path.h"
#include "ui/picture_source.h"

namespace kxua::test {

// Every picture a small opaque square, wherever the frame looks for it.
class SquarePictures final : public ui::PictureSource {
 public:
  std::shared_ptr<const platform::Bitmap> Png(int id) override {
    auto& picture = pictures_[id];
    if (!picture)
      picture = std::make_shared<platform::Bitmap>(
          platform::Bitmap{4, 4, std::vector<std::uint32_t>(16, 0xFF808080u)});
    return picture;
  }

 private:
  std::map<int, std::shared_ptr<const platform::Bitmap>> pictures_;
};

class FamiliesFixture : public FrameFixture {
 protected:
  FamiliesFixture() {
    ui::KXUAResourcePath::SetPictureSourceFactory(
        [pictures = std::make_shared<SquarePictures>()](const std::wstring&) { return pictures; });
    RegisterInformativeFrames(registry);
    RegisterRebootFrames(registry);
    RegisterAskFrames(registry);
    RegisterDetectionFrames(registry);
    AddTexts({{L"IDS_TITLE", L"Restart needed"},
              {L"IDS_MAIN", L"Find out what the latest version brings."},
              {L"IDS_BUTTON", L"Find out more"},
              {L"IDS_TEXT1", L"The program is <b>stopped</b>."},
              {L"IDS_NAME", L"Program name:"},
              {L"IDS_FOLDER", L"Program folder:"},
              {L"IDS_PUBLISHER", L"Publisher:"},
              {L"IDS_STARTER", L"Started by:"},
              {L"IDS_COUNTER", L"%1% of %2%"},
              {L"IDS_FW_TITLE", L"<P align=\"center\"><b>%1%</b> wants to reach the Internet</P>"},
              {L"Permitir", L"Allow"},
              {L"Denegar", L"Deny"}});
  }
  ~FamiliesFixture() override { ui::KXUAResourcePath::SetPictureSourceFactory(nullptr); }

  // What the frame's window painted, once pending paints have run.
  const std::vector<sim::DisplayItem>& Painted() {
    sim->PaintPending();
    return sim->FindWindow(frame->Handle())->displayList;
  }
};

// An informative alert: title, text and button.
inline std::shared_ptr<testbed::Notification> Informative() {
  auto notice = std::make_shared<testbed::Notification>();
  notice->SetText(key::TitleText, L"IDS_TITLE").SetText(key::MainText, L"IDS_MAIN");
  notice->SetText(key::ButtonText, L"IDS_BUTTON");
  return notice;
}
// An alert about a program: its rows, folder link and button.
inline std::shared_ptr<testbed::Notification> Program() {
  auto notice = std::make_shared<testbed::Notification>();
  notice->SetText(key::TitleText, L"IDS_TITLE").SetText(key::Text1, L"IDS_TEXT1");
  notice->SetText(key::Text2, L"IDS_NAME").SetText(key::Text3, L"IDS_FOLDER");
  notice->SetText(key::Text4, L"IDS_PUBLISHER").SetText(key::Text5, L"IDS_STARTER");
  notice->SetText(key::ElementsCounter, L"IDS_COUNTER");
  notice->SetText(key::Option1, L"IDS_BUTTON").SetText(key::Publisher, L"Tools & Sons");
  notice->SetText(key::Path, L"\\??\\D:\\Work\\Tools\\tool.exe");
  notice->SetText(key::ExecutedBy, L"\\??\\C:\\Windows\\Explorer.EXE");
  return notice;
}
// A program that wants to reach the Internet.
inline std::shared_ptr<testbed::Notification> Connection() {
  auto notice = std::make_shared<testbed::Notification>();
  notice->SetText(key::TitleText, L"IDS_FW_TITLE").SetText(key::AppName, L"browser.exe");
  notice->SetText(key::Path, L"\\??\\D:\\Program Files\\App\\App.exe");
  notice->SetText(key::IPDst, L"203.0.113.7").SetNumber(key::PortDst, 443);
  return notice;
}

}  // namespace kxua::test
