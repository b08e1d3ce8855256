// Every text of every frame fits, in every language of the product's translator
// (the pseudo-language, about two fifths longer, included) and at 100%, 150% and
// 200%: each shows whole, or shortened behind "..." and then whole in its hint and
// for screen readers; none is cut off by its control or lies over another. The
// catalogue's alerts (examples/catalogue.json: typical, longest and hostile data)
// are shown through the library on the simulation, and the check reads what the
// toolkit says it painted. First, that the judge finds each kind of fault.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "model/utf8.h"
#include "testbed/texts.h"
#include "tools/kxua-catalogue/catalogue_run.h"
#include "tools/kxua-catalogue/fit_check.h"
#include "ui/label.h"

namespace kxua::catalogue {
namespace {

using platform::Rect;
using Kind = FitFinding::Kind;

// One table row for JudgeFit: the texts as painted, what a screen reader would hear, the hint
// every text shows, the finding kinds expected in the order found, and how many texts the judge
// should list as shortened.
struct JudgeCase {
  const char* what;
  std::vector<ui::PaintedText> texts;  // controls filled in by the test
  std::wstring spoken;
  std::wstring hint;
  std::vector<Kind> faults;
  std::size_t shortened;
};

// The control box is 100 by 16. The rows set the limit for a line hanging out of it: {0, 4, 40,
// 20} loses 4 of its 16 pixels below and passes, {0, 5, 40, 21} loses 5 and is Clipped, and {0,
// -3, 40, 19} loses 3 above plus 3 below and is Clipped, so losses on both sides add up. In the
// last row Allow reaches 60 but its control stops at 50, so it counts as Clipped and not as over
// Block.
TEST(FitJudge, FindsTextsCutOffShortenedWithoutTheirWholeOrOverAnother) {
  const Rect box{0, 0, 100, 16};
  const JudgeCase cases[] = {
      {"whole", {{nullptr, L"Allow", {{0, 0, 40, 16}}, box, false}}, L"", L"", {}, 0},
      {"wider than its control", {{nullptr, L"Allow", {{0, 0, 120, 16}}, box, false}}, L"", L"", {Kind::Clipped}, 0},
      {"left of its control", {{nullptr, L"Allow", {{-2, 0, 40, 16}}, box, false}}, L"", L"", {Kind::Clipped}, 0},
      {"a quarter of its height lost below", {{nullptr, L"Allow", {{0, 4, 40, 20}}, box, false}}, L"", L"", {}, 0},
      {"more lost below", {{nullptr, L"Allow", {{0, 5, 40, 21}}, box, false}}, L"", L"", {Kind::Clipped}, 0},
      {"lost above and below together", {{nullptr, L"Allow", {{0, -3, 40, 19}}, box, false}}, L"", L"",
       {Kind::Clipped}, 0},
      {"a line wholly below", {{nullptr, L"Allow", {{0, 0, 40, 16}, {0, 16, 40, 32}}, box, false}}, L"", L"",
       {Kind::Clipped}, 0},
      {"shortened, whole in hint and for readers",
       {{nullptr, L"Program folder:", {{0, 0, 90, 16}}, box, true}}, L"Alert\nPROGRAM   folder:", L"Program folder:",
       {}, 1},
      {"shortened, its hint another text", {{nullptr, L"Program folder:", {{0, 0, 90, 16}}, box, true}},
       L"Program folder:", L"Program", {Kind::NoWholeHint}, 1},
      {"shortened, readers not told", {{nullptr, L"Program folder:", {{0, 0, 90, 16}}, box, true}}, L"Alert",
       L"Program folder:", {Kind::NotForReaders}, 1},
      {"over another", {{nullptr, L"Allow", {{0, 0, 60, 16}}, box, false}, {nullptr, L"Block", {{50, 0, 90, 16}}, box, false}},
       L"", L"", {Kind::Overlaps}, 0},
      {"beside another", {{nullptr, L"Allow", {{0, 0, 50, 16}}, box, false}, {nullptr, L"Block", {{50, 0, 90, 16}}, box, false}},
       L"", L"", {}, 0},
      {"over another only where its control hides it",
       {{nullptr, L"Allow", {{0, 0, 60, 16}}, {0, 0, 50, 16}, false}, {nullptr, L"Block", {{50, 0, 90, 16}}, {50, 0, 100, 16}, false}},
       L"", L"", {Kind::Clipped}, 0},
  };
  // Each case builds its own labels, so every control outlives the JudgeFit call that reads it.
  for (const JudgeCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::unique_ptr<ui::Label>> labels;
    // The table is const, so the texts are copied before their control pointers are set.
    std::vector<ui::PaintedText> texts = c.texts;
    for (ui::PaintedText& text : texts) {
      labels.push_back(std::make_unique<ui::Label>(nullptr));
      // Names run Label1, Label2 and so on, in the order of the case's texts, so a finding can
      // name its control.
      labels.back()->SetName(L"Label" + std::to_wstring(labels.size()));
      text.control = labels.back().get();
    }
    // The hint callback gives the case's one hint for whichever text it is asked about.
    const FitResult result = JudgeFit(texts, c.spoken, [&](const ui::PaintedText&) { return c.hint; });
    std::vector<Kind> found;
    // Only the kinds are compared, in the order the judge reported them.
    for (const FitFinding& f : result.faults) found.push_back(f.kind);
    EXPECT_EQ(c.faults, found);
    EXPECT_EQ(c.shortened, result.shortened.size());
  }
}

// The whole file is read as raw bytes. A missing file gives an empty string, and the count
// assertion in the test then fails.
std::vector<CatalogueAlert> Catalogue() {
  std::ifstream in(KXUA_EXAMPLES_DIR "/catalogue.json", std::ios::binary);
  return ParseCatalogue(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
}

// One test parameter; PrintTo lets gtest show it in messages as the language followed by "at" and
// the dpi.
struct LanguageAndScale {
  std::wstring language;
  int dpi;
  friend void PrintTo(const LanguageAndScale& p, std::ostream* out) { *out << Utf8FromWide(p.language) << " at " << p.dpi; }
};

class FitCheck : public testing::TestWithParam<LanguageAndScale> {};

TEST_P(FitCheck, EveryTextOfEveryFrameFits) {
  const std::vector<CatalogueAlert> alerts = Catalogue();
  // The count catches a catalogue that has lost or gained alerts before any frame is judged.
  ASSERT_EQ(29u, alerts.size()) << "every list and form type with a frame";
  std::unique_ptr<demo::Target> target = demo::MakeTarget("");
  // The screen dpi is set before the runner exists, so every frame it shows is laid out at that
  // scale.
  ASSERT_TRUE(target->SetScreenDpi(GetParam().dpi));
  CatalogueRunner runner(*target, GetParam().language);
  std::size_t shortened = 0;
  for (const CatalogueAlert& alert : alerts)
    for (Sample sample : kSamples) {
      SCOPED_TRACE(alert.Name() + " " + SampleName(sample));
      std::optional<FitResult> fit;
      ShowOptions options;
      options.picture = false;
      // CheckFit runs while the frame is on screen. If the callback never runs, fit stays empty
      // and the assertion below stops this sample.
      options.whileShown = [&] { fit = CheckFit(*target); };
      const Showing showing = runner.Show(alert, sample, options);
      ASSERT_FALSE(showing.frame.empty()) << "the alert showed no frame";
      ASSERT_TRUE(fit) << "nothing was checked";
      // Each fault becomes its own non-fatal failure, so one run lists every fault of every frame
      // with its control, kind, other control and text.
      for (const FitFinding& f : fit->faults)
        ADD_FAILURE() << Utf8FromWide(showing.frame) << " " << Utf8FromWide(f.control) << ": "
                      << FindingName(f.kind) << (f.other.empty() ? "" : " " + Utf8FromWide(f.other)) << ": \""
                      << Utf8FromWide(f.text) << "\"";
      // The total runs over every alert and sample of this language and scale.
      shortened += fit->shortened.size();
    }
  // The longest data is shortened in many places; none means the check heard nothing.
  EXPECT_GT(shortened, 20u);
}

// 96 dpi is 100%, so 144 and 192 give 150% and 200%. Each product language is paired with all
// three.
std::vector<LanguageAndScale> EveryLanguageAndScale() {
  std::vector<LanguageAndScale> all;
  for (const std::wstring& language : testbed::ProductLanguages())
    for (int dpi : {96, 144, 192}) all.push_back({language, dpi});
  return all;
}

// Each instance is named after its language and dpi, joined by an underscore.
INSTANTIATE_TEST_SUITE_P(EveryLanguageAndScale, FitCheck, testing::ValuesIn(EveryLanguageAndScale()),
                         [](const testing::TestParamInfo<LanguageAndScale>& info) {
                           return Utf8FromWide(info.param.language) + "_" + std::to_string(info.param.dpi);
                         });

}  // namespace
}  // namespace kxua::catalogue
