/*
 * Reads the employee code length from the settings rows in force at a date, and builds the
 * all-zero code for a given length. The two functions do not call each other; a caller joins them
 * and decides what a missing length means.
 */
#include "server/framework/EmployeeCodes.h"

#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/ComponentQuery.h"

namespace framework {
namespace {

constexpr int16_t kCodeLengthClass = 1;
constexpr char kEmployeeCodeGroup[] = "130";
constexpr size_t kLongestEmployeeCode = 13;

}  // namespace

std::optional<int16_t> EmployeeCodeLength(components::IMasterQuery& codeHistory,
                                          const std::string& userContext, int32_t date) {
  const ado::RecordsetPtr rows = ComponentQuery::Master(codeHistory, components::kQueryCodeLengths)
                                     .Equal("HHistoryClass", com::Variant(kCodeLengthClass))
                                     .Equal("HHistoryGroupCode", com::Variant(kEmployeeCodeGroup))
                                     .ReferenceDate(date)
                                     .Open(userContext, 3, 3, 1);
  // A missing recordset and an empty one both count as no setting; MoveFirst needs a row.
  if (!rows || rows->RecordCount() <= 0)
    return std::nullopt;
  rows->MoveFirst();
  return nuvtools::ShortValue(*rows, "HHistoryCodeLen");
}

std::string AllZeroEmployeeCode(int32_t codeLength) {
  // Length 8 gives "00000000"; 3, 0 or 20 gives thirteen zeros.
  return std::string(
      codeLength >= 4 && codeLength <= 12 ? static_cast<size_t>(codeLength) : kLongestEmployeeCode,
      '0');
}

}  // namespace framework
