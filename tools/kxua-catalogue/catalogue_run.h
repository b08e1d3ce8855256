// Shows the catalogue's alerts through the library's entry point, one at a time,
// as the product raises them, and records what each showing did: the frame and
// its picture, what its toast tells a screen reader, every value read, every
// translator id asked for, and what pressing one of its controls wrote and asked.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/kxua-catalogue/catalogue_file.h"
#include "tools/kxua-demo/target.h"

namespace kxua::catalogue {

struct Showing {
  std::wstring frame;  // the frame class shown; empty when nothing showed
  std::optional<platform::Bitmap> picture;
  std::optional<platform::AccessibleNode> accessible;
  struct Read {
    std::string kind;  // "text", "number", "number64", "flag"
    std::wstring key;
    // The buffers a text was read into, in characters; empty where the read
    // cannot be seen from this process (the DLL's own reads).
    std::vector<std::size_t> capacities;
  };
  std::vector<Read> reads;          // of every notification, first read first, once each
  std::vector<std::wstring> asked;  // translator ids, first asked first, once each
  std::vector<std::int32_t> responses;  // written into the notifications
  nlohmann::json actions;   // what the action manager was asked
  nlohmann::json tracking;  // what the tracking service heard
};

struct ShowOptions {
  bool picture = true;
  // Runs on the run's thread once the toast has shown its frame and its picture
  // was taken.
  std::function<void()> whileShown;
  // The toast's accessible child to press then (from 0); the toast gets a moment
  // to act on it before the run ends.
  std::optional<std::size_t> press;
};

class CatalogueRunner {
 public:
  // Installs the demo brand in `language`, the product's language for every showing.
  CatalogueRunner(demo::Target& target, std::wstring language);
  ~CatalogueRunner();
  CatalogueRunner(const CatalogueRunner&) = delete;
  CatalogueRunner& operator=(const CatalogueRunner&) = delete;

  const std::wstring& Language() const { return language_; }
  // One showing of `sample` of `alert`, with a product of its own, ended by
  // KXUA_Finalize when the alert does not go by itself.
  Showing Show(const CatalogueAlert& alert, Sample sample, const ShowOptions& options = {});

 private:
  void Step(int generation, const ShowOptions& options, Showing& showing, std::uint64_t since);
  void End(int generation);

  demo::Target& target_;
  std::wstring language_;
  int generation_ = 0;  // of the showing in progress; timers of earlier ones do nothing
  bool seen_ = false;
};

}  // namespace kxua::catalogue
