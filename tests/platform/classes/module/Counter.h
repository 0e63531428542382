// The counter class of the test module.
#pragma once

#include <cstdint>

#include "platform/com/Unknown.h"
#include "tests/platform/classes/module/TestModuleInterfaces.h"

namespace nuvo_test_module {

class Counter : public com::Object<Counter, ICounter> {
 public:
  Counter();
  ~Counter() override;

  com::HRESULT Increment(int32_t* value) override;
  com::HRESULT get_Value(int32_t* value) override;
  // Answers the earlier IID of ICounter.
  com::HRESULT QueryExtraInterface(const com::IID& iid, void** out);

  // Counters alive in this module.
  static int32_t Live();

 private:
  int32_t value_ = 0;  // one caller at a time, as the registration's "Both" model allows
};

}  // namespace nuvo_test_module
