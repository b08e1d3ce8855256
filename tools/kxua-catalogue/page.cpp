#include "tools/kxua-catalogue/page.h"

#include <algorithm>
#include <cwctype>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "model/text_utils.h"
#include "model/utf8.h"
#include "testbed/pseudo_texts.h"
#include "testbed/texts.h"

namespace kxua::catalogue {

namespace {

using nlohmann::json;

// `text` as a code span that a table cell keeps whole: "|" escaped, line breaks
// shown as " / ".
std::string Code(std::string text) {
  std::string out;
  for (char c : text) {
    if (c == '|')
      out += "\\|";
    else if (c == '\n')
      out += " / ";
    else if (c != '\r')
      out += c;
  }
  return out.find('`') == std::string::npos ? "`" + out + "`" : "`` " + out + " ``";
}

const json& Showing(const json& alert, const std::string& language, const std::string& sample) {
  for (const json& showing : alert["showings"])
    if (showing["language"] == language && showing["sample"] == sample) return showing;
  throw std::runtime_error(alert["name"].get<std::string>() + " has no " + sample + " showing in " + language);
}

const json& Alert(const json& record, const std::string& name) {
  for (const json& alert : record["alerts"])
    if (alert["name"] == name) return alert;
  throw std::runtime_error("a record lacks " + name);
}

std::string Value(const json& value) {
  if (value.contains("text")) return "\"" + value["text"].get<std::string>() + "\"";
  if (value.contains("object")) return value["object"].get<std::string>();
  if (value.contains("number")) return std::to_string(value["number"].get<long long>());
  return "(empty)";
}

// What a press asked of the product's action manager and tracking service.
std::string Requests(const json& press) {
  std::vector<std::string> parts;
  for (const json& action : press["actions"]) {
    const std::string name = action["action"];
    const std::string argument = Value(action["argument"]);
    parts.push_back(name.empty() ? "prepared action " + argument : name + "(" + argument + ")");
  }
  for (const json& call : press["tracking"]) {
    std::string line = call["call"].get<std::string>() + "(";
    bool first = true;
    for (const json& argument : call["arguments"]) {
      if (argument.value("type", 0) == 9 && !argument.contains("object")) continue;  // the parameters' map
      line += (first ? "" : ", ") + Value(argument);
      first = false;
    }
    if (call.contains("parameters"))
      for (const auto& [name, value] : call["parameters"].items()) {
        line += (first ? "" : ", ") + name + "=" + Value(value);
        first = false;
      }
    parts.push_back(line + ")");
  }
  std::string out;
  for (const std::string& part : parts) out += (out.empty() ? "" : "; ") + Code(part);
  return out.empty() ? "nothing" : out;
}

std::string Responses(const json& press) {
  std::string out;
  for (const json& response : press["responses"]) out += (out.empty() ? "" : ", ") + std::to_string(response.get<int>());
  return out.empty() ? "none" : out;
}

// The reads of every English sample, first read first, with the buffers the
// simulation saw; the DLL's and the simulation's reads must be the same.
std::vector<json> Reads(const json& dllAlert, const json& simAlert) {
  std::vector<json> reads;
  for (const char* sample : {"typical", "longest", "hostile"}) {
    const json& dll = Showing(dllAlert, "eng", sample)["reads"];
    const json& sim = Showing(simAlert, "eng", sample)["reads"];
    std::vector<std::pair<std::string, std::string>> a, b;
    for (const json& r : dll) a.emplace_back(r["kind"], r["key"]);
    for (const json& r : sim) b.emplace_back(r["kind"], r["key"]);
    if (std::set(a.begin(), a.end()) != std::set(b.begin(), b.end()))
      throw std::runtime_error(dllAlert["name"].get<std::string>() + " " + sample +
                               ": the DLL and the simulation read different values");
    for (const json& read : sim) {
      auto same = std::find_if(reads.begin(), reads.end(),
                               [&](const json& r) { return r["kind"] == read["kind"] && r["key"] == read["key"]; });
      if (same == reads.end()) {
        reads.push_back(read);
        continue;
      }
      std::set<int> buffers((*same)["buffers"].begin(), (*same)["buffers"].end());
      for (const json& b : read["buffers"]) buffers.insert(b.get<int>());
      (*same)["buffers"] = buffers;
    }
  }
  return reads;
}

std::string Buffers(const json& read) {
  std::string out;
  for (const json& b : read["buffers"]) out += (out.empty() ? "" : " and ") + std::to_string(b.get<int>());
  return out;
}

// The product's texts in `language`, by id.
std::map<std::wstring, std::wstring> Translations(const std::string& language) {
  std::map<std::wstring, std::wstring> texts;
  for (const testbed::ProductText& text : testbed::ProductTexts())
    texts[text.id] = language == "spa"      ? std::wstring(text.spanish)
                     : language == "pseudo" ? testbed::Pseudolocalize(text.english)
                                            : std::wstring(text.english);
  return texts;
}

// Whether `shown` is `translation` with its directives filled: its fixed words,
// without markup, stand in `shown` in their order. A translation of too few
// letters to tell is never taken for one.
bool ShowsTranslation(const std::wstring& shown, const std::wstring& translation) {
  const std::wstring plain = StripMarkup(translation);
  std::vector<std::wstring> words(1);
  int letters = 0;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    if (const std::size_t directive = testbed::FormatDirectiveLength(plain, i)) {
      words.emplace_back();
      i += directive - 1;
      continue;
    }
    words.back() += plain[i];
    // Accented letters count as letters whatever the locale.
    letters += plain[i] > 0x7F || std::iswalnum(plain[i]) ? 1 : 0;
  }
  if (letters < 3) return false;
  std::size_t at = 0;
  for (const std::wstring& word : words) {
    if (word.empty()) continue;
    at = shown.find(word, at);
    if (at == std::wstring::npos) return false;
    at += word.size();
  }
  return true;
}

void Heading(std::ostringstream& page, const json& alert) {
  const std::string list = alert["list"];
  page << "<a id=\"" << alert["name"].get<std::string>() << "\"></a>\n\n### " << alert["frame"].get<std::string>()
       << " (" << list;
  if (!alert["formType"].is_null()) page << ", form type " << alert["formType"].get<int>();
  page << ")\n\n";
}

void AlertSection(std::ostringstream& page, const PageSources& sources, const json& dllAlert) {
  const std::string name = dllAlert["name"];
  const json& simAlert = Alert(sources.simulation.front(), name);
  Heading(page, dllAlert);
  page << "![" << dllAlert["frame"].get<std::string>() << ", the typical notification in English]("
       << sources.pictures << "/" << sources.EnglishPicture(dllAlert) << ")\n\n";

  page << "Reads, in the order first read (the host's reads first), with the buffer a text is read into, "
          "in characters with its terminator:\n\n| value | kind | buffer |\n|---|---|---|\n";
  for (const json& read : Reads(dllAlert, simAlert))
    page << "| " << Code(read["key"]) << " | " << read["kind"].get<std::string>() << " | " << Buffers(read) << " |\n";

  std::vector<std::string> asked;
  for (const char* sample : {"typical", "longest", "hostile"})
    for (const json& id : Showing(dllAlert, "eng", sample)["asked"])
      if (std::find(asked.begin(), asked.end(), id.get<std::string>()) == asked.end()) asked.push_back(id);
  page << "\nAsks the translator for: ";
  for (std::size_t i = 0; i < asked.size(); ++i) page << (i > 0 ? ", " : "") << (asked[i].empty() ? "`\"\"`" : Code(asked[i]));
  page << ".\n\nEach control pressed once, on the typical notification:\n\n"
          "| control | is a | answer written | asked of the product |\n|---|---|---|---|\n";
  for (const json& press : dllAlert["presses"])
    page << "| " << Code(press["control"]) << " | " << press["role"].get<std::string>() << " | " << Responses(press)
         << " | " << Requests(press) << " |\n";
  if (dllAlert["presses"].empty()) page << "| (none) | | | |\n";
  page << "\n";
}

void KeepShort(std::ostringstream& page, const PageSources& sources) {
  page << "## What the translators must keep short\n\n"
          "Translations that a frame shortens with \"...\" in the typical notification, on the simulation "
          "(whose text is a little wider than the real fonts'): each is whole in its hint and for screen "
          "readers, but reads best when it fits the room given, in pixels at that scale.\n\n"
          "| text id | language | scale | frame | control | room | shown whole |\n|---|---|---|---|---|---|---|\n";
  // The same text cut in the same place by two lists' frames is one row.
  std::set<std::string> rows;
  for (const json& record : sources.simulation) {
    const int scale = record["dpi"].get<int>() * 100 / 96;
    for (const json& alert : record["alerts"])
      for (const json& showing : alert["showings"]) {
        if (showing["sample"] != "typical" || !showing.contains("fit")) continue;
        const std::string language = showing["language"];
        const auto translations = Translations(language);
        for (const json& cut : showing["fit"]["shortened"]) {
          const std::wstring shown = WideFromUtf8(cut["text"].get<std::string>());
          for (const json& id : showing["asked"]) {
            auto translation = translations.find(WideFromUtf8(id.get<std::string>()));
            if (translation == translations.end() || !ShowsTranslation(shown, translation->second)) continue;
            std::ostringstream row;
            row << "| " << Code(id) << " | " << language << " | " << scale << "% | "
                << alert["frame"].get<std::string>() << " | " << Code(cut["control"]) << " | "
                << cut["room"][0].get<int>() << " x " << cut["room"][1].get<int>() << " | " << Code(cut["text"])
                << " |\n";
            if (rows.insert(row.str()).second) page << row.str();
          }
        }
      }
  }
  if (rows.empty()) page << "| (none) | | | | | | |\n";
  page << "\n";
}

}  // namespace

std::string PageSources::EnglishPicture(const json& alert) const {
  return alert["name"].get<std::string>() + "-" + alert["frame"].get<std::string>() + ".png";
}

std::string AlertsPage(const PageSources& sources) {
  if (sources.simulation.empty()) throw std::runtime_error("no record of the simulation");
  std::ostringstream page;
  page << "# Every alert, what it reads and what it answers\n\n"
          "Written by `bash scripts/catalogue.sh`; do not edit. It shows every alert of the catalogue "
          "([examples/catalogue.json](../examples/catalogue.json)), for every list and form type that has a "
          "frame, through the real DLL under Wine and on the simulation, and writes this page from what it "
          "saw. Each alert is shown with three notifications: the typical one, one with the longest data a "
          "product sends (a path of 259 characters, names and publishers of 100, the longest IPv6 address, 99 "
          "pending notifications for the alerts that page), and one with hostile data (markup, \"&\", format directives, a file name "
          "with two extensions); each in every language of the testbed's translator: English, Spanish and "
          "the pseudo-language (every text accented, about two fifths longer and between brackets). The DLL "
          "shows them at 100% (it keeps the system's scale); the simulation at 100% and 200%, where the fit "
          "check of the suite looks at every text. A notification records every value the frame reads and "
          "the translator every id it is asked for; each control of the typical alert is pressed once, alone, "
          "to record the answer written into the notification and what the product's action manager and "
          "tracking service were asked.\n\n"
          "Here are the English pictures and the grids of every frame in every language; the pictures of "
          "every showing (DLL and simulation) stay in `build/catalogue/`.\n\n";

  page << "| list | form type | frame |\n|---|---|---|\n";
  for (const json& alert : sources.dll["alerts"])
    page << "| " << alert["list"].get<std::string>() << " | "
         << (alert["formType"].is_null() ? std::string("any") : std::to_string(alert["formType"].get<int>()))
         << " | [" << alert["frame"].get<std::string>() << "](#" << alert["name"].get<std::string>() << ") |\n";
  page << "\nIn the ids asked for, the empty one (`\"\"`) is the host's own window's caption, and "
          "`Tienes nuevas notificaciones` and `Pulsa aquí para revisarlas` are the two lines of the system "
          "toast that points to a single alert.\n\n## The alerts\n\n";
  for (const json& alert : sources.dll["alerts"]) AlertSection(page, sources, alert);

  KeepShort(page, sources);

  page << "## Every frame in every language\n\n"
          "The typical notification through the real DLL, in English, Spanish and the pseudo-language, left "
          "to right.\n\n";
  for (const auto& [grid, names] : sources.grids) {
    std::string shown;
    for (const std::string& name : names) shown += (shown.empty() ? "" : ", ") + Alert(sources.dll, name)["frame"].get<std::string>();
    page << shown << ":\n\n![" << shown << "](" << sources.pictures << "/" << grid << ")\n\n";
  }
  return page.str();
}

}  // namespace kxua::catalogue
