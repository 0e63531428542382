/*
 * Wraps the calls around a slip front so that a failure arrives as a ComError, and tests the slip
 * totals against their limit.
 */
#include "client/transfer/SlipFront.h"

#include <string>

#include "platform/classes/ClassRegistry.h"
#include "platform/com/ErrorInfo.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/CurrencyMath.h"

namespace transfer::slipfront {

com::ComPtr<nuvndfregist::INUVONDfRegistWrap> SalesFront() {
  com::ComPtr<nuvndfregist::INUVONDfRegistWrap> front;
  // A call that succeeds but leaves no object is treated as a failure too.
  if (com::FAILED(com::CreateInstance(nuvndfregist::kClsidNUVONDfRegistWrap, front)) || !front)
    throw com::ComError(com::E_FAIL, "The sales slip front cannot be created");
  return front;
}

ado::RecordsetPtr EmptyLayout(std::string_view name) {
  ado::RecordsetPtr rows;
  if (com::FAILED(nuvschema::MakeEmptyRecordset(name, rows)) || !rows)
    throw com::ComError(com::E_FAIL, "The layout " + std::string(name) + " cannot be made");
  return rows;
}

void Raise(com::HRESULT hr, std::string_view what) {
  // Fetched first, before another call can replace the description.
  const auto info = com::GetErrorInfo();
  throw com::ComError(hr,
                      info && !info->description.empty() ? info->description : std::string(what));
}

bool TotalsInRange(com::Currency amounts, com::Currency outerTax) {
  const com::Currency limit = com::Currency::Int(9'999'999'999);
  com::Currency sum;
  // An addition that overflows counts as out of range. 9,999,999,999 plus 0 passes, plus 1 does
  // not.
  return com::SUCCEEDED(nuvtools::TryCurrencyAdd(amounts, outerTax, sum)) && sum >= -limit &&
         sum <= limit;
}

}  // namespace transfer::slipfront
