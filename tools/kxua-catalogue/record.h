// What a catalogue run saw, as record.json keeps it for the page:
//
//   {"platform": "windows", "dpi": 96,
//    "alerts": [{"name": "alerts-02", "list": "alerts", "formType": 2,
//                "frame": "TfrFirewallAsk",
//                "showings": [{"language": "eng", "sample": "typical",
//                              "frame": ..., "picture": "....png",
//                              "reads": [{"kind": "text", "key": "Path", "buffers": [1040]}],
//                              "asked": ["IDS_..."], "responses": [], "actions": [],
//                              "tracking": [],
//                              "fit": {"faults": [...], "shortened": [...]}}],
//                "presses": [{"control": "Allow", "role": "button", "responses": [4],
//                             "actions": [], "tracking": []}]}]}
//
// "buffers" is empty where this process could not see the library's reads (the
// DLL's), "fit" absent where it could not hear its painting.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/kxua-catalogue/catalogue_run.h"
#include "tools/kxua-catalogue/fit_check.h"

namespace kxua::catalogue {

class Record {
 public:
  explicit Record(int dpi) : dpi_(dpi) {}

  void SetPlatform(const std::string& platform) { platform_ = platform; }
  void AddShowing(const CatalogueAlert& alert, const std::wstring& language, Sample sample,
                  const Showing& showing, const std::string& picture, const std::optional<FitResult>& fit);
  void AddPress(const CatalogueAlert& alert, const platform::AccessibleNode& control, const Showing& showing);
  // The frame class the alert showed first; empty before it showed one.
  std::string FrameOf(const CatalogueAlert& alert);
  nlohmann::json Json() const;

 private:
  nlohmann::json& Entry(const CatalogueAlert& alert);

  int dpi_;
  std::string platform_;
  nlohmann::json alerts_ = nlohmann::json::array();
};

// What a fit check found, as the record keeps it.
nlohmann::json FitJson(const FitResult& fit);

}  // namespace kxua::catalogue
