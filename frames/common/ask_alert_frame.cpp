#include "frames/common/ask_alert_frame.h"

#include "frames/common/frame_layouts.h"
#include "frames/common/path_label.h"
#include "kxua/values.h"
#include "model/actions.h"
#include "model/notification.h"

namespace kxua {

namespace {

// The location link that every ask alert with a location names.
constexpr wchar_t kLocationLink[] = L"lbUbicacion";

}  // namespace

AskAlertFrame::AskAlertFrame(const FrameInput& input, Answers answers)
    : AlertFrame(input, Reads::OneNotification, kUntilAnswered), answers_(answers) {}

void AskAlertFrame::LoadAskFrame(const Handlers& own) {
  const auto answer = [this](std::int32_t response) {
    return [this, response](const ui::Event&) { Answer(response); };
  };
  Handlers handlers = {
      {"AdvSmoothButtonAllowClick", answer(answers_.first)},
      {"KXZEBtnAllowClick", answer(answers_.first)},
      {"BtnAllowClick", answer(answers_.first)},
      {"AdvSmoothButtonDenyClick", answer(answers_.second)},
      {"KXZEBtnDenyClick", answer(answers_.second)},
      {"BtnDenyClick", answer(answers_.second)},
      {"lbUbicacionClick",
       [this](const ui::Event&) {
         // No location (none given, or one that cannot be converted) opens nothing.
         auto* link = Find<ui::Control>(kLocationLink);
         if (link != nullptr && !link->Caption().empty()) OpenFolder(link->Caption());
       }},
  };
  for (const auto& [name, handler] : own) handlers[name] = handler;
  LoadFrame(FrameLayouts(), handlers);
}

void AskAlertFrame::ShowLocation(IUINotification& notification, const wchar_t* control) {
  auto* link = Find<ui::Control>(control);
  if (link == nullptr) return;
  // Whole in the hint, where the caption cuts the folders short.
  ShowPath(link, DisplayPath(ReadText(&notification, key::Path, kPathText)));
}

void AskAlertFrame::OpenFolder(const std::wstring& path) const { OpenShellFolder(Context(), path); }

}  // namespace kxua
