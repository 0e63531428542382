#include "client/order/TaxTables.h"

#include "platform/com/ErrorInfo.h"

namespace j5240 {

void TaxTables::Load(nuvrs::CWrapRs& rows) {
  // A place a reduced-rate row skips must not keep a period of an earlier load.
  periods_ = {};
  ClearEntries();
  if (rows.is_record_exist())
    rows.first();
  const com::Currency eightPercent = com::Currency::Text("0.08");
  for (int r = 0; !rows.is_eof(); ++r, rows.next()) {
    const TaxPeriod period = slipkit::ReadTaxPeriod(rows);
    const bool reduced = r > 0 && period.NTaxRateReducedTaxFlg == 1;
    if (r >= kPeriods || (reduced && r + 1 >= kPeriods))
      throw com::ComError(com::E_FAIL, kTooManyRatesText);
    periods_[static_cast<size_t>(r)] = period;
    if (r == 0)
      continue;
    const int16_t kind = period.NTaxRateRate > eightPercent ? 2 : 1;
    if (!Append({0, kind, period.NTaxRateRate}))
      throw com::ComError(com::E_FAIL, kTooManyRatesText);
    if (reduced) {
      ++r;
      if (!Append({1, 2, period.NTaxRateReducedTaxRate}))
        throw com::ComError(com::E_FAIL, kTooManyRatesText);
    }
  }
}

bool TaxTables::IsSameTaxPeriod(int32_t date1, int32_t date2) const {
  return slipkit::TaxPeriodOfDate(periods_, date1) == slipkit::TaxPeriodOfDate(periods_, date2);
}

com::Currency TaxTables::GetTaxRateForDate(int16_t taxable, int32_t date, int16_t reduced) const {
  return slipkit::TaxRateOfDate(periods_, date, taxable != 0, reduced != 0);
}

int TaxTables::FindOrAppend(const TaxCodeEntry& line) {
  for (int k = 1; k <= count_; ++k) {
    const TaxCodeEntry& e = entry(k);
    if (e.rate == line.rate && e.kind == line.kind)
      return k;
  }
  return Append(line) ? count_ : 0;
}

bool TaxTables::Append(const TaxCodeEntry& entry) {
  if (count_ >= kEntries)
    return false;
  entries_[static_cast<size_t>(count_++)] = entry;
  return true;
}

void TaxTables::ClearEntries() {
  entries_ = {};
  count_ = 0;
}

void TaxTables::CopyTaxCodesToSummary(OrderSlipBlock& block) const {
  // A record past the entries keeps no rate of an earlier load: a record with a rate is stored
  // with the slip as one of its tax rows.
  for (int k = 0; k < OrderSlipBlock::kTaxLines; ++k) {
    const TaxCodeEntry entry = k < count_ ? entries_[static_cast<size_t>(k)] : TaxCodeEntry{};
    block.taxLines[k].NJucdTaxRate = entry.rate;
    block.taxLines[k].NJucdTaxCodeKbn = entry.kind;
  }
}

}  // namespace j5240
