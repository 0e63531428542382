/*
 * Compares a slip's class with a program id directly and asks for the assigned switch only when
 * they differ.
 */
#include "client/slipkit/ProgramClass.h"

#include "platform/com/Text.h"
#include "platform/tools/RegistrySettings.h"

namespace slipkit {

bool IsProgramClassOf(std::u16string_view programClass, std::u16string_view programId) {
  if (programClass == programId)
    return true;
  // An empty class matches only an empty id, which the comparison above has already settled.
  if (programClass.empty())
    return false;
  return nuvtools::ProgramSwitch(com::text::FromUtf16(programClass),
                                 com::text::FromUtf16(programId), -1) == 0;
}

}  // namespace slipkit
