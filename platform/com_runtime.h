// COM object creation and class-object registration.
#pragma once

#include "kxua/com.h"

namespace kxua::platform {

class ComRuntime {
 public:
  virtual HRESULT CreateInstance(const CLSID& clsid, DWORD classContext, const IID& iid,
                                 void** object) = 0;
  // Runs an object that was created here (OleRun).
  virtual HRESULT Run(IUnknown* object) = 0;
  // Makes `factory` (an IClassFactory) the source of `clsid` for this process.
  virtual HRESULT RegisterClassObject(const CLSID& clsid, IUnknown* factory,
                                      DWORD& cookie) = 0;
  virtual HRESULT RevokeClassObject(DWORD cookie) = 0;

 protected:
  ~ComRuntime() = default;
};

}  // namespace kxua::platform
