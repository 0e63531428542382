/*
 * Picks the honorific's place by testing the addressee lines from the last one backwards, so a
 * contact person wins over a second name line.
 */
#include "server/statement/print/Honorifics.h"

#include "server/statement/making/StatementText.h"

namespace nsst {

int16_t HonorificKind(std::string_view /*line1*/, std::string_view line2, std::string_view contact,
                      int16_t printHonorific) {
  if (printHonorific != 1)
    return 0;
  if (DisplayWidth(Normalized(contact)) != 0)
    return 3;
  if (DisplayWidth(Normalized(line2)) != 0)
    return 2;
  return 1;
}

}  // namespace nsst
