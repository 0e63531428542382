/*
 * Answers consumption-tax rates from a list of periods supplied by the order slip reader. The
 * first lookup with a nonzero tax kind creates the reader, turns its rows into plain structs and
 * keeps them; later lookups scan that list until Clear drops it. A reading that gave no rows still
 * counts as read, because the optional then holds an empty list.
 */
#include "server/arrangement/common/ArrangementTaxRates.h"

#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ComPtr.h"
#include "platform/tools/NumericValues.h"
#include "server/arrangement/common/ArrangementCall.h"
#include "server/framework/ComFailure.h"
#include "server/framework/MethodArguments.h"
#include "server/order/NuvNJucRegistInterfaces.h"

namespace nuvhantehai {

void ArrangementTaxRates::Load() {
  com::ComPtr<nuvnjucregist::INUVONJucRead> reader;
  if (com::FAILED(com::CreateInstance(nuvnjucregist::kClsidNUVONJucRead, reader)) || !reader)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  com::ComPtr<com::IDispatch> answer;
  framework::CheckComResult(reader->GetNJucNTaxRate(answer.put()));
  const ado::RecordsetPtr rows = framework::RecordsetArgument(answer.get());
  if (!rows)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  std::vector<Period> periods;
  for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
    Period period;
    period.kind = nuvtools::ShortValue(*rows, "NTaxRateKbn");
    period.start = nuvtools::LongValue(*rows, "NTaxRateStartDate");
    period.end = nuvtools::LongValue(*rows, "NTaxRateEndDate");
    period.rate = nuvtools::AmountValue(*rows, "NTaxRateRate");
    period.hasReduced = nuvtools::ShortValue(*rows, "NTaxRateReducedTaxFlg") == 1;
    period.reducedRate = nuvtools::AmountValue(*rows, "NTaxRateReducedTaxRate");
    periods.push_back(period);
  }
  // Stored only after the last row is converted: a read that throws partway leaves periods_ unset,
  // and the next lookup reads again.
  periods_ = std::move(periods);
}

com::Currency ArrangementTaxRates::GetTaxRate(const ArrangementCall& /*call*/, int32_t date,
                                              int16_t taxKind, int16_t reduced) {
  // Answered before the periods are needed, so kind 0 alone never creates the reader.
  if (taxKind == 0)
    return com::Currency();
  if (!periods_)
    Load();
  for (const Period& period : *periods_) {
    // The first match in row order wins. A period from 100 to 200 holds 199 but not 200, which
    // falls to one starting at 200.
    if (period.kind == taxKind && period.start <= date && date < period.end)
      return period.hasReduced && reduced == 1 ? period.reducedRate : period.rate;
  }
  return com::Currency();
}

}  // namespace nuvhantehai
