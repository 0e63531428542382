/*
 * Packs the status code, as a signed 32-bit value, and its own copy of the message into one row,
 * then rewinds to it.
 */
#include "server/framework/BusinessResult.h"

#include <string>

#include "platform/ado/AppendRow.h"
#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"

namespace framework {

void PutBusinessResult(ado::Recordset& result, com::HRESULT code, std::string_view message) {
  ado::AppendRow(result, {{"HResult", com::Variant(static_cast<int32_t>(code))},
                          {"Message", com::Variant(std::string(message))}});
  result.MoveFirst();
}

}  // namespace framework
