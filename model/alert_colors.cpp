/*
 * Keeps the eleven alert colours in two process-wide arrays indexed from kAlertBodyBackColor.
 * LoadAlertColors fills them from the white-label catalogue, and the getters read them back by id.
 * AlertColor returns the stored value, which is 0 before any load, while LoadedAlertColor tells a
 * colour the catalogue gave apart from one left at 0. BrandColor reads the catalogue directly for
 * any other named colour and leaves both arrays untouched.
 */
#include "model/alert_colors.h"

#include <array>

#include "model/white_label_catalogue.h"

namespace kxua {

namespace {

struct ColorKey {
  AlertColorId id;
  const wchar_t* key;
};

// In the order the product's own loader asks for them.
constexpr ColorKey kColorKeys[] = {
    {kAlertTitleBackColor, L"IDS_ALERT_TITLE_BACK_COLOR"},
    {kAlertTitleTextColor, L"IDS_ALERT_TITLE_TEXT_COLOR"},
    {kAlertTitleDetailTextColor, L"IDS_ALERT_TITLE_DETAIL_TEXT_COLOR"},
    {kAlertBodyBackColor, L"IDS_ALERT_BODY_BACK_COLOR"},
    {kAlertBodyTextColor, L"IDS_ALERT_BODY_TEXT_COLOR"},
    {kAlertFootBackColor, L"IDS_ALERT_FOOT_BACK_COLOR"},
    {kAlertFootTextColor, L"IDS_ALERT_FOOT_TEXT_COLOR"},
    {kAlertTitleWarningBackColor, L"IDS_ALERT_TITLE_WARNING_BACK_COLOR"},
    {kAlertTitleWarningTextColor, L"IDS_ALERT_TITLE_WARNING_TEXT_COLOR"},
    {kAlertTitleWarningDetailTextColor, L"IDS_ALERT_TITLE_WARNING_DETAIL_TEXT_COLOR"},
    {kAlertButtonTextColor, L"IDS_ALERT_BUTTON_TEXT_COLOR"},
};

// The ids are contiguous from 10101 to 10111, so id - kFirstColor is a slot from 0 to 10; for
// example, kAlertButtonTextColor (10111) gives slot 10, the last of the eleven.
constexpr int kFirstColor = kAlertBodyBackColor;
constexpr int kLastColor = kAlertButtonTextColor;

std::array<std::uint32_t, kLastColor - kFirstColor + 1> colors{};
std::array<bool, kLastColor - kFirstColor + 1> loaded{};

}  // namespace

void LoadAlertColors() {
  const WhiteLabelCatalogue& catalogue = EnsureWhiteLabelCatalogue();
  if (!catalogue.IsLoaded()) return;
  for (const ColorKey& entry : kColorKeys) {
    std::uint32_t value = 0;
    // A key the catalogue lacks leaves its slot and loaded flag as they were, so a later load can
    // only add or overwrite colours, never clear them.
    if (!catalogue.GetColor(entry.key, value)) continue;
    colors[entry.id - kFirstColor] = value;
    loaded[entry.id - kFirstColor] = true;
  }
}

std::uint32_t AlertColor(int id) {
  if (id < kFirstColor || id > kLastColor) return 0;
  return colors[id - kFirstColor];
}

std::optional<std::uint32_t> LoadedAlertColor(int id) {
  if (id < kFirstColor || id > kLastColor || !loaded[id - kFirstColor]) return std::nullopt;
  return colors[id - kFirstColor];
}

std::optional<std::uint32_t> BrandColor(const std::wstring& key) {
  const WhiteLabelCatalogue& catalogue = WhiteLabelCatalogue::Instance();
  std::uint32_t value = 0;
  if (!catalogue.IsLoaded() || !catalogue.GetColor(key, value)) return std::nullopt;
  return value;
}

void ResetAlertColorsForTests() {
  colors.fill(0);
  loaded.fill(false);
}

}  // namespace kxua
