// The rest of what the system provides: known folders, debugger output, question
// boxes, error descriptions, the process, and the shell.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "kxua/com.h"

namespace kxua::platform {

enum class KnownFolder { CommonAppData };

enum class Answer { Yes, No, Cancel };

class System {
 public:
  // Without a trailing separator; empty when unknown.
  virtual std::wstring GetKnownFolder(KnownFolder folder) = 0;
  virtual void DebugOutput(const std::wstring& text) = 0;
  // A system-modal Yes/No/Cancel question box.
  virtual Answer AskQuestion(const std::wstring& title, const std::wstring& text) = 0;
  // Stops in an attached debugger; nothing without one.
  virtual void BreakIntoDebugger() = 0;
  // The system's description of a result code, if it has one.
  virtual std::optional<std::wstring> DescribeError(HRESULT code) = 0;
  // The id of the calling process.
  virtual std::uint32_t ProcessId() = 0;
  // The system's Windows directory (for instance C:\Windows); empty when unknown.
  virtual std::wstring WindowsDirectory() = 0;
  // The process's current directory; empty when unknown.
  virtual std::wstring CurrentDirectory() = 0;
  // Shows in the shell's file browser the folder `path` names, or the folder holding
  // it when it names a file. False when the shell refused.
  virtual bool ShellOpenFolder(const std::wstring& path) = 0;
  // Opens `target` (an address or a file) with the shell's "open" verb, shown
  // normally: an address goes to the user's default browser. False when the shell
  // refused.
  virtual bool ShellOpen(const std::wstring& target) = 0;

 protected:
  ~System() = default;
};

}  // namespace kxua::platform
