// Next and previous sales, completion and custody slips.
#include <functional>
#include <string>

#include "tests/querygen/reports/SlipRegist/NextPrevGolden.h"

namespace qreports_test {
namespace {

using nuvqgenhan::INUVOSlipRegist;

using NextPrevSalesQueries = SlipRegistTest;

const std::string kNextPrevSalesDate = "HEAD.NDfhYmd1";

// Every field the sales member can read, present without a value.
ConditionRow NextPrevSalesCondition() {
  return EmptyFields({"NDfhConditionClass", "NDfhOldID", "NDfhDenku", "NDfhYmd1T", "NDfhYmd1F",
                      "NDfhDennoT", "NDfhDennoF", "NDfhInputDateT", "NDfhInputDateF",
                      "NDfhTyakuniType", "NDfhYmd3T", "NDfhYmd3F", "NDfhApprovalType"},
                     {"NDfMei", "NDfhInputUserID", "NSmsmScd", "NTmsmTcd", "NdfhTmei",
                      "NDfhSSoukoT", "NDfhSSoukoF", "NdfhNSoukoT", "NDfhNSoukoF"});
}

// The select-from of a sales statement up to its slip kinds, classes (0, 1).
std::string SalesFrom(const std::string& detailKinds, const std::string& headKinds,
                      const std::string& tables = "NDfh HEAD INNER JOIN NDf DITL") {
  return "SELECT TOP 1 NDfhOldID AS NDfhOldID FROM " + tables +
         " ON  ( HEAD.NDfhID = DITL.NDfNHedID ) AND ( DITL.NDfConditionClass IN ( 0, 1 ) ) AND ( "
         "HEAD.NDfhConditionClass IN ( 0, 1 ) ) AND ( DITL.NDfDkbn " +
         detailKinds + " ) AND ( HEAD.NDfhDkbn " + headKinds + " ) ";
}

struct NextPrevSalesRow {
  const char* name;
  int16_t kind;
  int32_t old;
  int32_t next;
  std::function<void(ConditionRow&)> fill;
  std::string text;
};

void NextPrevSalesCheck(INUVOSlipRegist* slip, const NextPrevSalesRow& row,
                        decltype(&INUVOSlipRegist::SetNDfNextPrevSlipCondition) method) {
  SCOPED_TRACE(row.name);
  ConditionRow condition = NextPrevSalesCondition();
  if (row.fill)
    row.fill(condition);
  const ado::RecordsetPtr rs = condition.Build();
  ASSERT_EQ((slip->*method)(rs.get(), row.kind, row.old, row.next), com::S_OK);
  std::string text;
  ASSERT_EQ(slip->GetQueryString(&text), com::S_OK);
  EXPECT_EQ(text, row.text);
}

TEST_F(NextPrevSalesQueries, StepOverTheKeyWithinKindAndClasses) {
  const std::string base = SalesFrom("= 30", "= 30");
  const NextPrevSalesRow rows[] = {
      {"next, nothing usable in the row", 30, 0, 1, nullptr,
       "SELECT TOP 1 NDfhOldID AS NDfhOldID FROM NDfh HEAD INNER JOIN NDf DITL ON  ( HEAD.NDfhID "
       "= DITL.NDfNHedID ) AND ( DITL.NDfConditionClass IN ( 0, 1 ) ) AND ( "
       "HEAD.NDfhConditionClass IN ( 0, 1 ) ) AND ( DITL.NDfDkbn = 30 ) AND ( HEAD.NDfhDkbn = 30 ) "
       "AND ( HEAD.NDfhOldID > 0 ) AND ( HEAD.NDfhDenku <> 7 ) ORDER BY HEAD.NDfhOldID "},
      {"previous", 30, 0, 0, [](ConditionRow& c) { c.Long("NDfhOldID", 500); },
       base + "AND ( HEAD.NDfhOldID < 500 ) AND ( HEAD.NDfhDenku <> 7 ) ORDER BY HEAD.NDfhOldID "
              "DESC "},
      {"archive tables: only the table names change", 30, 1, 1,
       [](ConditionRow& c) { c.Long("NDfhOldID", 500); },
       SalesFrom("= 30", "= 30", "OldNDfh HEAD INNER JOIN OldNDf DITL") +
           "AND ( HEAD.NDfhOldID > 500 ) AND ( HEAD.NDfhDenku <> 7 ) ORDER BY HEAD.NDfhOldID "},
      {"kind 70 has lines of kinds 71 and 72", 70, 0, 1, nullptr,
       SalesFrom("IN ( 71, 72 )", "= 70") +
           "AND ( HEAD.NDfhOldID > 0 ) AND ( HEAD.NDfhDenku <> 7 ) ORDER BY HEAD.NDfhOldID "},
      {"kind 71 is a line kind of slip kind 70", 71, 0, 1, nullptr,
       SalesFrom("= 71", "= 70") +
           "AND ( HEAD.NDfhOldID > 0 ) AND ( HEAD.NDfhDenku <> 7 ) ORDER BY HEAD.NDfhOldID "},
  };
  for (const NextPrevSalesRow& row : rows)
    NextPrevSalesCheck(slip(), row, &INUVOSlipRegist::SetNDfNextPrevSlipCondition);
}

TEST_F(NextPrevSalesQueries, ConditionClassFieldChoosesTheStates) {
  struct ClassRow {
    const char* name;
    ado::DataType type;
    com::Variant value;
    const char* list;
  };
  const ClassRow rows[] = {
      {"0: states 0 and 1", ado::adSmallInt, com::Variant(int16_t{0}), "IN ( 0, 1 )"},
      {"no value: states 0 and 1", ado::adSmallInt, com::Variant::Null(), "IN ( 0, 1 )"},
      {"2: state 0", ado::adSmallInt, com::Variant(int16_t{2}), "= 0"},
      {"1: state 1", ado::adInteger, com::Variant(int32_t{1}), "= 1"},
      {"3: state 1", ado::adSmallInt, com::Variant(int16_t{3}), "= 1"},
      {"-1: state 1", ado::adSmallInt, com::Variant(int16_t{-1}), "= 1"},
      {"2 as a text counts as 0", ado::adVarWChar, com::Variant("2"), "IN ( 0, 1 )"},
  };
  for (const ClassRow& row : rows) {
    SCOPED_TRACE(row.name);
    const ado::RecordsetPtr rs =
        NextPrevSalesCondition().Value("NDfhConditionClass", row.type, row.value).Build();
    ASSERT_EQ(slip()->SetNDfNextPrevSlipCondition(rs.get(), 30, 0, 1), com::S_OK);
    const std::string text = Text();
    EXPECT_NE(text.find(std::string("AND ( DITL.NDfConditionClass ") + row.list +
                        " ) AND ( HEAD.NDfhConditionClass " + row.list + " ) AND ( DITL.NDfDkbn"),
              std::string::npos)
        << text;
  }
}

TEST_F(NextPrevSalesQueries, AndConditionsFollowTheKeyStep) {
  const std::string head = SalesFrom("= 30", "= 30") + "AND ( HEAD.NDfhOldID > 0 ) ";
  const std::string order = "ORDER BY HEAD.NDfhOldID ";
  const std::string anyClass = "AND ( HEAD.NDfhDenku <> 7 ) ";
  const NextPrevSalesRow rows[] = {
      {"slip class 0", 30, 0, 1, [](ConditionRow& c) { c.Short("NDfhDenku", 0); },
       head + "AND ( HEAD.NDfhDenku = 0 ) " + order},
      {"slip class as a text counts as 0", 30, 0, 1,
       [](ConditionRow& c) { c.Text("NDfhDenku", "3"); },
       head + "AND ( HEAD.NDfhDenku = 0 ) " + order},
      {"slip class of a 4-byte field taken as 16 bits", 30, 0, 1,
       [](ConditionRow& c) { c.Long("NDfhDenku", 65536 + 3); },
       head + "AND ( HEAD.NDfhDenku = 3 ) " + order},
      {"slip date, equal bounds", 30, 0, 1,
       [](ConditionRow& c) { c.Long("NDfhYmd1F", 20240105).Long("NDfhYmd1T", 20240105); },
       head + anyClass + "AND ( HEAD.NDfhYmd1 = 20240105 ) " + order},
      {"slip date, upper bound only", 30, 0, 1,
       [](ConditionRow& c) { c.Long("NDfhYmd1T", 20240131); },
       head + anyClass + "AND ( HEAD.NDfhYmd1 <= 20240131 ) " + order},
      {"slip date, bounds reversed", 30, 0, 1,
       [](ConditionRow& c) { c.Long("NDfhYmd1F", 20240131).Long("NDfhYmd1T", 20240101); },
       head + anyClass + "AND ( HEAD.NDfhYmd1 BETWEEN 20240131 AND 20240101 ) " + order},
      {"slip number and input date", 30, 0, 1,
       [](ConditionRow& c) {
         c.Long("NDfhDennoF", 100).Short("NDfhDennoT", 200).Long("NDfhInputDateF", 20240301);
       },
       head + anyClass +
           "AND ( HEAD.NDfhDenno BETWEEN 100 AND 200 ) AND ( HEAD.NDfhInputDate >= "
           "20240301 ) " +
           order},
      {"line text and input user, quotes doubled", 30, 0, 1,
       [](ConditionRow& c) { c.Text("NDfMei", "bolt's").Text("NDfhInputUserID", " O'Neil "); },
       head + anyClass +
           "AND ( CHARINDEX( 'bolt''s', DITL.NDfMei ) <> 0 ) AND ( HEAD.NDfhInputUserID = "
           "'O''Neil' ) " +
           order},
      {"approved slips", 30, 0, 1, [](ConditionRow& c) { c.Short("NDfhApprovalType", 1); },
       head + anyClass + "AND ( HEAD.NDfhCheckDate <> 0 ) " + order},
      {"slips not approved", 30, 0, 1, [](ConditionRow& c) { c.Short("NDfhApprovalType", 2); },
       head + anyClass + "AND ( HEAD.NDfhCheckDate = 0 ) " + order},
      {"approval type 3 adds nothing", 30, 0, 1,
       [](ConditionRow& c) { c.Short("NDfhApprovalType", 3); }, head + anyClass + order},
      {"arrival type for a kind other than 50 is not read", 30, 0, 1,
       [](ConditionRow& c) { c.Without("NDfhTyakuniType"); }, head + anyClass + order},
  };
  for (const NextPrevSalesRow& row : rows)
    NextPrevSalesCheck(slip(), row, &INUVOSlipRegist::SetNDfNextPrevSlipCondition);
}

TEST_F(NextPrevSalesQueries, ArrivalFilterOfKind50) {
  const std::string head = SalesFrom("= 50", "= 50") +
                           "AND ( HEAD.NDfhOldID > 0 ) AND ( "
                           "HEAD.NDfhDenku <> 7 ) ";
  const NextPrevSalesRow rows[] = {
      {"waiting for the arrival date: the last piece has no blank", 50, 0, 1,
       [](ConditionRow& c) { c.Short("NDfhTyakuniType", 1).Short("NDfhApprovalType", 1); },
       head + "AND ( HEAD.NDfhKijun IN ( 1, 2 ) ) AND ( HEAD.NDfhYmd3 = 0 ) AND "
              "HEAD.NDfhDenku NOT IN(5, 6)AND ( HEAD.NDfhCheckDate <> 0 ) ORDER BY "
              "HEAD.NDfhOldID "},
      {"arrival date in a range", 50, 0, 1,
       [](ConditionRow& c) {
         c.Short("NDfhTyakuniType", 2).Long("NDfhYmd3F", 20240101).Long("NDfhYmd3T", 20240131);
       },
       head + "AND ( HEAD.NDfhKijun IN ( 1, 2 ) ) AND ( HEAD.NDfhYmd3 BETWEEN 20240101 AND "
              "20240131 ) ORDER BY HEAD.NDfhOldID "},
      {"another type reads no arrival date", 50, 0, 1,
       [](ConditionRow& c) {
         c.Short("NDfhTyakuniType", 3).Without("NDfhYmd3T").Without("NDfhYmd3F");
       },
       head + "ORDER BY HEAD.NDfhOldID "},
  };
  for (const NextPrevSalesRow& row : rows)
    NextPrevSalesCheck(slip(), row, &INUVOSlipRegist::SetNDfNextPrevSlipCondition);
}

TEST_F(NextPrevSalesQueries, JoinsComeBeforeTheWherePartOfTheirConditions) {
  const auto head = [](int16_t kind) {
    const std::string k = "= " + std::to_string(kind);
    return SalesFrom(k, k) + "AND ( HEAD.NDfhOldID > 0 ) AND ( HEAD.NDfhDenku <> 7 ) ";
  };
  const std::string order = "ORDER BY HEAD.NDfhOldID ";
  const std::string customer = Join(kJoinCustomer, kNextPrevSalesDate, "NDfhLink1OldID");
  const std::string supplier = Join(kJoinSupplier, kNextPrevSalesDate, "NDfhLink1OldID");
  const std::string product = Join(kJoinProduct, kNextPrevSalesDate, "NDfNSmsmOldID");
  const NextPrevSalesRow rows[] = {
      {"party code and product code, kind 30: product join first", 30, 0, 1,
       [](ConditionRow& c) { c.Text("NTmsmTcd", "C01").Text("NSmsmScd", "P01"); },
       head(30) + product + customer +
           "WHERE ( HEAD_NTMSM_TCD.NTmsmTcd = 'C01' ) AND ( DITL_NSMSM_SCD.NSmsmScd = 'P01' ) " +
           order},
      {"party name only, kind 50", 50, 0, 1, [](ConditionRow& c) { c.Text("NdfhTmei", "Yama"); },
       head(50) + customer + kJoinCustomerName + Join(kJoinCustomerMatch, kNextPrevSalesDate) +
           "WHERE ( CHARINDEX( 'Yama', HEAD_NTMSM_HOJO1_MATCH_TMEI.MatchPersonLastName ) <> 0 ) " +
           order},
      {"party code and name: the master joined once", 60, 0, 1,
       [](ConditionRow& c) { c.Text("NTmsmTcd", "C01").Text("NdfhTmei", "Yama"); },
       head(60) + customer + kJoinCustomerName + Join(kJoinCustomerMatch, kNextPrevSalesDate) +
           "WHERE ( HEAD_NTMSM_TCD.NTmsmTcd = 'C01' ) AND ( CHARINDEX( 'Yama', "
           "HEAD_NTMSM_HOJO1_MATCH_TMEI.MatchPersonLastName ) <> 0 ) " +
           order},
      {"supplier side, kind 10, the code field carries the supplier code", 10, 0, 1,
       [](ConditionRow& c) {
         c.Text("NTmsmTcd", "S01").Text("NdfhTmei", "Kawa").Text("NSmsmScd", "P01");
       },
       head(10) + product + supplier + kJoinSupplierName +
           Join(kJoinSupplierMatch, kNextPrevSalesDate) +
           "WHERE ( HEAD_NRMSM_RCD.NRmsmRcd = 'S01' ) AND ( CHARINDEX( 'Kawa', "
           "HEAD_NRMSM_HOJO1_MATCH_RMEI.MatchPersonLastName ) <> 0 ) AND ( "
           "DITL_NSMSM_SCD.NSmsmScd = 'P01' ) " +
           order},
      {"kind 20 takes no product code and does not read it", 20, 0, 1,
       [](ConditionRow& c) { c.Without("NSmsmScd").Text("NTmsmTcd", "S01"); },
       head(20) + supplier + "WHERE ( HEAD_NRMSM_RCD.NRmsmRcd = 'S01' ) " + order},
      {"blank texts add no join and no condition", 50, 0, 1,
       [](ConditionRow& c) {
         c.Text("NTmsmTcd", "  ").Text("NSmsmScd", "\t").Text("NdfhTmei", "");
       },
       head(50) + order},
      {"a quote in a code is doubled", 30, 0, 1, [](ConditionRow& c) { c.Text("NSmsmScd", "A'1"); },
       head(30) + product + "WHERE ( DITL_NSMSM_SCD.NSmsmScd = 'A''1' ) " + order},
      {"kind 70, equal shipping bounds and a receiving upper bound", 70, 0, 1,
       [](ConditionRow& c) {
         c.Text("NDfhSSoukoF", "W1").Text("NDfhSSoukoT", "W1").Text("NdfhNSoukoT", "W9");
       },
       SalesFrom("IN ( 71, 72 )", "= 70") +
           "AND ( HEAD.NDfhOldID > 0 ) AND ( HEAD.NDfhDenku <> 7 ) " +
           Join(kJoinShippingWarehouse, kNextPrevSalesDate) +
           Join(kJoinReceivingWarehouse, kNextPrevSalesDate) +
           "WHERE ( HEAD_NEMS_SYUKASOKO.NEmsCode = 'W1' ) AND ( HEAD_NEMS_NYUKASOKO.NEmsCode <= "
           "'W9' ) " +
           order},
      {"kind 70 with a product code and no party fields read", 70, 0, 1,
       [](ConditionRow& c) {
         c.Text("NSmsmScd", "P01")
             .Without("NTmsmTcd")
             .Without("NdfhTmei")
             .Text("NDfhNSoukoF", "W2");
       },
       SalesFrom("IN ( 71, 72 )", "= 70") +
           "AND ( HEAD.NDfhOldID > 0 ) AND ( HEAD.NDfhDenku <> 7 ) " + product +
           Join(kJoinReceivingWarehouse, kNextPrevSalesDate) +
           "WHERE ( HEAD_NEMS_NYUKASOKO.NEmsCode >= 'W2' ) AND ( DITL_NSMSM_SCD.NSmsmScd = 'P01' "
           ") " +
           order},
      {"another kind has no master conditions", 40, 0, 1,
       [](ConditionRow& c) { c.Text("NSmsmScd", "P01").Text("NTmsmTcd", "C01"); },
       head(40) + order},
  };
  for (const NextPrevSalesRow& row : rows)
    NextPrevSalesCheck(slip(), row, &INUVOSlipRegist::SetNDfNextPrevSlipCondition);
}

TEST_F(NextPrevSalesQueries, CompletionSlipsAreSalesSlipsWithMethod1) {
  const std::string order = "ORDER BY HEAD.NDfhOldID ";
  const std::string after =
      "AND ( HEAD.NDfhHoho = 1 ) AND ( HEAD.NDfhOldID > 9 ) AND ( "
      "HEAD.NDfhDenku <> 7 ) ";
  const NextPrevSalesRow rows[] = {
      {"kind 10 with supplier and product", 10, 0, 1,
       [](ConditionRow& c) {
         c.Long("NDfhOldID", 9)
             .Text("NTmsmTcd", "S01")
             .Text("NdfhTmei", "Kawa")
             .Text("NSmsmScd", "P01")
             .Short("NDfhTyakuniType", 1);
       },
       SalesFrom("= 10", "= 10") + after + Join(kJoinProduct, kNextPrevSalesDate, "NDfNSmsmOldID") +
           Join(kJoinSupplier, kNextPrevSalesDate, "NDfhLink1OldID") + kJoinSupplierName +
           Join(kJoinSupplierMatch, kNextPrevSalesDate) +
           "WHERE ( HEAD_NRMSM_RCD.NRmsmRcd = 'S01' ) AND ( CHARINDEX( 'Kawa', "
           "HEAD_NRMSM_HOJO1_MATCH_RMEI.MatchPersonLastName ) <> 0 ) AND ( "
           "DITL_NSMSM_SCD.NSmsmScd = 'P01' ) " +
           order},
      {"another kind reads no master field", 50, 1, 1,
       [](ConditionRow& c) {
         c.Long("NDfhOldID", 9).Without("NTmsmTcd").Without("NdfhTmei").Without("NSmsmScd");
         c.Without("NDfhTyakuniType");
       },
       SalesFrom("= 50", "= 50", "OldNDfh HEAD INNER JOIN OldNDf DITL") + after + order},
  };
  for (const NextPrevSalesRow& row : rows)
    NextPrevSalesCheck(slip(), row, &INUVOSlipRegist::SetHanKanseiNextPrevSlipCondition);
}

TEST_F(NextPrevSalesQueries, CustodySlipsStepOnTheirIdWithHeaderMasters) {
  const std::string date = "HEAD.NAzuhNew";
  const auto row = [] {
    return EmptyFields(
        {"NAzuhID", "NAzuhDennoT", "NAzuhDennoF", "NAzuhInputDateT", "NAzuhInputDateF"},
        {"NAzuhInputUserID", "NAzuhSoukoT", "NAzuhSoukoF", "NAzuhNSmsmScd", "NAzuhNSmsmMei",
         "NAzuhNTmsmTcd", "NAzuhNTmsmTmei"});
  };
  const std::string head =
      "SELECT TOP 1 NAzuhID AS NAzuhID FROM NAzuh HEAD INNER JOIN NAzud DITL ON  ( HEAD.NAzuhID "
      "= DITL.NAzudNAzuhID ) AND ( DITL.NAzudDkbn = 3 ) AND ( HEAD.NAzuhDkbn = 3 ) ";

  ado::RecordsetPtr rs = row().Long("NAzuhID", 42).Build();
  ASSERT_EQ(slip()->SetNAzuNextPrevSlipCondition(rs.get(), 3, 0), com::S_OK);
  EXPECT_EQ(Text(), head + "AND ( HEAD.NAzuhID < 42 ) ORDER BY HEAD.NAzuhID DESC ");

  rs = row()
           .Long("NAzuhID", 42)
           .Long("NAzuhDennoF", 5)
           .Long("NAzuhInputDateT", 20240131)
           .Text("NAzuhInputUserID", "u1")
           .Text("NAzuhSoukoF", "W1")
           .Text("NAzuhSoukoT", "W5")
           .Text("NAzuhNSmsmScd", "P01")
           .Text("NAzuhNSmsmMei", "bolt")
           .Text("NAzuhNTmsmTcd", "C01")
           .Text("NAzuhNTmsmTmei", "Yama")
           .Build();
  ASSERT_EQ(slip()->SetNAzuNextPrevSlipCondition(rs.get(), 3, 1), com::S_OK);
  EXPECT_EQ(Text(),
            head +
                "AND ( HEAD.NAzuhID > 42 ) AND ( HEAD.NAzuhDenno >= 5 ) AND ( HEAD.NAzuhInputDate "
                "<= 20240131 ) AND ( HEAD.NAzuhInputUserID = 'u1' ) " +
                Join(kJoinCustodyWarehouse, date) + Join(kJoinCustodyProduct, date) +
                kJoinCustodyProductName + Join(kJoinCustodyProductObject, date) +
                Join(kJoinCustomer, date, "NAzuhNTmsmOldID") + kJoinCustomerName +
                Join(kJoinCustomerMatch, date) +
                "WHERE ( HEAD_NEMS_SOKO.NEmsCode BETWEEN 'W1' AND 'W5' ) AND ( "
                "HEAD_NSMSM_SCD.NSmsmScd = 'P01' ) AND ( CHARINDEX( 'bolt', "
                "HEAD_NSMSM_HOJO2_OBJECT_MEI.ObjectName1 ) <> 0 ) AND ( HEAD_NTMSM_TCD.NTmsmTcd = "
                "'C01' ) AND ( CHARINDEX( 'Yama', HEAD_NTMSM_HOJO1_MATCH_TMEI.MatchPersonLastName "
                ") <> 0 ) ORDER BY HEAD.NAzuhID ");

  // A product name alone brings the product master with it; the customer name its master.
  rs = row().Text("NAzuhNSmsmMei", "bolt").Text("NAzuhNTmsmTmei", "Yama").Build();
  ASSERT_EQ(slip()->SetNAzuNextPrevSlipCondition(rs.get(), 3, 1), com::S_OK);
  EXPECT_EQ(Text(),
            head + "AND ( HEAD.NAzuhID > 0 ) " + Join(kJoinCustodyProduct, date) +
                kJoinCustodyProductName + Join(kJoinCustodyProductObject, date) +
                Join(kJoinCustomer, date, "NAzuhNTmsmOldID") + kJoinCustomerName +
                Join(kJoinCustomerMatch, date) +
                "WHERE ( CHARINDEX( 'bolt', HEAD_NSMSM_HOJO2_OBJECT_MEI.ObjectName1 ) <> 0 ) AND "
                "( CHARINDEX( 'Yama', HEAD_NTMSM_HOJO1_MATCH_TMEI.MatchPersonLastName ) <> 0 ) "
                "ORDER BY HEAD.NAzuhID ");
}

}  // namespace
}  // namespace qreports_test
