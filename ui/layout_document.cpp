#include "ui/layout_document.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <mutex>
#include <set>
#include <unordered_map>

#include "ui/run_caches.h"

namespace kxua::ui {

namespace {

// Reads the text through the parser while remembering how far it got, so that
// each key the parser reports can be given its line.
class CountingIterator {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  CountingIterator(const char* at, const char* begin, std::size_t* furthest)
      : at_(at), begin_(begin), furthest_(furthest) {}
  reference operator*() const {
    *furthest_ = std::max(*furthest_, static_cast<std::size_t>(at_ - begin_));
    return *at_;
  }
  CountingIterator& operator++() {
    ++at_;
    return *this;
  }
  CountingIterator operator++(int) {
    CountingIterator previous = *this;
    ++at_;
    return previous;
  }
  bool operator==(const CountingIterator& other) const { return at_ == other.at_; }
  bool operator!=(const CountingIterator& other) const { return at_ != other.at_; }

 private:
  const char* at_;
  const char* begin_;
  std::size_t* furthest_;
};

int LineAt(const LayoutSource& source, std::size_t offset) {
  offset = std::min(offset, source.size);
  return 1 + static_cast<int>(std::count(source.text, source.text + offset, '\n'));
}

// Builds the document and lists the line of every key in document order.
class LineRecordingSax {
 public:
  LineRecordingSax(const LayoutSource& source, Json& root, const std::size_t& offset)
      : source_(source), dom_(root, false), offset_(offset) {}

  bool null() { return dom_.null(); }
  bool boolean(bool value) { return dom_.boolean(value); }
  bool number_integer(Json::number_integer_t value) { return dom_.number_integer(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return dom_.number_unsigned(value); }
  bool number_float(Json::number_float_t value, const std::string& text) {
    return dom_.number_float(value, text);
  }
  bool string(std::string& value) { return dom_.string(value); }
  bool binary(Json::binary_t& value) { return dom_.binary(value); }
  bool start_object(std::size_t size) {
    keys_.emplace_back();
    return dom_.start_object(size);
  }
  bool key(std::string& name) {
    const int line = LineOf(offset_);
    // A repeated key would silently replace the first one.
    if (!keys_.back().insert(name).second)
      throw LayoutError(source_.path, line, "\"" + name + "\" appears twice in one object");
    lines_.push_back(line);
    return dom_.key(name);
  }
  bool end_object() {
    keys_.pop_back();
    return dom_.end_object();
  }
  bool start_array(std::size_t size) { return dom_.start_array(size); }
  bool end_array() { return dom_.end_array(); }
  template <typename Exception>
  bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
    std::string message = error.what();
    // The parser's own text starts with its error number and location.
    const std::size_t colon = message.find(": ", message.find("column"));
    if (colon != std::string::npos) message = message.substr(colon + 2);
    throw LayoutError(source_.path, LineAt(source_, position > 0 ? position - 1 : 0), message);
  }

  std::vector<int> TakeLines() { return std::move(lines_); }

 private:
  // The line of `offset`, counted on from the last key's: keys come in order.
  int LineOf(std::size_t offset) {
    offset = std::min(offset, source_.size);
    if (offset < counted_) return LineAt(source_, offset);
    line_ += static_cast<int>(std::count(source_.text + counted_, source_.text + offset, '\n'));
    counted_ = offset;
    return line_;
  }

  const LayoutSource& source_;
  nlohmann::detail::json_sax_dom_parser<Json> dom_;
  const std::size_t& offset_;
  std::vector<std::set<std::string>> keys_;
  std::vector<int> lines_;
  std::size_t counted_ = 0;  // where line_ was counted to
  int line_ = 1;
};

void Flatten(const std::string& name, const Json& value, const std::string& top,
             std::vector<Node::Property>& out) {
  if (!value.is_object()) {
    out.push_back({name, top, &value});
    return;
  }
  for (auto it = value.begin(); it != value.end(); ++it)
    Flatten(name + "." + it.key(), it.value(), top, out);
}

// Walks the document in the order the parser saw it, handing out the key lines.
Node Index(const Json& json, const std::vector<int>& lines, std::size_t& next,
           const LayoutSource& source, int line) {
  Node node;
  node.json = &json;
  node.line = line;
  node.name = TextOf(node, "name");
  node.wideName = WideFromUtf8(node.name);
  node.className = TextOf(node, "class");
  for (auto it = json.begin(); it != json.end(); ++it) {
    const int keyLine = next < lines.size() ? lines[next] : line;
    ++next;
    node.keyLines[it.key()] = keyLine;
    std::size_t skip = 0;  // keys nested inside values that are not children
    std::function<void(const Json&)> count = [&](const Json& value) {
      if (value.is_object())
        for (auto inner = value.begin(); inner != value.end(); ++inner) {
          ++skip;
          count(inner.value());
        }
      else if (value.is_array())
        for (const Json& element : value) count(element);
    };
    if (it.key() == "children") {
      if (!it.value().is_array()) throw LayoutError(source.path, keyLine, "\"children\" is a list");
      for (const Json& child : it.value()) {
        if (!child.is_object())
          throw LayoutError(source.path, keyLine, "each child is an object");
        const int childLine = next < lines.size() ? lines[next] : keyLine;
        node.children.push_back(Index(child, lines, next, source, childLine));
      }
    } else {
      count(it.value());
      next += skip;
      if (it.key() != "class" && it.key() != "name" && it.key() != "inherits")
        Flatten(it.key(), it.value(), it.key(), node.properties);
    }
  }
  return node;
}

std::shared_ptr<const ParsedLayout> ParseLayout(const LayoutSource& source) {
  auto layout = std::make_shared<ParsedLayout>();
  Parsed parsed = Parse(source);
  layout->document = std::move(parsed.document);
  std::size_t next = 0;
  layout->top = Index(layout->document, parsed.keyLines, next, source, 1);
  return layout;
}

// Each embedded layout is parsed once per process, when a frame first needs it: its
// text never changes. While the library runs, any other layout is parsed once too,
// and let go when the run ends. Found by the address of its text, and taken only
// when the text there is still the one parsed: a layout given as a passing string
// must not find another one's parse at the same address.
class ParsedLayouts {
 public:
  static constexpr std::size_t kMostLayouts = 128;

  std::shared_ptr<const ParsedLayout> Of(const LayoutSource& source) {
    if (source.className != nullptr) return Embedded(source);
    if (!RunCaches::Active()) return ParseLayout(source);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      auto it = layouts_.find(source.text);
      if (it != layouts_.end() && it->second.text.size() == source.size &&
          std::equal(source.text, source.text + source.size, it->second.text.begin()))
        return it->second.layout;
    }
    std::shared_ptr<const ParsedLayout> layout = ParseLayout(source);
    std::lock_guard<std::mutex> lock(mutex_);
    if (layouts_.size() >= kMostLayouts) layouts_.clear();
    layouts_[source.text] = {std::string(source.text, source.size), layout};
    return layout;
  }

  void Release() {
    std::lock_guard<std::mutex> lock(mutex_);
    layouts_.clear();
  }

 private:
  struct Kept {
    std::string text;  // as it was parsed
    std::shared_ptr<const ParsedLayout> layout;
  };

  // Bounded by the layouts the build embedded.
  std::shared_ptr<const ParsedLayout> Embedded(const LayoutSource& source) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      auto it = embedded_.find(source.text);
      if (it != embedded_.end()) return it->second;
    }
    std::shared_ptr<const ParsedLayout> layout = ParseLayout(source);
    std::lock_guard<std::mutex> lock(mutex_);
    return embedded_.emplace(source.text, layout).first->second;
  }

  std::mutex mutex_;
  std::unordered_map<const char*, Kept> layouts_;
  std::unordered_map<const char*, std::shared_ptr<const ParsedLayout>> embedded_;
};

ParsedLayouts& Layouts() {
  static ParsedLayouts layouts;
  return layouts;
}

}  // namespace

Parsed Parse(const LayoutSource& source) {
  Parsed parsed;
  std::size_t offset = 0;
  LineRecordingSax sax(source, parsed.document, offset);
  CountingIterator first(source.text, source.text, &offset);
  CountingIterator last(source.text + source.size, source.text, &offset);
  Json::sax_parse(first, last, &sax, nlohmann::detail::input_format_t::json, true, true);
  parsed.keyLines = sax.TakeLines();
  if (!parsed.document.is_object()) throw LayoutError(source.path, 1, "a layout is one object");
  return parsed;
}

std::string TextOf(const Node& node, const char* key) {
  auto it = node.json->find(key);
  if (it == node.json->end()) return {};
  if (!it->is_string()) return "\x01";  // reported by the caller as not a name
  return it->get<std::string>();
}

std::shared_ptr<const ParsedLayout> ParsedLayoutOf(const LayoutSource& source) { return Layouts().Of(source); }

void ReleaseParsedLayouts() { Layouts().Release(); }

}  // namespace kxua::ui
