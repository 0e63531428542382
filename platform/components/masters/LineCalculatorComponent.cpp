#include "platform/components/masters/LineCalculatorComponent.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/components/masters/SalesExpression.h"
#include "platform/database/Database.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"
#include "platform/tools/Rounding.h"

namespace components {
namespace {

using com::Currency;
using com::Variant;

// The names an expression uses and the line's columns they stand for (after the prefix of the
// line's layout); the first two are whole numbers on the line.
struct Item {
  std::string_view name;
  const char* column;
};
constexpr Item kItems[] = {
    {"IRISU", "Iri"},     {"HAKOSU", "Hako"},   {"SITEM1", "SItem1"}, {"SITEM2", "SItem2"},
    {"SITEM3", "SItem3"}, {"UITEM1", "UItem1"}, {"UITEM2", "UItem2"}, {"UITEM3", "UItem3"},
};

// The column prefix of a slip kind's lines: sales lines (NDfID), order lines (NJucdID) or
// shipment lines (NSykdID).
std::string_view PrefixOf(int16_t kind) {
  switch (kind) {
    case ILineCalculator::kSalesKind:
      return "NDf";
    case ILineCalculator::kOrderReceivedKind:
    case ILineCalculator::kPurchaseOrderKind:
      return "NJucd";
    case ILineCalculator::kShipmentKind:
      return "NSykd";
    default:
      ThrowFailure(com::E_INVALIDARG, "No lines of slip kind " + std::to_string(kind));
  }
}

std::string Column(std::string_view prefix, std::string_view name) {
  return std::string(prefix) + std::string(name);
}

Currency CurrencyOf(const Variant& value) {
  Variant number;
  if (value.IsEmpty() || value.IsNull() || com::FAILED(value.ChangeType(com::VT_CY, number)))
    return {};
  return number.cy();
}

// The expression text of `id`; a failure when there is none.
std::string ExpressionText(int32_t id) {
  auto statement = database::Database::ThreadSession()->Prepare(
      "SELECT HanExphSuryo FROM HanExph WHERE HanExphID = ?");
  statement.Bind(1, Variant(id));
  if (!statement.Step())
    ThrowFailure(com::E_INVALIDARG, "No sales expression " + std::to_string(id));
  const Variant text = statement.Get(0);
  return text.IsNull() || text.IsEmpty() ? std::string() : text.ToText();
}

// The quantity by the expression, rounded half away from zero to the line's quantity decimals.
Currency QuantityOf(const ado::Recordset& line, std::string_view prefix,
                    const std::string& expression) {
  const Currency value =
      SalesExpression::Evaluate(expression, [&](std::string_view name) -> std::optional<Currency> {
        for (const Item& item : kItems)
          if (item.name == name)
            return CurrencyOf(line.GetValue(Column(prefix, item.column)));
        return std::nullopt;
      });
  const int decimals = line.GetValue(Column(prefix, "Sketa")).ToI4();
  Currency rounded;
  const com::HRESULT hr = nuvtools::TryRoundCurrency(value, decimals < 0 ? 0 : decimals,
                                                     nuvtools::kRoundHalfUp, rounded);
  if (com::FAILED(hr))
    ThrowFailure(hr, "The sales expression's quantity overflows");
  return rounded;
}

// Whether `expression` names the item that stands for line column `column`.
bool Reads(std::string_view expression, std::string_view prefix, std::string_view column) {
  std::string_view name;
  for (const Item& item : kItems)
    if (column == Column(prefix, item.column))
      name = item.name;
  if (name.empty())
    return false;
  bool found = false;
  SalesExpression::ForEachName(expression, [&](std::string_view used) { found |= used == name; });
  return found;
}

ado::RecordsetPtr LineAnswer(const ado::Recordset& line, std::string_view prefix,
                             std::optional<Currency> quantity) {
  std::vector<ado::FieldInfo> fields;
  std::vector<Variant> values;
  for (const Item& item : kItems) {
    const bool whole = item.name == "IRISU" || item.name == "HAKOSU";
    fields.push_back({Column(prefix, item.column), whole ? ado::adSmallInt : ado::adCurrency});
    const Currency value = CurrencyOf(line.GetValue(Column(prefix, item.column)));
    values.push_back(whole ? Variant(static_cast<int16_t>(value.ToInt64())) : Variant(value));
  }
  const std::string quantityColumn = Column(prefix, "Suryo");
  fields.push_back({quantityColumn, ado::adCurrency});
  values.push_back(Variant(quantity ? *quantity : CurrencyOf(line.GetValue(quantityColumn))));
  ado::RecordsetPtr answer = ado::MakeRecordset(fields);
  answer->AppendRow(values);
  answer->MoveFirst();
  return answer;
}

}  // namespace

HRESULT LineCalculatorComponent::Calculate(int16_t kind, ado::Recordset* line,
                                           const std::string& column, bool firstEntry,
                                           ado::RecordsetPtr& answer) {
  answer = nullptr;
  return ComponentCall::Run(kInfo, kIid, [&] {
    const std::string_view prefix = PrefixOf(kind);
    if (line == nullptr)
      ThrowFailure(com::E_POINTER, "No line");
    if (line->IsBOF() || line->IsEOF())
      ThrowFailure(com::E_INVALIDARG, "The line has no current row");
    if (line->FieldIndex(Column(prefix, "HanExphID")) < 0)
      ThrowFailure(com::E_INVALIDARG,
                   "The line is not of the layout of slip kind " + std::to_string(kind));
    const int32_t id = line->GetValue(Column(prefix, "HanExphID")).ToI4();
    if (id <= 0) {
      answer = ado::MakeRecordset(
          std::vector<ado::FieldInfo>{{Column(prefix, "Suryo"), ado::adCurrency}});
      return com::S_OK;
    }
    const std::string expression = ExpressionText(id);
    // The quantity follows what the expression reads; a quantity the clerk typed, or a price,
    // stands until one of those changes.
    std::optional<Currency> quantity;
    if (firstEntry || column.empty() || Reads(expression, prefix, column))
      quantity = QuantityOf(*line, prefix, expression);
    answer = LineAnswer(*line, prefix, quantity);
    return com::S_OK;
  });
}

}  // namespace components
