/*
 * Checks that a recordset and its clones share one set of rows while each keeps its own cursor,
 * open state and lock. The tests store, change or delete rows through one recordset and read the
 * result through another. Ids moves the cursor it reads with, so checks of a position come before
 * it.
 */
#include <gtest/gtest.h>

#include "AdoTestSupport.h"

namespace ado_test {
namespace {

using RecordsetClone = RecordsetTest;

TEST_F(RecordsetClone, SeesRowsAddedChangedAndDeletedThroughTheOther) {
  AddIds({1, 2, 3});
  GoToId(3);
  ado::RecordsetPtr clone = rs->Clone();
  EXPECT_EQ(Where(*clone), "1");  // starts at the first row
  EXPECT_EQ(Where(*rs), "3");     // and leaves the original where it was

  clone->AddNew();
  clone->SetValue("Id", 4);
  clone->Update();
  EXPECT_EQ(rs->RecordCount(), 4);
  // The cursor stood on row 3, the last one, so one step reaches the row the clone appended.
  rs->MoveNext();
  EXPECT_EQ(Where(*rs), "4");

  rs->SetValue("Name", "seen");
  rs->Update();
  EXPECT_EQ(clone->GetValue("Name"), com::Variant("seen"));

  // Both cursors stand on row 4 here, so the row goes from under rs.
  clone->Delete();
  EXPECT_EQ(Where(*rs), "deleted");
  EXPECT_EQ(rs->RecordCount(), 3);
  EXPECT_EQ(Ids(*rs), (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(RecordsetClone, ClosingOneLeavesTheOtherOpenWithItsRows) {
  AddIds({1, 2});
  ado::RecordsetPtr clone = rs->Clone();
  rs->Close();
  EXPECT_EQ(Ids(*clone), (std::vector<int32_t>{1, 2}));
  rs->Open();
  EXPECT_EQ(rs->RecordCount(), 0);
  EXPECT_EQ(clone->RecordCount(), 2);
}

TEST_F(RecordsetClone, EmptyRecordsetClonesToAnEmptyOneThatSharesLaterRows) {
  ado::RecordsetPtr clone = rs->Clone();
  EXPECT_EQ(Where(*clone), "BOF+EOF");
  AddIds({1});
  clone->MoveFirst();
  EXPECT_EQ(Where(*clone), "1");
}

TEST_F(RecordsetClone, ReadOnlyCloneRefusesChanges) {
  AddIds({1});
  ado::RecordsetPtr readOnly = rs->Clone(ado::adLockReadOnly);
  // Cloned without a lock argument, yet it is read-only like its source.
  ado::RecordsetPtr ofReadOnly = readOnly->Clone();
  for (ado::Recordset* r : {readOnly.get(), ofReadOnly.get()}) {
    EXPECT_EQ(ErrorOf([&] { r->SetValue("Id", 2); }), com::ADO_E_FEATURENOTAVAILABLE);
    EXPECT_EQ(ErrorOf([&] { r->AddNew(); }), com::ADO_E_FEATURENOTAVAILABLE);
    EXPECT_EQ(ErrorOf([&] { r->Delete(); }), com::ADO_E_FEATURENOTAVAILABLE);
    EXPECT_EQ(Ids(*r), (std::vector<int32_t>{1}));
  }
  rs->MoveFirst();
  rs->SetValue("Id", 2);
  rs->Update();
  // The lock bars writes through the clone, not the sight of changes stored elsewhere.
  EXPECT_EQ(Ids(*readOnly), (std::vector<int32_t>{2}));
  EXPECT_EQ(ErrorOf([&] { rs->Clone(static_cast<ado::LockType>(7)); }), com::ADO_E_INVALIDARGUMENT);
}

}  // namespace
}  // namespace ado_test
