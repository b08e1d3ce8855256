// A layout file as the loader reads it: parsed once, each object indexed with its
// properties in the layout's order and the line of every key, for messages. While
// the library runs, each layout is parsed once.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/class_registry.h"
#include "ui/layout.h"

namespace kxua::ui {

using Json = LayoutValue;

struct Parsed {
  Json document;
  std::vector<int> keyLines;
};

// Parses `source`; a layout that is not one object is a LayoutError.
Parsed Parse(const LayoutSource& source);

// One object of the layout with the lines of its keys and its properties, as
// parsed once; what a load makes of it is the loader's.
struct Node {
  struct Property {
    std::string name;  // dotted for nested objects ("Font.Name")
    std::string top;   // the key of the layout the property came from ("Font")
    const Json* value;
  };
  const Json* json = nullptr;
  int line = 1;
  std::map<std::string, int> keyLines;
  std::vector<Node> children;
  std::vector<Property> properties;  // in the layout's order
  std::string name;                  // "\x01" when it is not text
  std::wstring wideName;
  std::string className;
};

// The text of `key` in `node`; empty when absent, "\x01" when it is not text.
std::string TextOf(const Node& node, const char* key);

// A layout parsed and indexed: what every load of it starts from.
struct ParsedLayout {
  Json document;
  Node top;
};

// `source` parsed and indexed, from the run's cache while the library runs.
std::shared_ptr<const ParsedLayout> ParsedLayoutOf(const LayoutSource& source);

}  // namespace kxua::ui
