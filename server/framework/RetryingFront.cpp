/*
 * Runs an operation repeatedly or once and turns what it throws into a result code. The repeating
 * loop ends at the first success, at a failure the policy rules out for retry, or at the last try,
 * and pauses between tries.
 */
#include "server/framework/RetryingFront.h"

#include <algorithm>
#include <exception>

#include "platform/win/Clock.h"
#include "server/framework/ServerSettings.h"

namespace framework {

com::HRESULT RetryingFront::Attempts(const Policy& policy,
                                     const std::function<com::HRESULT()>& attempt,
                                     const Report& report) {
  try {
    // Read at every call, so a changed setting counts from the next call on.
    const int32_t tries = std::max<int32_t>(
        1, static_cast<int32_t>(ReadServerDword("TranRetryNum", policy.defaultTries)));
    const uint32_t interval = ReadServerDword("TranRetryInterval", policy.defaultInterval);
    for (int32_t i = 0;; ++i) {
      // With 3 tries `i` runs 0, 1, 2; at 2 each path out of the attempt leaves the loop, so no
      // pause follows the final failure.
      const bool last = i >= tries - 1;
      try {
        const com::HRESULT hr = attempt();
        if (com::SUCCEEDED(hr) || last || (policy.retryable != nullptr && !policy.retryable(hr)))
          return hr;
      } catch (const com::ComError& error) {
        if (last || (policy.retryable != nullptr && !policy.retryable(error.hr())))
          return report(error);
      } catch (const std::exception&) {
        // A standard exception has no result code to put to the policy, so it is retried until the
        // tries run out.
        if (last)
          return com::E_FAIL;
      }
      win::Sleep(interval);
    }
  } catch (const com::ComError& error) {
    return report(error);  // the settings could not be read
  } catch (...) {
    // An attempt that throws any other type ends the loop here at once, with no retry or report.
    return com::E_FAIL;
  }
}

com::HRESULT RetryingFront::Once(const std::function<com::HRESULT()>& once, const Report& report) {
  try {
    return once();
  } catch (const com::ComError& error) {
    return report(error);
  } catch (...) {
    return com::E_FAIL;
  }
}

bool RetryableUnlessRefused(com::HRESULT hr, bool ownCode, com::HRESULT programLock) {
  if (ownCode)
    return hr == programLock;
  // Meant for failures only: S_OK would answer true here.
  return hr != com::E_NOTIMPL && hr != com::E_POINTER && hr != com::E_INVALIDARG &&
         hr != com::DISP_E_OVERFLOW;
}

}  // namespace framework
