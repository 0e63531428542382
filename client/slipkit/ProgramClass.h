// Whether a slip's program class (the program that entered it) stands for a program id: the
// program's own class, or a class the site assigned to it (the switch named after the program
// under the class's key of "SOFTWARE\Nuv\NUVO\CLIENT" set to 0).
#pragma once

#include <string_view>

namespace slipkit {

bool IsProgramClassOf(std::u16string_view programClass, std::u16string_view programId);

}  // namespace slipkit
