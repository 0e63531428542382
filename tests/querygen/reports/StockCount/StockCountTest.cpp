// The stock count list.
#include <string>

#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/reports/common/HostileTexts.h"
#include "tests/querygen/reports/common/QueryClassTest.h"

namespace {

using com::HRESULT;
using qgen_test::ConditionRow;
using qgen_test::Fill;

constexpr int32_t kStockCountDate = 20240331;
// The same date as it appears in the statements, so the number passed and the text expected cannot
// drift apart.
const std::string kStockCountDateText = std::to_string(kStockCountDate);

class StockCount : public qgen_test::QueryClassTest<nuvqgenhan::INUVOStockCount> {
 protected:
  StockCount() : QueryClassTest(nuvqgenhan::kProgIdNUVOStockCount) {}

  // Builds the recordset and keeps it in a local, so it outlives the call that gets just the raw
  // pointer. The result is returned unchecked, which lets the failure tests compare it.
  HRESULT Set(const ConditionRow& row, int32_t date = kStockCountDate) {
    const ado::RecordsetPtr rs = row.Build();
    return query()->SetCondition(rs.get(), date);
  }
};

// Sets the four fields that the tests vary. A case that needs another type or a missing field
// changes the row afterwards with Long, Text or Without.
ConditionRow View(int16_t mode, int16_t filter, const std::string& code,
                  const std::string& warehouse) {
  return ConditionRow()
      .Short("sh_dispmode", mode)
      .Short("sh_selectinquirycode", filter)
      .Text("sh_inquirycode", code)
      .Text("sh_soukofrom", warehouse);
}

// Ends inside an open bracket. kProducts fills the subquery, a class filter may follow it, and
// kJoins closes the bracket with ") SMS0", so the pieces fit together in this order alone.
constexpr char kStockCountSelect[] =
    "SELECT EMS0.NEmsOldID AS NEmsSoOldID, EMS0.NEmsID AS NEmsSoID, EMS0.NEmsCode AS NEmsSoCode, "
    "SMS0.NSmsmOldID, SMS0.NSmsmID, SMS0.NSmsmScd, SMS0.NSmsmTani, SMS0.NSmsmIri, SMS0.NSmsmTax, "
    "SMS0.NSmsmKomi, SMS0.NSmsmTketa, SMS0.NSmsmSketa, SMS0.NSmsmZtan, SMS0.NSmsmGen, "
    "SMS0.NSmsmKikaku, SMS0.NSmsmColor, SMS0.NSmsmSize, "
    "RMS0.NRmsmOldID, RMS0.NRmsmRcdID, RMS0.NRmsmRcd, "
    "ZMS0.NZmsHkbn, ZMS0.NZmsHtan, ZMS0.NZmsSai, ZMS0.NZmsChu, ZMS0.NZmsLocno, ZMS0.NZmsZai, "
    "ZMS0.NZmsHzan, ZMS0.NZmsKzan, ZMS0.NZmsJzan, ZMS0.NZmsZai2, ZMS0.NZmsHzan2, ZMS0.NZmsShip, "
    "ISNULL( ZKUR0.NZkurKuri, 0 ) AS NZkurKuri "
    "FROM NZms ZMS0 INNER JOIN (";
// Takes the date four times, for two validity periods. Each includes its start and excludes its
// end: on 20240331 a product with end date 20240331 is out, one with 20240401 is in.
constexpr char kProducts[] =
    "SELECT SMS1.NSmsmOldID, SMS1.NSmsmID, SMS1.NSmsmScd, SMS1.NSmsmTani, SMS1.NSmsmIri, "
    "SMS1.NSmsmTax, SMS1.NSmsmKomi, SMS1.NSmsmTketa, SMS1.NSmsmSketa, SMS1.NSmsmZtan, "
    "SMS1.NSmsmGen, SMS1.NSmsmKikaku, SMS1.NSmsmColor, SMS1.NSmsmSize, SMS1.NSmsmStartDate, "
    "SMS1.NSmsmEndDate "
    "FROM NSmsm SMS1 "
    "WHERE ( SMS1.NSmsmSyskbn <> 1 ) AND ( SMS1.NSmsmMkbn = 0 ) AND ( SMS1.NSmsmZkbn = 0 ) "
    "AND ( SMS1.NSmsmStartDate <= %ld AND %ld < SMS1.NSmsmEndDate ) "
    "AND ( SMS1.NSmsmRealStartDate <= %ld AND %ld < SMS1.NSmsmRealEndDate ) ";
// The slots are column, date, date, code. A product whose class has no valid NEms row compares as
// '', so an empty code finds just such products or those with an empty class code. The tabs after
// AND belong to the compared text.
constexpr char kStockCountClassFilter[] =
    "( ISNULL( ( SELECT EMS1.NEmsCode FROM NEms EMS1 WHERE ( EMS1.NEmsOldID = %s ) AND\t( "
    "EMS1.NEmsStartDate <= %ld AND %ld < EMS1.NEmsEndDate ) ), '' ) = '%s' ) ";
// A stock row needs a valid product and a valid EMS0 row to be listed, as those joins are inner.
// NZkur and NRmsm are outer joined and may be missing, in which case NZkurKuri becomes 0. From
// NZkur the row with the latest date for the same product and warehouse is taken. The four date
// slots go to EMS0 and RMS0.
constexpr char kJoins[] =
    ") SMS0 ON  ( SMS0.NSmsmOldID = ZMS0.NZmsNSmsmOldID ) "
    "INNER JOIN NEms EMS0 ON  ( EMS0.NEmsOldID = ZMS0.NZmsNEmsSoOldID ) AND ( EMS0.NEmsStartDate "
    "<= %ld AND %ld < EMS0.NEmsEndDate ) "
    "LEFT OUTER JOIN NZkur ZKUR0 ON\t( ZKUR0.NZkurDkbn = 1 ) AND\t( ZKUR0.NZkurNSmsmOldID = "
    "ZMS0.NZmsNSmsmOldID ) AND\t( ZKUR0.NZkurNEmsSoOldID = ZMS0.NZmsNEmsSoOldID ) "
    "AND\t( ZKUR0.NZkurDate = ( SELECT MAX( ZKUR1.NZkurDate ) FROM NZkur ZKUR1 WHERE ( "
    "ZKUR1.NZkurDkbn = 1 ) AND\t( ZKUR1.NZkurNSmsmOldID = ZMS0.NZmsNSmsmOldID ) AND\t( "
    "ZKUR1.NZkurNEmsSoOldID = ZMS0.NZmsNEmsSoOldID ) ) ) "
    "LEFT OUTER JOIN NRmsm RMS0 ON  ( RMS0.NRmsmOldID = ZMS0.NZmsNRmsmOldID ) AND ( "
    "RMS0.NRmsmStartDate <= %ld AND %ld < RMS0.NRmsmEndDate ) ";

std::string StockCountHead(const std::string& date) {
  // Leaves the subquery open, so the result has to be followed by a class filter or by Joins.
  return kStockCountSelect + Fill(kProducts, {date, date, date, date});
}

std::string Joins(const std::string& date) {
  return Fill(kJoins, {date, date, date, date});
}

std::string StockCountClassFilter(const char* column, const std::string& code) {
  // The date is fixed to kStockCountDateText, so this fits calls that use the default date of Set.
  return "AND " +
         Fill(kStockCountClassFilter, {column, kStockCountDateText, kStockCountDateText, code});
}

TEST_F(StockCount, ViewsAndFilters) {
  struct Row {
    const char* name;
    ConditionRow condition;
    std::string text;
  };
  // View 0 selects by warehouse and view 1 by product; other views get neither WHERE nor ORDER BY.
  // Filters 11 to 13 go into the product subquery as class 1 to 3, filter 20 compares the product
  // code in the outer WHERE, and 0 or 15 adds nothing. The value 65536 must not be cut to two
  // bytes, where it would become 0 and pick the warehouse view.
  const Row rows[] = {
      {"one warehouse, product code", View(0, 20, "A01", "01"),
       StockCountHead(kStockCountDateText) + Joins(kStockCountDateText) +
           "WHERE (EMS0.NEmsCode = '01') AND (SMS0.NSmsmScd = 'A01') ORDER BY SMS0.NSmsmScd "},
      {"one warehouse, class 2", View(0, 12, "K2", "01"),
       StockCountHead(kStockCountDateText) + StockCountClassFilter("NSmsmNEmsS2OldID", "K2") +
           Joins(kStockCountDateText) + "WHERE (EMS0.NEmsCode = '01') ORDER BY SMS0.NSmsmScd "},
      {"one warehouse, class 1 with an empty code", View(0, 11, "", "01"),
       StockCountHead(kStockCountDateText) + StockCountClassFilter("NSmsmNEmsS1OldID", "") +
           Joins(kStockCountDateText) + "WHERE (EMS0.NEmsCode = '01') ORDER BY SMS0.NSmsmScd "},
      {"one warehouse, class 3 as a 4-byte field",
       View(0, 0, "K3", "01").Long("sh_selectinquirycode", 13),
       StockCountHead(kStockCountDateText) + StockCountClassFilter("NSmsmNEmsS3OldID", "K3") +
           Joins(kStockCountDateText) + "WHERE (EMS0.NEmsCode = '01') ORDER BY SMS0.NSmsmScd "},
      {"one warehouse, empty warehouse code", View(0, 15, "A01", ""),
       StockCountHead(kStockCountDateText) + Joins(kStockCountDateText) +
           "WHERE (EMS0.NEmsCode = '') ORDER BY SMS0.NSmsmScd "},
      {"one product: filter and warehouse not used", View(1, 11, "A01", "01"),
       StockCountHead(kStockCountDateText) + Joins(kStockCountDateText) +
           "WHERE (SMS0.NSmsmScd = 'A01') ORDER BY EMS0.NEmsCode "},
      {"another view: no filter, no order", View(2, 20, "A01", "01"),
       StockCountHead(kStockCountDateText) + Joins(kStockCountDateText)},
      {"a view held as text counts as 0", View(0, 0, "A01", "01").Text("sh_dispmode", "1"),
       StockCountHead(kStockCountDateText) + Joins(kStockCountDateText) +
           "WHERE (EMS0.NEmsCode = '01') ORDER BY SMS0.NSmsmScd "},
      {"65536 is no view", View(0, 0, "A01", "01").Long("sh_dispmode", 65536),
       StockCountHead(kStockCountDateText) + Joins(kStockCountDateText)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Stops at a failed call, because the object would still hold the text of the row before and
    // the comparison would mislead.
    ASSERT_EQ(Set(row.condition), com::S_OK);
    EXPECT_EQ(Text(), row.text);
  }
  // A date of 0 is not replaced or refused; it goes into the date slots as "0".
  ASSERT_EQ(Set(View(1, 0, "A01", ""), 0), com::S_OK);
  EXPECT_EQ(Text(), StockCountHead("0") + Joins("0") +
                        "WHERE (SMS0.NSmsmScd = 'A01') ORDER BY EMS0.NEmsCode ");
}

TEST_F(StockCount, HostileCodesStayLiterals) {
  for (const qgen_test::HostileLikeText& h : qgen_test::HostileLikeTexts()) {
    SCOPED_TRACE(h.name);
    // The codes are converted for a quoted value (control characters removed) but not trimmed.
    const std::string code = h.value.front() == ' ' ? std::string(" ab ") : h.quoted;
    // The same value goes in as product code and as warehouse code, so both literals are checked
    // in one statement.
    ASSERT_EQ(Set(View(0, 20, h.value, h.value)), com::S_OK);
    EXPECT_EQ(Text(), StockCountHead(kStockCountDateText) + Joins(kStockCountDateText) +
                          "WHERE (EMS0.NEmsCode = '" + code + "') AND (SMS0.NSmsmScd = '" + code +
                          "') ORDER BY SMS0.NSmsmScd ");
    // Filter 11 puts the value into the class comparison inside the subquery, a separate place
    // where it has to be quoted.
    ASSERT_EQ(Set(View(0, 11, h.value, "01")), com::S_OK);
    EXPECT_EQ(Text(), StockCountHead(kStockCountDateText) +
                          StockCountClassFilter("NSmsmNEmsS1OldID", code) +
                          Joins(kStockCountDateText) +
                          "WHERE (EMS0.NEmsCode = '01') ORDER BY SMS0.NSmsmScd ");
  }
}

TEST_F(StockCount, AFailingCallKeepsTheStoredText) {
  ASSERT_EQ(Set(View(0, 20, "A01", "01")), com::S_OK);
  const std::string stored = Text();
  // Three different failures follow one another: no recordset, a missing field, and a code ending
  // in the byte E3, which in UTF-8 opens a sequence that never comes.
  EXPECT_EQ(query()->SetCondition(nullptr, kStockCountDate), com::E_POINTER);
  EXPECT_EQ(Set(View(0, 20, "A01", "01").Without("sh_soukofrom")), com::ADO_E_ITEMNOTFOUND);
  EXPECT_EQ(Set(View(0, 20, "A'\xE3", "01")), com::E_INVALIDARG);
  // Has to stand before the last call, which succeeds and replaces the stored text.
  EXPECT_EQ(Text(), stored);
  // The product view reads no warehouse code.
  EXPECT_EQ(Set(View(1, 0, "A01", "").Without("sh_soukofrom")), com::S_OK);
}

}  // namespace
