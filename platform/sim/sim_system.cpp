// Text metrics, COM class table, registry, known folders and diagnostics of the
// simulation.
#include <cwctype>

#include "platform/sim/sim_platform.h"

namespace kxua::sim {

// Takes the height's magnitude, so negative and positive heights measure alike. It then takes half
// of it rounded up, plus one for bold: height -15 gives 15, then (15 + 1) / 2 = 8, and 9 when
// bold.
int SimPlatform::CharWidth(const platform::Font& font) {
  const int pixels = font.height < 0 ? -font.height : font.height;
  return (pixels + 1) / 2 + (font.bold ? 1 : 0);
}

// The height's magnitude plus a quarter of it rounded up as spacing: height 15 gives 15 + 18 / 4 =
// 15 + 4 = 19.
int SimPlatform::LineHeight(const platform::Font& font) {
  const int pixels = font.height < 0 ? -font.height : font.height;
  return pixels + (pixels + 3) / 4;
}

// Every character is equally wide, so the width is the character count times CharWidth. The result
// is one line high, and a line break in the text counts as just another character.
platform::Size SimPlatform::MeasureText(const platform::Font& font, const std::wstring& text) {
  return {CharWidth(font) * static_cast<int>(text.size()), LineHeight(font)};
}

// Looks the class up among the factories RegisterClassObject added and asks the first live match
// for IClassFactory to make the object. classContext is only checked for being nonzero.
HRESULT SimPlatform::CreateInstance(const CLSID& clsid, DWORD classContext, const IID& iid,
                                    void** object) {
  // The out pointer is cleared before the other checks, so every later failure leaves it null.
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  if (classContext == 0) return E_INVALIDARG;
  // Entries are searched in registration order, so for a CLSID registered twice the earlier live
  // entry wins; revoked entries have a null factory and are skipped.
  for (const ClassEntry& entry : classes_) {
    if (entry.factory == nullptr || entry.clsid != clsid) continue;
    IClassFactory* factory = nullptr;
    HRESULT hr = entry.factory->QueryInterface(IidOf<IClassFactory>(),
                                               reinterpret_cast<void**>(&factory));
    if (FAILED(hr)) return hr;
    hr = factory->CreateInstance(nullptr, iid, object);
    // The factory reference from QueryInterface is released whether or not CreateInstance
    // succeeded.
    factory->Release();
    return hr;
  }
  return REGDB_E_CLASSNOTREG;
}

HRESULT SimPlatform::Run(IUnknown* object) { return object == nullptr ? E_INVALIDARG : S_OK; }

// The table takes its own reference, which RevokeClassObject or the destructor releases. The
// cookie is the entry's 1-based position: the third registration gets 3.
HRESULT SimPlatform::RegisterClassObject(const CLSID& clsid, IUnknown* factory, DWORD& cookie) {
  if (factory == nullptr) return E_INVALIDARG;
  factory->AddRef();
  classes_.push_back({clsid, factory});
  cookie = static_cast<DWORD>(classes_.size());
  return S_OK;
}

HRESULT SimPlatform::RevokeClassObject(DWORD cookie) {
  // Rejects zero, cookies past the table and entries already revoked, so revoking twice fails
  // instead of releasing twice.
  if (cookie == 0 || cookie > classes_.size() || classes_[cookie - 1].factory == nullptr)
    return E_INVALIDARG;
  classes_[cookie - 1].factory->Release();
  // The entry stays in place with a null factory so later cookies keep their positions.
  classes_[cookie - 1].factory = nullptr;
  return S_OK;
}

// Joins the key and the value name with a backslash and lowercases the whole, so "Software\App"
// with "Size" and "SOFTWARE\app" with "size" reach one entry. The root is kept beside the path as
// an int.
SimPlatform::RegistryKey SimPlatform::MakeRegistryKey(platform::RegistryRoot root,
                                                      const std::wstring& key,
                                                      const std::wstring& name) {
  // The registry ignores case in key and value names.
  std::wstring path = key + L'\\' + name;
  for (wchar_t& c : path) c = static_cast<wchar_t>(std::towlower(c));
  return {static_cast<int>(root), path};
}

void SimPlatform::SetRegistryString(platform::RegistryRoot root, const std::wstring& key,
                                    const std::wstring& name, const std::wstring& value) {
  // Each entry holds one kind, so a string replaces a number stored under the same name, and the
  // reverse.
  registry_[MakeRegistryKey(root, key, name)] = {value, std::nullopt};
}

void SimPlatform::SetRegistryNumber(platform::RegistryRoot root, const std::wstring& key,
                                    const std::wstring& name, std::uint32_t value) {
  registry_[MakeRegistryKey(root, key, name)] = {std::nullopt, value};
}

std::optional<std::wstring> SimPlatform::ReadString(platform::RegistryRoot root,
                                                    const std::wstring& key,
                                                    const std::wstring& name,
                                                    std::size_t maxChars) {
  auto it = registry_.find(MakeRegistryKey(root, key, name));
  // A name holding a number reads as absent here.
  if (it == registry_.end() || !it->second.text) return std::nullopt;
  // Cuts the string to at most maxChars characters; a shorter one comes back whole.
  return it->second.text->substr(0, maxChars);
}

std::optional<std::uint32_t> SimPlatform::ReadNumber(platform::RegistryRoot root,
                                                     const std::wstring& key,
                                                     const std::wstring& name) {
  auto it = registry_.find(MakeRegistryKey(root, key, name));
  if (it == registry_.end()) return std::nullopt;
  // A string entry has no number, so it reads as absent too.
  return it->second.number;
}

void SimPlatform::SetKnownFolder(platform::KnownFolder folder, const std::wstring& path) {
  knownFolders_[static_cast<int>(folder)] = path;
}

std::wstring SimPlatform::GetKnownFolder(platform::KnownFolder folder) {
  auto it = knownFolders_.find(static_cast<int>(folder));
  return it == knownFolders_.end() ? std::wstring() : it->second;
}

// Records the question and, when questionMs_ is set, runs the loop that long while the box is up.
// Posted messages, paints, timers and actions due in that span are then handled nested. The answer
// is always the scripted answer_.
platform::Answer SimPlatform::AskQuestion(const std::wstring& title, const std::wstring& text) {
  questions_.push_back({title, text});
  if (questionMs_ != 0) RunFor(questionMs_);
  return answer_;
}

// Only these three codes have a description; any other has none.
std::optional<std::wstring> SimPlatform::DescribeError(HRESULT code) {
  switch (code) {
    case E_NOINTERFACE: return L"No such interface supported";
    case E_FAIL: return L"Unspecified error";
    case E_INVALIDARG: return L"The parameter is incorrect";
    default: return std::nullopt;
  }
}

bool SimPlatform::ShellOpenFolder(const std::wstring& path) {
  openedFolders_.push_back(path);
  return true;
}

bool SimPlatform::ShellOpen(const std::wstring& target) {
  shellOpened_.push_back(target);
  return true;
}

std::unique_ptr<platform::WebBrowser> SimPlatform::CreateWebBrowser(
    platform::WindowHandle parent, const Rect& bounds, platform::WebBrowserEvents& events) {
  if (webBrowserMissing_) return nullptr;
  // A browser made later takes over the registration; the earlier one no longer
  // clears it when it goes.
  lastWebBrowser_ = std::make_shared<SimWebBrowser*>(nullptr);
  // The browser holds this slot and clears it when destroyed. Each creation makes a new slot, so
  // an older browser going away clears only its own slot.
  auto browser = std::make_unique<SimWebBrowser>(parent, bounds, events, lastWebBrowser_);
  *lastWebBrowser_ = browser.get();
  return browser;
}

}  // namespace kxua::sim
