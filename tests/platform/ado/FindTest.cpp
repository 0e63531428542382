/*
 * Checks how Recordset::Find moves the cursor over a small fixed set of rows. A table of criteria
 * is run from a set starting row, with a skip count, direction and start bookmark, and the landing
 * place is read back through Where as an Id, BOF or EOF. The other tests cover deleted rows,
 * criteria that are refused without moving the cursor, and edits still pending when the search
 * starts. The expected Ids rest on the rows the fixture adds, so changing one of those rows can
 * change many results.
 */
#include <gtest/gtest.h>

#include "AdoTestSupport.h"

namespace ado_test {
namespace {

class RecordsetFind : public RecordsetTest {
 protected:
  void SetUp() override {
    // Rows 1 and 4 agree in Qty and Price, so a skip or a backward search has a second match to
    // reach.
    Add(1, "Apple", int16_t{5}, Money("1.5"), Date("2024/01/10"));
    Add(2, "o'x", com::Variant::Null(), Money("2"), Date("2024/01/20"));
    Add(3, "apricot", int16_t{7}, Money("0.25"), Date("2024/02/01"));
    Add(4, "Banana", int16_t{5}, Money("1.5"));
    // Only the Id is given here. The LIKE '*' case relies on this row's Name being NULL: from row
    // 4 with a skip of 1 it must run on to EOF.
    Add(5);
  }
};

TEST_F(RecordsetFind, MovesToTheMatchingRowOrToTheEnd) {
  struct Case {
    const char* criterion;
    int32_t from;  // Id of the current row; 0 at BOF, -1 at EOF
    int32_t skip;
    ado::SearchDirection direction;
    // First and Last replace the row set up by from as the place where the search begins; Current
    // keeps it.
    ado::Bookmark start;
    const char* found;
  };
  constexpr auto kFwd = ado::adSearchForward;
  constexpr auto kBack = ado::adSearchBackward;
  constexpr auto kCur = ado::Bookmark::Current;
  constexpr auto kFirst = ado::Bookmark::First;
  constexpr auto kLast = ado::Bookmark::Last;
  // The skip is counted in the search direction before any row is tested. Qty=5 backward from row
  // 4 with skip 1 begins at row 3 (7), passes row 2 (NULL) and stops at row 1; with skip 0 row 4
  // itself matches.
  const std::vector<Case> cases = {
      {"Id=3", 1, 0, kFwd, kCur, "3"},
      {"  Id  =  3  ", 1, 0, kFwd, kCur, "3"},
      {"Id=+3", 1, 0, kFwd, kCur, "3"},
      {"Id='3'", 1, 0, kFwd, kCur, "3"},
      {"Id=2.5", 1, 0, kFwd, kCur, "EOF"},  // no rounding to the field's type
      {"Id=3.0", 1, 0, kFwd, kCur, "3"},
      {"Id=1", 3, 0, kFwd, kCur, "EOF"},  // forward from the current row only
      {"Id=1", 3, 0, kFwd, kFirst, "1"},
      {"Id=3", 3, 0, kFwd, kCur, "3"},  // the current row counts
      {"Id=3", 3, 1, kFwd, kCur, "EOF"},
      {"Name='o''x'", 1, 0, kFwd, kCur, "2"},
      {"Name='APPLE'", 4, 0, kFwd, kFirst, "1"},  // texts ignore case
      {"[Name]='Banana'", 1, 0, kFwd, kCur, "4"},
      {"Name LIKE 'ap*'", 1, 0, kFwd, kCur, "1"},
      {"Name LIKE 'ap*'", 1, 1, kFwd, kCur, "3"},
      {"Name like 'AP%'", 2, 0, kFwd, kCur, "3"},
      {"Name LIKE '*an*'", 1, 0, kFwd, kCur, "4"},
      {"Name LIKE 'apple'", 1, 0, kFwd, kCur, "1"},
      {"Name LIKE '*'", 4, 1, kFwd, kCur, "EOF"},  // NULL matches nothing
      {"Name<>'Apple'", 1, 0, kFwd, kCur, "2"},
      {"Name>='b'", 1, 0, kFwd, kCur, "2"},
      {"Qty<>5", 1, 0, kFwd, kCur, "3"},  // NULL in row 2 matches nothing
      {"Qty<5", 1, 0, kFwd, kCur, "EOF"},
      {"Qty>=6", 1, 0, kFwd, kCur, "3"},
      {"Qty<=5", 2, 0, kFwd, kCur, "4"},
      {"Price>1.5", 1, 0, kFwd, kCur, "2"},
      {"Price=0.25", 1, 0, kFwd, kCur, "3"},
      {"Price='1.5'", 2, 0, kFwd, kCur, "4"},
      {"Day>#2024/01/15#", 1, 0, kFwd, kCur, "2"},
      {"Day=#2024-02-01#", 1, 0, kFwd, kCur, "3"},
      {"Day<'2024/01/11'", 0, 0, kFwd, kCur, "1"},
      {"Id>0", 0, 0, kFwd, kCur, "1"},  // from BOF forward: the first row
      {"Id>0", -1, 0, kFwd, kCur, "EOF"},
      {"Id>0", -1, 0, kBack, kCur, "5"},  // from EOF backward: the last row
      {"Id>0", 0, 0, kBack, kCur, "BOF"},
      {"Qty=5", 1, 0, kBack, kLast, "4"},
      {"Qty=5", 4, 1, kBack, kCur, "1"},
      {"Qty=5", 4, 0, kBack, kCur, "4"},
      {"Qty=7", 2, 0, kBack, kCur, "BOF"},
      {"Id=1", 1, 0, kBack, kFirst, "1"},
      {"Id>0", 1, 9, kFwd, kCur, "EOF"},  // skipping past the end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.criterion) + " from " + std::to_string(c.from) + " skip " +
                 std::to_string(c.skip) + (c.direction == kFwd ? " forward" : " backward"));
    if (c.from > 0) {
      GoToId(c.from);
    } else if (c.from == 0) {
      // BOF is reached by stepping back from the first row, and EOF below by stepping past the
      // last one.
      rs->MoveFirst();
      rs->MovePrevious();
    } else {
      rs->MoveLast();
      rs->MoveNext();
    }
    rs->Find(c.criterion, c.skip, c.direction, c.start);
    EXPECT_EQ(Where(*rs), c.found);
  }
}

TEST_F(RecordsetFind, StepsOverDeletedRows) {
  // Row 3 has Qty 7 and would satisfy Qty>0, so landing on row 4 shows that the deleted row,
  // though still the starting place, is not tested.
  GoToId(3);
  rs->Delete();
  rs->Find("Qty>0", 0, ado::adSearchForward, ado::Bookmark::Current);  // from the deleted row
  EXPECT_EQ(Where(*rs), "4");
  rs->Find("Id=3", 0, ado::adSearchForward, ado::Bookmark::First);
  EXPECT_EQ(Where(*rs), "EOF");
  GoToId(1);
  // Direction and start are left to their defaults, which act as forward from the current row:
  // skip 1 leaves row 1 out and row 4 is the next with Qty 5.
  rs->Find("Qty=5", 1);
  EXPECT_EQ(Where(*rs), "4");
}

TEST_F(RecordsetFind, MalformedCriterionIsRefusedAndTheCursorStays) {
  // LIKE takes a wildcard at the end or at both ends, as the table above shows; one in the middle
  // or only in front is refused. A well-formed criterion on an unknown field has an error code of
  // its own.
  const std::vector<std::pair<const char*, com::HRESULT>> cases = {
      {"", com::ADO_E_INVALIDARGUMENT},
      {"Id", com::ADO_E_INVALIDARGUMENT},
      {"Id=", com::ADO_E_INVALIDARGUMENT},
      {"=3", com::ADO_E_INVALIDARGUMENT},
      {"Id==3", com::ADO_E_INVALIDARGUMENT},
      {"Id=3 4", com::ADO_E_INVALIDARGUMENT},
      {"Id=abc", com::ADO_E_INVALIDARGUMENT},
      {"Id='x'", com::ADO_E_INVALIDARGUMENT},
      {"Name='abc", com::ADO_E_INVALIDARGUMENT},
      {"Name='a' and Id=1", com::ADO_E_INVALIDARGUMENT},
      {"Day=#2024#", com::ADO_E_INVALIDARGUMENT},
      {"Day=#2024/01/10", com::ADO_E_INVALIDARGUMENT},
      {"Name LIKE 'a*b'", com::ADO_E_INVALIDARGUMENT},
      {"Name LIKE '*ab'", com::ADO_E_INVALIDARGUMENT},
      {"Name LIKE 3", com::ADO_E_INVALIDARGUMENT},
      {"Name LIKES 'a'", com::ADO_E_INVALIDARGUMENT},
      {"[Name='a'", com::ADO_E_INVALIDARGUMENT},
      {"Nope=1", com::ADO_E_ITEMNOTFOUND},
  };
  // Row 2 is neither the first nor the last, so a cursor sent to either end by a refused search
  // would show.
  GoToId(2);
  for (const auto& [criterion, hr] : cases) {
    SCOPED_TRACE(criterion);
    EXPECT_EQ(ErrorOf([&] { rs->Find(criterion); }), hr);
    EXPECT_EQ(Where(*rs), "2");
  }
  // The criterion is valid here and row 1 would match it, so the refusal comes from the negative
  // skip alone.
  EXPECT_EQ(ErrorOf([&] { rs->Find("Id=1", -1); }), com::ADO_E_INVALIDARGUMENT);
  EXPECT_EQ(Where(*rs), "2");
}

TEST_F(RecordsetFind, FindCommitsAPendingChangeFirst) {
  GoToId(5);
  // No Update follows, so the new name is still pending when Find starts.
  rs->SetValue("Name", "Cherry");
  rs->Find("Name='cherry'", 0, ado::adSearchForward, ado::Bookmark::First);
  EXPECT_EQ(Where(*rs), "5");
  // The same holds for a row that is itself still being added: Find has to store it before it can
  // be found.
  rs->AddNew();
  rs->SetValue("Id", 6);
  rs->Find("Id=6", 0, ado::adSearchForward, ado::Bookmark::First);
  EXPECT_EQ(Where(*rs), "6");
}

}  // namespace
}  // namespace ado_test
