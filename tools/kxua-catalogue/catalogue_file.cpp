/*
 * Parses a catalogue's JSON text into CatalogueAlert records, each holding three samples of
 * notification values. ParseCatalogue reads the top-level "longest" and "hostile" values and the
 * "paging" counts first, then walks "alerts", taking each entry's list and its typical values, and
 * for lists other than campaigns its FormType. Each longer or hostile sample is built by two calls
 * to With on the typical values: the top-level values may only replace names already present, and
 * the entry's own values may replace or add. Every problem throws ScenarioError naming where it
 * was found, such as "alerts[3]".
 */
#include "tools/kxua-catalogue/catalogue_file.h"

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "kxua/alerts.h"
#include "kxua/values.h"
#include "tools/kxua-demo/driver.h"

namespace kxua::catalogue {

namespace {

using nlohmann::json;
using demo::ScenarioError;
using demo::Value;

// An absent name gives an empty list rather than an error; parse errors are reported under a path
// such as catalogue: "longest".
std::vector<Value> OptionalValues(const json& object, const char* name, const std::string& where) {
  if (!object.contains(name)) return {};
  return demo::ParseValues(object[name], where + ": \"" + name + "\"");
}

// `values` with `changes` put in: in place of a value of the same name, or, when
// `addNew`, after the others.
std::vector<Value> With(std::vector<Value> values, const std::vector<Value>& changes, bool addNew) {
  for (const Value& change : changes) {
    // Only the first value with the change's name is replaced; later duplicates are left as they
    // were.
    auto same = std::find_if(values.begin(), values.end(), [&](const Value& v) { return v.name == change.name; });
    if (same != values.end())
      *same = change;
    else if (addNew)
      values.push_back(change);
  }
  return values;
}

std::size_t PagingCount(const json& paging, const char* sample) {
  // An absent sample means one copy; a negative count, a fraction, 0 or 10000 throws, because
  // is_number_unsigned is false for the first two.
  if (!paging.contains(sample)) return 1;
  const json& count = paging[sample];
  if (!count.is_number_unsigned() || count.get<std::uint64_t>() < 1 || count.get<std::uint64_t>() > 9999)
    throw ScenarioError(std::string("paging: \"") + sample + "\" must be a whole number from 1 to 9999");
  return count.get<std::size_t>();
}

}  // namespace

const char* SampleName(Sample sample) {
  switch (sample) {
    case Sample::Typical: return "typical";
    case Sample::Longest: return "longest";
    case Sample::Hostile: return "hostile";
  }
  // Reached only for a value outside the three enumerators.
  return "unknown";
}

std::string CatalogueAlert::Name() const {
  if (list == ListCampaigns) return demo::ListName(list);
  char number[16];
  // "%02d" pads to at least two digits: form type 2 gives "-02" and 123 gives "-123"; 16
  // characters hold any int with both signs.
  std::snprintf(number, sizeof number, "-%02d", static_cast<int>(formType));
  return demo::ListName(list) + std::string(number);
}

std::vector<CatalogueAlert> ParseCatalogue(const std::string& text) {
  // With exceptions turned off, unreadable text yields a discarded value instead of throwing.
  const json document = json::parse(text, nullptr, false);
  if (document.is_discarded() || !document.is_object()) throw ScenarioError("the catalogue is not a JSON object");
  const std::vector<Value> longest = OptionalValues(document, "longest", "catalogue");
  const std::vector<Value> hostile = OptionalValues(document, "hostile", "catalogue");
  const json paging = document.value("paging", json::object());
  if (!document.contains("alerts") || !document["alerts"].is_array()) throw ScenarioError("alerts: must be a list");

  std::vector<CatalogueAlert> alerts;
  for (const json& entry : document["alerts"]) {
    // alerts.size() equals this entry's index because each accepted entry is pushed and any
    // rejected one throws.
    const std::string where = "alerts[" + std::to_string(alerts.size()) + "]";
    if (!entry.is_object()) throw ScenarioError(where + ": must be an object");
    CatalogueAlert alert;
    alert.list = demo::ParseList(entry, where);
    const std::vector<Value> typical = OptionalValues(entry, "values", where);
    if (alert.list != ListCampaigns) {
      auto formType = std::find_if(typical.begin(), typical.end(), [](const Value& v) { return v.name == key::FormType; });
      if (formType == typical.end() || !std::holds_alternative<std::int32_t>(formType->value))
        throw ScenarioError(where + ": \"values\" must give the \"FormType\" number");
      alert.formType = std::get<std::int32_t>(formType->value);
    }
    alert.samples[0].values = typical;
    // Example: typical {A,B}, top-level longest {B,C}, entry longest {C}; the first pass replaces
    // only B, giving {A,B'}, and the second appends C, giving {A,B',C}.
    alert.samples[1].values = With(With(typical, longest, false), OptionalValues(entry, "longest", where), true);
    alert.samples[2].values = With(With(typical, hostile, false), OptionalValues(entry, "hostile", where), true);
    if (alert.list == ListNotifications)
      for (Sample sample : kSamples)
        alert.samples[static_cast<std::size_t>(sample)].count = PagingCount(paging, SampleName(sample));
    // Since a campaign's name is its list alone, a second campaign entry is always rejected here.
    for (const CatalogueAlert& earlier : alerts)
      if (earlier.Name() == alert.Name()) throw ScenarioError(where + ": " + alert.Name() + " comes twice");
    alerts.push_back(std::move(alert));
  }
  return alerts;
}

}  // namespace kxua::catalogue
