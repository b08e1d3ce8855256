// kxua-catalogue-page: writes the catalogue's page and its pictures from the records
// of kxua-catalogue: the real DLL's run (with --press) and the simulation's, the
// first at 100%.
//
//   kxua-catalogue-page --dll FOLDER --simulation FOLDER [--simulation FOLDER...] --docs DOCS
//
// Writes DOCS/alerts.md, and in DOCS/pictures/alerts/ the English picture of each
// alert and the grids of every frame in every language (pictures of an earlier run
// there go first). Exit codes: 0 when written, 2 for bad arguments or records.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "testbed/texts.h"
#include "model/utf8.h"
#include "tools/kxua-catalogue/grid.h"
#include "tools/kxua-catalogue/page.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Alerts to a grid: a picture of a handy height.
constexpr std::size_t kRowsPerGrid = 6;

std::vector<std::uint8_t> ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

json ReadRecord(const fs::path& folder) {
  const std::vector<std::uint8_t> bytes = ReadBytes(folder / "record.json");
  json record = json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (record.is_discarded()) throw std::runtime_error((folder / "record.json").string() + " is not JSON");
  return record;
}

// The picture of the alert's typical notification in `language`.
fs::path Picture(const fs::path& folder, const json& alert, const std::string& language) {
  for (const json& showing : alert["showings"])
    if (showing["language"] == language && showing["sample"] == "typical" && showing.contains("picture"))
      return folder / showing["picture"].get<std::string>();
  throw std::runtime_error(alert["name"].get<std::string>() + " has no picture in " + language);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace kxua::catalogue;
  fs::path dll, docs;
  std::vector<fs::path> simulation;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--dll")
      dll = argv[i + 1];
    else if (arg == "--simulation")
      simulation.emplace_back(argv[i + 1]);
    else if (arg == "--docs")
      docs = argv[i + 1];
    else
      dll.clear();
  }
  if (dll.empty() || docs.empty() || simulation.empty() || argc % 2 == 0) {
    std::cerr << "usage: kxua-catalogue-page --dll FOLDER --simulation FOLDER [--simulation FOLDER...] --docs DOCS\n";
    return 2;
  }
  try {
    PageSources sources;
    sources.dll = ReadRecord(dll);
    for (const fs::path& folder : simulation) sources.simulation.push_back(ReadRecord(folder));
    sources.pictures = "pictures/alerts";
    const fs::path pictures = docs / "pictures" / "alerts";
    fs::create_directories(pictures);
    for (const auto& entry : fs::directory_iterator(pictures))
      if (entry.path().extension() == ".png") fs::remove(entry.path());

    const json& alerts = sources.dll["alerts"];
    for (const json& alert : alerts)
      WriteBytes(pictures / sources.EnglishPicture(alert), ReadBytes(Picture(dll, alert, "eng")));
    for (std::size_t first = 0; first < alerts.size(); first += kRowsPerGrid) {
      std::vector<std::vector<kxua::platform::Bitmap>> rows;
      std::vector<std::string> names;
      for (std::size_t a = first; a < std::min(alerts.size(), first + kRowsPerGrid); ++a) {
        rows.emplace_back();
        for (const std::wstring& language : kxua::testbed::ProductLanguages()) {
          const std::vector<std::uint8_t> png = ReadBytes(Picture(dll, alerts[a], kxua::Utf8FromWide(language)));
          auto bitmap = kxua::platform::Get().DecodePng(png.data(), png.size());
          if (!bitmap) throw std::runtime_error(alerts[a]["name"].get<std::string>() + ": a picture is no PNG");
          rows.back().push_back(std::move(*bitmap));
        }
        names.push_back(alerts[a]["name"]);
      }
      const std::string grid = "grid-" + std::to_string(first / kRowsPerGrid + 1) + ".png";
      WriteBytes(pictures / grid, kxua::platform::Get().EncodePng(Grid(rows)));
      sources.grids.emplace_back(grid, names);
    }
    std::ofstream(docs / "alerts.md", std::ios::binary) << AlertsPage(sources);
    std::cout << "wrote " << (docs / "alerts.md").string() << " and " << alerts.size() + sources.grids.size()
              << " pictures in " << pictures.string() << "\n";
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "kxua-catalogue-page: " << error.what() << "\n";
    return 2;
  }
}
