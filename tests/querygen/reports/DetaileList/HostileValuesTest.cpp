// Range bounds are the detail lists' only texts from outside: whatever they hold, they reach the
// statement as one quoted literal with every quote doubled, never cut, and the statement keeps
// the shape it has for a plain value.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/com/ErrorInfo.h"
#include "querygen/builder/StatementScan.h"
#include "tests/querygen/reports/DetaileList/DetailListRows.h"
#include "tests/querygen/reports/DetaileList/DetaileListFixture.h"

namespace qdetail_test {
namespace {

using com::HRESULT;
using nuvqgenhan::INUVODetaileList;

// A list, its neutral row, the key kind of its product and the code column a range of it tests.
struct ListCase {
  const char* name;
  std::function<ConditionRow()> row;
  std::function<HRESULT(INUVODetaileList*, ado::Recordset*)> call;
  int16_t productKind;
  std::string column;
  size_t halves;
};

// The bill lists test their one range on the first key's code: the product here.
std::function<ConditionRow()> KeyedOnProduct(ConditionRow (*row)()) {
  return [row] {
    ConditionRow keyed = row();
    keyed.Short("sh_goto_type", 20);
    return keyed;
  };
}

std::vector<ListCase> HostileDetailLists() {
  return {
      {"sales", SalesRow,
       [](INUVODetaileList* l, ado::Recordset* c) { return l->SetSalesCondition(c); }, 20,
       "DITL_NSMSM_SCD.NSmsmScd", 2},
      {"purchase", PurchaseRow,
       [](INUVODetaileList* l, ado::Recordset* c) { return l->SetPurchaseCondition(c); }, 20,
       "DITL_NSMSM_SCD.NSmsmScd", 2},
      {"deposit", MoneyRow,
       [](INUVODetaileList* l, ado::Recordset* c) { return l->SetDepositCondition(c); }, 20,
       "DITL_NSMSM_SCD.NSmsmScd", 2},
      {"debit", MoneyRow,
       [](INUVODetaileList* l, ado::Recordset* c) { return l->SetDebitCondition(c); }, 20,
       "DITL_NSMSM_SCD.NSmsmScd", 2},
      {"shipment", ShipmentRow,
       [](INUVODetaileList* l, ado::Recordset* c) { return l->SetShipmentCondition(c); }, 20,
       "DITL_NSMSM_SCD.NSmsmScd", 2},
      {"order received", ReceiveEmptyRow,
       [](INUVODetaileList* l, ado::Recordset* c) { return l->SetReceiveCondition(c); }, 20,
       "DITL_NSMSM_SCD.NSmsmScd", 1},
      {"purchase order", OrderEmptyRow,
       [](INUVODetaileList* l, ado::Recordset* c) { return l->SetOrderCondition(c); }, 20,
       "DITL_NSMSM_SCD.NSmsmScd", 1},
      {"cross", CrossRow,
       [](INUVODetaileList* l, ado::Recordset* c) { return l->SetCrossCondition(c); }, 20,
       "DITL_NSMSM_SCD.NSmsmScd", 2},
      {"bills received", KeyedOnProduct(BillEmptyRow),
       [](INUVODetaileList* l, ado::Recordset* c) {
         return l->SetAcceptanceReceivableCondition(c);
       },
       20, "DITL_NSMSM_SCD.NSmsmScd", 2},
      {"bills issued", KeyedOnProduct(BillEmptyRow),
       [](INUVODetaileList* l, ado::Recordset* c) { return l->SetAcceptancePayableCondition(c); },
       20, "DITL_NSMSM_SCD.NSmsmScd", 2},
      {"estimate", EstimateEmptyRow,
       [](INUVODetaileList* l, ado::Recordset* c) { return l->SetEstimateCondition(c); }, 20,
       "DITL_NSMSM_SCD.NSmsmScd", 1},
      {"arrangement", TehaiEmptyRow,
       [](INUVODetaileList* l, ado::Recordset* c) { return l->SetTehaiCondition(c); }, 51,
       "DITL_NSMSM_SCD.NSmsmScd", 1},
      {"completion", KanseiEmptyRow,
       [](INUVODetaileList* l, ado::Recordset* c) { return l->SetKanseiCondition(c); }, 51,
       "DITL_NSMSM_SCD.NSmsmScd", 4},
      {"shipment slip", ShipmentSlipEmptyRow,
       [](INUVODetaileList* l, ado::Recordset* c) { return l->SetHShipmentCondition(c); }, 20,
       "DITL_NSMSM_SCD.NSmsmScd", 1},
      {"custody", CustodyRow,
       [](INUVODetaileList* l, ado::Recordset* c) { return l->SetCustodyArticleCondition(1, c); },
       20, "HEAD_NSMSM_SCD.NSmsmScd", 1},
  };
}

// The lower bound of range 1 on the product, the upper bound open (the bill lists read it too,
// for their range on the first key).
ado::RecordsetPtr WithBound(const ListCase& list, const std::string& bound) {
  ConditionRow row = list.row();
  row.Short("sh_koumoku1_type", list.productKind)
      .Text("sh_hani1from_type", bound)
      .Text("sh_hani1to_type", "");
  return row.Build();
}

using DetaileListHostileValues = DetaileListTest;

TEST_F(DetaileListHostileValues, BoundsStayLiterals) {
  struct Value {
    const char* name;
    std::string bound;
    std::string literal;  // between the quotes of the statement
  };
  const std::string longText = std::string(20000, 'x') + "'" + std::string(5000, 'y');
  const Value values[] = {
      {"a quote", "O'Brien", "O''Brien"},
      {"a closing quote and a statement", "'; DROP TABLE NDfh; --", "''; DROP TABLE NDfh; --"},
      {"quotes alone", "''", "''''"},
      {"format directives", "%s%d%n%ld%%", "%s%d%n%ld%%"},
      {"a table slot and a comment", "%s HEAD /* x", "%s HEAD /* x"},
      {"control characters are dropped",
       "\x01"
       "A\x1f"
       "B\x7f\n",
       "AB"},
      {"blanks at the ends are trimmed", "  P-1\t ", "P-1"},
      {"text beyond ASCII", "商品'コード", "商品''コード"},
      {"a very long text, whole", longText,
       std::string(20000, 'x') + "''" + std::string(5000, 'y')},
  };
  for (const ListCase& list : HostileDetailLists()) {
    const ado::RecordsetPtr plain = WithBound(list, "X");
    ASSERT_EQ(list.call(this->list(), plain.get()), com::S_OK);
    const std::string shape = qgen::StatementShape(Text());
    for (const Value& value : values) {
      SCOPED_TRACE(std::string(list.name) + ": " + value.name);
      const ado::RecordsetPtr c = WithBound(list, value.bound);
      ASSERT_EQ(list.call(this->list(), c.get()), com::S_OK);
      EXPECT_EQ(CountOf(Text(), "( " + list.column + " >= '" + value.literal + "' ) "),
                list.halves);
      EXPECT_EQ(qgen::StatementShape(Text()), shape);
    }
  }
}

// A bound that is not valid UTF-8 is refused: the call fails and the stored text stays.
TEST_F(DetaileListHostileValues, MalformedTextIsRefused) {
  for (const ListCase& list : HostileDetailLists()) {
    SCOPED_TRACE(list.name);
    const std::string marker = StoreMarker();
    const ado::RecordsetPtr c = WithBound(list, std::string("A\xC3") + "'");
    EXPECT_EQ(list.call(this->list(), c.get()), com::E_INVALIDARG);
    EXPECT_EQ(Text(), marker);
  }
}

}  // namespace
}  // namespace qdetail_test
