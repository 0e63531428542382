/*
 * Turns the rows of sales slips into detail lines and adds their amounts to the run's totals.
 * SH_Yosi picks the mode: line mode prints by the row's NDfMkbn, slip mode prints one line for the
 * whole slip. Printing and adding up are separate steps over the same row, so a row that prints
 * nothing can still count in the totals. The totals live in the run inside LineContext, split by
 * rate slot, with separate places for tax-free amounts and for rates without a slot. The rate
 * slots, rate periods and tax codes of the run must therefore be filled before the first row
 * arrives.
 */
#include "server/statement/making/SalesSlipLines.h"

#include <optional>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/tools/TaxCodes.h"
#include "server/statement/common/FieldReading.h"
#include "server/statement/making/StatementText.h"
#include "server/statement/making/TaxRates.h"

namespace nsst {
namespace {

using com::Currency;
using com::Variant;

// These two codes are handled apart in three places: the line kind, the choice of the rate slot
// and the tax-free test. A code added here changes all three.
bool IsExemptCode(std::string_view code) {
  return code == "F0" || code == "H0";
}

// The slip's dates, or the 4-byte 0 on statements that print none.
Variant SlipDate(const ado::Recordset& row, const char* column, int16_t kancyo) {
  return kancyo != 0 ? Variant(int32_t{0}) : row.GetValue(column);
}

void CopyColumns(DetailLine& line, const ado::Recordset& row, const char* target,
                 const char* source, int count) {
  for (int n = 1; n <= count; ++n) {
    line.Set(std::string(target) + std::to_string(n),
             row.GetValue(std::string(source) + std::to_string(n)));
  }
}

// The free fields of the slip header (NSstH…) and, for a line of a slip line, of the line.
void CopyFreeFields(DetailLine& line, const ado::Recordset& row, bool lineFields) {
  // The slip's own fields are copied for both sorts of line; the row's fields follow only when the
  // line stands for a single row.
  CopyColumns(line, row, "NSstHInt", "NDfhInt", 5);
  CopyColumns(line, row, "NSstHMoney", "NDfhMoney", 5);
  CopyColumns(line, row, "NSstHChar", "NDfhChar", 3);
  if (!lineFields)
    return;
  CopyColumns(line, row, "NSstInt", "NDfInt", 5);
  CopyColumns(line, row, "NSstMoney", "NDfMoney", 5);
  CopyColumns(line, row, "NSstChar", "NDfChar", 3);
}

// The line of a whole slip (slip mode).
void WriteSlipLine(LineContext& context, int16_t taxKind, int16_t kancyo,
                   const ado::Recordset& row) {
  DetailLine line(context, 3);
  line.Set("NSstNMstOldID", row.GetValue("MasterOldID"))
      .Set("NSstNDfhID", row.GetValue("NDfhID"))
      .Set("NSstSeibi", SlipDate(row, "NDfhYmd2", kancyo))
      .Set("NSstUribi", SlipDate(row, "NDfhYmd1", kancyo))
      .Set("NSstDenno", row.GetValue("NDfhDenno"))
      .Set("NSstMei", Variant(TextOrEmpty(row, "NDfhTekmei")));
  // With amount 1000 and tax 100, SH_Out 0 gives 1000, 100 and 1100 in the three columns; any
  // other SH_Out gives 1100 and 100 and leaves NSstKingaku3 unset. When the tax kind adds no tax,
  // the first column is 1000 and the second 0 in both cases.
  const Currency amount = Amount(row, "NDfhKingaku1");
  const Currency tax = Amount(row, "NDfhKingaku2");
  if (ConditionFlag(context, "SH_Out") == 0) {
    // The three amounts: without tax, tax and with tax, or the amount alone.
    const bool withTax = AddsTax(taxKind) && tax != Currency();
    // Without tax to add, the second and third columns are set to 0, so the amount is not repeated
    // as a total.
    line.Set("NSstKingaku1", row.GetValue("NDfhKingaku1"))
        .Set("NSstKingaku2", withTax ? row.GetValue("NDfhKingaku2") : Variant(Currency()))
        .Set("NSstKingaku3", withTax ? Variant(amount + tax) : Variant(Currency()));
  } else if (AddsTax(taxKind)) {
    const bool taxed = ToAmount(row, "NDfhKingaku2") != Currency();
    line.Set("NSstKingaku1", Variant(amount + tax))
        .Set("NSstKingaku2", taxed ? row.GetValue("NDfhKingaku2") : Variant(Currency()));
  } else {
    line.Set("NSstKingaku1", row.GetValue("NDfhKingaku1")).Set("NSstKingaku2", Variant(Currency()));
  }
  line.SetPartyOldId();
  // The line stands for the whole slip, so the free fields of the single row are left out.
  CopyFreeFields(line, row, false);
  line.Write();
}

// Which columns a line of a slip line carries besides those every such line has.
struct LineShape {
  bool quantity;  // NSstSketa, NSstTani, NSstKingaku1 (NDfSuryo)
  bool price;     // NSstTketa, NSstKingaku2 (NDfTanka)
  bool amount;    // NSstKingaku3 (NDfKingaku)
  bool rate;      // NSstTaxRate (the rate's label)
};

// The shapes used in line mode: kGoodsShape for NDfMkbn 0, kOtherShape for 1 to 3, kQuantityShape
// for 4. A column that a shape switches off is not set at all, which differs from setting it to 0.
constexpr LineShape kGoodsShape{true, true, true, true};
constexpr LineShape kOtherShape{false, false, true, true};
constexpr LineShape kQuantityShape{true, false, false, false};

void WriteLineOfSlipLine(LineContext& context, int16_t lineKind, const LineShape& shape,
                         int16_t kancyo, const ado::Recordset& row) {
  DetailLine line(context, lineKind);
  line.Set("NSstNMstOldID", row.GetValue("MasterOldID"))
      .Set("NSstNDfhID", row.GetValue("NDfhID"))
      .Set("NSstSeibi", SlipDate(row, "NDfhYmd2", kancyo))
      .Set("NSstUribi", SlipDate(row, "NDfhYmd1", kancyo))
      .Set("NSstDenno", row.GetValue("NDfhDenno"))
      .Set("NSstNDfID", row.GetValue("NDfID"))
      .Set("NSstNSmsmOldID", row.GetValue("NDfNSmsmOldID"))
      .Set("NSstNSmsmCode", Variant(Trimmed(row, "NDfNSmsmCode")))
      .Set("NSstMei", row.GetValue("NDfMei"));
  if (shape.quantity)
    line.Set("NSstSketa", row.GetValue("NDfSketa"));
  if (shape.price)
    line.Set("NSstTketa", row.GetValue("NDfTketa"));
  if (shape.quantity)
    line.Set("NSstTani", row.GetValue("NDfTani")).Set("NSstKingaku1", row.GetValue("NDfSuryo"));
  if (shape.price)
    line.Set("NSstKingaku2", row.GetValue("NDfTanka"));
  if (shape.amount)
    line.Set("NSstKingaku3", row.GetValue("NDfKingaku"));
  line.SetPartyOldId();
  if (shape.rate) {
    // The label needs the tax code as well as the rate, and looks the code up in the run's tax
    // code table.
    line.Set("NSstTaxRate",
             Variant(FormatTaxRateLabel(ToAmount(row, "NDfTaxRate"), Trimmed(row, "NDfTaxCode"),
                                        context.run.taxCodes)));
  }
  line.Set("NSstKikaku", row.GetValue("NDfKikaku"))
      .Set("NSstColor", row.GetValue("NDfColor"))
      .Set("NSstSize", row.GetValue("NDfSize"));
  CopyFreeFields(line, row, true);
  line.Write();
}

// Unlike the other lines of a row, this one sets no dates, slip number or goods code. The tax
// comes from the caller, which has already ruled out 0.
void WriteTaxLine(LineContext& context, const ado::Recordset& row, Currency tax) {
  DetailLine line(context, 11);
  line.Set("NSstNDfhID", row.GetValue("NDfhID"))
      .Set("NSstNDfID", row.GetValue("NDfID"))
      .Set("NSstMei", Variant(TaxLineText(ToAmount(row, "NDfTaxRate"), Trimmed(row, "NDfTaxCode"),
                                          context.run.taxCodes)))
      .Set("NSstKingaku3", Variant(tax))
      .SetPartyOldId()
      .Set("NSstKikaku", row.GetValue("NDfKikaku"))
      .Set("NSstColor", row.GetValue("NDfColor"))
      .Set("NSstSize", row.GetValue("NDfSize"));
  CopyFreeFields(line, row, true);
  line.Write();
}

// The kind of a line of NDfMkbn 0 to 3: `base` (4 or 7) for an exempt code or a tax not
// included, base + 1 for a tax included, base + 2 without tax.
int16_t KindByTax(const ado::Recordset& row, int16_t base) {
  // The exempt codes are tested first, so such a row keeps the base kind even when NDfTax is 0.
  // With base 4 and another code, NDfTax 0 gives 6, a tax included gives 5 and a tax not included
  // gives 4.
  if (IsExemptCode(Text(row, "NDfTaxCode")))
    return base;
  if (Flag(row, "NDfTax") == 0)
    return static_cast<int16_t>(base + 2);
  return Flag(row, "NDfKomi") == 0 ? base : static_cast<int16_t>(base + 1);
}

// Line mode: the line of one slip line, or none.
void WriteLineMode(LineContext& context, int16_t taxKind, int16_t kancyo,
                   const ado::Recordset& row) {
  const int16_t mkbn = Flag(row, "NDfMkbn");
  switch (mkbn) {
    case 0:
      WriteLineOfSlipLine(context, KindByTax(row, 4), kGoodsShape, kancyo, row);
      break;
    case 1:
    case 2:
    case 3:
      WriteLineOfSlipLine(context, KindByTax(row, 7), kOtherShape, kancyo, row);
      break;
    case 4:
      WriteLineOfSlipLine(context, 10, kQuantityShape, kancyo, row);
      break;
    case 7: {
      // The tax of a row of NDfMkbn 7 is the sum of two columns: 800 and 20 give one line of 820.
      // A sum of 0, or a tax kind that adds no tax, gives no line.
      const Currency tax = Amount(row, "NDfSotozei") + Amount(row, "NDfArari");
      if (AddsTax(taxKind) && tax != Currency())
        WriteTaxLine(context, row, tax);
      break;
    }
    // Other values print nothing, but the caller still passes the row to Accumulate.
    default:
      break;
  }
}

// The rate of the tax-rate period that holds `date`, 0 when none does.
Currency PeriodRate(const RatePeriods& periods, int32_t date) {
  // The first period that fits wins, so the order of the table matters if periods overlap. A
  // period from 20191001 with end 20200101 holds 20191231 but not 20200101.
  for (int16_t i = 0; i < periods.count; ++i) {
    const RatePeriod& period = periods.periods[static_cast<size_t>(i)];
    // The table keeps the day after a period's last day as its end, as every reader of it does.
    if (period.start <= date && date < period.end)
      return period.rate;
  }
  return Currency();
}

// The row's rate slot's amounts; the unmatched amounts when no slot has its rate.
SlotAmounts& SlotOf(StatementRun& run, const ado::Recordset& row) {
  const std::string code = Text(row, "NDfTaxCode");
  const bool exempt = IsExemptCode(code);
  // A row with an exempt code is placed by the rate valid on its slip date NDfhYmd1, not by its
  // own NDfTaxRate. If no period holds the date, the rate sought is 0.
  const Currency rate =
      exempt ? PeriodRate(run.periods, ToLong(row, "NDfhYmd1")) : Amount(row, "NDfTaxRate");
  const uint8_t reduced = nuvtools::IsReducedRateTaxCode(run.taxCodes, code) ? 1 : 0;
  for (int16_t i = 0; i < run.slots.count; ++i) {
    const RateSlot& slot = run.slots.slots[static_cast<size_t>(i)];
    // Rate and reduced mark must both agree, which keeps two slots of the same rate apart, such as
    // a normal 8 and a reduced 8. For an exempt code the mark is ignored and the first slot with
    // the rate is taken.
    if (slot.rate == rate && (exempt || slot.reduced == reduced))
      return run.amounts.slots[static_cast<size_t>(i)];
  }
  return run.amounts.unmatched;
}

void Accumulate(StatementRun& run, const ado::Recordset& row) {
  // A row of NDfMkbn 7 brings in no sales amount. Only with NDfKomi 1 does it count, adding
  // NDfBaitan to the included tax of its slot.
  if (Flag(row, "NDfMkbn") == 7) {
    if (ToShort(row, "NDfKomi") == 1)
      SlotOf(run, row).includedTax += Amount(row, "NDfBaitan");
    return;
  }
  // An exempt code does not end up here even with NDfTax 0; its amount goes to a rate slot below.
  if (!IsExemptCode(Text(row, "NDfTaxCode")) && Flag(row, "NDfTax") == 0) {
    run.amounts.taxFree += Amount(row, "NDfKingaku");
    return;
  }
  SlotAmounts& slot = SlotOf(run, row);
  if (Flag(row, "NDfKomi") == 0) {
    slot.exclusive += Amount(row, "NDfKingaku");
  } else {
    // The inclusive amount is kept whole, with its tax beside it: a row of 1100 holding 100 tax
    // adds 1100 to inclusive and 100 to includedTax.
    slot.includedTax += Amount(row, "NDfUchizei");
    slot.inclusive += Amount(row, "NDfKingaku");
  }
}

}  // namespace

void AddSalesRowLine(LineContext& context, int16_t /*statementKind*/, int16_t taxKind,
                     int16_t kancyo, const ado::Recordset& source) {
  const int16_t paper = ConditionFlag(context, "SH_Yosi");
  if (paper == 0 || paper == 3 || paper == 6) {
    WriteLineMode(context, taxKind, kancyo, source);
  } else if (Flag(source, "NDfEda") == 0) {
    WriteSlipLine(context, taxKind, kancyo, source);
  }
  // Runs for each row in either mode. A slip with NDfEda 0, 1 and 2 prints one line in slip mode,
  // yet all three rows are added up; moving this into a branch above would lose amounts.
  Accumulate(context.run, source);
}

std::string TaxLineText(Currency rate, const std::string& taxCode,
                        std::span<const nuvtools::TaxCodeRecord> taxCodes) {
  std::string text = "  消費税等";
  // A rate of 0 leaves the text without a percentage and without the reduced-rate mark.
  if (rate == Currency())
    return text;
  // The number is padded to three places so that percentages line up: a whole percent of 8 with a
  // reduced-rate code gives "  消費税等  8%※", and 10 with a normal code "  消費税等 10%".
  text += RightAligned(std::to_string(WholePercent(rate)), 3) + "%";
  if (nuvtools::IsReducedRateTaxCode(taxCodes, taxCode))
    text += "※";
  return text;
}

}  // namespace nsst
