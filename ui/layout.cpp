#include "ui/layout.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <string_view>

#include "ui/class_registry.h"
#include "ui/control.h"
#include "ui/layout_document.h"

namespace kxua::ui {

namespace {

// One layout of the chain being loaded, parsed.
struct Level {
  const LayoutSource* source;
  std::shared_ptr<const ParsedLayout> parsed;
};

class Loader final : public LayoutContext {
 public:
  // `chain` runs from the layout the others extend to the root's own.
  Loader(std::vector<const LayoutSource*> chain, Component& root, const HandlerLookup& handlers,
         const ClassRegistry& classes)
      : chain_(std::move(chain)), root_(root), handlers_(handlers), classes_(classes) {
    if (auto* control = dynamic_cast<Control*>(&root_)) scale_ = control->DisplayScale();
  }

  void Run() {
    std::vector<Level> levels;
    levels.reserve(chain_.size());
    for (const LayoutSource* source : chain_) {
      levels.push_back({source, ParsedLayoutOf(*source)});
      components_[&levels.back().parsed->top] = &root_;
    }
    CheckRoot(levels);
    for (Level& level : levels) {
      source_ = level.source;
      ownComponents_.clear();
      for (const Node& child : level.parsed->top.children) Create(child, &root_);
    }
    // Fitted once every property is in, the deepest controls first.
    std::vector<Control*> held;
    for (Level& level : levels) Hold(level.parsed->top, held);
    struct Release {
      std::vector<Control*>& held;
      ~Release() {
        for (auto it = held.rbegin(); it != held.rend(); ++it) (*it)->ResumeAutoSize();
      }
    } release{held};
    // The layouts extended first: what a layout says of a component it inherits wins.
    for (Level& level : levels) {
      source_ = level.source;
      Apply(level.parsed->top);
    }
  }

  Component& Resolve(const std::string& name) override {
    Component* found = root_.FindComponent(WideFromUtf8(name));
    if (found == nullptr) throw PropertyError("no component is named \"" + name + "\"");
    return *found;
  }

  EventHandler Handler(const std::string& name) override {
    EventHandler handler = handlers_ ? handlers_(name) : EventHandler();
    if (!handler) throw PropertyError("no handler is named \"" + name + "\"");
    return handler;
  }

  const Scale& LayoutScale() const override { return scale_; }

 private:
  [[noreturn]] void Fail(const Node& node, const char* key, const std::string& message) {
    auto it = node.keyLines.find(key);
    throw LayoutError(source_->path, it != node.keyLines.end() ? it->second : node.line, message);
  }

  void CheckRoot(std::vector<Level>& levels) {
    const Node& top = levels.back().parsed->top;
    source_ = levels.back().source;
    const std::string declared = TextOf(top, "class");
    const std::string inherits = TextOf(top, "inherits");
    const std::wstring className = root_.ClassName();
    const std::string actual(className.begin(), className.end());
    if (declared.empty()) Fail(top, "class", "the root has no \"class\"");
    if (declared != actual && inherits != actual)
      Fail(top, "class", "the layout is for " + declared + ", not " + actual);
    // A frame's own class is not registered: its properties are those of the first
    // registered class it descends from.
    for (auto level = levels.rbegin(); level != levels.rend() && rootClass_ == nullptr; ++level) {
      rootClass_ = classes_.Find(TextOf(level->parsed->top, "class"));
      if (rootClass_ == nullptr) rootClass_ = classes_.Find(TextOf(level->parsed->top, "inherits"));
    }
    if (rootClass_ == nullptr) Fail(top, "class", "unknown class " + declared);
  }

  void Create(const Node& node, Component* parent) {
    const std::string& name = node.name;
    if (name == "\x01") Fail(node, "name", "\"name\" is text");
    Component* inherited = name.empty() ? nullptr : root_.FindComponent(node.wideName);
    if (inherited != nullptr) return Extend(node, *inherited);
    const std::string& className = node.className;
    if (className.empty()) Fail(node, "class", "a component without \"class\"");
    const ClassInfo* info = classes_.Find(className);
    if (info == nullptr || !info->create) Fail(node, "class", "unknown class " + className);
    Component* component = info->create(&root_);
    component->SetName(node.wideName);
    components_[&node] = component;
    infos_[component] = info;
    classNames_[component] = className;
    ownComponents_.insert(component);
    if (auto* control = dynamic_cast<Control*>(component)) {
      auto* parentControl = dynamic_cast<Control*>(parent);
      if (parentControl == nullptr) Fail(node, "class", "a control inside a component that is not one");
      control->SetParent(parentControl);
      // What a control has before its layout names any is sized too: its margins,
      // and the font of a class that keeps its own.
      if (!scale_.IsDesign()) {
        const Spacing m = control->Margins();
        control->SetMargins({scale_.Px(m.left), scale_.Px(m.top), scale_.Px(m.right), scale_.Px(m.bottom)});
        if (!control->ParentFont()) control->SetFont(scale_.Font(control->Font()));
      }
    }
    for (const Node& child : node.children) Create(child, component);
  }

  // A component a layout further down the chain made: this layout sets more of its
  // properties and may add controls inside it, but keeps its class and its place.
  void Extend(const Node& node, Component& inherited) {
    // Names compare without case, as the component finder does.
    if (classNames_.count(&inherited) == 0 || !ownComponents_.insert(&inherited).second)
      Fail(node, "name", "the name " + TextOf(node, "name") + " is used twice");
    const std::string className = TextOf(node, "class");
    if (!className.empty() && className != classNames_[&inherited])
      Fail(node, "class", "an inherited " + classNames_[&inherited] + " stays one");
    components_[&node] = &inherited;
    for (const Node& child : node.children) Create(child, &inherited);
  }

  void Hold(const Node& node, std::vector<Control*>& held) {
    if (auto* control = dynamic_cast<Control*>(components_[&node])) {
      control->SuspendAutoSize();
      held.push_back(control);
    }
    for (const Node& child : node.children) Hold(child, held);
  }

  void Apply(const Node& node) {
    Component* component = components_[&node];
    const ClassInfo* info = component == &root_ ? rootClass_ : infos_[component];
    for (const Node::Property& property : node.properties) {
      auto setter = info->properties.find(property.name);
      if (setter == info->properties.end()) {
        const std::string className =
            component == &root_ ? TextOf(node, "class") : classNames_[component];
        Fail(node, property.top.c_str(), "unknown property " + property.name + " of " + className);
      }
      try {
        setter->second(*component, *property.value, *this);
      } catch (const PropertyError& error) {
        Fail(node, property.top.c_str(), property.name + ": " + error.what());
      } catch (const nlohmann::json::exception& error) {
        Fail(node, property.top.c_str(), property.name + ": " + error.what());
      }
    }
    for (const Node& child : node.children) Apply(child);
  }

  const std::vector<const LayoutSource*> chain_;
  const LayoutSource* source_ = nullptr;  // the layout being worked on, for messages
  Component& root_;
  const HandlerLookup& handlers_;
  const ClassRegistry& classes_;
  const ClassInfo* rootClass_ = nullptr;
  Scale scale_;
  std::unordered_map<const Node*, Component*> components_;  // what this load made of each node
  std::map<Component*, const ClassInfo*> infos_;
  std::map<Component*, std::string> classNames_;  // as the layouts named them
  std::set<Component*> ownComponents_;            // made or extended by this layout
};

// The root class a layout declares: as the build read it, or read once per layout:
// frames look theirs up every time one is created. Layouts live as long as the
// program (embedded, or constant texts): their text names them.
struct RootNames {
  std::string_view className, inherits;
};

RootNames CachedRoot(const LayoutSource& source) {
  if (source.className != nullptr) return {source.className, source.inherits != nullptr ? source.inherits : ""};
  static std::mutex mutex;
  static std::map<const char*, LayoutRoot> roots;
  std::lock_guard<std::mutex> lock(mutex);
  auto it = roots.find(source.text);
  if (it == roots.end()) it = roots.emplace(source.text, ReadLayoutRoot(source)).first;
  return {it->second.className, it->second.inherits};
}

const LayoutSource* FindIn(const std::vector<LayoutSource>& layouts, std::string_view className) {
  for (const LayoutSource& source : layouts)
    if (CachedRoot(source).className == className) return &source;
  return nullptr;
}

}  // namespace

LayoutError::LayoutError(const std::string& file, int line, const std::string& message)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + message), file_(file), line_(line) {}

HandlerLookup HandlersFrom(std::map<std::string, EventHandler> handlers) {
  return [handlers = std::move(handlers)](const std::string& name) {
    auto it = handlers.find(name);
    return it == handlers.end() ? EventHandler() : it->second;
  };
}

void LoadLayout(const LayoutSource& source, Component& root, const HandlerLookup& handlers) {
  LoadLayout(source, root, handlers, StandardClasses());
}

void LoadLayout(const LayoutSource& source, Component& root, const HandlerLookup& handlers,
                const ClassRegistry& classes) {
  Loader({&source}, root, handlers, classes).Run();
}

void LoadLayoutOf(const std::vector<LayoutSource>& layouts, const std::string& className,
                  Component& root, const HandlerLookup& handlers) {
  const ClassRegistry& classes = StandardClasses();
  std::vector<const LayoutSource*> chain{&FindLayout(layouts, className)};
  // A toolkit class ends the chain: a sample layout of a plain TFrame is no base.
  for (;;) {
    const std::string inherits(CachedRoot(*chain.back()).inherits);
    const LayoutSource* base = classes.Find(inherits) != nullptr ? nullptr : FindIn(layouts, inherits);
    if (base == nullptr) break;
    if (std::find(chain.begin(), chain.end(), base) != chain.end())
      throw LayoutError(chain.back()->path, 1, "the layout inherits itself");
    chain.push_back(base);
  }
  std::reverse(chain.begin(), chain.end());
  Loader(std::move(chain), root, handlers, classes).Run();
}

LayoutRoot ReadLayoutRoot(const LayoutSource& source) {
  Parsed parsed = Parse(source);
  LayoutRoot root;
  const Json& document = parsed.document;
  if (auto it = document.find("class"); it != document.end() && it->is_string())
    root.className = it->get<std::string>();
  if (auto it = document.find("inherits"); it != document.end() && it->is_string())
    root.inherits = it->get<std::string>();
  return root;
}

const LayoutSource& FindLayout(const std::vector<LayoutSource>& family, const std::string& className) {
  if (const LayoutSource* source = FindIn(family, className)) return *source;
  throw LayoutError(className, 0, "no layout for this class");
}

}  // namespace kxua::ui
