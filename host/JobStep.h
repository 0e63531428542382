// How a step of the main job reports its failure.
#pragma once

#include <cstdio>

#include "platform/com/HResult.h"

namespace host {

// Prints "<step> failed: 0x<code> <description>" with the description the failing call left as
// its error information; answers the exit code of a failed job (1).
int FailedStep(std::FILE* out, const char* step, com::HRESULT hr);

}  // namespace host
