// Whether every text a toast shows fits: each is shown whole, or shortened behind
// "..." and then whole in its hint and in what a screen reader reads; none is cut
// off by its control or lies over another. Judged from what the toolkit says it
// painted (ui/painted_text.h), not from pixels.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/kxua-demo/target.h"
#include "ui/painted_text.h"

namespace kxua::catalogue {

struct FitFinding {
  enum class Kind {
    Clipped,         // part of a line falls outside what its control shows
    NoWholeHint,     // shortened, and its hint does not hold the whole text
    NotForReaders,   // shortened, and a screen reader does not get the whole text
    Overlaps,        // it lies over another control's text
  };
  Kind kind;
  std::wstring control;  // the control's name
  std::wstring text;     // its whole text
  std::wstring other;    // Overlaps: the other control's name
};
inline const char* FindingName(FitFinding::Kind kind) {
  switch (kind) {
    case FitFinding::Kind::Clipped: return "cut off by its control";
    case FitFinding::Kind::NoWholeHint: return "shortened, not whole in its hint";
    case FitFinding::Kind::NotForReaders: return "shortened, not whole for screen readers";
    case FitFinding::Kind::Overlaps: return "over another text";
  }
  return "unknown";
}

// A text shortened behind "..." as its frame's rule allows, and the room its
// control gave it.
struct ShortenedText {
  std::wstring control;
  std::wstring text;
  platform::Size room;
};

struct FitResult {
  std::vector<FitFinding> faults;
  std::vector<ShortenedText> shortened;
};

// Judges the texts one paint showed: `spoken` is all a screen reader gets of the
// toast, `hintOf` the hint that shows once the mouse rests on a text.
FitResult JudgeFit(const std::vector<ui::PaintedText>& texts, const std::wstring& spoken,
                   const std::function<std::wstring(const ui::PaintedText&)>& hintOf);

// Checks the toast that `target` shows now: paints it anew, and rests the mouse on
// each shortened text for its hint. Nothing where the toast is painted by another
// module than this one (the real DLL).
std::optional<FitResult> CheckFit(demo::Target& target);

}  // namespace kxua::catalogue
