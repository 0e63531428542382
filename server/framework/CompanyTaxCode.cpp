/*
 * Translates a tax code made by form into one that the company's master holds. ReadCompanyTaxCodes
 * loads the records, and the callers pass them as a span to the two lookups, which read nothing
 * themselves. Both lookups go through FirstWhere, so the period test applies to every match and
 * the master's own order decides between several.
 */
#include "server/framework/CompanyTaxCode.h"

#include <functional>

#include "platform/ado/Recordset.h"
#include "platform/com/Text.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "platform/schema/RecordRows.h"
#include "platform/tools/Dates.h"
#include "platform/tools/TaxCodes.h"
#include "server/framework/ComponentQuery.h"

namespace framework {
namespace {

constexpr char kReducedRateClass = '5';

// A record's period [start, end) takes in `date`; 0 on either side is open.
bool InPeriod(const nuvtools::TaxCodeRecord& record, int32_t date) {
  // An invalid date, such as 0, matches every period instead of none.
  if (!nuvtools::IsValidDate(date))
    return true;
  // The end date is exclusive: with an end of 20191001, 20190930 is inside and 20191001 already
  // belongs to the next period.
  return (record.TaxRateStartDate == 0 || record.TaxRateStartDate <= date) &&
         (record.TaxRateEndDate == 0 || date < record.TaxRateEndDate);
}

// The result points into the caller's span, so it is valid only as long as those records are.
const nuvtools::TaxCodeRecord* FirstWhere(
    std::span<const nuvtools::TaxCodeRecord> master, int32_t date,
    const std::function<bool(const nuvtools::TaxCodeRecord&)>& matches) {
  for (const nuvtools::TaxCodeRecord& record : master) {
    if (InPeriod(record, date) && matches(record))
      return &record;
  }
  return nullptr;
}

}  // namespace

bool MasterHoldsTaxCode(std::span<const nuvtools::TaxCodeRecord> master, std::string_view code,
                        int32_t date) {
  // Both sides are trimmed, so a stored "10 " padded to its column width still equals "10".
  const std::string trimmed = com::text::TrimRightBlanks(code);
  return FirstWhere(master, date, [&](const nuvtools::TaxCodeRecord& record) {
           return com::text::TrimRightBlanks(record.TaxRateCode) == trimmed;
         }) != nullptr;
}

std::string CompanyTaxCode(std::span<const nuvtools::TaxCodeRecord> master, std::string_view made,
                           com::Currency rate, int32_t date) {
  const std::string code = com::text::TrimRightBlanks(made);
  // A code the master holds for the date wins even when its record has another rate, because the
  // rate is not compared here.
  if (master.empty() || code.empty() || MasterHoldsTaxCode(master, code, date))
    return code;
  // The scheme by the made code's form alone (no records), and its reduced flag.
  const int16_t scheme = nuvtools::TaxCodeKind({}, code);
  // "25" gives 1 and "14" gives 0; a code that is not two characters long also counts as not
  // reduced.
  const int16_t reduced = code.size() == 2 && code[1] == kReducedRateClass ? 1 : 0;
  const auto ofRate = [&](const nuvtools::TaxCodeRecord& record) {
    return record.TaxRateRate == rate && record.TaxRateReducedFlg == reduced;
  };
  // The scheme is tried first. If "14" is not held and record "10" has the wanted rate and flag 0
  // but another scheme, this pass finds nothing and the next one answers "10".
  const nuvtools::TaxCodeRecord* found =
      FirstWhere(master, date, [&](const nuvtools::TaxCodeRecord& record) {
        return ofRate(record) && record.TaxRateCodeKbn == scheme;
      });
  if (found == nullptr)
    found = FirstWhere(master, date, ofRate);
  return found != nullptr ? com::text::TrimRightBlanks(found->TaxRateCode) : code;
}

std::vector<nuvtools::TaxCodeRecord> ReadCompanyTaxCodes(components::IMasterQuery& taxMaster,
                                                         const std::string& userContext) {
  const ado::RecordsetPtr rows =
      ComponentQuery::Master(taxMaster, components::kQueryTaxCodes).Open(userContext, 3, 3, 3);
  // An empty answer returns before MoveFirst, which needs a row to move to.
  if (rows->RecordCount() <= 0)
    return {};
  rows->MoveFirst();
  return nuvschema::ReadTaxCodeRecords(*rows);
}

}  // namespace framework
