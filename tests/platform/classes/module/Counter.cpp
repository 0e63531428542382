/*
 * Each constructor and destructor moves one atomic tally shared by the module's counters, which
 * Live() reads for the census and DllCanUnloadNow, while value_ belongs to one object.
 */
#include "tests/platform/classes/module/Counter.h"

#include <atomic>

namespace nuvo_test_module {

namespace {
std::atomic<int32_t> live{0};
}  // namespace

Counter::Counter() {
  live.fetch_add(1);
}

Counter::~Counter() {
  live.fetch_sub(1);
}

com::HRESULT Counter::Increment(int32_t* value) {
  if (value == nullptr)
    return com::E_POINTER;
  *value = ++value_;
  return com::S_OK;
}

com::HRESULT Counter::get_Value(int32_t* value) {
  if (value == nullptr)
    return com::E_POINTER;
  *value = value_;
  return com::S_OK;
}

// The cast fixes the ICounter pointer here, since void** carries no type.
com::HRESULT Counter::QueryExtraInterface(const com::IID& iid, void** out) {
  if (iid != kIidCounterEarlier)
    return com::E_NOINTERFACE;
  *out = static_cast<ICounter*>(this);
  return com::S_OK;
}

int32_t Counter::Live() {
  return live.load();
}

}  // namespace nuvo_test_module
