/*
 * Reads Counter::Live() afresh on each call, so nothing is cached; a null pointer gets E_POINTER.
 */
#include "tests/platform/classes/module/Census.h"

#include "tests/platform/classes/module/Counter.h"

namespace nuvo_test_module {

com::HRESULT Census::get_LiveCounters(int32_t* count) {
  if (count == nullptr)
    return com::E_POINTER;
  *count = Counter::Live();
  return com::S_OK;
}

}  // namespace nuvo_test_module
