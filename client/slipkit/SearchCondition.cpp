#include "client/slipkit/SearchCondition.h"

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"

namespace slipkit {
namespace {

template <class Value>
void PutSet(ado::Recordset& rows, const char* column, Value value) {
  if (value != 0)
    rows.SetValue(column, com::Variant(value));
}

template <size_t N>
void PutSet(ado::Recordset& rows, const char* column, const FixedText<N>& value) {
  if (!value.empty())
    rows.SetValue(column, com::Variant(value.Utf8()));
}

}  // namespace

void PutSearchCondition(ado::Recordset& rows, const SearchCondition& c,
                        const SearchColumns& columns) {
  rows.SetValue(columns.slipId, com::Variant(c.slipId));
  PutSet(rows, columns.dateFrom, c.dateFrom);
  PutSet(rows, columns.dateTo, c.dateTo);
  PutSet(rows, columns.numberFrom, c.numberFrom);
  PutSet(rows, columns.numberTo, c.numberTo);
  PutSet(rows, columns.partnerCode, c.partnerCode);
  PutSet(rows, columns.partnerName, c.partnerName);
  PutSet(rows, columns.productCode, c.productCode);
  PutSet(rows, columns.productName, c.productName);
  PutSet(rows, columns.inputFrom, c.inputFrom);
  PutSet(rows, columns.inputTo, c.inputTo);
  PutSet(rows, columns.inputUser, c.inputUser);
  PutSet(rows, columns.conditionClass, c.conditionClass);
  PutSet(rows, columns.approvalType, c.approvalType);
}

}  // namespace slipkit
