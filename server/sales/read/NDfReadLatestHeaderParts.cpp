/*
 * Cuts the leading blanks from a column's text.
 */
#include "server/sales/read/NDfReadLatestHeaderParts.h"

#include "platform/com/Variant.h"
#include "server/sales/common/SalesRowValues.h"

namespace nuvndfregist::latest {

std::string TrimmedBoth(const ado::Recordset& row, std::string_view column) {
  std::string text = TrimmedText(row, column);
  // A text of blanks only gives npos here, so the erase empties it.
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

}  // namespace nuvndfregist::latest
