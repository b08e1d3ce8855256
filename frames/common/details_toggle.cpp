/*
 * Finds the details link and arrow in the layout by name. SetUp then stores the block and lines
 * panels, resolves both captions and collapses. SetExpanded moves the block below the lowest
 * visible line or to the top, swaps the arrow picture and caption, and ends by calling resized_ so
 * the frame can refit.
 */
#include "frames/common/details_toggle.h"

#include <algorithm>

#include "ui/kxua_paint_box.h"

namespace kxua {

namespace {

// The arrow's pictures.
constexpr int kExpandedPicture = 519;
constexpr int kCollapsedPicture = 520;
// The link's captions; design-time Spanish captions that are text ids too.
constexpr wchar_t kCollapsedId[] = L"Detalles";
constexpr wchar_t kExpandedId[] = L"Ocultar";

}  // namespace

void DetailsToggle::FindControls(const ui::Component& frame) {
  link_ = frame.Find<ui::Control>(L"labelDetails");
  arrow_ = frame.Find<ui::KXUAPaintBoxPngLux>(L"kxzeButtonDetails");
}

void DetailsToggle::SetUp(ui::Control* block, ui::Control* lines, FrameTexts& texts) {
  block_ = block;
  lines_ = lines;
  // Without a translator the link keeps its designed caption while collapsed.
  collapsedText_ = texts.Translate(kCollapsedId).value_or(ControlText(link_));
  expandedText_ = texts.Translate(kExpandedId).value_or(kExpandedId);
  SetExpanded(false);
}

void DetailsToggle::SetExpanded(bool expanded) {
  if (block_ == nullptr || lines_ == nullptr) return;
  expanded_ = expanded;
  if (expanded) {
    lines_->SetVisible(true);
    int bottom = lines_->Top();
    // Line tops are relative to the lines panel, so each is offset by its Top. For example, a
    // panel at 40 with a visible line at 10 of height 20 puts the block at 70. With no visible
    // line, the block sits at the panel's top.
    for (ui::Control* line : lines_->Controls())
      if (line->Visible()) bottom = std::max(bottom, lines_->Top() + line->Top() + line->Height());
    block_->SetTop(bottom);
  } else {
    block_->SetTop(0);
    lines_->SetVisible(false);
  }
  if (arrow_ != nullptr) arrow_->SetResourceID(expanded ? kExpandedPicture : kCollapsedPicture);
  if (link_ != nullptr) link_->SetCaption(expanded ? expandedText_ : collapsedText_);
  resized_();
}

}  // namespace kxua
