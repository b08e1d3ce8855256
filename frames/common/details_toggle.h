// The details link of the frames that show a list of details under their message:
// the link labelDetails and its arrow kxzeButtonDetails, in a block above the detail
// lines. Collapsed, the block moves to the top and the lines hide; expanded, the
// lines show and the block goes below the lowest visible line. The captions are the
// translations of "Detalles" and "Ocultar"; without a translator the link keeps its
// designed caption, and reads "Ocultar" expanded.
#pragma once

#include <functional>
#include <string>

#include "frames/common/frame_texts.h"

namespace kxua::ui {
class Component;
class Control;
class KXUAPaintBoxPngLux;
}  // namespace kxua::ui

namespace kxua {

class DetailsToggle {
 public:
  // `resized` runs after each change, as the frame's height changed.
  explicit DetailsToggle(std::function<void()> resized) : resized_(std::move(resized)) {}

  // Takes the link and the arrow of `frame`'s layout.
  void FindControls(const ui::Component& frame);
  // `block` holds the link and its arrow, `lines` the detail lines; collapsed.
  void SetUp(ui::Control* block, ui::Control* lines, FrameTexts& texts);
  // Nothing before SetUp.
  void SetExpanded(bool expanded);
  void Toggle() { SetExpanded(!expanded_); }
  bool Expanded() const { return expanded_; }

 private:
  std::function<void()> resized_;
  bool expanded_ = false;
  std::wstring collapsedText_, expandedText_;
  ui::Control* block_ = nullptr;
  ui::Control* lines_ = nullptr;
  ui::Control* link_ = nullptr;                // labelDetails
  ui::KXUAPaintBoxPngLux* arrow_ = nullptr;    // kxzeButtonDetails
};

}  // namespace kxua
