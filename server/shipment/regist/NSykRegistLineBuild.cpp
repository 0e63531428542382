#include "server/shipment/regist/NSykRegistLineBuild.h"

#include <algorithm>
#include <new>
#include <optional>
#include <span>
#include <string>

#include "platform/com/Currency.h"
#include "platform/com/Text.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/schema/LineRowCopy.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/Dates.h"
#include "platform/tools/Rounding.h"
#include "platform/tools/RowColumn.h"
#include "platform/tools/TextValues.h"
#include "server/shipment/common/NSykCalcBaika.h"
#include "server/shipment/common/NSykRegistBase.h"
#include "server/shipment/common/ShipmentCall.h"
#include "server/shipment/regist/NSykRegistHeaderTotals.h"
#include "server/shipment/regist/NSykRegistInclusiveTax.h"
#include "server/shipment/regist/NSykRegistRows.h"
#include "server/shipment/regist/NSykRegistTaxLines.h"

namespace nuvnsykregist::regist {
namespace {

using com::Currency;
using nuvtools::TaxCodeRecord;

struct GroupFlags {
  Currency rate;
  int16_t taxClass = 0;
  bool ordinary = false;
  bool tax = false;
};

const GroupFlags* FindGroup(const std::vector<GroupFlags>& groups, Currency rate,
                            int16_t taxClass) {
  for (const GroupFlags& group : groups) {
    if (group.rate == rate && group.taxClass == taxClass)
      return &group;
  }
  return nullptr;
}

void Enter(std::vector<GroupFlags>& groups, Currency rate, int16_t taxClass, bool ordinary) {
  auto found = std::find_if(groups.begin(), groups.end(), [&](const GroupFlags& group) {
    return group.rate == rate && group.taxClass == taxClass;
  });
  if (found == groups.end())
    found = groups.insert(groups.end(), GroupFlags{.rate = rate, .taxClass = taxClass});
  (ordinary ? found->ordinary : found->tax) = true;
}

bool IsEmptyTaxLine(const ado::Recordset& line) {
  return Short(line, "NSykdMkbn") == kTaxLine && Money(line, "NSykdSotozei") == Currency() &&
         Money(line, "NSykdHasu") == Currency();
}

// The client lines' columns both passes read of every line, found once.
struct PassColumns {
  explicit PassColumns(const ado::Recordset& lines)
      : kind(lines, "NSykdMkbn"),
        rate(lines, "NSykdTaxRate"),
        instruction(lines, "NsykdSiji"),
        orderLine(lines, "NSykdNJucdID"),
        taxCode(lines, "NSykdTaxCode") {}
  // The class of the current line's tax code, without its trailing blanks (a text is looked at
  // where it is, not copied). The lines mostly share a code: the class found last is kept.
  int16_t TaxClass(std::span<const TaxCodeRecord> table, const ado::Recordset& line) const {
    const com::Variant& code = taxCode.Value(line);
    if (code.vt() != com::VT_BSTR)
      return TaxCodeClass(table, com::text::TrimRightBlanks(nuvtools::TextValue(code)));
    std::string_view text = code.bstr();
    const size_t end = text.find_last_not_of(' ');
    text = end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
    if (!last_ || last_->table != table.data() || last_->code != text)
      last_ = LastClass{table.data(), std::string(text), TaxCodeClass(table, text)};
    return last_->taxClass;
  }
  nuvtools::RowColumn kind, rate, instruction, orderLine, taxCode;

 private:
  struct LastClass {
    const TaxCodeRecord* table;
    std::string code;
    int16_t taxClass;
  };
  mutable std::optional<LastClass> last_;
};

// The first pass: tax lines that carry tax completed, and the groups of the slip's lines.
std::vector<GroupFlags> CompleteAndGroup(const ShipmentCall& call, const ado::Recordset& header,
                                         ado::Recordset& lines, int32_t count,
                                         std::span<const TaxCodeRecord> table) {
  std::vector<GroupFlags> groups;
  const PassColumns c(lines);
  lines.MoveFirst();
  for (int32_t i = 0; i < count && !lines.IsEOF(); ++i, lines.MoveNext()) {
    if (c.kind.Short(lines) != kTaxLine) {
      Enter(groups, c.rate.Amount(lines), c.TaxClass(table, lines), true);
      continue;
    }
    if (IsEmptyTaxLine(lines) && Short(lines, "NSykdKomi") == 0)
      continue;
    CompleteTaxLine(call, header, lines, table);
    Enter(groups, Money(lines, "NSykdTaxRate"), c.TaxClass(table, lines), false);
  }
  return groups;
}

// Whether the second pass leaves the line out.
bool LeftOut(const PassColumns& c, const ado::Recordset& line, bool newSlip,
             const std::vector<GroupFlags>& groups, std::span<const TaxCodeRecord> table) {
  if (c.kind.Short(line) == kTaxLine) {
    if (Short(line, "NSykdKomi") == 1)
      return true;  // an old adjustment line: new ones are made
    if (IsEmptyTaxLine(line) &&
        FindGroup(groups, Money(line, "NSykdTaxRate"), c.TaxClass(table, line)) == nullptr) {
      return true;
    }
  }
  return newSlip && c.instruction.Short(line) == 0 && c.orderLine.Long(line) != 0;
}

// The widths the build cuts a line's texts to, in UTF-16 units: some are narrower than their
// columns (NSykdSize, NSykdTani, NSykdBiko, NSykdChar3), and every written line keeps to them.
struct TextWidth {
  std::string_view column;
  size_t width;
};
constexpr size_t kProgramClassWidth = 5;
constexpr TextWidth kTextWidths[] = {
    {"NSykdMei", 40},    {"NSykdKikaku", 36}, {"NSykdColor", 7},        {"NSykdSize", 5},
    {"NSykdTani", 4},    {"NSykdBiko", 20},   {"NSykdFusenString", 30}, {"NSykdChar1", 64},
    {"NSykdChar2", 128}, {"NSykdChar3", 256}, {"NSykdTaxCode", 2},
};

// A built line: the row of the NSykd layout it is written as, its columns at the places found
// once for the layout.
class LineColumns {
 public:
  explicit LineColumns(const ado::Recordset& layout)
      : id(At(layout, "NSykdID")),
        slipKind(At(layout, "NSykdDkbn")),
        headerId(At(layout, "NSykdNHedID")),
        number(At(layout, "NSykdEda")),
        kind(At(layout, "NSykdMkbn")),
        quantity(At(layout, "NSykdSuryo")),
        sold(At(layout, "NSykdRuikei")),
        cancelled(At(layout, "NSykdRuikei2")),
        done(At(layout, "NSykdSumiFlg")),
        dropped(At(layout, "NSykdOtiFlg")),
        unitPrice(At(layout, "NSykdTanka")),
        amount(At(layout, "NSykdKingaku")),
        outsideTax(At(layout, "NSykdSotozei")),
        inTransit(At(layout, "NSykdSekisouGaku")),
        sticky(At(layout, "NSykdFusenFlag")),
        included(At(layout, "NSykdUchizei")),
        adjustment(At(layout, "NSykdKomi")),
        inputDate(At(layout, "NSykdInputDate")),
        conditionClass(At(layout, "NSykdConditionClass")),
        updateTime(At(layout, "NSykdUpdateTime")),
        programClass(At(layout, "NSykdProgramClass")),
        projects{At(layout, "NSykdPj1ID"), At(layout, "NSykdPj2ID"), At(layout, "NSykdPj3ID")},
        vendorType(At(layout, "NSykdVendorType")) {
    for (const TextWidth& text : kTextWidths)
      texts.emplace_back(At(layout, text.column), text.width);
    stamped = {id,           slipKind,    headerId,    number,         done,
               dropped,      inTransit,   inputDate,   conditionClass, updateTime,
               programClass, projects[0], projects[1], projects[2],    vendorType};
    for (const auto& text : texts)
      stamped.push_back(text.first);
  }

  size_t id, slipKind, headerId, number, kind, quantity, sold, cancelled, done, dropped, unitPrice,
      amount, outsideTax, inTransit, sticky, included, adjustment, inputDate, conditionClass,
      updateTime, programClass;
  size_t projects[3];
  size_t vendorType;
  std::vector<std::pair<size_t, size_t>> texts;  // place, width
  std::vector<size_t> stamped;                   // the places the build writes

 private:
  static size_t At(const ado::Recordset& layout, std::string_view column) {
    const int32_t index = layout.FieldIndex(column);
    if (index < 0)
      static_cast<void>(layout.GetValue(column));  // throws
    return static_cast<size_t>(index);
  }
};

using LineRow = std::vector<com::Variant>;

Currency MoneyAt(const LineRow& row, size_t at) {
  return row[at].cy();
}
int16_t ShortAt(const LineRow& row, size_t at) {
  return row[at].i2();
}

void SetDoneFlags(const LineColumns& c, LineRow& row) {
  const Currency quantity = Abs(MoneyAt(row, c.quantity));
  const Currency sold = Abs(MoneyAt(row, c.sold));
  const Currency cancelled = Abs(MoneyAt(row, c.cancelled));
  row[c.done] =
      com::Variant(static_cast<int16_t>(quantity > nuvtools::CurrencyAdd(sold, cancelled) ? 0 : 1));
  row[c.dropped] = com::Variant(static_cast<int16_t>(quantity > cancelled ? 0 : 1));
}

Currency InTransitAmount(const LineColumns& c, const LineRow& row, int16_t companyFraction) {
  const Currency quantity = MoneyAt(row, c.quantity);
  const Currency sold = MoneyAt(row, c.sold);
  const Currency cancelled = MoneyAt(row, c.cancelled);
  const Currency amount = MoneyAt(row, c.amount);
  const Currency outsideTax = MoneyAt(row, c.outsideTax);
  const int16_t kind = ShortAt(row, c.kind);
  const bool open = ShortAt(row, c.done) == 0;
  if (sold == Currency() && cancelled == Currency())
    return open && kind != kTaxLine ? nuvtools::CurrencyAdd(amount, outsideTax) : Currency();
  if (kind != kGoodsLine)
    return open ? amount : Currency();
  const Currency rest =
      nuvtools::CurrencySubtract(quantity, nuvtools::CurrencyAdd(sold, cancelled));
  // A line of quantity 0 has nothing to prorate by: its amount and outside tax count whole.
  const bool prorated = quantity != Currency();
  const auto prorate = [&](Currency value) {
    return prorated ? nuvtools::CurrencyDivide(nuvtools::CurrencyMultiply(value, rest), quantity)
                    : value;
  };
  const Currency unitPrice = MoneyAt(row, c.unitPrice);
  const Currency amountPart =
      unitPrice != Currency() ? nuvtools::CurrencyMultiply(unitPrice, rest) : prorate(amount);
  const Currency taxPart = prorate(outsideTax);
  return nuvtools::RoundCurrency(nuvtools::CurrencyAdd(amountPart, taxPart), 0,
                                 CCalcBaika::GetRoundMode(companyFraction));
}

// Every column the build reads of a line row: a row lacking one fails by the column's name, as
// the recordset fails for an unknown column, rather than reading as 0.
void RequireLineColumns(const ado::Recordset& layout, const ado::Recordset& lines) {
  for (int32_t f = 0; f < layout.FieldCount(); ++f) {
    const std::string& column = layout.Field(f).name;
    if (lines.FieldIndex(column) < 0)
      static_cast<void>(lines.GetValue(column));  // throws
  }
}

// Whether every value the build wrote into `row` is NULL or of the type the copy makes its
// column (LineRowCopy::MadeAs), as every value the copy made is: the row then goes in without
// each value's type looked at again.
bool KeepsTypes(const LineColumns& c, std::span<const com::VarType> madeAs, const LineRow& row) {
  for (const size_t at : c.stamped) {
    if (row[at].vt() != madeAs[at] && !row[at].IsNull())
      return false;
  }
  return true;
}

// The written lines, appended one by one: whether one carries a sticky note, and the header's
// sums of them (NSykRegistHeaderTotals.h) taken as each goes in, where the header totals would
// otherwise walk the lines again.
class WrittenLines {
 public:
  explicit WrittenLines(const LineColumns& c) : c_(c) {}

  void Append(const nuvschema::ShipmentLineRowCopy& copy, ado::Recordset& built, LineRow& row) {
    sticky_ = sticky_ || ShortAt(row, c_.sticky) == 1;
    if (ShortAt(row, c_.kind) != kTaxLine) {
      Add(sums_.amount, MoneyAt(row, c_.amount));
      Add(sums_.ownIncluded, MoneyAt(row, c_.included));
    } else {
      Add(sums_.tax, MoneyAt(row, c_.outsideTax));
      if (ShortAt(row, c_.adjustment) == 1) {
        sums_.adjusted = true;
        Add(sums_.adjustments, MoneyAt(row, c_.included));
      }
    }
    copy.Append(built, row, KeepsTypes(c_, copy.MadeAs(), row));
  }
  bool sticky() const { return sticky_; }
  // A sum beyond the currency is left to the walk of the lines, which fails on it as it fails.
  void SetTotals(const ShipmentCall& call, ado::Recordset& header, ado::Recordset& built) const {
    if (fit_)
      SetHeaderTotals(call, header, sums_);
    else
      SetHeaderTotals(call, header, built);
  }

 private:
  void Add(Currency& sum, Currency value) {
    int64_t raw = 0;
    fit_ = fit_ && !__builtin_add_overflow(sum.raw(), value.raw(), &raw);
    sum = Currency::FromRaw(raw);
  }

  const LineColumns& c_;
  LineSums sums_;
  bool fit_ = true;
  bool sticky_ = false;
};

// What every written line is stamped with.
struct Stamp {
  const LineBuildInput& input;
  int16_t conditionClass;
  int32_t today;
  com::Variant programClass;
};

// The row of the current line, stamped as every written line is; texts lose their trailing
// blanks and are cut at their widths.
LineRow StampedLine(const nuvschema::ShipmentLineRowCopy& copy, const ado::Recordset& line,
                    const LineColumns& c, const Stamp& stamp) {
  LineRow row = copy.Values(line);
  for (const auto& [at, width] : c.texts) {
    const std::string& value = row[at].bstr();
    // Most texts have no trailing blank and fit (a UTF-8 byte is at most one UTF-16 unit).
    if (value.size() <= width && (value.empty() || value.back() != ' '))
      continue;
    row[at] = com::Variant(com::text::Left(com::text::TrimRightBlanks(value), width));
  }
  if (!stamp.input.keepLineIds)
    row[c.id] = com::Variant(int32_t{0});
  row[c.slipKind] = com::Variant(stamp.input.slipKind);
  row[c.headerId] = com::Variant(stamp.input.headerId);
  row[c.inputDate] = com::Variant(stamp.today);
  row[c.conditionClass] = com::Variant(stamp.conditionClass);
  row[c.updateTime] = com::Variant::Date(0.0);
  row[c.programClass] = stamp.programClass;
  row[c.vendorType] = com::Variant(stamp.input.vendorType);
  return row;
}

}  // namespace

ado::RecordsetPtr BuildDetailRecordset(const ShipmentCall& call, TaxRateTable& taxRates,
                                       const LineBuildInput& input, ado::Recordset& header,
                                       ado::Recordset& lines) {
  if (lines.RecordCount() < 1)
    call.Refuse(NSYKREG_E_RSCOUNT, kTextNoRecords);
  const int32_t count = lines.RecordCount();
  const std::span<const TaxCodeRecord> table = taxRates.Get(call);
  header.MoveFirst();

  const std::vector<GroupFlags> groups = CompleteAndGroup(call, header, lines, count, table);
  if (std::any_of(groups.begin(), groups.end(),
                  [](const GroupFlags& group) { return group.ordinary && !group.tax; })) {
    AddMissingTaxLines(call, header, lines, input.vendorType, table);
  }
  lines.MoveFirst();
  ado::RecordsetPtr adjustments;
  MakeInclusiveTaxLines(call, header, lines, adjustments, table, input.programClass,
                        input.vendorType);
  // The lines are made as the rows written: each client row's values go once into a row of the
  // table's layout, stamped there.
  ado::RecordsetPtr built = EmptyLayout(call, nuvschema::MakeNSykdRecordset);
  RequireLineColumns(*built, lines);
  const LineColumns c(*built);

  const bool newSlip = Long(header, "NSykhID") == 0;
  const Stamp stamp{input, Short(header, "NSykhConditionClass"), nuvtools::Today(),
                    com::Variant(com::text::Left(input.programClass, kProgramClassWidth))};
  const int16_t companyFraction = call.base.GetCompanyRounding();
  int16_t taxLineNumber = kFirstTaxLineNumber;
  int16_t written = 0;
  Currency inTransitTotal;
  WrittenLines writtenLines(c);
  try {
    const nuvschema::ShipmentLineRowCopy copy(lines, *built);
    const PassColumns passColumns(lines);
    for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
      if (LeftOut(passColumns, lines, newSlip, groups, table))
        continue;
      LineRow row = StampedLine(copy, lines, c, stamp);
      const int16_t kind = ShortAt(row, c.kind);
      const bool taxLine = kind == kTaxLine;
      // Ordinary lines are numbered by their place among the lines written.
      row[c.number] = com::Variant(taxLine ? taxLineNumber++ : written);
      ++written;
      if (taxLine) {
        for (const size_t project : c.projects)
          row[project] = com::Variant(int32_t{0});
      }
      if (kind == kGoodsLine)
        SetDoneFlags(c, row);
      const Currency inTransit = InTransitAmount(c, row, companyFraction);
      row[c.inTransit] = com::Variant(inTransit);
      inTransitTotal = nuvtools::CurrencyAdd(inTransitTotal, inTransit);
      writtenLines.Append(copy, *built, row);
    }
    if (HasRows(*adjustments)) {
      const nuvschema::ShipmentLineRowCopy adjustmentCopy(*adjustments, *built);
      for (adjustments->MoveFirst(); !adjustments->IsEOF(); adjustments->MoveNext()) {
        LineRow row = StampedLine(adjustmentCopy, *adjustments, c, stamp);
        row[c.number] = com::Variant(taxLineNumber++);
        writtenLines.Append(adjustmentCopy, *built, row);
      }
    }
  } catch (const std::bad_alloc&) {
    call.Refuse(NSYKREG_E_MEMORY_ALLOC, kTextMemory);
  }

  header.SetValue("NSykhKingaku4", com::Variant(inTransitTotal));
  if (writtenLines.sticky())
    header.SetValue("NSykhFusenFlag", com::Variant(int16_t{1}));
  header.Update();
  built->MoveFirst();
  writtenLines.SetTotals(call, header, *built);
  return built;
}

}  // namespace nuvnsykregist::regist
