#include "server/order/regist/NJucRegistDetailRecords.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ado/DataType.h"
#include "platform/ado/FieldsKeyed.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/schema/RecordRows.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/Dates.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/Rounding.h"
#include "platform/tools/TaxCodes.h"
#include "platform/tools/TextValues.h"
#include "schemagen/columns/slips.h"
#include "server/framework/CallDerived.h"
#include "server/framework/CompanyTaxCode.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/ErrorText.h"
#include "server/framework/NullDefaults.h"
#include "server/framework/StepMessages.h"
#include "server/order/common/OrderCall.h"
#include "server/order/regist/NJucRegistRounding.h"

namespace nuvnjucregist::regist {
namespace {

constexpr int16_t kNewSchemeKind = 2;

// The zero a NULL client value is stored as, by the stored column's type.
com::Variant ZeroOf(const ado::Recordset& target, std::string_view column) {
  switch (target.Field(target.FieldIndex(column)).type) {
    case ado::adSmallInt:
      return com::Variant(int16_t{0});
    case ado::adInteger:
      return com::Variant(int32_t{0});
    case ado::adCurrency:
      return com::Variant(com::Currency());
    case ado::adDouble:
      return com::Variant(0.0);
    default:
      return com::Variant("");
  }
}

com::Currency Abs(com::Currency value) {
  return value < com::Currency() ? com::Currency() - value : value;
}

// The tax line's product and tax code: those of the ordinary line of the same tax code kind and
// rate that carries the most tax (the least, for a negative tax line), ties going to the larger
// (smaller) amount; without such a line with a product, the slip's first product and the code a
// tax line of its rate takes.
void AssignTaxLineProduct(ado::Recordset& lines, int32_t taxRow, const ado::Recordset& header,
                          std::span<const nuvtools::TaxCodeRecord> taxCodes) {
  lines.SetAbsolutePosition(taxRow);
  const com::Currency rate = AmountValue(lines, "NJucdTaxRate");
  const com::Currency tax = AmountValue(lines, "NJucdSotozei");
  const int16_t kind =
      nuvtools::TaxCodeKind(taxCodes, nuvtools::StringValue(lines, "NJucdTaxCode"));
  // The reduced-rate mark travels only in the reader's layout; a plain line layout lacks it.
  const int16_t reducedKind =
      lines.FieldIndex("NJucdTaxCodeKbn") >= 0 ? ShortValue(lines, "NJucdTaxCodeKbn") : 0;
  const bool negative = tax < com::Currency();

  int32_t product = 0;
  std::string code;
  com::Currency chosenTax;
  com::Currency chosenAmount;
  bool chosen = false;
  int32_t firstProduct = 0;
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    if (ShortValue(lines, "NJucdMkbn") == kTaxLine)
      continue;
    const int32_t lineProduct = LongValue(lines, "NJucdNSmsmOldID");
    if (firstProduct == 0)
      firstProduct = lineProduct;
    if (nuvtools::TaxCodeKind(taxCodes, nuvtools::StringValue(lines, "NJucdTaxCode")) != kind ||
        AmountValue(lines, "NJucdTaxRate") != rate) {
      continue;
    }
    const com::Currency lineTax = AmountValue(lines, "NJucdSotozei");
    const com::Currency amount = AmountValue(lines, "NJucdKingaku");
    const bool better =
        !negative ? (lineTax > chosenTax || (lineTax == chosenTax && amount > chosenAmount))
                  : (lineTax < chosenTax || (lineTax == chosenTax && amount < chosenAmount));
    if (!chosen || product == 0 || better) {
      product = lineProduct;
      code = nuvtools::StringValue(lines, "NJucdTaxCode");
      chosenTax = lineTax;
      chosenAmount = amount;
      chosen = true;
    }
  }
  if (product == 0) {
    product = firstProduct;
    const bool reduced = rate == com::Currency::FromRaw(800) && reducedKind == kNewSchemeKind;
    code = framework::CompanyTaxCode(
        taxCodes,
        nuvtools::TaxLineTaxCode(ShortValue(header, "NJuchDkbn"), ShortValue(header, "NJuchTax"),
                                 rate, reduced ? 1 : 0, 0, negative ? 1 : 0),
        rate, LongValue(header, "NJuchYmd1"));
  }
  lines.SetAbsolutePosition(taxRow);
  lines.SetValue("NJucdNSmsmOldID", com::Variant(product));
  lines.SetValue("NJucdTaxCode", com::Variant(code));
}

// The remaining amount of an open goods line: the quantity not yet delivered at the line's unit
// price, or its share of the line's amount when it has no unit price.
com::Currency Remainder(const ado::Recordset& line, com::Currency ordered, com::Currency delivered,
                        int16_t mode) {
  const com::Currency rest = nuvtools::CurrencySubtract(ordered, delivered);
  const int code = RoundingCode(mode);
  const com::Currency price = AmountValue(line, "NJucdTanka");
  if (price != com::Currency()) {
    const int16_t fraction = code == nuvtools::kRoundDown ? 0 : code == nuvtools::kRoundUp ? 1 : 2;
    return nuvtools::AmountOfQuantity(rest, price, fraction);
  }
  const com::Currency share = nuvtools::CurrencyDivide(
      nuvtools::CurrencyMultiply(AmountValue(line, "NJucdKingaku"), rest), ordered);
  return nuvtools::RoundCurrency(share, 0, code);
}

}  // namespace

bool IsEmptyTaxLine(const ado::Recordset& line) {
  return ShortValue(line, "NJucdMkbn") == kTaxLine &&
         AmountValue(line, "NJucdArari") == com::Currency() &&
         AmountValue(line, "NJucdSotozei") == com::Currency() &&
         AmountValue(line, "NJucdHasu") == com::Currency();
}

namespace {

// The company's tax codes; none when the master holds none.
std::shared_ptr<const std::vector<nuvtools::TaxCodeRecord>> ReadTaxCodes(const OrderCall& call) {
  return framework::DerivedInCall<std::vector<nuvtools::TaxCodeRecord>>(
      "NJucRegist.TaxCodes", {"TaxRate"}, [&] {
        const auto taxMaster =
            call.Create<components::IMasterQuery>(components::kClsidTaxCodeMasterComponent);
        return framework::ReadCompanyTaxCodes(*taxMaster, call.userContext);
      });
}

// Tax lines first take their product and tax code, so the rows built afterwards copy them.
void AssignTaxLineProducts(ado::Recordset& clientLines, const ado::Recordset& header,
                           const std::vector<nuvtools::TaxCodeRecord>& taxCodes) {
  std::vector<int32_t> taxRows;
  for (clientLines.MoveFirst(); !clientLines.IsEOF(); clientLines.MoveNext()) {
    if (ShortValue(clientLines, "NJucdMkbn") == kTaxLine && !IsEmptyTaxLine(clientLines))
      taxRows.push_back(clientLines.AbsolutePosition());
  }
  for (const int32_t row : taxRows)
    AssignTaxLineProduct(clientLines, row, header, taxCodes);
}

// Where each copied column is in the client's lines and in the new rows, and the zero a NULL
// becomes there; `complete` when the client's lines hold every one.
struct CopiedColumns {
  struct Column {
    int32_t clientField;
    int32_t rowField;
    com::Variant zero;
  };
  std::vector<Column> columns;
  bool complete = true;
};

// The columns the builder sets itself, set by place (ado::PlacedColumns).
enum BuiltColumn : size_t {
  kID,
  kDkbn,
  kNHedID,
  kEda,
  kInputDate,
  kProgramClass,
  kVendorType,
  kConditionClass,
  kSumiFlg,
  kZan,
};
constexpr std::string_view kBuiltColumns[] = {
    "NJucdID",           "NJucdDkbn",       "NJucdNHedID",         "NJucdEda",     "NJucdInputDate",
    "NJucdProgramClass", "NJucdVendorType", "NJucdConditionClass", "NJucdSumiFlg", "NJucdZan",
};
static_assert(std::size(kBuiltColumns) == kZan + 1);

// The client line's own values into the new row: NULLs become their column's zero.
void CopyLineValues(ado::Recordset& row, const ado::Recordset& line) {
  // Every line of a slip comes in one layout: the columns are found once for it.
  const std::shared_ptr<const CopiedColumns> copied = ado::FieldsKeyed<CopiedColumns>::Get(
      {&row, &line}, nuvschema::columns::kNJucdRegistCopied, "", [&] {
        CopiedColumns made;
        for (const std::string_view column : nuvschema::columns::kNJucdRegistCopied) {
          const int32_t clientField = line.FieldIndex(column);
          made.complete = made.complete && clientField >= 0;
          made.columns.push_back({clientField, row.FieldIndex(column), ZeroOf(row, column)});
        }
        return made;
      });
  if (!copied->complete) {
    // A column the client's lines lack fails as the recordset fails its read.
    for (const std::string_view column : nuvschema::columns::kNJucdRegistCopied) {
      const com::Variant value = line.GetValue(column);
      row.SetValue(column, value.IsNull() || value.IsEmpty() ? ZeroOf(row, column) : value);
    }
    return;
  }
  for (const CopiedColumns::Column& column : copied->columns) {
    const com::Variant& value = line.ValueRef(column.clientField);
    row.SetValue(column.rowField, value.IsNull() || value.IsEmpty() ? column.zero : value);
  }
}

// Projects (none on a tax line) and the free columns, NULLs as their type's default.
void CopyLineExtras(ado::Recordset& row, const ado::Recordset& line, int16_t lineKind) {
  for (const std::string_view column : nuvschema::columns::kNJucdProjectIds) {
    const com::Variant value = line.GetValue(column);
    const int32_t id = lineKind != kTaxLine && value.vt() == com::VT_I4 ? value.i4() : 0;
    row.SetValue(column, com::Variant(id));
  }
  framework::CopyFreeColumns(row, line, "NJucd");
}

// Done flag and remainder: an order received counts what was delivered through sales and
// through payments. The rounding mode is asked for once, when a goods line has deliveries.
struct DoneAndRemainder {
  int16_t done;
  com::Currency remainder;
};

DoneAndRemainder DoneAndRemainderOf(const ado::Recordset& line, const OrderCall& call,
                                    int16_t slipKind, int16_t lineKind,
                                    std::optional<int16_t>& mode) {
  const com::Currency ordered = AmountValue(line, "NJucdSuryo");
  com::Currency delivered = AmountValue(line, "NJucdRuikei");
  if (slipKind == kOrderReceivedSlip)
    delivered = nuvtools::CurrencyAdd(delivered, AmountValue(line, "NJucdHaraiRuikei"));
  int16_t done = ShortValue(line, "NJucdSumiFlg");
  if (lineKind == kGoodsLine)
    done = ordered == com::Currency() ? 0 : Abs(ordered) <= Abs(delivered) ? 1 : 0;
  com::Currency remainder;
  if (delivered == com::Currency() || lineKind != kGoodsLine) {
    remainder = done != 0 ? com::Currency() : AmountValue(line, "NJucdKingaku");
  } else {
    if (!mode)
      mode = GetRoundingMode(call, slipKind);
    remainder = Remainder(line, ordered, delivered, *mode);
  }
  return {done, remainder};
}

void PutDoneAndRemainder(ado::Recordset& row, const ado::PlacedColumns& columns,
                         const ado::Recordset& line, const OrderCall& call, int16_t slipKind,
                         int16_t lineKind, std::optional<int16_t>& mode) {
  const DoneAndRemainder figures = DoneAndRemainderOf(line, call, slipKind, lineKind, mode);
  if (lineKind == kGoodsLine)
    columns.Set(row, kSumiFlg, com::Variant(figures.done));
  columns.Set(row, kZan, com::Variant(figures.remainder));
}

}  // namespace

void RefreshDoneAndRemainder(const OrderCall& call, int16_t slipKind, ado::Recordset& line) {
  std::optional<int16_t> mode;
  const int16_t lineKind = ShortValue(line, "NJucdMkbn");
  const DoneAndRemainder figures = DoneAndRemainderOf(line, call, slipKind, lineKind, mode);
  if (lineKind == kGoodsLine && figures.done != ShortValue(line, "NJucdSumiFlg")) {
    line.SetValue("NJucdSumiFlg", com::Variant(figures.done));
    if (figures.done == 0)
      line.SetValue("NJucdSumiFlgType", com::Variant(int16_t{0}));
  }
  line.SetValue("NJucdZan", com::Variant(figures.remainder));
  line.Update();
}

ado::RecordsetPtr MakeDetailRecordset(const OrderCall& call, const DetailRecordsInput& input,
                                      const ado::Recordset& header, ado::Recordset& clientLines) {
  if (clientLines.RecordCount() < 1)
    framework::RaiseStep(call.errorText, NJUCREG_E_RSCOUNT, framework::kNoRecordsMessage);
  AssignTaxLineProducts(clientLines, header, *ReadTaxCodes(call));

  ado::RecordsetPtr built;
  if (com::FAILED(nuvschema::MakeNJucdRecordset(built)) || !built)
    framework::RaiseStep(call.errorText, NJUCREG_E_CREATE_SCHEMA, framework::kCreateSchemaMessage);
  const ado::PlacedColumns columns(*built, kBuiltColumns);
  std::optional<int16_t> mode;
  const int32_t inputDate = input.inputDate ? *input.inputDate : nuvtools::Today();
  const int16_t conditionClass = ShortValue(header, "NJuchConditionClass");
  int16_t position = 0;
  int16_t taxLineNumber = kFirstTaxLineNumber;
  for (clientLines.MoveFirst(); !clientLines.IsEOF(); clientLines.MoveNext()) {
    const ado::Recordset& line = clientLines;
    if (IsEmptyTaxLine(line))
      continue;
    const int16_t lineKind = ShortValue(line, "NJucdMkbn");
    ado::Recordset& row = *built;
    row.AddNew();
    columns.Set(row, kID, com::Variant(int32_t{0}));
    columns.Set(row, kDkbn, com::Variant(input.slipKind));
    columns.Set(row, kNHedID, com::Variant(int32_t{0}));
    columns.Set(row, kEda, com::Variant(lineKind == kTaxLine ? taxLineNumber++ : position));
    ++position;
    CopyLineValues(row, line);
    columns.Set(row, kInputDate, com::Variant(inputDate));
    // NJucdUpdateTime stays NULL: the order slip table stamps it as the line is written.
    columns.Set(row, kProgramClass, com::Variant(std::string(input.programClass)));
    CopyLineExtras(row, line, lineKind);
    columns.Set(row, kVendorType, com::Variant(input.vendorType));
    columns.Set(row, kConditionClass, com::Variant(conditionClass));
    PutDoneAndRemainder(row, columns, line, call, input.slipKind, lineKind, mode);
    row.Update();
  }
  if (built->RecordCount() > 0)
    built->MoveFirst();
  return built;
}

}  // namespace nuvnjucregist::regist
