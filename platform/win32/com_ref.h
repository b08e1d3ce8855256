// A counted reference to a system COM interface for the Win32 platform code, which
// sits below the library's own COM helpers: queries here are quiet, since what the
// system offers or not is the system's business.
#pragma once

#include <windows.h>
#include <unknwn.h>

#include <utility>

namespace kxua::win32 {

template <class T>
class ComRef {
 public:
  ComRef() = default;
  // Takes a new reference to `object`.
  explicit ComRef(T* object) : p_(object) {
    if (p_ != nullptr) p_->AddRef();
  }
  ComRef(const ComRef& other) : ComRef(other.p_) {}
  ComRef(ComRef&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
  ComRef& operator=(ComRef other) noexcept {
    std::swap(p_, other.p_);
    return *this;
  }
  ~ComRef() { Reset(); }

  // Adopts a reference the caller already owns.
  static ComRef Adopt(T* object) {
    ComRef result;
    result.p_ = object;
    return result;
  }
  void Reset() {
    if (p_ != nullptr) std::exchange(p_, nullptr)->Release();
  }
  // For out parameters: empties the reference and lends its slot.
  T** Receive() {
    Reset();
    return &p_;
  }
  void** ReceiveVoid() { return reinterpret_cast<void**>(Receive()); }
  T* Get() const { return p_; }
  T* operator->() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }

 private:
  T* p_ = nullptr;
};

// `source` as T; empty when it is null or does not offer T.
template <class T, class U>
ComRef<T> Query(U* source) {
  T* result = nullptr;
  if (source != nullptr && SUCCEEDED(source->QueryInterface(__uuidof(T), reinterpret_cast<void**>(&result))))
    return ComRef<T>::Adopt(result);
  return {};
}

}  // namespace kxua::win32
