// A recordset's fields as a key (Recordset::FieldsKey) and the plans kept by it (FieldsKeyed.h):
// recordsets of one layout share the key while open, a recordset given fields of its own gets a
// key of its own, and a plan is made once per layout and what else it depends on.
#include <gtest/gtest.h>

#include <memory>

#include "platform/ado/FieldsKeyed.h"
#include "platform/ado/Recordset.h"

namespace {

ado::RecordsetPtr Opened(bool withCode) {
  ado::RecordsetPtr rows = ado::Recordset::Create();
  rows->AppendField("Id", ado::adInteger);
  if (withCode)
    rows->AppendField("Code", ado::adVarWChar, 10);
  rows->Open();
  return rows;
}

TEST(FieldsKey, ClonesShareTheKeyWhileOpenAndOwnFieldsGiveAnother) {
  const ado::RecordsetPtr rows = Opened(true);
  ASSERT_TRUE(rows->FieldsKey());
  const ado::RecordsetPtr clone = rows->Clone();
  EXPECT_EQ(clone->FieldsKey(), rows->FieldsKey());
  EXPECT_NE(Opened(true)->FieldsKey(), rows->FieldsKey());
  // Closed, the fields may change: no key. A field appended to fields a clone shares gives the
  // recordset fields, and a key, of its own.
  clone->Close();
  EXPECT_FALSE(clone->FieldsKey());
  const std::shared_ptr<const void> shared = rows->FieldsKey();
  clone->AppendField("Name", ado::adVarWChar, 20);
  clone->Open();
  EXPECT_NE(clone->FieldsKey(), shared);
  EXPECT_EQ(rows->FieldsKey(), shared);
  EXPECT_EQ(rows->FieldCount(), 2);
}

TEST(FieldsKey, APlanIsMadeOncePerLayoutAndWhatElseItDependsOn) {
  int made = 0;
  const auto plan = [&made](const ado::Recordset& rows) {
    return [&made, &rows] {
      ++made;
      return rows.FieldCount();
    };
  };
  const int table = 0;
  const int other = 0;
  const ado::RecordsetPtr rows = Opened(true);
  const ado::RecordsetPtr clone = rows->Clone();
  EXPECT_EQ(*ado::FieldsKeyed<int>::Get({rows.get()}, &table, "a", plan(*rows)), 2);
  EXPECT_EQ(*ado::FieldsKeyed<int>::Get({clone.get()}, &table, "a", plan(*clone)), 2);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(*ado::FieldsKeyed<int>::Get({rows.get()}, &other, "a", plan(*rows)), 2);
  EXPECT_EQ(*ado::FieldsKeyed<int>::Get({rows.get()}, &table, "b", plan(*rows)), 2);
  EXPECT_EQ(made, 3);
  const ado::RecordsetPtr fewer = Opened(false);
  EXPECT_EQ(*ado::FieldsKeyed<int>::Get({fewer.get()}, &table, "a", plan(*fewer)), 1);
  EXPECT_EQ(made, 4);
  // Two recordsets: the pair is the key.
  EXPECT_EQ(*ado::FieldsKeyed<int>::Get({rows.get(), fewer.get()}, &table, "", plan(*rows)), 2);
  EXPECT_EQ(*ado::FieldsKeyed<int>::Get({fewer.get(), rows.get()}, &table, "", plan(*fewer)), 1);
  EXPECT_EQ(made, 6);
  // A closed recordset gives no key: the plan is made every time.
  const ado::RecordsetPtr closed = ado::Recordset::Create();
  closed->AppendField("Id", ado::adInteger);
  ado::FieldsKeyed<int>::Get({closed.get()}, &table, "a", plan(*closed));
  ado::FieldsKeyed<int>::Get({closed.get()}, &table, "a", plan(*closed));
  EXPECT_EQ(made, 8);
}

}  // namespace
