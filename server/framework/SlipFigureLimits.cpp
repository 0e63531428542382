#include "server/framework/SlipFigureLimits.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/ado/FieldsKeyed.h"
#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/resource/MessageCatalogue.h"

namespace framework {
namespace {

using com::Currency;

constexpr int32_t kQuantityMessage = 1801;
constexpr int32_t kAmountMessage = 1802;
constexpr int32_t kCostMessage = 1803;
constexpr int32_t kRetailMessage = 1804;
constexpr int32_t kTotalMessage = 1805;

constexpr int64_t kAmountLimit = 10'000'000'000;

int64_t QuantityLimit(int16_t decimals) {
  switch (decimals) {
    case 1:
      return 1'000'000;
    case 2:
      return 100'000;
    case 3:
      return 10'000;
    default:
      return 10'000'000;
  }
}

int64_t UnitPriceLimit(int16_t decimals, bool goodsLine) {
  switch (decimals) {
    case 0:
      return goodsLine ? 1'000'000'000 : kAmountLimit;
    case 1:
      return 10'000'000;
    case 2:
      return 1'000'000;
    default:
      return kAmountLimit;
  }
}

int32_t MessageOf(FigureKind kind) {
  switch (kind) {
    case FigureKind::kQuantity:
      return kQuantityMessage;
    case FigureKind::kCost:
    case FigureKind::kCostPrice:
      return kCostMessage;
    case FigureKind::kRetail:
    case FigureKind::kRetailPrice:
      return kRetailMessage;
    case FigureKind::kTotal:
      return kTotalMessage;
    default:
      return kAmountMessage;
  }
}

// The small whole number a line column holds (a kind, a count of decimals), by its field; 0 when
// the row lacks it (-1) or holds none.
int16_t SmallValue(std::span<const com::Variant> row, int32_t field) {
  if (field < 0)
    return 0;
  const com::Variant& held = row[static_cast<size_t>(field)];
  if (held.vt() == com::VT_I2)
    return held.i2();
  // A client's row often holds these as VT_I4 or NULL: read as the change of type reads them.
  if (held.vt() == com::VT_I4 && held.i4() >= INT16_MIN && held.i4() <= INT16_MAX)
    return static_cast<int16_t>(held.i4());
  if (held.IsNull())
    return -1;  // as a change of type fails for NULL
  com::Variant value;
  if (com::FAILED(held.ChangeType(com::VT_I2, value)))
    return -1;  // no small number: bounded as decimals outside the tables are
  return value.i2();
}

int32_t FieldOf(const ado::Recordset& row, std::string_view column) {
  return column.empty() ? -1 : row.FieldIndex(column);
}

// Where a layout holds the columns the figures name (-1: not there), found once for all its rows.
struct FigureFields {
  int32_t lineKind;
  int32_t quantityDigits;
  int32_t priceDigits;
  std::vector<int32_t> figures;
};

FigureFields FindFields(const ado::Recordset& row, const SlipFigures& figures) {
  FigureFields fields{FieldOf(row, figures.lineKind),
                      FieldOf(row, figures.quantityDigits),
                      FieldOf(row, figures.priceDigits),
                      {}};
  fields.figures.reserve(figures.figures.size());
  for (const SlipFigure& figure : figures.figures)
    fields.figures.push_back(FieldOf(row, figure.column));
  return fields;
}

// A slip's figures are a constant table and its rows come in one layout slip after slip: the
// fields are found once for the pair and kept by the layout.
struct KeptFigureFields {
  SlipFigures figures;
  FigureFields fields;
};

std::shared_ptr<const FigureFields> FieldsOf(const ado::Recordset& row,
                                             const SlipFigures& figures) {
  const auto kept = ado::FieldsKeyed<KeptFigureFields>::Get(
      {&row}, figures.figures.data(), figures.lineKind, [&] {
        return KeptFigureFields{figures, FindFields(row, figures)};
      });
  const SlipFigures& same = kept->figures;
  if (same.figures.size() != figures.figures.size() ||
      same.quantityDigits != figures.quantityDigits || same.priceDigits != figures.priceDigits)
    return std::make_shared<const FigureFields>(FindFields(row, figures));
  return std::shared_ptr<const FigureFields>(kept, &kept->fields);
}

// The figure of `value` as money; nullopt for a value that is none.
std::optional<Currency> AsMoney(const com::Variant& value) {
  if (value.vt() == com::VT_CY)
    return value.cy();
  com::Variant money;
  if (com::FAILED(value.ChangeType(com::VT_CY, money)))
    return std::nullopt;
  return money.cy();
}

constexpr int64_t kYen = 10'000;  // one yen in currency units

// The figures kept in whole yen.
bool IsMoney(FigureKind kind) {
  return kind == FigureKind::kAmount || kind == FigureKind::kCost || kind == FigureKind::kRetail ||
         kind == FigureKind::kTotal;
}

// A rate of the tax periods: 0 up to, not including, 1. (Compared in currency units: every
// row's figures are checked, and the limits are far inside the currency's range.)
bool TaxRateWithin(Currency rate) {
  return 0 <= rate.raw() && rate.raw() < kYen;
}

bool Within(Currency value, int64_t limit) {
  const int64_t bound = limit * kYen;
  return value.raw() < bound && -bound < value.raw();
}

constexpr SlipFigure kSalesHeaderFigures[] = {
    {"NDfhKingaku1", FigureKind::kTotal},
    {"NDfhKingaku2", FigureKind::kTotal},
    {"NDfhKingaku3", FigureKind::kTotal},
    {"NDfhKingaku4", FigureKind::kTotal},
};

constexpr SlipFigure kSalesLineFigures[] = {
    {"NDfSuryo", FigureKind::kQuantity},     {"NDfTanka", FigureKind::kUnitPrice},
    {"NDfGentan", FigureKind::kCostPrice},   {"NDfBaitan", FigureKind::kRetailPrice},
    {"NDfKingaku", FigureKind::kAmount},     {"NDfGenka", FigureKind::kCost},
    {"NDfBaika", FigureKind::kRetail},       {"NDfArari", FigureKind::kAmount},
    {"NDfSotozei", FigureKind::kAmount},     {"NDfUchizei", FigureKind::kAmount},
    {"NDfHasu", FigureKind::kFraction},      {"NDfHyo", FigureKind::kUnitPrice},
    {"NDfHyo2", FigureKind::kUnitPrice},     {"NDfTaxRate", FigureKind::kTaxRate},
    {"NDfTaxRateShi", FigureKind::kTaxRate},
};

}  // namespace

const SlipFigures& SalesHeaderFigures() {
  static const SlipFigures figures{kSalesHeaderFigures};
  return figures;
}

const SlipFigures& SalesLineFigures() {
  static const SlipFigures figures{kSalesLineFigures, "NDfMkbn", "NDfSketa", "NDfTketa"};
  return figures;
}

namespace {

std::optional<FigureKind> BeyondLimit(const ado::Recordset& row, const SlipFigures& figures,
                                      const FigureFields& fields) {
  // The row's values fetched once: every line of a slip is checked, a dozen figures each.
  const std::span<const com::Variant> values = row.RowValues();
  const bool goodsLine = SmallValue(values, fields.lineKind) == 0;
  const int16_t quantityDecimals = SmallValue(values, fields.quantityDigits);
  const int16_t priceDecimals = SmallValue(values, fields.priceDigits);
  for (size_t i = 0; i < figures.figures.size(); ++i) {
    const SlipFigure& figure = figures.figures[i];
    if (fields.figures[i] < 0)
      continue;
    const com::Variant& value = values[static_cast<size_t>(fields.figures[i])];
    if (value.IsNull() || value.IsEmpty())
      continue;
    int64_t limit = kAmountLimit;
    switch (figure.kind) {
      case FigureKind::kQuantity:
        limit = QuantityLimit(quantityDecimals);
        break;
      case FigureKind::kUnitPrice:
      case FigureKind::kCostPrice:
      case FigureKind::kRetailPrice:
        limit = UnitPriceLimit(priceDecimals, goodsLine);
        break;
      default:
        break;
    }
    const std::optional<Currency> money = AsMoney(value);
    if (!money)
      return figure.kind;
    if (figure.kind == FigureKind::kTaxRate ? !TaxRateWithin(*money) : !Within(*money, limit))
      return figure.kind;
    if (IsMoney(figure.kind) && money->raw() % kYen != 0)
      return FigureKind::kNotWhole;
  }
  return std::nullopt;
}

}  // namespace

std::optional<FigureKind> FigureBeyondLimit(const ado::Recordset& row, const SlipFigures& figures) {
  return BeyondLimit(row, figures, *FieldsOf(row, figures));
}

std::optional<FigureKind> FigureBeyondLimitOnAnyRow(ado::Recordset& rows,
                                                    const SlipFigures& figures) {
  std::optional<FigureKind> beyond;
  if (rows.IsBOF() && rows.IsEOF())
    return beyond;
  // Every row has the same fields: they are found by name once, not per row.
  const std::shared_ptr<const FigureFields> fields = FieldsOf(rows, figures);
  for (rows.MoveFirst(); !beyond && !rows.IsEOF(); rows.MoveNext())
    beyond = BeyondLimit(rows, figures, *fields);
  rows.MoveFirst();
  return beyond;
}

std::string FigureRefusalText(FigureKind kind) {
  if (kind == FigureKind::kNotWhole)
    return std::string(kNotWholeText);
  if (kind == FigureKind::kTaxRate)
    return std::string(Currency::kOverflowText);
  return nvoresource::MessageText(MessageOf(kind));
}

std::optional<FigureBeyond> FindFigureBeyond(const ado::Recordset& header,
                                             const SlipFigures& headerFigures,
                                             ado::Recordset& lines,
                                             const SlipFigures& lineFigures) {
  if (const std::optional<FigureKind> kind = FigureBeyondLimit(header, headerFigures))
    return FigureBeyond{true, FigureRefusalText(*kind)};
  if (const std::optional<FigureKind> kind = FigureBeyondLimitOnAnyRow(lines, lineFigures))
    return FigureBeyond{false, FigureRefusalText(*kind)};
  return std::nullopt;
}

}  // namespace framework
