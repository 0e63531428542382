// A key column as the tests compare it: the builder's text, or "refused" when the builder throws
// E_INVALIDARG because the key has no column in its list.
#pragma once

#include <string>

#include "platform/com/HResult.h"

namespace qgen_test {

inline constexpr char kRefused[] = "refused";

template <class Get>
std::string KeyColumnText(Get get) {
  try {
    return get();
  } catch (const com::ComError& e) {
    return e.hr() == com::E_INVALIDARG ? kRefused : e.what();
  }
}

}  // namespace qgen_test
