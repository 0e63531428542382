// The test module's public face: its classes, ProgIDs and interfaces. A test includes this header
// and nothing else of the module; it reaches the module only through the class registry.
#pragma once

#include <cstdint>

#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"

namespace nuvo_test_module {

// A counter: each object counts on its own, starting at 0.
inline constexpr com::CLSID kClsidCounter = com::MakeGuid("{87362FD4-00BD-4842-B7E4-ADA0E6E5A04D}");
inline constexpr char kProgIdCounter[] = "NuvoTest.Counter.1";
inline constexpr char kVersionIndependentProgIdCounter[] = "NuvoTest.Counter";
inline constexpr char kDescriptionCounter[] = "NUVO Test Counter Class";
inline constexpr com::GUID kLibIdTestModule =
    com::MakeGuid("{76891E62-9EDE-45D7-9FDC-26DC80427E03}");

// Reports how many counters are alive in the module.
inline constexpr com::CLSID kClsidCensus = com::MakeGuid("{0DDD6853-8732-48FF-9D14-4FE6E3E40A92}");
inline constexpr char kProgIdCensus[] = "NuvoTest.Census.1";
inline constexpr char kDescriptionCensus[] = "NUVO Test Census Class";

class ICounter : public com::IUnknown {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{A4122F1D-111F-430E-823D-10D4986FC7EC}");
  // Adds one; *value is the count after it.
  virtual com::HRESULT Increment(int32_t* value) = 0;
  virtual com::HRESULT get_Value(int32_t* value) = 0;
};

// An earlier IID of ICounter (same methods) that counters still answer, with the ICounter
// pointer.
inline constexpr com::IID kIidCounterEarlier =
    com::MakeGuid("{F5A7EAFA-938B-4045-AA1E-740F368930C6}");

class ICensus : public com::IUnknown {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{2CE29238-7C97-423C-B5CD-2505411B4E00}");
  // Counters alive in the module now.
  virtual com::HRESULT get_LiveCounters(int32_t* count) = 0;
};

}  // namespace nuvo_test_module
