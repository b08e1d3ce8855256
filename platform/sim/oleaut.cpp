// The OLE automation runtime subset for targets without one: BSTR, VARIANT and
// one-dimensional byte SAFEARRAY, with the system's semantics.
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "kxua/com.h"

namespace {

// The byte length sits in front of the characters, as on the system.
struct BstrHeader {
  std::uint32_t bytes;
};

// The header fills the one character slot just before the first character, so a BSTR points one
// OLECHAR into its block.
BstrHeader* HeaderOf(BSTR text) {
  return reinterpret_cast<BstrHeader*>(reinterpret_cast<char*>(text) - sizeof(OLECHAR));
}

// The header is padded to one character so that the characters stay aligned.
static_assert(sizeof(OLECHAR) >= sizeof(BstrHeader), "header must fit in one character");

}  // namespace

// Allocates one slot for the header, `length` characters and a terminator; the bound keeps (length
// + 2) * sizeof(OLECHAR) within 31 bits. Length 3 with 4-byte characters takes 20 bytes and
// records 12. A null `text` gives `length` zero characters.
BSTR SysAllocStringLen(const OLECHAR* text, UINT length) {
  if (length > (0x7FFFFFFFu / sizeof(OLECHAR)) - 2) return nullptr;
  auto* block = static_cast<OLECHAR*>(std::malloc((length + 2) * sizeof(OLECHAR)));
  if (block == nullptr) return nullptr;
  BSTR result = block + 1;
  HeaderOf(result)->bytes = static_cast<std::uint32_t>(length * sizeof(OLECHAR));
  if (text != nullptr)
    std::memcpy(result, text, length * sizeof(OLECHAR));
  else
    std::memset(result, 0, length * sizeof(OLECHAR));
  result[length] = 0;
  return result;
}

BSTR SysAllocString(const OLECHAR* text) {
  if (text == nullptr) return nullptr;
  return SysAllocStringLen(text, static_cast<UINT>(std::wcslen(text)));
}

void SysFreeString(BSTR text) {
  // The block starts one character before the BSTR, at the header.
  if (text != nullptr) std::free(text - 1);
}

UINT SysStringLen(BSTR text) {
  // Reads the stored byte count, so embedded zero characters count; a null BSTR has length 0.
  return text == nullptr ? 0 : HeaderOf(text)->bytes / sizeof(OLECHAR);
}

void* CoTaskMemAlloc(std::size_t size) { return std::malloc(size); }

void CoTaskMemFree(void* memory) { std::free(memory); }

void VariantInit(VARIANT* value) {
  // Zeroes every member, so no pointer is left for a later VariantClear to release.
  std::memset(value, 0, sizeof(*value));
  value->vt = VT_EMPTY;
}

HRESULT VariantClear(VARIANT* value) {
  if (value == nullptr) return E_INVALIDARG;
  switch (value->vt) {
    case VT_BSTR: SysFreeString(value->bstrVal); break;
    case VT_DISPATCH:
      if (value->pdispVal != nullptr) value->pdispVal->Release();
      break;
    case VT_UNKNOWN:
      if (value->punkVal != nullptr) value->punkVal->Release();
      break;
    case VT_ARRAY | VT_UI1: {
      const HRESULT hr = SafeArrayDestroy(value->parray);
      if (FAILED(hr)) return hr;  // still locked: the variant keeps it
      break;
    }
    default: break;
  }
  // Resets only after a successful release, so a failed clear leaves the variant as it was.
  VariantInit(value);
  return S_OK;
}

HRESULT VariantCopy(VARIANT* destination, const VARIANT* source) {
  if (destination == nullptr || source == nullptr) return E_INVALIDARG;
  if (destination == source) return S_OK;
  // Builds the copy before touching `destination`, so on failure it is left as it was. Strings and
  // byte arrays are duplicated, while interfaces are shared with one more reference.
  VARIANT copy = *source;
  switch (source->vt) {
    case VT_BSTR:
      if (source->bstrVal != nullptr) {
        copy.bstrVal = SysAllocStringLen(source->bstrVal, SysStringLen(source->bstrVal));
        if (copy.bstrVal == nullptr) return E_OUTOFMEMORY;
      }
      break;
    case VT_DISPATCH:
      if (copy.pdispVal != nullptr) copy.pdispVal->AddRef();
      break;
    case VT_UNKNOWN:
      if (copy.punkVal != nullptr) copy.punkVal->AddRef();
      break;
    case VT_ARRAY | VT_UI1: {
      if (source->parray == nullptr) break;
      const ULONG count = source->parray->rgsabound[0].cElements;
      // The duplicate keeps the source's lower bound and starts unlocked.
      copy.parray = SafeArrayCreateVector(VT_UI1, source->parray->rgsabound[0].lLbound, count);
      if (copy.parray == nullptr) return E_OUTOFMEMORY;
      if (count != 0) std::memcpy(copy.parray->pvData, source->parray->pvData, count);
      break;
    }
    default: break;
  }
  // Clears only after the copy has succeeded; if the destination holds a locked array, the copy is
  // released and the destination kept.
  const HRESULT cleared = VariantClear(destination);
  if (FAILED(cleared)) {
    VariantClear(&copy);
    return cleared;
  }
  *destination = copy;
  return S_OK;
}

SAFEARRAY* SafeArrayCreateVector(VARTYPE type, LONG lowerBound, ULONG count) {
  if (type != VT_UI1) return nullptr;
  auto* array = static_cast<SAFEARRAY*>(std::calloc(1, sizeof(SAFEARRAY)));
  if (array == nullptr) return nullptr;
  // An empty vector still gets one byte, so a created array never has a null pvData; calloc also
  // leaves cLocks at zero.
  array->pvData = std::calloc(count == 0 ? 1 : count, 1);
  if (array->pvData == nullptr) {
    std::free(array);
    return nullptr;
  }
  array->cDims = 1;
  array->cbElements = 1;
  array->rgsabound[0] = {count, lowerBound};
  return array;
}

// Refuses while any SafeArrayAccessData still lacks its SafeArrayUnaccessData.
HRESULT SafeArrayDestroy(SAFEARRAY* array) {
  if (array == nullptr) return S_OK;
  if (array->cLocks != 0) return static_cast<HRESULT>(0x8002000Du);  // DISP_E_ARRAYISLOCKED
  std::free(array->pvData);
  std::free(array);
  return S_OK;
}

HRESULT SafeArrayAccessData(SAFEARRAY* array, void** data) {
  if (array == nullptr || data == nullptr) return E_INVALIDARG;
  // Each access adds one lock, and SafeArrayDestroy refuses until every lock is undone.
  ++array->cLocks;
  *data = array->pvData;
  return S_OK;
}

HRESULT SafeArrayUnaccessData(SAFEARRAY* array) {
  // An unaccess without a matching access is refused rather than wrapping the count.
  if (array == nullptr || array->cLocks == 0) return E_UNEXPECTED;
  --array->cLocks;
  return S_OK;
}
