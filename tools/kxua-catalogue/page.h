// The catalogue's page, docs/alerts.md, from its records: the run through the real
// DLL (pictures, values read, translator ids, presses) and the runs on the
// simulation (the buffers the readers choose, and what the fit check found).
// Nothing in it depends on the machine or the time of the run.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace kxua::catalogue {

struct PageSources {
  nlohmann::json dll;  // record.json of the real DLL's run, with its presses
  // record.json of the simulation's runs, the first at 100%.
  std::vector<nlohmann::json> simulation;
  // Where the page finds its pictures, relative to it.
  std::string pictures;
  // The English picture of each alert, by the alert's record name.
  std::string EnglishPicture(const nlohmann::json& alert) const;
  // The grids of every frame in every language, and the alerts each shows, in order.
  std::vector<std::pair<std::string, std::vector<std::string>>> grids;
};

// Throws std::runtime_error when the records do not describe the same alerts, or
// the DLL and the simulation read different values.
std::string AlertsPage(const PageSources& sources);

}  // namespace kxua::catalogue
