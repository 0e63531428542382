// The honorific kind of a statement's addressee (the tools library's honorific rule): where the
// print layout puts the honorific text after the addressee lines.
//
//   kind  when
//   0     the honorific is not printed (SH_Inji7 not 1)
//   1     after the first name line (one name line, no contact person)
//   2     after the second name line (two name lines, no contact person)
//   3     after the contact person's line (a contact person printed)
#pragma once

#include <cstdint>
#include <string_view>

namespace nsst {

int16_t HonorificKind(std::string_view line1, std::string_view line2, std::string_view contact,
                      int16_t printHonorific);

}  // namespace nsst
