// The calculation text: monthly-total rows computed afresh from the current and archived slips.
#include <string>
#include <vector>

#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/reports/NMonRegist/NMonRegistFixture.h"
#include "tests/querygen/reports/common/HostileTexts.h"

namespace qnmonregist_test {
namespace {

using NMonCalculation = NMonRegistTest;
using qgen_test::Fill;

// The slip-line template of the text, as its readers see it: start date, closing day, quantity
// and the two table slots.
constexpr char kLineTemplate[] =
    " AS NDfh2OldID, CASE WHEN ( NDfhDkbn = 50 ) THEN 2 WHEN ( NDfhDkbn = 10 ) THEN NDfhKamoku END "
    "AS NMonKkbn, CASE WHEN NDfhYmd1 < %ld\tTHEN CASE WHEN NDfM = 12 THEN ( ( NDfY + 1 ) * 100 ) + "
    "1 ELSE ( NDfY * 100 ) + ( NDfM + 1 ) END WHEN NDfD > %d THEN CASE WHEN NDfM = 12 THEN ( ( "
    "NDfY "
    "+ 1 ) * 100 ) + 1 ELSE ( NDfY * 100 ) + ( NDfM + 1 ) END ELSE ( NDfY * 100 ) + NDfM END AS "
    "NMonYm, %s AS NDfSuryo, NDfKingaku AS NDfKingaku, CASE WHEN ( NDfhDkbn = 50 ) AND ( NDfhDenku "
    "!= 7 AND NDfMkbn = 7 AND NDfKomi = 1 ) THEN - NDfBaitan WHEN ( NDfhDkbn = 50 ) AND ( "
    "NDfhDenku "
    "= 7 AND NDfMkbn = 7 AND NDfKomi = 1 ) THEN - NDfUchizei ELSE NDfArari END AS NDfArari, CASE "
    "WHEN ( NDfhDkbn = 50 ) AND ( NDfMkbn IN( 0, 1, 3 ) ) THEN NDfKingaku - NDfUchizei WHEN ( "
    "NDfhDkbn = 50 ) AND ( NDfhDenku != 7 AND NDfMkbn = 7 AND NDfKomi = 1 ) THEN - NDfBaitan WHEN "
    "( "
    "NDfhDkbn = 50 ) AND ( NDfhDenku = 7 AND NDfMkbn = 7 AND NDfKomi = 1 ) THEN - NDfUchizei ELSE "
    "0 "
    "END AS NDfJunUri, CASE WHEN ( NDfhDkbn = 50 ) AND ( NDfhDenku != 7 AND NDfMkbn = 7 AND "
    "NDfKomi "
    "= 1 ) THEN NDfBaitan ELSE NDfUchizei END AS NDfUchizei FROM %s INNER JOIN %s ON ( NDfhID = "
    "NDfNHedID ) ";

constexpr char kQuantity[] =
    "CASE WHEN ( NDfMkbn = 0 ) THEN CASE WHEN NDfKu IN( 0, 1 ) THEN NDfSuryo ELSE 0 END ELSE 0 "
    "END ";

// The sales side's conditions, the slips dated from..to.
std::string SalesConditions(const std::string& period) {
  return "WHERE ( NDfhDkbn = 50 ) AND ( ( NDfMkbn < 4 ) OR ( ( NDfMkbn = 7 ) AND ( NDfKomi = 1 ) "
         ") ) AND ( NDfhConditionClass = 1 ) AND ( NDfhDenku IN ( 0, 1, 2, 3, 4, 8, 9, 7 ) ) " +
         period;
}
std::string PurchaseConditions(const std::string& period) {
  return "WHERE ( NDfhDkbn = 10 ) AND ( ( NDfMkbn < 4 ) OR ( ( NDfMkbn = 7 ) AND ( NDfKomi = 1 ) "
         ") ) AND ( NDfhConditionClass = 1 ) AND ( NDfhDenku IN ( 0, 1, 2, 3, 4, 8, 9, 5 ) ) " +
         period;
}

// The whole text around one slip-line text.
std::string Calculation(int dkbn, const std::string& firstKey, const std::string& secondKey,
                        const std::string& startDate, const std::string& closingDay,
                        const std::string& quantity, const std::string& conditions) {
  const std::string lines = "SELECT " + firstKey + " AS NDfh1OldID, " + secondKey +
                            Fill(kLineTemplate, {startDate, closingDay, quantity, "%s", "%s"}) +
                            conditions;
  return "SELECT NMON.NMonKkbn AS NMonKkbn, " + std::to_string(dkbn) +
         " AS NMonDkbn, NMON.NMonYm AS NMonYm, NMON.NDfh1OldID AS NMonOldID, NMON.NDfh2OldID AS "
         "NMonOldID2, SUM(NMON.NDfSuryo) AS NMonXuris, SUM(NMON.NDfKingaku) AS NMonXurig, "
         "SUM(NMON.NDfArari) AS NMonXuria, SUM(NMON.NDfJunUri) AS NMonXurij, "
         "SUM(NMON.NDfUchizei) AS NMonXuriz FROM ( " +
         Fill(lines, {"NDfh", "NDf"}) + "UNION ALL " + Fill(lines, {"OldNDfh", "OldNDf"}) +
         ") NMON GROUP BY NMON.NMonKkbn, NMON.NMonYm, NMON.NDfh1OldID, NMON.NDfh2OldID ORDER BY "
         "NMON.NMonKkbn, NMON.NMonYm, NMON.NDfh1OldID, NMON.NDfh2OldID ";
}

ConditionRow Calc(int16_t kkbn, int16_t dkbn) {
  ConditionRow row;
  row.Short("sh_dkbn", dkbn)
      .Short("sh_kkbn", kkbn)
      .Short("sh_monthsmb", 20)
      .Long("sh_startdate", 20240421)
      .Long("sh_enddate", 20250420)
      .Null("sh_startdateex", ado::adInteger)
      .Null("sh_enddateex", ado::adInteger);
  return row;
}

// A fiscal year from April closing on the 20th: slips of 2024-04-21 to 2025-04-20.
const std::string kFiscalYear = "AND ( NDfhYmd1 BETWEEN 20240421 AND 20250420 ) ";

struct NMonCalculationCase {
  const char* name;
  ConditionRow condition;
  std::string text;
};

TEST_F(NMonCalculation, ComputesEachDataKindFromBothSlipTables) {
  const std::string sales = SalesConditions(kFiscalYear);
  const std::string purchase = PurchaseConditions(kFiscalYear);
  auto calc = [&](int dkbn, const std::string& first, const std::string& second,
                  const std::string& quantity, const std::string& conditions) {
    return Calculation(dkbn, first, second, "20240421", "20", quantity, conditions);
  };
  const std::vector<NMonCalculationCase> cases = {
      {"customers with their billing party", Calc(2, 10),
       calc(10, "NDfhLink1OldID",
            "( SELECT NTmsmOcdOldID FROM NTmsm WHERE ( NTmsmOldID = NDfhLink1OldID ) AND ( "
            "NTmsmStartDate <= NDfhYmd1 AND NDfhYmd1 < NTmsmEndDate )) ",
            "0", sales)},
      {"suppliers with their billing party", Calc(0, 10),
       calc(10, "NDfhLink1OldID",
            "( SELECT NRmsmOcdOldID FROM NRmsm WHERE ( NRmsmOldID = NDfhLink1OldID ) AND ( "
            "NRmsmStartDate <= NDfhYmd1 AND NDfhYmd1 < NRmsmEndDate )) ",
            "0", purchase)},
      {"products count their quantity", Calc(2, 20),
       calc(20, "NDfNSmsmOldID", "0", kQuantity, sales)},
      {"all slips", Calc(2, 0), calc(0, "0", "0", "0", sales)},
      {"a kind outside the list is computed as kind 0", Calc(2, 5), calc(5, "0", "0", "0", sales)},
      {"staff members leave out kind-7 lines of class-7 slips", Calc(2, 60),
       calc(60, "NDfhTanOldID", "0", "0",
            "WHERE ( NDfhDkbn = 50 ) AND ( ( NDfMkbn < 4 ) OR ( ( NDfMkbn = 7 ) AND ( NDfKomi = 1 "
            ") AND ( NDfhDenku <> 7 ) ) ) AND ( NDfhConditionClass = 1 ) AND ( NDfhDenku IN ( 0, "
            "1, 2, 3, 4, 8, 9, 7 ) ) " +
                kFiscalYear)},
      {"departments likewise, on the purchase side", Calc(1, 80),
       calc(80, "NDfhBmnOldID", "0", "0",
            "WHERE ( NDfhDkbn = 10 ) AND ( ( NDfMkbn < 4 ) OR ( ( NDfMkbn = 7 ) AND ( NDfKomi = 1 "
            ") AND ( NDfhDenku <> 7 ) ) ) AND ( NDfhConditionClass = 1 ) AND ( NDfhDenku IN ( 0, "
            "1, 2, 3, 4, 8, 9, 5 ) ) " +
                kFiscalYear)},
      {"customer class 2", Calc(2, 32),
       calc(32,
            "( SELECT NTmsmNEmsT2OldID FROM NTmsm WHERE ( NTmsmOldID = NDfhLink1OldID ) AND ( "
            "NTmsmStartDate <= NDfhYmd1 AND NDfhYmd1 < NTmsmEndDate )) ",
            "0", "0", sales)},
      {"supplier class 3", Calc(0, 33),
       calc(33,
            "( SELECT NRmsmNEmsR3OldID FROM NRmsm WHERE ( NRmsmOldID = NDfhLink1OldID ) AND ( "
            "NRmsmStartDate <= NDfhYmd1 AND NDfhYmd1 < NRmsmEndDate )) ",
            "0", "0", purchase)},
      {"the billing party's class 1", Calc(2, 34),
       calc(34,
            "( SELECT NTMSM_OCD.NTmsmNEmsT1OldID FROM NTmsm NTMSM_TCD INNER JOIN NTmsm NTMSM_OCD "
            "ON  ( NTMSM_OCD.NTmsmOldID = NTMSM_TCD.NTmsmOcdOldID )WHERE ( NTMSM_TCD.NTmsmOldID = "
            "NDfhLink1OldID ) AND ( NTMSM_TCD.NTmsmStartDate <= NDfhYmd1 AND NDfhYmd1 < "
            "NTMSM_TCD.NTmsmEndDate )AND ( NTMSM_OCD.NTmsmStartDate <= NDfhYmd1 AND NDfhYmd1 < "
            "NTMSM_OCD.NTmsmEndDate )) ",
            "0", "0", sales)},
      {"the billing supplier's class 3", Calc(0, 36),
       calc(36,
            "( SELECT NRMSM_OCD.NRmsmNEmsR3OldID FROM NRmsm NRMSM_TCD INNER JOIN NRmsm NRMSM_OCD "
            "ON  ( NRMSM_OCD.NRmsmOldID = NRMSM_TCD.NRmsmOcdOldID )WHERE ( NRMSM_TCD.NRmsmOldID = "
            "NDfhLink1OldID ) AND ( NRMSM_TCD.NRmsmStartDate <= NDfhYmd1 AND NDfhYmd1 < "
            "NRMSM_TCD.NRmsmEndDate )AND ( NRMSM_OCD.NRmsmStartDate <= NDfhYmd1 AND NDfhYmd1 < "
            "NRMSM_OCD.NRmsmEndDate )) ",
            "0", "0", purchase)},
      {"product class 3, the same on the purchase side", Calc(0, 43),
       calc(43,
            "( SELECT NSmsmNEmsS3OldID FROM NSmsm WHERE ( NSmsmOldID = NDfNSmsmOldID ) AND ( "
            "NSmsmStartDate <= NDfhYmd1 AND NDfhYmd1 < NSmsmEndDate )) ",
            "0", kQuantity, purchase)},
      {"the party's staff member", Calc(2, 51),
       calc(51,
            "( SELECT NTmsmEmployeeOldID FROM NTmsm WHERE ( NTmsmOldID = NDfhLink1OldID ) AND ( "
            "NTmsmStartDate <= NDfhYmd1 AND NDfhYmd1 < NTmsmEndDate )) ",
            "0", "0", sales)},
      {"the billing party's staff member", Calc(2, 52),
       calc(52,
            "( SELECT NTMSM_OCD.NTmsmEmployeeOldID FROM NTmsm NTMSM_TCD INNER JOIN NTmsm "
            "NTMSM_OCD ON  ( NTMSM_OCD.NTmsmOldID = NTMSM_TCD.NTmsmOcdOldID )WHERE ( "
            "NTMSM_TCD.NTmsmOldID = NDfhLink1OldID ) AND ( NTMSM_TCD.NTmsmStartDate <= NDfhYmd1 "
            "AND NDfhYmd1 < NTMSM_TCD.NTmsmEndDate )AND ( NTMSM_OCD.NTmsmStartDate <= NDfhYmd1 AND "
            "NDfhYmd1 < NTMSM_OCD.NTmsmEndDate )) ",
            "0", "0", sales)},
      {"the department of the supplier's staff member", Calc(0, 71),
       calc(71,
            "( SELECT SEEntrySoshikiOldID FROM NRmsm INNER JOIN SEEntry ON  ( "
            "SEEntryEmployeeOldID = NRmsmEmployeeOldID )WHERE ( NRmsmOldID = NDfhLink1OldID ) AND "
            "( NRmsmStartDate <= NDfhYmd1 AND NDfhYmd1 < NRmsmEndDate )AND ( SEEntryStartDate <= "
            "NDfhYmd1 AND NDfhYmd1 < SEEntryEndDate )) ",
            "0", "0", purchase)},
      {"the department of the billing party's staff member", Calc(2, 72),
       calc(72,
            "( SELECT SEEntrySoshikiOldID FROM NTmsm NTMSM_TCD INNER JOIN NTmsm NTMSM_OCD ON  ( "
            "NTMSM_OCD.NTmsmOldID = NTMSM_TCD.NTmsmOcdOldID )INNER JOIN SEEntry ON  ( "
            "SEEntryEmployeeOldID = NTMSM_OCD.NTmsmEmployeeOldID )WHERE ( NTMSM_TCD.NTmsmOldID = "
            "NDfhLink1OldID ) AND ( NTMSM_TCD.NTmsmStartDate <= NDfhYmd1 AND NDfhYmd1 < "
            "NTMSM_TCD.NTmsmEndDate )AND ( NTMSM_OCD.NTmsmStartDate <= NDfhYmd1 AND NDfhYmd1 < "
            "NTMSM_OCD.NTmsmEndDate )AND ( SEEntryStartDate <= NDfhYmd1 AND NDfhYmd1 < "
            "SEEntryEndDate )) ",
            "0", "0", sales)},
  };
  for (const NMonCalculationCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ado::RecordsetPtr rs = c.condition.Build();
    ASSERT_EQ(regist()->SetCalculationCondition(rs.get()), com::S_OK);
    EXPECT_EQ(Text(), c.text);
  }
}

TEST_F(NMonCalculation, ThePeriodComesFromTheExtendedDatesWhenEitherHoldsAValue) {
  auto text = [](const std::string& startDate, const std::string& closingDay,
                 const std::string& period) {
    return Calculation(0, "0", "0", startDate, closingDay, "0", SalesConditions(period));
  };
  const std::vector<NMonCalculationCase> cases = {
      {"a year across the year end, closing at the month's end",
       Calc(2, 0)
           .Short("sh_monthsmb", 31)
           .Long("sh_startdate", 20241001)
           .Long("sh_enddate", 20250930),
       text("20241001", "31", "AND ( NDfhYmd1 BETWEEN 20241001 AND 20250930 ) ")},
      {"an extended start alone gives a lower bound, whatever the plain dates",
       Calc(2, 0).Long("sh_startdateex", 20240401),
       text("20240421", "20", "AND ( NDfhYmd1 >= 20240401 ) ")},
      {"an extended end alone; sh_enddate need not exist",
       Calc(2, 0).Without("sh_enddate").Short("sh_enddateex", 0).Long("sh_startdateex", 20240301),
       text("20240421", "20", "AND ( NDfhYmd1 >= 20240301 ) ")},
      {"an extended date of another type holds a value and counts as 0",
       Calc(2, 0).Value("sh_enddateex", ado::adDouble, com::Variant(20250420.0)),
       text("20240421", "20", "")},
      {"plain dates both 0: no date condition",
       Calc(2, 0).Long("sh_startdate", 0).Long("sh_enddate", 0), text("0", "20", "")},
      {"closing day 0 moves every line into the next month", Calc(2, 0).Short("sh_monthsmb", 0),
       text("20240421", "0", kFiscalYear)},
      {"equal extended dates",
       Calc(2, 0).Long("sh_startdateex", 20250101).Long("sh_enddateex", 20250101),
       text("20240421", "20", "AND ( NDfhYmd1 = 20250101 ) ")},
  };
  for (const NMonCalculationCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ado::RecordsetPtr rs = c.condition.Build();
    ASSERT_EQ(regist()->SetCalculationCondition(rs.get()), com::S_OK);
    EXPECT_EQ(Text(), c.text);
  }
}

TEST_F(NMonCalculation, TextsInItsNumberFieldsCountAsZero) {
  // The class quotes no text: a value of any other type than a 2- or 4-byte integer is 0.
  ASSERT_EQ(regist()->SetCalculationCondition(Calc(2, 0).Build().get()), com::S_OK);
  const std::string allSlips = Text();
  for (const qgen_test::HostileText& h : qgen_test::HostileTexts()) {
    SCOPED_TRACE(h.name);
    const ado::RecordsetPtr rs = Calc(2, 10).Text("sh_dkbn", h.value).Build();
    ASSERT_EQ(regist()->SetCalculationCondition(rs.get()), com::S_OK);
    EXPECT_EQ(Text(), allSlips);
  }
}

TEST_F(NMonCalculation, FailsOnAMissingFieldAndKeepsTheStoredText) {
  const std::string marker = StoreMarker();
  for (const char* field : {"sh_dkbn", "sh_kkbn", "sh_monthsmb", "sh_startdate", "sh_startdateex",
                            "sh_enddateex", "sh_enddate"}) {
    SCOPED_TRACE(field);
    const ado::RecordsetPtr rs = Calc(2, 10).Without(field).Build();
    EXPECT_EQ(regist()->SetCalculationCondition(rs.get()), com::ADO_E_ITEMNOTFOUND);
    EXPECT_EQ(Text(), marker);
  }
  EXPECT_EQ(regist()->SetCalculationCondition(nullptr), com::E_POINTER);
  EXPECT_EQ(Text(), marker);
}

}  // namespace
}  // namespace qnmonregist_test
