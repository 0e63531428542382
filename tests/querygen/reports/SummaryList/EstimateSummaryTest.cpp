// The estimate summary list: estimate headers (kind 90) under three keys, ordered, not totalled.
#include <string>

#include "tests/querygen/reports/SummaryList/SummaryListFixture.h"

namespace qsummary_test {
namespace {

using EstimateSummary = SummaryListTest;

// Ends in a blank, and EstimateSummaryExpected adds " FROM", so the expected text has two blanks
// there. Trimming either one breaks the comparison.
constexpr char kHeaderItems[] =
    "HEAD.NMithID, HEAD.NMithDenno, HEAD.NMithYmd1, HEAD.NMithKamoku, HEAD.NMithYmd2, "
    "HEAD.NMithNTmsmOldID, HEAD_NTMSM_TCD.NTmsmTcd AS NMithTmsmCode, HEAD.NMithTekmei6, "
    "HEAD.NMithKingaku1, HEAD.NMithKingaku2 ";
// The date that the period tests depends on NMithKamoku. An estimate with NMithKamoku 2, NMithYmd1
// 20231220 and NMithYmd2 20240110 falls in January 2024 by its second date; with NMithKamoku 0 it
// would fall in December.
constexpr char kStateDate[] =
    "CASE HEAD.NMithKamoku WHEN 0 THEN HEAD.NMithYmd1 ELSE HEAD.NMithYmd2 END ";
constexpr char kByNumber[] =
    "ORDER BY Key1Code, Key2Code, Key3Code, HEAD.NMithDenno, NMithTmsmCode ";
// Used when the third key is the customer. The customer code is then already Key3Code, and the
// date takes its place in the order, ahead of the number.
constexpr char kByDate[] =
    "ORDER BY Key1Code, Key2Code, Key3Code, HEAD.NMithYmd1, HEAD.NMithDenno ";
// Always opens the WHERE clause, so each condition passed to EstimateSummaryExpected starts with
// AND.
constexpr char kFixed[] = "WHERE ( HEAD.NMithConditionClass = 1 ) AND ( HEAD.NMithDkbn = 90 ) ";

// The customer join is written here for every case because kHeaderItems reads the customer code.
// `joins` must therefore never repeat it, even when the customer is a key.
std::string EstimateSummaryExpected(std::initializer_list<Key> keys, const std::string& d,
                                    const std::string& joins, const std::string& conditions,
                                    const char* order) {
  return "SELECT " + KeyItems(keys) + kHeaderItems + " FROM NMith HEAD " +
         CustomerJoin("HEAD.NMithNTmsmOldID", d) + joins + kFixed + conditions + order;
}

// The defaults choose two states, open and cancelled, which gives "IN ( 0, 2 )". The cases below
// set single fields again and rely on the later value replacing the earlier one.
ConditionRow EstimateRow(int16_t key1, int16_t key2, int16_t key3) {
  return SharedFields(20240101, 20240131, key1, key2)
      .Short("sh_betuitiran_type", key3)
      .Short("sh_item_estimatezan", 1)
      .Short("sh_item_agreement", 0)
      .Short("sh_item_cancel", 1)
      .Long("sh_denpstart", 100)
      .Long("sh_denpend", 200);
}

TEST_F(EstimateSummary, EstimatesByStateDateNumberAndRanges) {
  const std::string d = "20240131";
  const std::string period =
      std::string("AND ( ") + kStateDate + " BETWEEN 20240101 AND 20240131 ) ";
  const std::string numbers = "AND ( HEAD.NMithDenno BETWEEN 100 AND 200 ) ";
  ConditionRow ranged = EstimateRow(0, 42, 21);
  // Kind 43 compares a header column and needs no join. Kind 1 below compares the employee code,
  // so it brings the employee join although no key asks for it.
  Range(ranged, 1, 43, "T", "T");
  Range(ranged, 3, 1, "E1", "");
  struct Row {
    const char* name;
    ConditionRow condition;
    std::string expected;
  };
  // A single chosen state is written as "= 0" and none drops the condition; sh_item_cancel 2
  // counts as not chosen. Without a start date the period becomes "<= 20240131", and slip numbers
  // 0 and 0 leave no number condition. Two department keys still give one department join.
  const Row rows[] = {
      {"department and estimate date; open and cancelled estimates", EstimateRow(0, 42, 21),
       EstimateSummaryExpected({kDepartmentKey, {"NULL", "HEAD.NMithYmd1"}, kNoKey}, d,
                               DepartmentJoin("HEAD.NMithBmnOldID", d),
                               "AND ( HEAD.NMithKamoku IN ( 0, 2 ) ) " + period + numbers,
                               kByNumber)},
      {"a third customer key orders by date; the customer is joined once",
       EstimateRow(0, 0, 17).Short("sh_item_cancel", 0),
       EstimateSummaryExpected({kDepartmentKey, kDepartmentKey, kCustomerKey}, d,
                               DepartmentJoin("HEAD.NMithBmnOldID", d),
                               "AND ( HEAD.NMithKamoku = 0 ) " + period + numbers, kByDate)},
      {"no state, one date, no numbers",
       EstimateRow(21, 21, 21)
           .Short("sh_item_estimatezan", 0)
           .Short("sh_item_cancel", 2)
           .Long("sh_startdate", 0)
           .Long("sh_denpstart", 0)
           .Long("sh_denpend", 0),
       EstimateSummaryExpected({kNoKey, kNoKey, kNoKey}, d, "",
                               std::string("AND ( ") + kStateDate + " <= 20240131 ) ", kByNumber)},
      {"ranges: equal bounds stay a BETWEEN; a blank range still joins its kind", ranged,
       EstimateSummaryExpected(
           {kDepartmentKey, {"NULL", "HEAD.NMithYmd1"}, kNoKey}, d,
           DepartmentJoin("HEAD.NMithBmnOldID", d) + EmployeeJoin("HEAD.NMithTanOldID", d),
           "AND ( HEAD.NMithKamoku IN ( 0, 2 ) ) " + period + numbers +
               "AND ( HEAD.NMithTekmei6 BETWEEN 'T' AND 'T' ) AND ( "
               "HEAD_EMPLOYEE_TAN.EmployeeCode >= 'E1' ) ",
           kByNumber)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ado::RecordsetPtr condition = row.condition.Build();
    // A failed call ends the test here, so a text left by the row before is never compared with
    // this row's.
    ASSERT_EQ(list()->SetEstimateCondition(condition.get()), com::S_OK);
    EXPECT_EQ(Text(), row.expected);
  }
}

}  // namespace
}  // namespace qsummary_test
