// Line breaking, ellipses and alignment of the text layout every canvas shares, on
// the simulation's metrics (Tahoma -11: 6 pixels a character, 14 a line).
#include <gtest/gtest.h>

#include "platform/sim/sim_platform.h"
#include "platform/text_layout.h"
#include "tests/unit/ui_test_support.h"

namespace kxua {
namespace {

namespace tf = platform::text_format;
using platform::Rect;

// One layout expectation. The rect is left, top, right, bottom: the centred case's {10, 5, 70, 55}
// is 60 wide and 50 high. Each origin is a line's top-left corner.
struct LayoutCase {
  const wchar_t* text;
  Rect rect;
  std::uint32_t format;
  std::vector<std::wstring> lines;
  std::vector<platform::Point> origins;
};

class TextLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

// Lays out the case's text with the simulation's measurer and compares only the line texts and
// origins, in order.
TEST_P(TextLayoutTest, PlacesTheLines) {
  sim::SimPlatform sim;
  const platform::Font font;
  // Binds the default font, whose simulated metrics give 6 pixels a character and 14 a line.
  auto measure = [&](const std::wstring& s) { return sim.MeasureText(font, s); };
  const LayoutCase& c = GetParam();
  std::vector<std::wstring> lines;
  std::vector<platform::Point> origins;
  for (const platform::TextLine& line : platform::LayoutText(measure, c.text, c.rect, c.format)) {
    lines.push_back(line.text);
    origins.push_back(line.origin);
  }
  EXPECT_EQ(lines, c.lines);
  EXPECT_EQ(origins, c.origins);
}

// Worked numbers. "one two" is 7 characters, 42 pixels, so it fits in 60 and "three" starts the
// second line at y 14. Centred "abc" is 18 wide: x = 10 + (60 - 18) / 2 = 31 and y = 5 + (50 - 14)
// / 2 = 23. Right and bottom give 60 - 18 = 42 and 50 - 14 = 36. SingleLine turns CR and LF each
// into a space. The shortened lines fill the width exactly: "abcdefg..." is 10 characters (60
// pixels) and "C:\Progra...\app.exe" is 20 (120 pixels).
INSTANTIATE_TEST_SUITE_P(
    Cases, TextLayoutTest,
    ::testing::Values(
        //         text                      rect             format                         lines                        origins
        LayoutCase{L"one two three",         {0, 0, 60, 50},  tf::WordBreak,                 {L"one two", L"three"},      {{0, 0}, {0, 14}}},
        LayoutCase{L"abcdefghij",            {0, 0, 36, 50},  tf::WordBreak,                 {L"abcdef", L"ghij"},        {{0, 0}, {0, 14}}},
        LayoutCase{L"a\r\nb\nc",             {0, 0, 60, 50},  0,                             {L"a", L"b", L"c"},          {{0, 0}, {0, 14}, {0, 28}}},
        LayoutCase{L"a\r\nb",                {0, 0, 60, 50},  tf::SingleLine,                {L"a  b"},                   {{0, 0}}},
        LayoutCase{L"abcdefghijklmnop",      {0, 0, 60, 14},  tf::EndEllipsis,               {L"abcdefg..."},             {{0, 0}}},
        LayoutCase{L"fits",                  {0, 0, 60, 14},  tf::EndEllipsis,               {L"fits"},                   {{0, 0}}},
        LayoutCase{L"aa bb cc dd ee",        {0, 0, 30, 28},  tf::WordBreak | tf::EndEllipsis, {L"aa bb", L"cc..."},      {{0, 0}, {0, 14}}},
        LayoutCase{L"C:\\Program Files\\Vendor\\app.exe", {0, 0, 120, 14}, tf::PathEllipsis, {L"C:\\Progra...\\app.exe"}, {{0, 0}}},
        LayoutCase{L"abc",                   {10, 5, 70, 55}, tf::Center | tf::VCenter,      {L"abc"},                    {{31, 23}}},
        LayoutCase{L"abc",                   {0, 0, 60, 50},  tf::Right | tf::Bottom,        {L"abc"},                    {{42, 36}}}));

// The block is as wide as its widest line ("one two", 42) and as tall as all its lines (2 × 14).
// Empty text still counts as one line of height 14 with no width.
TEST(TextBlock, MeasuresTheWidestLineAndAllLines) {
  sim::SimPlatform sim;
  const platform::Font font;
  auto measure = [&](const std::wstring& s) { return sim.MeasureText(font, s); };
  EXPECT_EQ(platform::TextBlockSize(measure, L"one two three", 60, tf::WordBreak), (platform::Size{42, 28}));
  EXPECT_EQ(platform::TextBlockSize(measure, L"", 60, 0), (platform::Size{0, 14}));
}

// A path that wraps breaks between its folders and drops nothing; one that needs
// more lines than the label shows loses the end of its folders behind "...", and
// its file name, extensions and all, stays whole on a line. The sim's metrics: 6
// pixels a character, lines of 14, so a label 25 high shows two lines (the second
// loses only its descent) and one 214 wide holds 35 characters.
TEST(TextLayout, PathsWrapBetweenFoldersAndKeepTheirFileNameWhole) {
  sim::SimPlatform sim;
  const platform::Font font;
  auto measure = [&](const std::wstring& s) { return sim.MeasureText(font, s); };
  // WordBreak with PathEllipsis wraps between folders, then shortens the last line the label
  // shows.
  const std::uint32_t wrapped = tf::WordBreak | tf::PathEllipsis;
  struct Case {
    const wchar_t* text;
    Rect rect;
    std::uint32_t format;
    std::vector<std::wstring> lines;
  } cases[] = {
      {L"c:\\users\\public\\downloads\\invoice_0412.pdf.exe", {0, 0, 214, 25}, wrapped,
       {L"c:\\users\\public\\downloads\\", L"invoice_0412.pdf.exe"}},
      {L"c:\\users\\public\\downloads\\invoice_0412.pdf.exe", {0, 0, 214, 60}, tf::WordBreak,
       {L"c:\\users\\public\\downloads\\", L"invoice_0412.pdf.exe"}},
      {L"c:\\users\\public\\downloads\\q&z tools\\quarterly reports\\invoice_0412.pdf.exe", {0, 0, 214, 25},
       wrapped, {L"c:\\users\\public\\downloads\\q&z", L"tools\\quart...\\invoice_0412.pdf.exe"}},
      {L"c:\\a\\invoice_0412_of_the_first_quarter_of_the_year.pdf.exe", {0, 0, 60, 25}, wrapped,
       {L"..._the_ye", L"ar.pdf.exe"}},  // a name wider than the lines keeps its end
      {L"C:\\Program Files\\Vendor\\invoice_0412.pdf.exe", {0, 0, 108, 14}, tf::PathEllipsis,
       {L"...\\inv....pdf.exe"}},
      {L"invoice_0412.pdf.exe", {0, 0, 90, 14}, tf::PathEllipsis, {L"invo....pdf.exe"}},
      {L"invoice_0412.pdf.exe", {0, 0, 42, 14}, tf::PathEllipsis, {L"....exe"}},
  };
  // Besides matching the expected lines, every line's measured width must stay within the rect's
  // width.
  for (const Case& c : cases) {
    std::vector<std::wstring> lines;
    for (const platform::TextLine& line : platform::LayoutText(measure, c.text, c.rect, c.format)) {
      // Narrows each wide character to char, only so a failure message can name the line.
      EXPECT_LE(line.width, c.rect.Width()) << std::string(line.text.begin(), line.text.end());
      lines.push_back(line.text);
    }
    EXPECT_EQ(c.lines, lines) << std::string(c.text, c.text + std::wcslen(c.text));
  }
}

// At 120 pixels the 20-character name fits whole. At 119 it keeps "invoice_" and ".pdf.exe" around
// "...", which is 19 characters, 114 pixels. "setup" at 18 pixels has room for exactly "..." and
// nothing of the name. "setupprogram" at 48 keeps five characters before the ellipsis.
TEST(TextLayout, AFileNameKeepsItsExtensionsWhenShortened) {
  sim::SimPlatform sim;
  const platform::Font font;
  auto measure = [&](const std::wstring& s) { return sim.MeasureText(font, s); };
  struct Case {
    const wchar_t* name;
    int width;
    const wchar_t* shown;
  } cases[] = {
      {L"invoice_0412.pdf.exe", 120, L"invoice_0412.pdf.exe"},
      {L"invoice_0412.pdf.exe", 119, L"invoice_....pdf.exe"},
      {L"setup", 18, L"..."},
      {L"setupprogram", 48, L"setup..."},
      {L"", 0, L""},
  };
  // The width is streamed so a failure names its case.
  for (const Case& c : cases)
    EXPECT_EQ(c.shown, platform::FileNameEllipsis(measure, c.name, c.width)) << c.width;
}

}  // namespace
}  // namespace kxua
