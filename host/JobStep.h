// How a step of the main job reports its failure.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/classes/ClassRegistry.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HResult.h"

namespace host {

// The date of the slips the main job writes.
inline constexpr int32_t kJobSlipDate = 20240515;

// Prints "<step> failed: 0x<code> <description>" with the description the failing call left as
// its error information; answers the exit code of a failed job (1).
int FailedStep(std::FILE* out, const char* step, com::HRESULT hr);

// Creates the class of `progId`; on failure prints "creating <progId> failed: ..." and answers
// the exit code of a failed job (1), else 0.
template <class Interface>
int CreateStep(std::FILE* out, std::string_view progId, com::ComPtr<Interface>& object) {
  const com::HRESULT hr = com::CreateInstance(progId, object);
  return com::FAILED(hr) ? FailedStep(out, ("creating " + std::string(progId)).c_str(), hr) : 0;
}

}  // namespace host
