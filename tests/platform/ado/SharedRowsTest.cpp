/*
 * Checks that recordsets built over one set of shared rows behave as if each had its own copy.
 * ShareRows takes the rows from a filled recordset and MakeRecordset builds others on them; a
 * change made through one must show in it and its clones and nowhere else. Each kind of change is
 * applied both to a recordset built on the shared rows and to the one they came from. Sharing is
 * refused, with a null result, while an edit is pending or a row is deleted.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AdoTestSupport.h"

namespace ado_test {
namespace {

// Three recordsets holding the same two shared rows, and a clone of the second.
class SharedRows : public ::testing::Test {
 protected:
  // Members are initialised in the order they are declared, and each one here uses those above it:
  // Filled reads fields, ShareRows needs first, and the rest need rows. Keep that order.
  const ado::SharedFields fields =
      ado::MakeFields({{"Id", ado::adInteger, 4}, {"Name", ado::adVarWChar, 10}});
  ado::RecordsetPtr first = Filled();
  const ado::SharedRows rows = ado::ShareRows(*first);
  ado::RecordsetPtr second = ado::MakeRecordset(fields, rows);
  ado::RecordsetPtr third = ado::MakeRecordset(fields, rows);
  ado::RecordsetPtr clone = second->Clone();

  ado::RecordsetPtr Filled() {
    ado::RecordsetPtr filled = ado::MakeRecordset(fields);
    for (const char* name : {"one", "two"}) {
      filled->AddNew();
      // The row being added already counts, so the Ids come out as 1 and 2.
      filled->SetValue("Id", static_cast<int32_t>(filled->RecordCount()));
      filled->SetValue("Name", name);
      filled->Update();
    }
    filled->MoveFirst();
    return filled;
  }
};

// Each row, "id:name", from the first (moves the cursor).
std::string Rows(ado::Recordset& rs) {
  std::string out;
  for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
    out += (out.empty() ? "" : " ") + std::to_string(rs.GetValue("Id").i4()) + ":" +
           rs.GetValue("Name").bstr();
  return out;
}

TEST_F(SharedRows, EachRecordsetStartsOnTheFirstSharedRow) {
  ASSERT_TRUE(rows != nullptr);
  EXPECT_EQ(Where(*second), "1");
  EXPECT_EQ(second->RecordCount(), 2);
  EXPECT_EQ(Rows(*third), "1:one 2:two");
}

TEST_F(SharedRows, AChangeIsSeenByTheChangerAndItsClonesAlone) {
  // Each case makes one kind of change and gives the text Rows must then return for whoever made
  // it.
  const struct {
    const char* change;
    std::function<void(ado::Recordset&)> make;
    const char* changed;
  } cases[] = {
      {"a value",
       [](ado::Recordset& rs) {
         rs.MoveFirst();
         rs.SetValue("Name", "uno");
         rs.Update();
       },
       "1:uno 2:two"},
      {"a new row",
       [](ado::Recordset& rs) {
         rs.AddNew();
         rs.SetValue("Id", 3);
         rs.Update();
         // The row just added is changed a second time, so an edit of a row outside the shared
         // ones is covered as well.
         rs.MoveLast();
         rs.SetValue("Name", "three");
         rs.Update();
       },
       "1:one 2:two 3:three"},
      {"an appended row",
       [](ado::Recordset& rs) {
         std::vector<com::Variant> row{com::Variant(3), com::Variant("three")};
         rs.AppendRow(row);
       },
       "1:one 2:two 3:three"},
      {"a deleted row",
       [](ado::Recordset& rs) {
         rs.MoveFirst();
         rs.Delete();
       },
       "2:two"},
      {"a taken row",
       [](ado::Recordset& rs) {
         rs.MoveFirst();
         std::vector<com::Variant> taken;
         rs.TakeRow(taken);
       },
       "2:two"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    // Filled again for each case, because the end of the loop changes first too.
    first = Filled();
    const ado::SharedRows shared = ado::ShareRows(*first);
    ado::RecordsetPtr changer = ado::MakeRecordset(fields, shared);
    ado::RecordsetPtr other = ado::MakeRecordset(fields, shared);
    ado::RecordsetPtr changersClone = changer->Clone();
    c.make(*changer);
    EXPECT_EQ(Rows(*changer), c.changed);
    EXPECT_EQ(Rows(*changersClone), c.changed);
    EXPECT_EQ(Rows(*other), "1:one 2:two");
    EXPECT_EQ(Rows(*first), "1:one 2:two");
    // And the recordset the rows were shared from changes alone too.
    c.make(*first);
    // By now the changer has already made its own change; other must still read the rows as they
    // were shared.
    EXPECT_EQ(Rows(*first), c.changed);
    EXPECT_EQ(Rows(*other), "1:one 2:two");
  }
}

TEST_F(SharedRows, NoRowsAreSharedWhileAChangeIsPendingOrARowIsDeleted) {
  // The cursor stands on the first row, and without Update the new value stays pending, which is
  // enough for ShareRows to give null.
  second->SetValue("Name", "uno");
  EXPECT_TRUE(ado::ShareRows(*second) == nullptr);
  second->Update();
  EXPECT_TRUE(ado::ShareRows(*second) != nullptr);
  second->Delete();
  EXPECT_TRUE(ado::ShareRows(*second) == nullptr);
  // Both the stored edit and the deletion were made through second, so third still reads both rows
  // unchanged.
  EXPECT_EQ(Rows(*third), "1:one 2:two");
}

}  // namespace
}  // namespace ado_test
