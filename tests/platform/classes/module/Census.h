// The census class of the test module: tells how many counters are alive.
#pragma once

#include <cstdint>

#include "platform/com/Unknown.h"
#include "tests/platform/classes/module/TestModuleInterfaces.h"

namespace nuvo_test_module {

class Census : public com::Object<Census, ICensus> {
 public:
  com::HRESULT get_LiveCounters(int32_t* count) override;
};

}  // namespace nuvo_test_module
