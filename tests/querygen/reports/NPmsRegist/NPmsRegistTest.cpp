// The price registration list: one page of the products of a partner or of the partners of a
// product.
#include <string>

#include "tests/querygen/reports/KakeRegist/RegistrationGolden.h"
#include "tests/querygen/reports/common/HostileTexts.h"
#include "tests/querygen/reports/common/QueryClassTest.h"

namespace {

using com::HRESULT;
using namespace qgen_test;

constexpr int32_t kNPmsRegistDate = 20240401;
const std::string kNPmsRegistDateText = std::to_string(kNPmsRegistDate);

class NPmsRegist : public QueryClassTest<nuvqgenhan::INUVONPmsRegist> {
 protected:
  NPmsRegist() : QueryClassTest(nuvqgenhan::kProgIdNUVONPmsRegist) {}

  // Two recordsets go in: the filters, and the list state with date, side, fixed master and page.
  // Both stay in locals until the call returns, as bare pointers are passed.
  HRESULT Set(const ConditionRow& filters, const ConditionRow& state) {
    const ado::RecordsetPtr f = filters.Build();
    const ado::RecordsetPtr s = state.Build();
    return query()->SetCondition(f.get(), s.get());
  }
};

// sort 0 lists the products of a partner, 1 the partners of a product. join goes into the field
// SH_NPms: 1 keeps masters without a price, 0 drops them.
ConditionRow NPmsRegistFilters(int16_t sort, int16_t join) {
  return OpenFilters(sort, "SH_NPms", join);
}

// partner and product are SQL expressions for the two id columns. With the outer join the fixed
// one is a literal such as 42 and the listed one JYUN.KeyOldID, because the BETU columns are NULL
// on a row without a price; with the inner join both come from BETU. alias names the derived table
// that carries NPmsTketa and NPmsMkbn: JYUN when products are listed, BETU when the product is
// fixed. ISNULL turns a missing price into NPmsConditionFlg 0.
std::string NPmsRegistSelectList(const std::string& top, const std::string& partner,
                                 const std::string& product, const std::string& alias) {
  return Fill(
      "SELECT %sBETU.NPmsID, BETU.NPmsDkbn, %s AS NPmsNTmsmOldID, %s AS NPmsNSmsmOldID, "
      "JYUN.NPmsMstCode, JYUN.NPmsMei, JYUN.NPmsHyo, JYUN.NPmsGen, JYUN.NPmsBai1, "
      "JYUN.NPmsBai2, JYUN.NPmsBai3, JYUN.NPmsBai4, JYUN.NPmsBai5, JYUN.NPmsSitan, "
      "JYUN.NPmsZkbn, %s.NPmsTketa, %s.NPmsMkbn, BETU.NPmsCode, BETU.NPmsTanka, ISNULL( "
      "BETU.KeyOldID, 0 ) AS NPmsConditionFlg, BETU.NPmsOldID, BETU.NPmsEndHistoryFlg, "
      "BETU.NPmsStartDate, BETU.NPmsEndDate, BETU.NPmsRealStartDate, BETU.NPmsRealEndDate "
      "FROM (",
      {top, partner, product, alias, alias});
}

// Gives its columns the names NPmsRegistPartners uses too, so the outer select can read either
// list as JYUN. excluded is the system kind left out. Class joins go before the WHERE and ranges
// after it, each range with its own AND.
std::string NPmsRegistProducts(int excluded, const std::string& classJoins,
                               const std::string& ranges) {
  return Fill(
             "SELECT NSMSM.NSmsmOldID AS KeyOldID, NSMSM.NSmsmScd AS NPmsMstCode, "
             "NSMSM_HOJO2_OBJECT.ObjectName1 AS NPmsMei, NSMSM.NSmsmHyo AS NPmsHyo, "
             "NSMSM.NSmsmGen AS NPmsGen, NSMSM.NSmsmBai1 AS NPmsBai1, NSMSM.NSmsmBai2 AS "
             "NPmsBai2, NSMSM.NSmsmBai3 AS NPmsBai3, NSMSM.NSmsmBai4 AS NPmsBai4, "
             "NSMSM.NSmsmBai5 AS NPmsBai5, NSMSM.NSmsmStan AS NPmsSitan, NSMSM.NSmsmMkbn AS "
             "NPmsMkbn, NSMSM.NSmsmTketa AS NPmsTketa, NSMSM.NSmsmZkbn AS NPmsZkbn FROM NSmsm "
             "NSMSM INNER JOIN Hojo2 NSMSM_HOJO2 ON  ( NSMSM_HOJO2.Hojo2H2GroupCode = "
             "NSMSM.NSmsmGroupCode ) AND ( NSMSM_HOJO2.Hojo2MasterOldID = NSMSM.NSmsmOldID ) "
             "INNER JOIN Object NSMSM_HOJO2_OBJECT ON  ( NSMSM_HOJO2_OBJECT.ObjectOldID = "
             "NSMSM_HOJO2.Hojo2ObjectOldID ) AND ( NSMSM_HOJO2_OBJECT.ObjectStartDate <= %ld AND "
             "%ld < NSMSM_HOJO2_OBJECT.ObjectEndDate ) ",
             {kNPmsRegistDateText, kNPmsRegistDateText}) +
         classJoins +
         Fill(
             "WHERE ( NSMSM.NSmsmSyskbn <> %d ) AND ( NSMSM.NSmsmStartDate <= %ld AND %ld < "
             "NSMSM.NSmsmEndDate)AND ( NSMSM.NSmsmRealStartDate <= %ld AND %ld < "
             "NSMSM.NSmsmRealEndDate ) ",
             {std::to_string(excluded), kNPmsRegistDateText, kNPmsRegistDateText,
              kNPmsRegistDateText, kNPmsRegistDateText}) +
         ranges;
}

// A class is joined when it has a bound, and the bound itself goes to the WHERE: in the filtered
// product case class 3 is joined while classes 1 and 2 are absent.
std::string NPmsRegistProductClassJoin(int k) {
  const std::string n = std::to_string(k);
  return Fill(
      "INNER JOIN NEms NSMSM_NEMS_SKBN%s ON  ( NSMSM_NEMS_SKBN%s.NEmsOldID = "
      "NSMSM.NSmsmNEmsS%sOldID ) AND ( NSMSM_NEMS_SKBN%s.NEmsStartDate <= %ld AND %ld < "
      "NSMSM_NEMS_SKBN%s.NEmsEndDate ) ",
      {n, n, n, n, kNPmsRegistDateText, kNPmsRegistDateText, n});
}

// customer chooses between NTmsm and NRmsm. Columns a partner lacks are NULL so that the outer
// select finds the JYUN names it reads; for suppliers that includes NPmsHyo and NPmsGen. NPmsTketa
// and NPmsMkbn are not supplied at all, which is why the select list takes them from BETU for
// partner lists.
std::string NPmsRegistPartners(bool customer, const std::string& classJoins, bool nameJoin,
                               const std::string& ranges) {
  const std::string select =
      customer ? "SELECT NTMSM.NTmsmOldID AS KeyOldID, NTMSM.NTmsmTcd AS NPmsMstCode, "
                 "NTMSM.NTmsmShortName AS NPmsMei, NTMSM.NTmsmBno AS NPmsHyo, NTMSM.NTmsmKake AS "
                 "NPmsGen, NULL AS NPmsBai1, NULL AS NPmsBai2, NULL AS NPmsBai3, NULL AS NPmsBai4, "
                 "NULL AS NPmsBai5, NULL AS NPmsSitan, NULL AS NPmsZkbn FROM NTmsm NTMSM "
               : "SELECT NRMSM.NRmsmOldID AS KeyOldID, NRMSM.NRmsmRcd AS NPmsMstCode, "
                 "NRMSM.NRmsmShortName AS NPmsMei, NULL AS NPmsHyo, NULL AS NPmsGen, NULL AS "
                 "NPmsBai1, NULL AS NPmsBai2, NULL AS NPmsBai3, NULL AS NPmsBai4, NULL AS "
                 "NPmsBai5, NULL AS NPmsSitan, NULL AS NPmsZkbn FROM NRmsm NRMSM ";
  // The name join is present when a name filter needs MatchPersonLastName. Joins have to come
  // before the text from PartnerWhere, and the ranges continue its conditions.
  return select + classJoins + (nameJoin ? PartnerNameJoin(customer, kNPmsRegistDateText) : "") +
         PartnerWhere(customer, kNPmsRegistDateText) + ranges;
}

// The prices of side K registered for the fixed master M.
std::string Prices(const std::string& fixed, int side, int master) {
  // KeyOldID is the id of the listed master, not of the fixed one: the partner id for a fixed
  // product, the product id for a fixed supplier or customer. The master list has a column of the
  // same name to match it with.
  std::string text;
  std::string final;
  // A value of fixed other than product and supplier falls through to the customer branch, so a
  // misspelt one gives customer text without an error.
  if (fixed == "product") {
    text =
        "SELECT NPMS_NSMSM.NSmsmScd AS KeyCode, NPMS_NSMSM.NSmsmTketa AS NPmsTketa, "
        "NPMS_NSMSM.NSmsmMkbn AS NPmsMkbn, NPMS.NPmsNTmsmOldID AS KeyOldID, ";
  } else if (fixed == "supplier") {
    // The tabs before AS are part of the expected supplier text; the customer text has blanks
    // there.
    text = "SELECT NPMS_NRMSM.NRmsmRcd\tAS KeyCode, NPMS.NPmsNSmsmOldID\tAS KeyOldID, ";
  } else {
    text = "SELECT NPMS_NTMSM.NTmsmTcd AS KeyCode, NPMS.NPmsNSmsmOldID AS KeyOldID, ";
  }
  text +=
      "NPMS.NPmsID, NPMS.NPmsDkbn, NPMS.NPmsNTmsmOldID, NPMS.NPmsNSmsmOldID, NPMS.NPmsCode, "
      "NPMS.NPmsTanka, NPMS.NPmsOldID, NPMS.NPmsEndHistoryFlg, NPMS.NPmsStartDate, "
      "NPMS.NPmsEndDate, NPMS.NPmsRealStartDate, NPMS.NPmsRealEndDate FROM NPms NPMS ";
  if (fixed == "product") {
    // The joined master is checked against its start and end dates alone, while the price also has
    // to pass the real dates in the WHERE.
    text += Fill(
        "INNER JOIN NSmsm NPMS_NSMSM ON  ( NPMS_NSMSM.NSmsmOldID = NPMS.NPmsNSmsmOldID ) "
        "AND ( NPMS_NSMSM.NSmsmStartDate <= %ld AND %ld < NPMS_NSMSM.NSmsmEndDate ) ",
        {kNPmsRegistDateText, kNPmsRegistDateText});
    final = "( NPMS_NSMSM.NSmsmOldID = %ld ) ";
  } else if (fixed == "supplier") {
    text += Fill(
        "INNER JOIN NRmsm NPMS_NRMSM ON  ( NPMS_NRMSM.NRmsmOldID = NPMS.NPmsNTmsmOldID ) "
        "AND ( NPMS_NRMSM.NRmsmStartDate <= %ld AND %ld < NPMS_NRMSM.NRmsmEndDate ) ",
        {kNPmsRegistDateText, kNPmsRegistDateText});
    final = "( NPMS_NRMSM.NRmsmOldID = %ld ) ";
  } else {
    text += Fill(
        "INNER JOIN NTmsm NPMS_NTMSM ON  ( NPMS_NTMSM.NTmsmOldID = NPMS.NPmsNTmsmOldID ) "
        "AND ( NPMS_NTMSM.NTmsmStartDate <= %ld AND %ld < NPMS_NTMSM.NTmsmEndDate ) ",
        {kNPmsRegistDateText, kNPmsRegistDateText});
    final = "( NPMS_NTMSM.NTmsmOldID = %ld ) ";
  }
  // The WHERE ends in AND and a tab, so a condition must follow. Each branch above leaves one in
  // final with its %ld open, and master fills it here.
  return text +
         Fill(
             "WHERE ( NPMS.NPmsDkbn = %d ) AND ( NPMS.NPmsStartDate <= %ld AND %ld < "
             "NPMS.NPmsEndDate ) AND ( NPMS.NPmsRealStartDate <= %ld AND %ld < "
             "NPMS.NPmsRealEndDate ) AND\t",
             {std::to_string(side), kNPmsRegistDateText, kNPmsRegistDateText, kNPmsRegistDateText,
              kNPmsRegistDateText}) +
         Fill(final, {std::to_string(master)});
}

// The join value also swaps the two derived tables: 1 puts the masters first with LEFT OUTER JOIN,
// 0 puts the prices first with INNER JOIN.
TEST_F(NPmsRegist, ListKindsAndJoins) {
  struct Row {
    const char* name;
    ConditionRow filters;
    ConditionRow state;
    std::string text;
  };
  // After the date, ListState takes the side, the fixed master, the page value that PageAndOrder
  // gets too, the row count and the code to page from. A count of 25 gives TOP 25; the second row
  // names none and has no TOP. The system kind left out follows the side: 1 for side 0, 2 for side
  // 2.
  const Row rows[] = {
      {"every product of a supplier: system kind 1 left out, the page from P5 on",
       NPmsRegistFilters(0, 1), ListState(kNPmsRegistDate, 0, 42, 5, 25, "P5"),
       NPmsRegistSelectList("TOP 25 ", "42", "JYUN.KeyOldID", "JYUN") +
           NPmsRegistProducts(1, "", "") + ") JYUN LEFT OUTER JOIN (" + Prices("supplier", 0, 42) +
           kOnBetu + PageAndOrder(5, "JYUN.NPmsMstCode", "P5")},
      {"a customer's products with a price, filtered: system kind 2 left out",
       NPmsRegistFilters(0, 0)
           .Text("SH_Code_End", "P9")
           .Text("SH_Mei", "bolt")
           .Text("SH_Kbn3_Start", "C"),
       ListState(kNPmsRegistDate, 2, 7, 0),
       NPmsRegistSelectList("", "BETU.NPmsNTmsmOldID", "BETU.NPmsNSmsmOldID", "JYUN") +
           Prices("customer", 2, 7) + ") BETU INNER JOIN (" +
           NPmsRegistProducts(
               2, NPmsRegistProductClassJoin(3),
               "AND ( NSMSM.NSmsmScd <= 'P9' ) AND ( CHARINDEX( 'bolt', "
               "NSMSM_HOJO2_OBJECT.ObjectName1 ) <> 0 ) AND ( NSMSM_NEMS_SKBN3.NEmsCode >= "
               "'C' ) ") +
           kOnJyun + PageAndOrder(0, "JYUN.NPmsMstCode", "")},
      {"every supplier of a product, no name: no name join", NPmsRegistFilters(1, 1),
       ListState(kNPmsRegistDate, 0, 99, 6, 10),
       NPmsRegistSelectList("TOP 10 ", "JYUN.KeyOldID", "99", "BETU") +
           NPmsRegistPartners(false, "", false, "") + ") JYUN LEFT OUTER JOIN (" +
           Prices("product", 0, 99) + kOnBetu + PageAndOrder(6, "JYUN.NPmsMstCode", "")},
      {"the customers of a product with a price, by name: the name join",
       NPmsRegistFilters(1, 0).Text("SH_Mei", "Co").Text("SH_Kbn1_End", "K"),
       ListState(kNPmsRegistDate, 2, 99, 2, 10, "T5"),
       NPmsRegistSelectList("TOP 10 ", "BETU.NPmsNTmsmOldID", "BETU.NPmsNSmsmOldID", "BETU") +
           Prices("product", 2, 99) + ") BETU INNER JOIN (" +
           NPmsRegistPartners(
               true, PartnerClassJoin(true, 1, kNPmsRegistDateText), true,
               "AND ( CHARINDEX( 'Co', NTMSM_MATCH.MatchPersonLastName ) <> 0 ) AND ( "
               "NTMSM_NEMS_TKBN1.NEmsCode <= 'K' ) ") +
           kOnJyun + PageAndOrder(2, "JYUN.NPmsMstCode", "T5")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_EQ(Set(row.filters, row.state), com::S_OK);
    EXPECT_EQ(Text(), row.text);
  }
}

TEST_F(NPmsRegist, HostileTextsStayLiterals) {
  for (const HostileLikeText& h : HostileLikeTexts()) {
    SCOPED_TRACE(h.name);
    // The value arrives as lower code bound, as name and as page code. CHARINDEX takes a plain
    // literal, not a pattern, so h.quoted fits all three and h.like is not needed.
    ASSERT_EQ(Set(NPmsRegistFilters(0, 0).Text("SH_Code_Start", h.value).Text("SH_Mei", h.value),
                  ListState(kNPmsRegistDate, 0, 42, 1, 1, h.value)),
              com::S_OK);
    EXPECT_EQ(
        Text(),
        NPmsRegistSelectList("TOP 1 ", "BETU.NPmsNTmsmOldID", "BETU.NPmsNSmsmOldID", "JYUN") +
            Prices("supplier", 0, 42) + ") BETU INNER JOIN (" +
            NPmsRegistProducts(1, "",
                               "AND ( NSMSM.NSmsmScd >= '" + h.quoted + "' ) AND ( CHARINDEX( '" +
                                   h.quoted + "', NSMSM_HOJO2_OBJECT.ObjectName1 ) <> 0 ) ") +
            kOnJyun + PageAndOrder(1, "JYUN.NPmsMstCode", h.quoted));
  }
}

TEST_F(NPmsRegist, InputsThatChooseNoListAreRefused) {
  ASSERT_EQ(Set(NPmsRegistFilters(0, 0), ListState(kNPmsRegistDate, 0, 42, 0)), com::S_OK);
  const std::string stored = Text();
  // SH_Sort 2 lists the partners of the rate list, not here.
  EXPECT_EQ(Set(NPmsRegistFilters(2, 0), ListState(kNPmsRegistDate, 0, 42, 0)), com::E_INVALIDARG);
  // The join value decides between inner and outer join, so 3 is refused instead of falling back
  // to either; side 5 is refused in the same way below.
  EXPECT_EQ(Set(NPmsRegistFilters(0, 3), ListState(kNPmsRegistDate, 0, 42, 0)), com::E_INVALIDARG);
  EXPECT_EQ(Set(NPmsRegistFilters(0, 0), ListState(kNPmsRegistDate, 5, 42, 0)), com::E_INVALIDARG);
  EXPECT_EQ(Set(NPmsRegistFilters(0, 0).Without("SH_NPms"), ListState(kNPmsRegistDate, 0, 42, 0)),
            com::ADO_E_ITEMNOTFOUND);
  // The filters are valid here, so E_POINTER can come from the null state alone.
  const ado::RecordsetPtr filters = NPmsRegistFilters(0, 0).Build();
  EXPECT_EQ(query()->SetCondition(filters.get(), nullptr), com::E_POINTER);
  EXPECT_EQ(Text(), stored);
}

}  // namespace
