// The header rows text: the rows of the masters of one slip header.
#include <string>
#include <vector>

#include "tests/querygen/reports/NMonRegist/NMonRegistFixture.h"

namespace qnmonregist_test {
namespace {

using NMonHeaderRows = NMonRegistTest;

// The order matters: the case with every master numbers the fields in this order, and its expected
// text lists their NMonDkbn terms the same way, from 10 for sh_oldid_tms to 80 for sh_oldid_bmn.
constexpr const char* kOldIdFields[] = {
    "sh_oldid_tms",   "sh_oldid_tkbn1", "sh_oldid_tkbn2", "sh_oldid_tkbn3", "sh_oldid_okbn1",
    "sh_oldid_okbn2", "sh_oldid_okbn3", "sh_oldid_ttan",  "sh_oldid_otan",  "sh_oldid_tan",
    "sh_oldid_tbmn",  "sh_oldid_obmn",  "sh_oldid_bmn"};

// Every OldID 0.
ConditionRow Header(int16_t kkbn, int32_t ym) {
  ConditionRow row;
  row.Short("sh_kkbn", kkbn);
  // A 0 adds no OR term to the text, but the field itself has to be there, because a missing one
  // fails the call.
  for (const char* field : kOldIdFields)
    row.Long(field, 0);
  row.Long("sh_ym", ym);
  return row;
}

TEST_F(NMonHeaderRows, ReadsTheTotalRowAndTheRowOfEachMasterGiven) {
  struct Case {
    const char* name;
    ConditionRow condition;
    std::string text;
  };
  ConditionRow everyMaster = Header(2, 202504);
  // Distinct ids tie each term to its field: sh_oldid_tms gets 101 and sh_oldid_bmn 113, so two
  // swapped fields would change the text.
  int32_t id = 101;
  // Setting a field again replaces the 0 from Header; the cases below rely on the same thing.
  for (const char* field : kOldIdFields)
    everyMaster.Long(field, id++);
  // The texts are compared whole, spaces included. In the last case sh_oldid_tan holds the string
  // "12" and the expected text has no term for it: a text value counts as no master and is not
  // converted to a number.
  const std::vector<Case> cases = {
      {"a customer and its first class",
       Header(2, 202503).Long("sh_oldid_tms", 123).Short("sh_oldid_tkbn1", 7),
       "SELECT * FROM NMon WHERE ( NMonKkbn = 2 ) AND ( ( NMonDkbn = 0 ) OR ( ( NMonDkbn = 10 ) "
       "AND ( NMonOldID = 123 ) ) OR ( ( NMonDkbn = 31 ) AND ( NMonOldID = 7 ) ) ) AND ( NMonYm "
       "= 202503 ) "},
      {"no master: the total row alone", Header(0, 202412),
       "SELECT * FROM NMon WHERE ( NMonKkbn = 0 ) AND ( ( NMonDkbn = 0 ) ) AND ( NMonYm = 202412 "
       ") "},
      {"every master, in the order of the fields", everyMaster,
       "SELECT * FROM NMon WHERE ( NMonKkbn = 2 ) AND ( ( NMonDkbn = 0 ) OR ( ( NMonDkbn = 10 ) "
       "AND ( NMonOldID = 101 ) ) OR ( ( NMonDkbn = 31 ) AND ( NMonOldID = 102 ) ) OR ( ( "
       "NMonDkbn = 32 ) AND ( NMonOldID = 103 ) ) OR ( ( NMonDkbn = 33 ) AND ( NMonOldID = 104 ) "
       ") OR ( ( NMonDkbn = 34 ) AND ( NMonOldID = 105 ) ) OR ( ( NMonDkbn = 35 ) AND ( "
       "NMonOldID = 106 ) ) OR ( ( NMonDkbn = 36 ) AND ( NMonOldID = 107 ) ) OR ( ( NMonDkbn = 51 "
       ") AND ( NMonOldID = 108 ) ) OR ( ( NMonDkbn = 52 ) AND ( NMonOldID = 109 ) ) OR ( ( "
       "NMonDkbn = 60 ) AND ( NMonOldID = 110 ) ) OR ( ( NMonDkbn = 71 ) AND ( NMonOldID = 111 ) "
       ") OR ( ( NMonDkbn = 72 ) AND ( NMonOldID = 112 ) ) OR ( ( NMonDkbn = 80 ) AND ( "
       "NMonOldID = 113 ) ) ) AND ( NMonYm = 202504 ) "},
      {"a negative OldID is given; month 0 is compared as it is",
       Header(1, 0).Long("sh_oldid_bmn", -3),
       "SELECT * FROM NMon WHERE ( NMonKkbn = 1 ) AND ( ( NMonDkbn = 0 ) OR ( ( NMonDkbn = 80 ) "
       "AND ( NMonOldID = -3 ) ) ) AND ( NMonYm = 0 ) "},
      {"the account kind is compared unchanged", Header(5, 202501).Text("sh_oldid_tan", "12"),
       "SELECT * FROM NMon WHERE ( NMonKkbn = 5 ) AND ( ( NMonDkbn = 0 ) ) AND ( NMonYm = 202501 "
       ") "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ado::RecordsetPtr rs = c.condition.Build();
    // A failure ends the test here, since Text() would say nothing about this case.
    ASSERT_EQ(regist()->SetUpdateHeaderCondition(rs.get()), com::S_OK);
    EXPECT_EQ(Text(), c.text);
  }
}

TEST_F(NMonHeaderRows, EveryFieldMustExist) {
  // The marker is a removal text, which no header rows text can equal, so finding it again shows
  // that the failed call stored nothing.
  const std::string marker = StoreMarker();
  // A sample of the fifteen fields: the first, the last and three of the masters between them.
  for (const char* field : {"sh_kkbn", "sh_oldid_tms", "sh_oldid_okbn3", "sh_oldid_bmn", "sh_ym"}) {
    SCOPED_TRACE(field);
    const ado::RecordsetPtr rs = Header(2, 202501).Without(field).Build();
    EXPECT_EQ(regist()->SetUpdateHeaderCondition(rs.get()), com::ADO_E_ITEMNOTFOUND);
    EXPECT_EQ(Text(), marker);
  }
  // A null recordset has its own error code, and it too must leave the stored text alone.
  EXPECT_EQ(regist()->SetUpdateHeaderCondition(nullptr), com::E_POINTER);
  EXPECT_EQ(Text(), marker);
}

}  // namespace
}  // namespace qnmonregist_test
