// kxua-catalogue: shows every alert of a catalogue (examples/catalogue.json)
// through the library, in every language of the testbed's translator, and writes a
// picture of each showing and FOLDER/record.json: per alert its frame, and per
// showing the values read, the translator ids asked for and, on the simulation,
// whether every text fits.
//
//   kxua-catalogue CATALOGUE.json [--out FOLDER] [--dll PATH] [--dpi N] [--press]
//
// --press also presses, one showing each, every control of each alert's typical
// notification in the first language, to record the answers written and the
// actions and tracking events asked for. --dpi sets the screen's pixels per inch
// (the simulation only). Exit codes: 0 when every alert showed its frame, 1 when
// one did not, 2 for bad arguments or a bad catalogue.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "model/utf8.h"
#include "testbed/texts.h"
#include "tools/kxua-catalogue/catalogue_run.h"
#include "tools/kxua-catalogue/fit_check.h"
#include "tools/kxua-catalogue/record.h"

namespace {

constexpr char kUsage[] = "usage: kxua-catalogue CATALOGUE.json [--out FOLDER] [--dll PATH] [--dpi N] [--press]\n";

void Write(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

int main(int argc, char** argv) {
  using namespace kxua;
  using namespace kxua::catalogue;
  std::string cataloguePath, out = "kxua-catalogue-out", dll;
  int dpi = 96;
  bool press = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--out" || arg == "--dll" || arg == "--dpi") && i + 1 < argc) {
      const std::string value = argv[++i];
      if (arg == "--dpi")
        dpi = std::atoi(value.c_str());
      else
        (arg == "--out" ? out : dll) = value;
    } else if (arg == "--press") {
      press = true;
    } else if (cataloguePath.empty() && arg.rfind("--", 0) != 0) {
      cataloguePath = arg;
    } else {
      std::cerr << kUsage;
      return 2;
    }
  }
  if (cataloguePath.empty() || dpi < 96 || dpi > 960) {
    std::cerr << kUsage;
    return 2;
  }
  std::ifstream in(cataloguePath, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  try {
    const std::vector<CatalogueAlert> alerts = ParseCatalogue(text);
    std::filesystem::create_directories(out);
    Record record(dpi);
    int missing = 0;
    for (const std::wstring& language : testbed::ProductLanguages()) {
      // A target of its own per language, so that each brand is installed once and
      // taken away whole.
      std::unique_ptr<demo::Target> target = demo::MakeTarget(dll);
      if (dpi != 96 && !target->SetScreenDpi(dpi))
        throw demo::ScenarioError(std::string("--dpi: the ") + target->Name() + " target keeps the system's scale");
      record.SetPlatform(target->Name());
      CatalogueRunner runner(*target, language);
      for (const CatalogueAlert& alert : alerts) {
        for (Sample sample : kSamples) {
          std::optional<FitResult> fit;
          ShowOptions options;
          options.whileShown = [&] { fit = CheckFit(*target); };
          const Showing showing = runner.Show(alert, sample, options);
          std::string picture;
          if (showing.picture) {
            picture = alert.Name() + "-" + Utf8FromWide(showing.frame) + "-" + Utf8FromWide(language) + "-" +
                      SampleName(sample) + ".png";
            Write(std::filesystem::path(out) / picture, platform::Get().EncodePng(*showing.picture));
          }
          if (showing.frame.empty()) {
            std::cerr << "kxua-catalogue: " << alert.Name() << " " << SampleName(sample) << " in "
                      << Utf8FromWide(language) << " showed no frame\n";
            ++missing;
          }
          record.AddShowing(alert, language, sample, showing, picture, fit);
          if (press && sample == Sample::Typical && language == testbed::ProductLanguages().front() &&
              showing.accessible) {
            for (std::size_t child = 0; child < showing.accessible->children.size(); ++child) {
              ShowOptions pressing;
              pressing.picture = false;
              pressing.press = child;
              record.AddPress(alert, showing.accessible->children[child], runner.Show(alert, sample, pressing));
            }
          }
        }
        std::printf("%s %s %s\n", Utf8FromWide(language).c_str(), alert.Name().c_str(),
                    record.FrameOf(alert).c_str());
      }
    }
    const std::filesystem::path recordPath = std::filesystem::path(out) / "record.json";
    std::ofstream(recordPath) << record.Json().dump(1) << "\n";
    std::printf("record: %s\n", recordPath.string().c_str());
    return missing == 0 ? 0 : 1;
  } catch (const demo::ScenarioError& error) {
    std::cerr << "kxua-catalogue: " << cataloguePath << ": " << error.what() << "\n";
    return 2;
  } catch (const std::exception& error) {
    std::cerr << "kxua-catalogue: " << error.what() << "\n";
    return 2;
  }
}
