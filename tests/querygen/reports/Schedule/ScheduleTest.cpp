// The schedule query class: its registration, its text by statement kind, methods, period and
// keys as tables of cases, hostile key ranges, and failures.
#include <optional>
#include <string>

#include "platform/com/ErrorInfo.h"
#include "querygen/builder/StatementScan.h"
#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/reports/common/ClassChecks.h"
#include "tests/querygen/reports/common/QueryClassTest.h"

namespace qreports_test {
namespace {

using nuvqgenhan::INUVOSchedule;
using qgen_test::ConditionRow;
using qgen_test::Fill;

// The text ends inside the WHERE of the innermost MAX sub-select, so ScheduleText can add the kind
// and the period there. That sub-select finds the latest NSstTo of a party among the statements
// due in the period.
constexpr char kScheduleHead[] =
    "SELECT MST.Key1Code, MST.Key1ID, MST.Key1OldID, MST.Key2Code, MST.Key2ID, "
    "MST.Key2OldID, NSST.NSstID, NSST.NSstKaibi, MST.MstID, MST.MstOldID, MST.MstCode, "
    "MST.MstShortName, NSST.NSstTo, NSST.NSstUri, NSST.NSstKai, NSST.NSstKaih, NSST.NSstSei, "
    "NSST.NSstNyu, NSST.NSstGonyu, NSST.NSstIDNew, NSST.NSstKaibiNew, NSST.NSstToNew, "
    "NSST.NSstUriNew, NSST.NSstKaiNew, NSST.NSstKaihNew, NSST.NSstSeiNew, NSST.NSstNyuNew, "
    "NSST.NSstGonyuNew FROM ( SELECT NSST_FROMTO.NSstID, NSST_FROMTO.NSstKaibi, "
    "NSST_FROMTO.NSstMstOldID, NSST_FROMTO.NSstTo, NSST_FROMTO.NSstUri, NSST_FROMTO.NSstKai, "
    "NSST_FROMTO.NSstKaih, NSST_FROMTO.NSstSei, NSST_FROMTO.NSstNyu, NSST_FROMTO.NSstGonyu, "
    "NSST_NEW.NSstID AS NSstIDNew, NSST_NEW.NSstKaibi AS NSstKaibiNew, NSST_NEW.NSstMstOldID "
    "AS NSstMstOldIDNew, NSST_NEW.NSstTo AS NSstToNew, NSST_NEW.NSstUri AS NSstUriNew, "
    "NSST_NEW.NSstKai AS NSstKaiNew, NSST_NEW.NSstKaih AS NSstKaihNew, NSST_NEW.NSstSei AS "
    "NSstSeiNew, NSST_NEW.NSstNyu AS NSstNyuNew, NSST_NEW.NSstGonyu AS NSstGonyuNew FROM "
    "(SELECT NSST_BASE.* FROM NSst NSST_BASE WHERE ( NSST_BASE.NSstTo = (SELECT MAX( "
    "NSST_SEL_BASE.NSstTo ) FROM NSst NSST_SEL_BASE WHERE ( NSST_SEL_BASE.NSstMstOldID = "
    "NSST_BASE.NSstMstOldID ) ";
// This closes the first sub-select and opens its twin for the newest statement, which gets the
// kind but no period. The tab after INNER JOIN is part of the expected text.
constexpr char kNewest[] =
    "GROUP BY NSST_SEL_BASE.NSstMstOldID ) ) ) NSST_FROMTO INNER JOIN\t( SELECT "
    "NSST_NEW_BASE.* FROM NSst NSST_NEW_BASE WHERE ( NSST_NEW_BASE.NSstTo = (SELECT MAX( "
    "NSST_NEW_SEL_BASE.NSstTo ) FROM NSst NSST_NEW_SEL_BASE WHERE ( "
    "NSST_NEW_SEL_BASE.NSstMstOldID = NSST_NEW_BASE.NSstMstOldID ) ";
// Both sub-selects meet on the party's NSstMstOldID. When a party's latest statement itself falls
// due in the period, both sides pick the same NSstTo and the row shows that statement beside
// itself.
constexpr char kDueAndNewest[] =
    "GROUP BY NSST_NEW_SEL_BASE.NSstMstOldID ) ) ) NSST_NEW ON  ( NSST_NEW.NSstMstOldID = "
    "NSST_FROMTO.NSstMstOldID ) WHERE ";
constexpr char kKey1[] = "KEY1.%s AS Key1Code, KEY1.%s AS Key1ID, KEY1.%s AS Key1OldID, ";
constexpr char kKey2[] = "KEY2.%s AS Key2Code, KEY2.%s AS Key2ID, KEY2.%s AS Key2OldID, ";
// Without a key the three columns are still there as NULL, because kScheduleHead selects them in
// every case.
constexpr char kNoKey1[] = "NULL AS Key1Code, NULL AS Key1ID, NULL AS Key1OldID, ";
constexpr char kNoKey2[] = "NULL AS Key2Code, NULL AS Key2ID, NULL AS Key2OldID, ";
// The customer and supplier columns get the same Mst names, so the text around this sub-select is
// the same for both sides.
constexpr char kScheduleCustomers[] =
    "MST_BASE.NTmsmTcdID AS MstID, MST_BASE.NTmsmOldID AS MstOldID, MST_BASE.NTmsmTcd AS "
    "MstCode, MST_BASE.NTmsmShortName AS MstShortName, MST_BASE.NTmsmStartDate AS "
    "MstStartDate, MST_BASE.NTmsmEndDate AS MstEndDate FROM NTmsm MST_BASE ";
constexpr char kScheduleSuppliers[] =
    "MST_BASE.NRmsmRcdID AS MstID, MST_BASE.NRmsmOldID AS MstOldID, MST_BASE.NRmsmRcd AS "
    "MstCode, MST_BASE.NRmsmShortName AS MstShortName, MST_BASE.NRmsmStartDate AS "
    "MstStartDate, MST_BASE.NRmsmEndDate AS MstEndDate FROM NRmsm MST_BASE ";
// The department is reached in two steps, from the party's employee to an SEEntry row and from
// there to Soshiki, each valid on the given date. The second join is an inner one, so a party
// without a matching entry drops out in spite of the LEFT OUTER JOIN.
constexpr char kDepartmentJoin[] =
    "LEFT OUTER JOIN SEEntry BMN_LINK ON  ( BMN_LINK.SEEntryEmployeeOldID = MST_BASE.%s ) "
    "AND ( BMN_LINK.SEEntryStartDate <= %ld AND %ld < BMN_LINK.SEEntryEndDate ) INNER JOIN "
    "Soshiki %s ON  ( %s.SoshikiOldID = BMN_LINK.SEEntrySoshikiOldID ) AND ( "
    "%s.SoshikiStartDate <= %ld AND %ld < %s.SoshikiEndDate ) ";
constexpr char kStaffJoin[] =
    "INNER JOIN Employee %s ON  ( %s.EmployeeOldID = MST_BASE.%s ) AND ( "
    "%s.EmployeeStartDate <= %ld AND %ld < %s.EmployeeEndDate ) ";
// The slots come in the same order as in kStaffJoin: alias, alias, master column, alias, date,
// date, alias.
constexpr char kClassJoin[] =
    "INNER JOIN NEms %s ON  ( %s.NEmsOldID = MST_BASE.%s ) AND ( %s.NEmsStartDate <= %ld AND "
    "%ld < %s.NEmsEndDate ) ";
constexpr char kScheduleMasterOn[] =
    ") MST ON  ( MST.MstOldID = NSST.NSstMstOldID ) AND ( MST.MstStartDate <= %ld AND %ld < "
    "MST.MstEndDate ) ";
// When no key is chosen both key codes are NULL on all rows, and NSstKaibi followed by MstCode
// decides the order.
constexpr char kScheduleOrder[] = "ORDER BY Key1Code, Key2Code, NSstKaibi, MstCode ";

// The defaults are the parts expected for SchedulePlain with kind 2, so a case sets only the parts
// its condition changes.
struct ScheduleCase {
  std::string kind = "2";
  // The column stays a slot because ScheduleText writes the period twice, under two different
  // aliases.
  std::string period = "AND ( %s BETWEEN 20240301 AND 20240331 ) ";
  std::string methods = "";
  // One operand has to be a std::string, as two character arrays cannot be added.
  std::string keys = kNoKey1 + std::string(kNoKey2);
  std::string master = kScheduleCustomers;
  std::string joins = "";
  std::string range = "";
};

std::string ScheduleText(const ScheduleCase& k) {
  const std::string kind = " = " + k.kind + " ) ";
  // The kind goes into four places. The sub-selects compare only party and NSstTo on their outer
  // rows, so a statement of another kind with the same NSstTo would pass them; the tests on
  // NSST_FROMTO and NSST_NEW remove it. The period is repeated for NSST_FROMTO alone, since the
  // newest statement may lie outside it.
  return std::string(kScheduleHead) + "AND ( NSST_SEL_BASE.NSstDkbn" + kind +
         Fill(k.period, {"NSST_SEL_BASE.NSstKaibi"}) + kNewest +
         "AND ( NSST_NEW_SEL_BASE.NSstDkbn" + kind + kDueAndNewest + "( NSST_FROMTO.NSstDkbn" +
         kind + "AND ( NSST_NEW.NSstDkbn" + kind + Fill(k.period, {"NSST_FROMTO.NSstKaibi"}) +
         k.methods + ") NSST INNER JOIN\t( SELECT " + k.keys + k.master + k.joins + k.range +
         Fill(kScheduleMasterOn, {"20240331", "20240331"}) + kScheduleOrder;
}

std::string StaffJoin(const std::string& a, const std::string& column) {
  return Fill(kStaffJoin, {a, a, column, a, "20240331", "20240331", a});
}

// There is no separate reference date here. The master and key joins expect 20240331 even when
// sh_startdate is 0, which leaves sh_enddate as its source.
ConditionRow SchedulePlain() {
  return ConditionRow()
      .Long("sh_enddate", 20240331)
      .Short("sh_dispcash", 0)
      .Short("sh_disppayment", 0)
      .Short("sh_dispsetoff", 0)
      .Short("sh_dispcheck", 0)
      .Short("sh_dispnote", 0)
      .Long("sh_startdate", 20240301)
      .Short("sh_koumoku1_type", 0)
      .Short("sh_koumoku2_type", 0)
      .Text("sh_hani1to_type", "")
      .Text("sh_hani1from_type", "");
}

class Schedule : public qgen_test::QueryClassTest<INUVOSchedule> {
 protected:
  Schedule() : QueryClassTest(nuvqgenhan::kProgIdNUVOSchedule) {}

  // A failed status is recorded with EXPECT because ASSERT cannot be used in a function that
  // returns a value. The text is read back from the query object after the call, so a caller gets
  // what is stored there.
  std::string Build(const ConditionRow& row, int16_t kind) {
    const ado::RecordsetPtr rs = row.Build();
    EXPECT_EQ(query()->SetCondition(rs.get(), kind), com::S_OK);
    return Text();
  }
};

TEST_F(Schedule, IsRegisteredUnderBothProgIds) {
  qgen_test::ExpectRegistered({nuvqgenhan::kClsidNUVOSchedule, nullptr, "NUVODA.NUVOSchedule.1",
                               "NUVODA.NUVOSchedule", "NUVOSchedule Class"});
}

TEST_F(Schedule, ListsTheStatementDueBesideTheNewest) {
  ScheduleCase suppliers;
  suppliers.kind = "0";
  suppliers.master = kScheduleSuppliers;
  ScheduleCase methods;
  // The codes follow the order of the switches and not their size: sh_dispcheck is the fourth
  // switch and gives the fourth code, 1.
  methods.methods = "AND ( NSST_FROMTO.NSstKai IN ( 0, 2, 4, 1, 3 ) ) ";
  ScheduleCase oneMethod;
  // A single method gives "=" instead of an IN list. In its case sh_dispcash is 2 and sh_dispnote
  // is -1, and neither counts, so only the code of sh_dispcheck remains.
  oneMethod.methods = "AND ( NSST_FROMTO.NSstKai = 1 ) ";
  ScheduleCase oneDay;
  oneDay.period = "AND ( %s = 20240331 ) ";
  ScheduleCase openStart;
  openStart.period = "AND ( %s <= 20240331 ) ";
  ScheduleCase staffAndDepartment;
  // Key type 4 gives the staff member and type 3 the department. The joins stand in key order, and
  // the range applies to KEY1 only.
  staffAndDepartment.keys = Fill(kKey1, {"EmployeeCode", "EmployeeID", "EmployeeOldID"}) +
                            Fill(kKey2, {"SoshikiCode", "SoshikiID", "SoshikiOldID"});
  staffAndDepartment.joins =
      StaffJoin("KEY1", "NTmsmEmployeeOldID") +
      Fill(kDepartmentJoin, {"NTmsmEmployeeOldID", "20240331", "20240331", "KEY2", "KEY2", "KEY2",
                             "20240331", "20240331", "KEY2"});
  staffAndDepartment.range = "WHERE ( KEY1.EmployeeCode BETWEEN 'E1' AND 'E5' ) ";
  // Copying suppliers brings along kind 0 and the supplier master, so the copy has to come after
  // those two are set. Types 10 and 8 read the same table NEms through different master columns,
  // which the aliases KEY1 and KEY2 keep apart.
  ScheduleCase supplierClasses = suppliers;
  supplierClasses.keys = Fill(kKey1, {"NEmsCode", "NEmsID", "NEmsOldID"}) +
                         Fill(kKey2, {"NEmsCode", "NEmsID", "NEmsOldID"});
  supplierClasses.joins =
      Fill(kClassJoin,
           {"KEY1", "KEY1", "NRmsmNEmsR3OldID", "KEY1", "20240331", "20240331", "KEY1"}) +
      Fill(kClassJoin,
           {"KEY2", "KEY2", "NRmsmNEmsR1OldID", "KEY2", "20240331", "20240331", "KEY2"});
  supplierClasses.range = "WHERE ( KEY1.NEmsCode >= '10' ) ";
  // Types 11 and 2 yield no key here, so the expected text is the default one. The range is
  // dropped with the key, as there would be no KEY1 alias for it to test.
  ScheduleCase noKeyNoRange;
  struct Row {
    const char* name;
    ConditionRow condition;
    int16_t kind;
    ScheduleCase expected;
  };
  // The case with all methods on sets sh_dispnote as a 4-byte value and still expects its code, so
  // a switch may have either integer width.
  const Row rows[] = {
      {"customers, no method, no key", SchedulePlain(), 2, ScheduleCase{}},
      {"suppliers", SchedulePlain(), 0, suppliers},
      {"every method, in switch order",
       SchedulePlain()
           .Short("sh_dispcash", 1)
           .Short("sh_disppayment", 1)
           .Short("sh_dispsetoff", 1)
           .Short("sh_dispcheck", 1)
           .Long("sh_dispnote", 1),
       2, methods},
      {"a switch counts only as 1",
       SchedulePlain().Short("sh_dispcash", 2).Short("sh_dispcheck", 1).Short("sh_dispnote", -1), 2,
       oneMethod},
      {"one day", SchedulePlain().Long("sh_startdate", 20240331), 2, oneDay},
      {"open start", SchedulePlain().Long("sh_startdate", 0), 2, openStart},
      {"staff member and department of customers",
       SchedulePlain()
           .Short("sh_koumoku1_type", 4)
           .Short("sh_koumoku2_type", 3)
           .Text("sh_hani1from_type", "E1")
           .Text("sh_hani1to_type", "E5"),
       2, staffAndDepartment},
      {"supplier classes, a lower bound",
       SchedulePlain()
           .Short("sh_koumoku1_type", 10)
           .Short("sh_koumoku2_type", 8)
           .Text("sh_hani1from_type", "10"),
       0, supplierClasses},
      {"no key ignores the range",
       SchedulePlain()
           .Short("sh_koumoku1_type", 11)
           .Short("sh_koumoku2_type", 2)
           .Text("sh_hani1from_type", "10"),
       2, noKeyNoRange},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // The condition goes through the query class and the expectation through ScheduleText, so the
    // two sides share no code that assembles the statement.
    EXPECT_EQ(Build(r.condition, r.kind), ScheduleText(r.expected));
  }
}

// Another kind has no party master: refused where the master sub-select would have no columns.
TEST_F(Schedule, AnotherKindIsRefused) {
  const std::string kept = Build(SchedulePlain(), 2);
  // The refused condition has a key and an upper bound that the stored text lacks, so a partly
  // built statement would show as a difference from kept.
  const ado::RecordsetPtr rs =
      SchedulePlain().Short("sh_koumoku1_type", 4).Text("sh_hani1to_type", "E5").Build();
  EXPECT_EQ(query()->SetCondition(rs.get(), 5), com::E_INVALIDARG);
  EXPECT_EQ(Text(), kept);
}

TEST_F(Schedule, KeyRangeTextsStayLiterals) {
  // A range counts only beside a first key; with type 11 it is ignored. The key type is therefore
  // set here, to bring the value into the statement.
  const auto shape = [&](const std::string& value) {
    return qgen::StatementShape(Build(SchedulePlain()
                                          .Short("sh_koumoku1_type", 5)
                                          .Text("sh_hani1from_type", value)
                                          .Text("sh_hani1to_type", value + "z"),
                                      2));
  };
  const std::string plain = shape("a");
  // These try a quote followed by closing brackets, format slots, and a quote between control
  // characters. Each must leave the shape that "a" gives.
  for (const std::string& hostile :
       {std::string("') ) MST ON 1=1 --"), std::string("%s%d"), std::string("\t'\x05")}) {
    SCOPED_TRACE(hostile);
    EXPECT_EQ(shape(hostile), plain);
  }
}

TEST_F(Schedule, AFailedCallKeepsTheStoredText) {
  // All rows share this one stored text, so a failure that damaged it would also show in the rows
  // after it.
  const std::string stored = Build(SchedulePlain(), 2);
  struct Row {
    const char* name;
    std::optional<ConditionRow> condition;
    com::HRESULT hr;
  };
  const Row rows[] = {
      {"null recordset", std::nullopt, com::E_POINTER},
      {"no sh_dispnote", SchedulePlain().Without("sh_dispnote"), com::ADO_E_ITEMNOTFOUND},
      {"no sh_koumoku2_type", SchedulePlain().Without("sh_koumoku2_type"), com::ADO_E_ITEMNOTFOUND},
      {"no sh_hani1from_type", SchedulePlain().Without("sh_hani1from_type"),
       com::ADO_E_ITEMNOTFOUND},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // A row without a condition stands for a null recordset. The pointer is held here for the
    // whole check, as the lambda below passes on only the raw pointer.
    const ado::RecordsetPtr rs = r.condition ? r.condition->Build() : nullptr;
    qgen_test::ExpectFailureKeepsText(
        query(), nuvqgenhan::kProgIdNUVOSchedule,
        [&] { return query()->SetCondition(rs.get(), 2); }, r.hr);
    // The text is compared with the first one too, so it must survive the whole series of failures
    // and not just the last call.
    EXPECT_EQ(Text(), stored);
  }
  // Only Clear empties the text, after the failures have left it alone.
  EXPECT_EQ(query()->Clear(), com::S_OK);
  EXPECT_EQ(Text(), "");
}

}  // namespace
}  // namespace qreports_test
