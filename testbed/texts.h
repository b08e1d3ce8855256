// The stand-in product's texts: what its translator answers for each text id, in
// English ("eng"), Spanish ("spa") and the pseudo-language ("pseudo", made from the
// English texts; see pseudo_texts.h).
#pragma once

#include <string>
#include <vector>

#include "testbed/translator.h"

namespace kxua::testbed {

struct ProductText {
  const wchar_t* id;
  const wchar_t* english;
  const wchar_t* spanish;
};

// Every text the testbed knows, in one table.
const std::vector<ProductText>& ProductTexts();

// Adds the texts of `language` to `dictionary`. A language the testbed has no
// texts for gets the English ones, as a product falls back to its first language.
void AddProductTexts(Dictionary& dictionary, const std::wstring& language);
// The languages the testbed has texts in, English first, the pseudo-language last.
const std::vector<std::wstring>& ProductLanguages();

}  // namespace kxua::testbed
