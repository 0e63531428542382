// The retrying front of a server module: the class clients call when they want a failed write
// tried again. It reads and writes nothing itself and casts no vote; each attempt goes to an
// inner business object and is a business call (a transaction) of its own, so the front must be
// called outside any business call.
//
// TranRetryNum (attempts) and TranRetryInterval (milliseconds between them) are DWORDs under
// HKEY_LOCAL_MACHINE "SOFTWARE\Nuv\NUVO\SERVER", read afresh on every call, with the module's
// defaults. A count of 0 or less still makes one attempt: a write that was never tried must not
// answer success. Pauses run on the system clock (win::Sleep), so tests take no real time.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/classes/ClassRegistry.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"

namespace framework {

class RetryingFront {
 public:
  struct Policy {
    uint32_t defaultTries = 5;       // TranRetryNum when the registry has none
    uint32_t defaultInterval = 500;  // TranRetryInterval when the registry has none
    // A new inner object for every attempt, or one for all attempts of a call.
    bool freshInnerPerAttempt = false;
    // Whether a failed attempt's code is worth another attempt; null: every failure is.
    bool (*retryable)(com::HRESULT) = nullptr;
  };

  // What the front does with a COM error that ends a call (reports it; answers its code).
  using Report = std::function<com::HRESULT(const com::ComError&)>;

  // Makes the attempts of `attempt` on inner objects of class `innerClass` (interface Inner) as
  // `policy` says; the first success or the last failure is the result. An inner object that
  // cannot be made gives the creation's code without a report (E_POINTER when it lacks Inner);
  // a COM error thrown by the last attempt, or while reading the settings, goes to `report`.
  template <class Inner>
  static com::HRESULT Run(const com::CLSID& innerClass, const Policy& policy,
                          const std::function<com::HRESULT(Inner&)>& attempt,
                          const Report& report) {
    com::ComPtr<Inner> inner;
    auto makeInner = [&]() -> com::HRESULT {
      inner.reset();
      const com::HRESULT created = com::CreateInstance(innerClass, inner);
      if (com::FAILED(created))
        return created;
      return inner ? com::S_OK : com::E_POINTER;
    };
    if (const com::HRESULT made = makeInner(); com::FAILED(made))
      return made;
    bool first = true;
    return Attempts(
        policy,
        [&]() -> com::HRESULT {
          if (!first && policy.freshInnerPerAttempt) {
            if (const com::HRESULT made = makeInner(); com::FAILED(made))
              return made;
          }
          first = false;
          return attempt(*inner);
        },
        report);
  }

  // Runs `once` once, turning a COM error into `report`'s answer (the fronts' reads).
  static com::HRESULT Once(const std::function<com::HRESULT()>& once, const Report& report);

 private:
  static com::HRESULT Attempts(const Policy& policy, const std::function<com::HRESULT()>& attempt,
                               const Report& report);
};

// The rule of the fronts whose module refuses with codes of its own: such a refusal (`ownCode`)
// answers at once, unless it is `programLock` (a lock held elsewhere may be released); so does
// a caller's error (E_NOTIMPL, E_POINTER, E_INVALIDARG) and an amount beyond the currency's
// range (DISP_E_OVERFLOW: the same figures overflow again); any other failure is tried again.
bool RetryableUnlessRefused(com::HRESULT hr, bool ownCode, com::HRESULT programLock);

}  // namespace framework
