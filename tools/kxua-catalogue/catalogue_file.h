// The catalogue's alerts (examples/catalogue.json): for every list and form type
// that has a frame, the notification a product typically sends, one with the
// longest data it sends, and one with hostile data (markup, "&", format
// directives, a file name with two extensions).
//
//   {"longest": {VALUES}, "hostile": {VALUES},
//    "paging": {"typical": 2, "longest": 99, "hostile": 2},
//    "alerts": [{"list": "alerts", "values": {VALUES},
//                "longest": {VALUES}, "hostile": {VALUES}}, ...]}
//
// VALUES are written as a scenario's (see the README). An alert's longest and
// hostile notifications are its typical one with the top-level "longest" or
// "hostile" values put in for the names it has, then its own added. A paging
// alert (of the notifications list) holds as many copies of its notification as
// "paging" says, so that its counter and arrows show.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/kxua-demo/scenario.h"

namespace kxua::catalogue {

enum class Sample { Typical, Longest, Hostile };
inline constexpr std::array<Sample, 3> kSamples = {Sample::Typical, Sample::Longest, Sample::Hostile};
const char* SampleName(Sample sample);

struct CatalogueAlert {
  std::int32_t list = 0;
  std::int32_t formType = -1;  // none for a campaign: its list alone chooses the frame
  struct Notifications {
    std::vector<demo::Value> values;
    std::size_t count = 1;
  };
  std::array<Notifications, kSamples.size()> samples;

  const Notifications& Of(Sample sample) const { return samples[static_cast<std::size_t>(sample)]; }
  // "alerts-02", "notifications-26", "campaigns": the list and form type, sortable.
  std::string Name() const;
};

// Throws demo::ScenarioError naming what is wrong and where.
std::vector<CatalogueAlert> ParseCatalogue(const std::string& json);

}  // namespace kxua::catalogue
