// The selection of an automatic sales slip making run.
#include <string>

#include "tests/querygen/reports/SlipRegist/SlipRegistFixture.h"

namespace qreports_test {
namespace {

using AutoMakingQuery = SlipRegistTest;

// The trailing space matters, because the expected texts append WHERE directly to this constant.
constexpr char kAutoMakingSelect[] =
    "SELECT NDfhID, NDfhDkbn, NDfhKamoku, NDfhLink1OldID, NDfhTanmei, NDfhTanOldID, "
    "NDfhBmnOldID, NDfhCykOldID, NDfhTekmei, NDfhKingaku1, NDfhKingaku2, NDfhKingaku3, "
    "NDfhBunrui, NDfhDenkun, NDfhTax, NDfhYunyu, NDfhPj2ID, NDfhPj3ID, NDfhInt1, NDfhInt2, "
    "NDfhInt3, NDfhInt4, NDfhInt5, NDfhMoney1, NDfhMoney2, NDfhMoney3, NDfhMoney4, NDfhMoney5, "
    "NDfhChar1, NDfhChar2, NDfhChar3, NDfhKijun, NDfhYmd1, NDfhYmd3 FROM NDfh ";

// Gives a row with all ten number fields present and 0, the value that means no condition. The
// tests start from it because a field that is absent makes the call fail, and they then set again
// only the fields they are about.
ConditionRow NoNumbers() {
  ConditionRow row;
  row.Long("sh_contractnofrom", 0).Long("sh_contractto", 0);
  for (int i = 1; i <= 8; ++i)
    row.Long("sh_contractno" + std::to_string(i), 0);
  return row;
}

TEST_F(AutoMakingQuery, SelectsClass6SlipsByRangeOrNumbers) {
  // Kind 50 comes from the argument of the call, while class 6 and condition class 1 are fixed
  // parts of the text.
  const std::string fixed = std::string(kAutoMakingSelect) +
                            "WHERE ( NDfhDkbn = 50 ) AND ( NDfhDenku = 6 ) AND ( "
                            "NDfhConditionClass = 1 ) ";
  const std::string order = "ORDER BY NDfhDenno ASC ";
  struct Row {
    const char* name;
    ConditionRow condition;
    std::string text;
  };
  // Range and numbers are joined by OR inside one outer pair of brackets. AND binds tighter than
  // OR in SQL, so without that pair number 305 would be matched in slips of any kind. Duplicates
  // stay in the list, a single number becomes = instead of IN, and equal bounds become = instead
  // of BETWEEN. Text and double values count as 0, whereas 2-byte and 4-byte integers are both
  // read.
  const Row rows[] = {
      {"no range and no numbers", NoNumbers(), fixed + order},
      {"range and a number given twice",
       NoNumbers()
           .Long("sh_contractnofrom", 100)
           .Long("sh_contractto", 200)
           .Long("sh_contractno2", 305)
           .Long("sh_contractno5", 305),
       fixed + "AND ( ( NDfhDenno BETWEEN 100 AND 200 ) OR ( NDfhDenno IN ( 305, 305 ) ) ) " +
           order},
      {"lower bound only", NoNumbers().Long("sh_contractnofrom", 100),
       fixed + "AND ( NDfhDenno >= 100 ) " + order},
      {"upper bound only, as a 2-byte integer", NoNumbers().Short("sh_contractto", 300),
       fixed + "AND ( NDfhDenno <= 300 ) " + order},
      {"only the eighth number", NoNumbers().Long("sh_contractno8", 42),
       fixed + "AND ( NDfhDenno = 42 ) " + order},
      {"numbers in field order, negatives and 0 skipped",
       NoNumbers()
           .Long("sh_contractno1", 9)
           .Long("sh_contractno2", -4)
           .Long("sh_contractno3", 3)
           .Short("sh_contractno7", 5),
       fixed + "AND ( NDfhDenno IN ( 9, 3, 5 ) ) " + order},
      {"equal bounds and one number",
       NoNumbers().Long("sh_contractnofrom", 7).Long("sh_contractto", 7).Long("sh_contractno1", 8),
       fixed + "AND ( ( NDfhDenno = 7 ) OR ( NDfhDenno = 8 ) ) " + order},
      {"numbers of another type add nothing",
       NoNumbers()
           .Text("sh_contractnofrom", "100")
           .Value("sh_contractto", ado::adDouble, com::Variant(200.0))
           .Text("sh_contractno1", "5"),
       fixed + order},
  };
  // All rows run on the same slip() object, so each text must fully replace the one before it.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const ado::RecordsetPtr rs = r.condition.Build();
    ASSERT_EQ(slip()->SetNDfAutoMakingCondition(50, rs.get()), com::S_OK);
    EXPECT_EQ(Text(), r.text);
  }
  const ado::RecordsetPtr none = NoNumbers().Build();
  // The kind is written without a range check, so -3 goes through.
  ASSERT_EQ(slip()->SetNDfAutoMakingCondition(-3, none.get()), com::S_OK);
  EXPECT_EQ(Text(), std::string(kAutoMakingSelect) +
                        "WHERE ( NDfhDkbn = -3 ) AND ( NDfhDenku = 6 ) AND ( "
                        "NDfhConditionClass = 1 ) ORDER BY NDfhDenno ASC ");
}

TEST_F(AutoMakingQuery, FailsAtTheFirstMissingNumberField) {
  const std::string marker = StoreMarker();
  // Every other field is 0, so only the absence of the sixth number can cause the failure: a
  // missing field is not taken as 0.
  const ado::RecordsetPtr rs = NoNumbers().Without("sh_contractno6").Build();
  EXPECT_EQ(slip()->SetNDfAutoMakingCondition(50, rs.get()), com::ADO_E_ITEMNOTFOUND);
  // The text stored earlier survives, so nothing half built is left behind by the failed call.
  EXPECT_EQ(Text(), marker);
}

}  // namespace
}  // namespace qreports_test
