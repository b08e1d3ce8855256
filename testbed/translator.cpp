/*
 * Answers the testbed translator's COM calls: Translate looks up a text id and returns a new BSTR,
 * while the manager and the console hand out their shared dictionary with an added reference.
 */
#include "testbed/translator.h"

#include "testbed/recorded_value.h"

namespace kxua::testbed {

HRESULT Dictionary::Translate(BSTR textId, BSTR* text) {
  if (text == nullptr) return E_POINTER;
  *text = nullptr;
  // Recorded before the lookup, so unknown ids are counted too.
  asked_.push_back(ToString(textId));
  auto it = texts_.find(asked_.back());
  if (it == texts_.end()) return E_FAIL;
  *text = SysAllocStringLen(it->second.data(), static_cast<UINT>(it->second.size()));
  return *text != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT TranslatorManager::GetDictionary(IUADictionary** dictionary) {
  if (dictionary == nullptr) return E_POINTER;
  // The caller owns this reference and must release it.
  dictionary_->AddRef();
  *dictionary = dictionary_;
  return S_OK;
}

HRESULT Console::GetTranslatorObject(VARIANT* translator) {
  if (translator == nullptr) return E_POINTER;
  VariantInit(translator);
  dictionary_->AddRef();
  translator->vt = VT_DISPATCH;
  translator->pdispVal = dictionary_;
  return S_OK;
}

}  // namespace kxua::testbed
