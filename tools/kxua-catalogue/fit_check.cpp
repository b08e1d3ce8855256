#include "tools/kxua-catalogue/fit_check.h"

#include <algorithm>
#include <cwctype>

#include "ui/control.h"
#include "ui/painted_text.h"

namespace kxua::catalogue {

namespace {

using platform::Rect;

// Lower case, each run of spaces and line breaks one space: what a reader or a
// hint shows of the text, however it was broken into lines or cased.
std::wstring Normalized(const std::wstring& text) {
  std::wstring out;
  for (wchar_t c : text) {
    if (std::iswspace(c)) {
      if (!out.empty() && out.back() != L' ') out += L' ';
    } else {
      out += static_cast<wchar_t>(std::towlower(c));
    }
  }
  if (!out.empty() && out.back() == L' ') out.pop_back();
  return out;
}

std::wstring Spoken(const platform::AccessibleNode& node) {
  std::wstring all = node.name + L"\n" + node.description;
  for (const platform::AccessibleNode& child : node.children) all += L"\n" + Spoken(child);
  return all;
}

// Whether `piece` shows within `visible`. As the toolkit lays lines out, a line
// may lose a quarter of its height to the edges above and below together: its
// descent, or the room above its capitals when it is centred in less height.
bool Shows(const Rect& piece, const Rect& visible) {
  const int lost = std::max(0, visible.top - piece.top) + std::max(0, piece.bottom - visible.bottom);
  return piece.left >= visible.left && piece.right <= visible.right && lost <= piece.Height() / 4;
}

bool Overlap(const ui::PaintedText& a, const ui::PaintedText& b) {
  for (const Rect& p : a.pieces)
    for (const Rect& q : b.pieces) {
      const Rect shared = Intersect(Intersect(p, a.visible), Intersect(q, b.visible));
      if (shared.Width() > 0 && shared.Height() > 0) return true;
    }
  return false;
}

// The hint the control shows once the mouse rests on the end of its text.
std::wstring HintAtEnd(demo::Target& target, const ui::PaintedText& text) {
  const Rect& last = text.pieces.back();
  target.Hover({(last.left + last.right) / 2, (last.top + last.bottom) / 2});
  return text.control->HintShown();
}

}  // namespace

FitResult JudgeFit(const std::vector<ui::PaintedText>& texts, const std::wstring& spoken,
                   const std::function<std::wstring(const ui::PaintedText&)>& hintOf) {
  const std::wstring heard = Normalized(spoken);
  FitResult result;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const ui::PaintedText& text = texts[i];
    if (text.pieces.empty()) continue;
    const std::wstring name = text.control->Name();
    const auto fault = [&](FitFinding::Kind kind, const std::wstring& other = {}) {
      result.faults.push_back({kind, name, text.text, other});
    };
    for (const Rect& piece : text.pieces)
      if (!Shows(piece, text.visible)) {
        fault(FitFinding::Kind::Clipped);
        break;
      }
    if (text.shortened) {
      const std::wstring whole = Normalized(text.text);
      if (Normalized(hintOf(text)).find(whole) == std::wstring::npos) fault(FitFinding::Kind::NoWholeHint);
      if (heard.find(whole) == std::wstring::npos) fault(FitFinding::Kind::NotForReaders);
      result.shortened.push_back({name, text.text, {text.visible.Width(), text.visible.Height()}});
    }
    for (std::size_t j = i + 1; j < texts.size(); ++j)
      if (texts[j].control != text.control && texts[j].control->HostWindow() == text.control->HostWindow() &&
          Overlap(text, texts[j]))
        fault(FitFinding::Kind::Overlaps, texts[j].control->Name());
  }
  return result;
}

std::optional<FitResult> CheckFit(demo::Target& target) {
  const platform::WindowHandle toast = target.ToastWindow();
  if (toast == 0) return std::nullopt;
  std::vector<ui::PaintedText> texts;
  {
    ui::PaintedTextLog heard;
    platform::Get().RedrawNow(toast);
    texts = std::move(heard.texts);
  }
  const std::optional<platform::AccessibleNode> tree = target.Accessible();
  return JudgeFit(texts, tree ? Spoken(*tree) : std::wstring(),
                  [&](const ui::PaintedText& text) { return HintAtEnd(target, text); });
}

}  // namespace kxua::catalogue
