// The front base every retrying front stands on (server/framework/FrontBase.h): whichever road a
// method takes to its inner object, a call that ends well answers the inner method's own success
// code, and a value handed out goes out with it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "FrameworkTestSupport.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/Unknown.h"
#include "server/framework/FrontBase.h"

namespace {

using com::HRESULT;

// Writer and reader are separate interfaces, so each lambda in Front names by its parameter type
// which inner object its road must supply.
class IProbeWriter : public com::IUnknown {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{5C0B1E52-7A44-4E0A-9E5B-1D33A1F0C701}");
  virtual HRESULT Write(int32_t* value) = 0;
};
class IProbeReader : public com::IUnknown {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{5C0B1E52-7A44-4E0A-9E5B-1D33A1F0C702}");
  virtual HRESULT Read(int32_t* value) = 0;
};
class IProbeFront : public com::IUnknown {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{5C0B1E52-7A44-4E0A-9E5B-1D33A1F0C703}");
};

// The test answers for the writer and reader classes through ClassOverride; the front's own id
// only goes into its identity, as the front is made directly.
constexpr com::CLSID kWriterClass = com::MakeGuid("{5C0B1E52-7A44-4E0A-9E5B-1D33A1F0C711}");
constexpr com::CLSID kReaderClass = com::MakeGuid("{5C0B1E52-7A44-4E0A-9E5B-1D33A1F0C712}");
constexpr com::CLSID kFrontClass = com::MakeGuid("{5C0B1E52-7A44-4E0A-9E5B-1D33A1F0C713}");

// An inner object whose methods answer `code` and hand out 7.
class Inner : public com::Object<Inner, IProbeWriter, IProbeReader> {
 public:
  // The code is fixed at construction and both methods return it, so whatever code a road answers
  // can be compared with this one value.
  explicit Inner(HRESULT code) : code_(code) {}
  HRESULT Write(int32_t* value) override {
    *value = 7;
    return code_;
  }
  HRESULT Read(int32_t* value) override {
    *value = 7;
    return code_;
  }

 private:
  HRESULT code_;
};

// One method per road.
class Front : public framework::CFrontBase<Front, IProbeWriter, IProbeReader, IProbeFront> {
 public:
  // The base constructor runs before any member of Front exists, so both arguments must be static:
  // Identity() builds its object on first use, and kSetup is a compile-time constant.
  Front() : CFrontBase(Identity(), kSetup) {}
  static const framework::ComponentIdentity& Identity() {
    static const framework::ComponentIdentity identity{kFrontClass, "NUVOTEST.ProbeFront",
                                                       "ProbeFront"};
    return identity;
  }

  // The value is dropped here and in the next four methods; they let the test see only the code
  // that comes back.
  HRESULT ByRetry() {
    return Retry([](IProbeWriter& inner) {
      int32_t value = 0;
      return inner.Write(&value);
    });
  }
  HRESULT ByRetryAsIs() {
    return RetryAsIs([](IProbeWriter& inner) {
      int32_t value = 0;
      return inner.Write(&value);
    });
  }
  HRESULT ByRetryRead() {
    return RetryRead([](IProbeReader& inner) {
      int32_t value = 0;
      return inner.Read(&value);
    });
  }
  HRESULT ByReadOnce() {
    return ReadOnce([](IProbeReader& inner) {
      int32_t value = 0;
      return inner.Read(&value);
    });
  }
  HRESULT ByReadOnceAsIs() {
    return ReadOnceAsIs([](IProbeReader& inner) {
      int32_t value = 0;
      return inner.Read(&value);
    });
  }
  // The inner method writes through the pointer ValueOnSuccess passes in, not through `out`, so a
  // 7 in `out` shows that ValueOnSuccess delivered it.
  HRESULT ByValueOnSuccess(int32_t* out) {
    return ValueOnSuccess(out, [&](int32_t* value) {
      return Retry([&](IProbeWriter& inner) { return inner.Write(value); });
    });
  }

 private:
  static constexpr framework::FrontSetup kSetup{.writer = kWriterClass, .reader = kReaderClass};
};

using FrontBase = framework_test::FrameworkTest;

TEST_F(FrontBase, EveryRoadAnswersTheInnerMethodsOwnSuccessCode) {
  // S_FALSE is a success code too. A road that flattened success to S_OK would pass the first
  // round and fail the second.
  for (const HRESULT code : {com::S_OK, com::S_FALSE}) {
    SCOPED_TRACE(code);
    // Inner implements both interfaces, so one factory serves both classes. QueryInterface takes
    // the caller's reference before the temporary pointer gives up its own.
    const auto make = [code](const com::IID& iid, void** out) {
      return com::MakeObject<Inner>(code)->QueryInterface(iid, out);
    };
    // Declared before the front, the overrides are in place for its calls and are destroyed after
    // it.
    com::ClassOverride writer(kWriterClass, make);
    com::ClassOverride reader(kReaderClass, make);
    const auto front = com::MakeObject<Front>();
    EXPECT_EQ(front->ByRetry(), code);
    EXPECT_EQ(front->ByRetryAsIs(), code);
    EXPECT_EQ(front->ByRetryRead(), code);
    EXPECT_EQ(front->ByReadOnce(), code);
    EXPECT_EQ(front->ByReadOnceAsIs(), code);
    // Starting from 0 makes the 7 below proof that the value was handed out, for S_FALSE as well.
    int32_t value = 0;
    EXPECT_EQ(front->ByValueOnSuccess(&value), code);
    EXPECT_EQ(value, 7);
  }
}

}  // namespace
