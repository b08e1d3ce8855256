/*
 * Keeps one factory per list and form type, and makes frames from it: Make only builds a frame,
 * and Create also fills it.
 */
#include "frames/common/frame_registry.h"

namespace kxua {

namespace {
// Every campaign shares key 0. Register(ListCampaigns, 7, f) followed by Find(ListCampaigns, 3)
// gives f.
std::int32_t KeyOf(std::int32_t list, std::int32_t formType) {
  return list == ListCampaigns ? 0 : formType;
}
}  // namespace

void FrameRegistry::Register(std::int32_t list, std::int32_t formType, FrameFactory factory) {
  if (factory == nullptr)
    factories_.erase({list, KeyOf(list, formType)});
  else
    factories_[{list, KeyOf(list, formType)}] = factory;
}

FrameFactory FrameRegistry::Find(std::int32_t list, std::int32_t formType) const {
  auto it = factories_.find({list, KeyOf(list, formType)});
  return it == factories_.end() ? nullptr : it->second;
}

std::unique_ptr<AlertFrame> FrameRegistry::Make(std::int32_t list, std::int32_t formType,
                                                const FrameInput& input) const {
  const FrameFactory factory = Find(list, formType);
  return factory != nullptr ? factory(input) : nullptr;
}

std::unique_ptr<AlertFrame> FrameRegistry::Create(std::int32_t list, std::int32_t formType,
                                                  const FrameInput& input) const {
  std::unique_ptr<AlertFrame> frame = Make(list, formType, input);
  // Only a frame that was made is filled; a null frame is returned as it is.
  if (frame) frame->InitAlert();
  return frame;
}

}  // namespace kxua
