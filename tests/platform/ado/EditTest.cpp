/*
 * Checks how rows are written: edits wait as a pending change on one recordset until Update, a
 * move or another AddNew stores them for its clones, and CancelUpdate drops them. Whole rows go in
 * through AppendRow and AppendRowMadeAs and come out through RowValues and TakeRow. Values are
 * converted to the field's type on the way in, and one that does not fit is refused without
 * changing the row. Many tests keep a clone beside rs, since what the clone sees tells stored
 * values from pending ones.
 */
#include <gtest/gtest.h>

#include "AdoTestSupport.h"
#include "platform/com/SafeArray.h"

namespace ado_test {
namespace {

using RecordsetEdit = RecordsetTest;

TEST_F(RecordsetEdit, AddNewThenUpdateStoresOneRowAfterTheOthers) {
  AddIds({1, 2});
  ado::RecordsetPtr other = rs->Clone();
  rs->MoveFirst();

  rs->AddNew();
  // The new row already counts for the recordset that adds it, at position 3 after the two stored
  // rows, while the clone still counts two.
  EXPECT_EQ(rs->RecordCount(), 3);
  EXPECT_EQ(rs->AbsolutePosition(), 3);
  EXPECT_FALSE(rs->IsBOF());
  EXPECT_FALSE(rs->IsEOF());
  EXPECT_TRUE(rs->GetValue("Name").IsNull());  // never written
  EXPECT_EQ(other->RecordCount(), 2);          // not stored yet
  rs->SetValue("Id", 3);
  rs->SetValue("Qty", int32_t{5});
  rs->Update();

  EXPECT_EQ(Where(*rs), "3");
  EXPECT_EQ(rs->AbsolutePosition(), 3);
  // The value went in as a 32-bit 5 and comes back as a 16-bit one, the stored type of an
  // adSmallInt field.
  EXPECT_EQ(rs->GetValue("Qty"), com::Variant(int16_t{5}));
  EXPECT_EQ(other->RecordCount(), 3);
  EXPECT_EQ(Ids(*other), (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(RecordsetEdit, AppendRowStoresAWholeRowAsAddNewAndSetValueWould) {
  AddIds({1});
  ado::RecordsetPtr other = rs->Clone();
  // Converted as SetValue converts: an int into the smallint, a text into the money.
  std::vector<com::Variant> row{com::Variant(int32_t{2}), com::Variant("ペン"),
                                com::Variant(int32_t{7}), com::Variant("12.5"), com::Variant()};
  rs->AppendRow(row);
  // A stored row is taken out of the caller's vector, which is left empty. A refused row, below,
  // stays in it.
  EXPECT_TRUE(row.empty());
  EXPECT_EQ(Where(*rs), "2");
  EXPECT_EQ(rs->GetValue("Qty"), com::Variant(int16_t{7}));
  EXPECT_EQ(rs->GetValue("Price"), Money("12.5"));
  EXPECT_TRUE(rs->GetValue("Day").IsNull());
  // ValueRef gives a reference to the value in place, so two calls return the same address; a copy
  // made for each call would not.
  EXPECT_EQ(&rs->ValueRef(1), &rs->ValueRef(1));
  EXPECT_EQ(rs->ValueRef(1), com::Variant("ペン"));
  EXPECT_EQ(Ids(*other), (std::vector<int32_t>{1, 2}));

  // A value that does not fit appends nothing and leaves the values as they were given.
  const struct {
    // Name holds 10 characters: "eleven char" has 11, and 12345.678901 becomes a text of 12. 40000
    // is above the smallint's 32767. A row must also bring one value for each field, so a single
    // value for five fields is an invalid argument.
    const char* name;
    std::vector<com::Variant> row;
    com::HRESULT hr;
  } refused[] = {
      {"text too long",
       {com::Variant(3), com::Variant("eleven char"), {}, {}, {}},
       com::ADO_E_DATACONVERSION},
      {"text too long beside a value to convert",
       {com::Variant("3"), com::Variant("eleven char"), {}, {}, {}},
       com::ADO_E_DATACONVERSION},
      {"converted into a text too long",
       {com::Variant(3), com::Variant(12345.678901), {}, {}, {}},
       com::ADO_E_DATACONVERSION},
      {"smallint overflow",
       {com::Variant(3), {}, com::Variant(int32_t{40000}), {}, {}},
       com::ADO_E_DATACONVERSION},
      {"not a number", {com::Variant("x"), {}, {}, {}, {}}, com::ADO_E_DATACONVERSION},
      {"too few values", {com::Variant(3)}, com::ADO_E_INVALIDARGUMENT},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(r.name);
    // AppendRow takes values out of the vector it is given, so each case passes a copy and r.row
    // stays whole for the comparison.
    std::vector<com::Variant> values = r.row;
    EXPECT_EQ(ErrorOf([&] { rs->AppendRow(values); }), r.hr);
    EXPECT_EQ(values.size(), r.row.size());
    // In the second case this must still be the text "3", not the number: a conversion done before
    // the long text is found may not show in the caller's values.
    EXPECT_EQ(values[0], r.row[0]);
    EXPECT_EQ(rs->RecordCount(), 2);
  }
}

TEST_F(RecordsetEdit, AppendRowMadeAsTheFieldsTypesMeasuresTextsOnlyElseChecksAsAppendRow) {
  // One type for each field, in field order, naming what the values were made as. These are the
  // stored types of the fixture's five fields.
  const std::vector<com::VarType> own{com::VT_I4, com::VT_BSTR, com::VT_I2, com::VT_CY,
                                      com::VT_DATE};
  std::vector<com::VarType> other = own;
  other[2] = com::VT_I4;  // the maker's smallint is a long: its values are checked
  const struct {
    const char* name;
    // A reference, so own and other must outlive the cases. Both are declared before them in this
    // test.
    const std::vector<com::VarType>& madeAs;
    std::vector<com::Variant> row;
    com::HRESULT hr;  // S_OK: appended
    com::Variant qty;
  } cases[] = {
      {"own types",
       own,
       {com::Variant(1), com::Variant("ペン"), com::Variant(int16_t{7}), {}, {}},
       com::S_OK,
       com::Variant(int16_t{7})},
      {"own types, text too long",
       own,
       {com::Variant(2), com::Variant("eleven char"), {}, {}, {}},
       com::ADO_E_DATACONVERSION,
       {}},
      {"another type, converted",
       other,
       {com::Variant(3), {}, com::Variant(int32_t{8}), {}, {}},
       com::S_OK,
       com::Variant(int16_t{8})},
      {"another type, overflow",
       other,
       {com::Variant(4), {}, com::Variant(int32_t{40000}), {}, {}},
       com::ADO_E_DATACONVERSION,
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Earlier cases may have appended rows, so each compares with the count just before its own
    // call.
    const int32_t before = rs->RecordCount();
    std::vector<com::Variant> values = c.row;
    EXPECT_EQ(ErrorOf([&] { rs->AppendRowMadeAs(values, c.madeAs); }), c.hr);
    if (c.hr != com::S_OK) {
      EXPECT_EQ(rs->RecordCount(), before);
      EXPECT_EQ(values.size(), c.row.size());
      continue;
    }
    EXPECT_EQ(rs->RecordCount(), before + 1);
    // The appended row is current at once, so its values can be read without a move. They are
    // compared with c.row because the call may have emptied values.
    EXPECT_EQ(rs->GetValue("Id"), c.row[0]);
    EXPECT_EQ(rs->GetValue("Qty"), c.qty);
  }
}

TEST_F(RecordsetEdit, RowValuesGiveTheCurrentRowWithItsPendingChange) {
  AddIds({1, 2});
  // Copies the values by iterating, so the checks below cover the iterator as well as the index
  // operator used above.
  const auto ids = [&] {
    std::vector<com::Variant> values;
    for (const com::Variant& value : rs->RowValues())
      values.push_back(value);
    return values;
  };
  rs->MoveFirst();
  ASSERT_EQ(rs->RowValues().size(), static_cast<size_t>(rs->FieldCount()));
  EXPECT_EQ(rs->RowValues()[0], com::Variant(1));
  // With no change pending, the range refers to the stored values themselves and copies nothing.
  EXPECT_EQ(&rs->RowValues()[0], &rs->ValueRef(0));

  // A change not yet stored shows over the stored values; cancelled, the stored ones again.
  rs->SetValue("Qty", int32_t{9});
  // The fields that were not touched still show their stored values beside the pending Qty.
  EXPECT_EQ(ids()[0], com::Variant(1));
  EXPECT_EQ(ids()[2], com::Variant(int16_t{9}));
  rs->CancelUpdate();
  EXPECT_TRUE(ids()[2].IsNull());

  rs->AddNew();
  rs->SetValue("Id", 3);
  // A row being added can be read the same way before it is stored.
  EXPECT_EQ(ids()[0], com::Variant(3));
  rs->Update();

  rs->MoveLast();
  // The step past the last row leaves no current row to give values from.
  rs->MoveNext();
  EXPECT_EQ(ErrorOf([&] { rs->RowValues(); }), com::ADO_E_NOCURRENTRECORD);
}

TEST_F(RecordsetEdit, RecordsetsOfSharedFieldsNeverChangeEachOthersFields) {
  // Both recordsets start from this one field list. A field appended to one of them must go into a
  // list of its own, or the other would gain a field for which its rows have no value.
  const ado::SharedFields fields = ado::MakeFields({{"Id", ado::adInteger, 4}});
  ado::RecordsetPtr first = ado::MakeRecordset(fields);
  ado::RecordsetPtr second = ado::MakeRecordset(fields);
  first->Close();
  first->AppendField("Note", ado::adVarWChar, 20);
  first->Open();
  EXPECT_EQ(first->FieldCount(), 2);
  EXPECT_EQ(second->FieldCount(), 1);
  // A recordset made later from the same list still gets one field, so the list itself was not
  // changed either.
  EXPECT_EQ(ado::MakeRecordset(fields)->FieldCount(), 1);
}

TEST_F(RecordsetEdit, CancelUpdateOrDeleteDropsTheNewRowAndReturnsToTheRowBefore) {
  AddIds({1, 2, 3});
  for (const bool byDelete : {false, true}) {
    SCOPED_TRACE(byDelete ? "Delete" : "CancelUpdate");
    // Starts on the middle row, so that returning to it differs from ending on the first or the
    // last row.
    GoToId(2);
    rs->AddNew();
    rs->SetValue("Id", 9);
    if (byDelete) {
      // The new row is not stored yet, so Delete drops it just as CancelUpdate does, and no stored
      // row goes with it.
      rs->Delete();
    } else {
      rs->CancelUpdate();
    }
    EXPECT_EQ(rs->RecordCount(), 3);
    EXPECT_EQ(Where(*rs), "2");
    EXPECT_EQ(Ids(*rs), (std::vector<int32_t>{1, 2, 3}));
  }
}

TEST_F(RecordsetEdit, ChangeIsSeenElsewhereOnlyAfterUpdateAndKeepsOtherFieldsChanges) {
  Add(1, "old", int16_t{1});
  ado::RecordsetPtr other = rs->Clone();
  rs->MoveFirst();

  rs->SetValue("Name", "new");
  EXPECT_EQ(rs->GetValue("Name"), com::Variant("new"));
  // The clone also stands on row 1, so the difference comes from the change still pending on rs,
  // not from the position.
  EXPECT_EQ(other->GetValue("Name"), com::Variant("old"));
  rs->CancelUpdate();
  EXPECT_EQ(rs->GetValue("Name"), com::Variant("old"));

  rs->SetValue("Name", "new");
  // Both recordsets now hold a pending change of the same row, each of a different field.
  other->SetValue("Qty", int16_t{9});
  other->Update();
  rs->Update();  // writes Name only: the clone's Qty stays
  EXPECT_EQ(other->GetValue("Name"), com::Variant("new"));
  EXPECT_EQ(rs->GetValue("Qty"), com::Variant(int16_t{9}));
}

TEST_F(RecordsetEdit, AFieldChangedTwiceKeepsItsLastValueAndTheNextChangeStartsAfresh) {
  Add(1, "one", int16_t{1});
  Add(2, "two", int16_t{2});
  GoToId(1);
  rs->SetValue("Name", "first");
  rs->SetValue("Qty", int16_t{5});
  rs->SetValue("Name", "second");
  EXPECT_EQ(rs->GetValue("Name"), com::Variant("second"));
  const auto pending = rs->RowValues();
  // The first three fields are Id, Name and Qty. Name shows its second value, and the Qty set
  // between the two writes of Name is kept.
  EXPECT_EQ(std::vector<com::Variant>(pending.begin(), pending.begin() + 3),
            (std::vector<com::Variant>{com::Variant(int32_t{1}), com::Variant("second"),
                                       com::Variant(int16_t{5})}));
  rs->MoveNext();  // commits the change of row 1

  // Starts a new change on row 2. Had the one from row 1 not been cleared when it was stored,
  // "second" and 5 would show up here.
  rs->SetValue("Price", Money("3"));
  EXPECT_EQ(rs->GetValue("Name"), com::Variant("two"));
  EXPECT_EQ(rs->GetValue("Qty"), com::Variant(int16_t{2}));
  rs->CancelUpdate();
  EXPECT_TRUE(rs->GetValue("Price").IsNull());
  GoToId(1);
  EXPECT_EQ(rs->GetValue("Name"), com::Variant("second"));
  EXPECT_EQ(rs->GetValue("Qty"), com::Variant(int16_t{5}));
}

TEST_F(RecordsetEdit, MovingOrAddingCommitsThePendingChange) {
  AddIds({1, 2});
  rs->MoveFirst();
  rs->SetValue("Name", "moved");
  // Moving stores the change as Update would; the way back shows that it was not lost.
  rs->MoveNext();
  rs->MovePrevious();
  EXPECT_EQ(rs->GetValue("Name"), com::Variant("moved"));

  rs->AddNew();
  rs->SetValue("Id", 10);
  // Stores row 10 before starting the next one. MoveFirst does the same for row 11, so both are
  // found without any call to Update.
  rs->AddNew();
  rs->SetValue("Id", 11);
  rs->MoveFirst();
  EXPECT_EQ(Ids(*rs), (std::vector<int32_t>{1, 2, 10, 11}));
}

TEST_F(RecordsetEdit, DeletedRowStaysCurrentUntilTheCursorMoves) {
  AddIds({1, 2, 3});
  ado::RecordsetPtr other = rs->Clone();
  GoToId(2);
  rs->SetValue("Name", "dropped");
  rs->Delete();

  EXPECT_EQ(Where(*rs), "deleted");
  EXPECT_FALSE(rs->IsBOF());
  EXPECT_EQ(rs->RecordCount(), 2);
  // The deleted row is still current but can no longer be written or deleted again.
  EXPECT_EQ(ErrorOf([&] { rs->SetValue("Name", "x"); }), com::ADO_E_NOCURRENTRECORD);
  EXPECT_EQ(ErrorOf([&] { rs->Delete(); }), com::ADO_E_NOCURRENTRECORD);
  EXPECT_EQ(ErrorOf([&] { rs->Update(); }), com::S_OK);  // the pending change went with the row
  rs->MoveNext();
  EXPECT_EQ(Where(*rs), "3");
  // Row 2 no longer exists for the cursor, so one step back from row 3 reaches row 1.
  rs->MovePrevious();
  EXPECT_EQ(Where(*rs), "1");
  EXPECT_EQ(Ids(*other), (std::vector<int32_t>{1, 3}));
}

TEST_F(RecordsetEdit, UpdateOfARowAnotherCloneDeletedFailsAndKeepsTheChange) {
  AddIds({1});
  ado::RecordsetPtr other = rs->Clone();
  rs->MoveFirst();
  rs->SetValue("Name", "late");
  // The clone starts on the first row, so it deletes the very row that rs is changing.
  other->Delete();
  EXPECT_EQ(ErrorOf([&] { rs->Update(); }), com::ADO_E_NOCURRENTRECORD);
  // A move has to store the pending change first, so it fails like Update and the cursor stays.
  // CancelUpdate is the way out: with nothing left to store, the next move succeeds.
  EXPECT_EQ(ErrorOf([&] { rs->MoveNext(); }), com::ADO_E_NOCURRENTRECORD);
  rs->CancelUpdate();
  rs->MoveNext();
  EXPECT_EQ(Where(*rs), "BOF+EOF");
}

TEST_F(RecordsetEdit, WritesStoreTheValueConvertedToTheFieldType) {
  struct Case {
    const char* field;
    com::Variant value;
    com::Variant stored;
  };
  // Halves round to the even number: 3.5 becomes 4 and 2.5 becomes 2. -32768 is the lowest
  // smallint. The size of a text field is not counted in UTF-8 bytes, so ten kana fit a field of
  // 10. An empty Variant is stored as Null.
  const std::vector<Case> cases = {
      {"Id", "12", 12},
      {"Id", int16_t{7}, 7},
      {"Id", com::Variant::Null(), com::Variant::Null()},
      {"Qty", 3.5, int16_t{4}},
      {"Qty", 2.5, int16_t{2}},
      {"Qty", -32768, int16_t{-32768}},
      {"Price", "1234.5", Money("1234.5")},
      {"Price", 3, Money("3")},
      {"Day", "2024/01/31", Date("2024/01/31")},
      {"Name", 42, "42"},
      {"Name", "0123456789", "0123456789"},
      {"Name", "あいうえおかきくけこ", "あいうえおかきくけこ"},  // 10 characters, 30 bytes
      {"Name", com::Variant(), com::Variant::Null()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " <- " + c.value.Describe());
    // Each case gets a row of its own, which stays current after Update, so the value read back is
    // the one just stored.
    rs->AddNew();
    rs->SetValue(c.field, c.value);
    rs->Update();
    EXPECT_EQ(rs->GetValue(c.field), c.stored) << rs->GetValue(c.field).Describe();
  }
}

TEST_F(RecordsetEdit, WrongTypeWritesFailWithDataConversionAndLeaveTheRowUnchanged) {
  Add(1, "keep", int16_t{1}, Money("1"), Date("2024/01/01"));
  com::SafeArray array(com::VT_I4, 1);
  struct Case {
    const char* field;
    com::Variant value;
  };
  // 40000 and -40000 lie outside the smallint's range of -32768 to 32767, given as a number or as
  // text. Each emoji takes two UTF-16 units, so six of them make 12 and exceed the 10 allowed
  // although they are just six characters.
  const std::vector<Case> cases = {
      {"Id", "abc"},
      {"Id", "12x"},
      {"Id", com::Variant(array)},
      {"Id", rs->ToVariant()},
      {"Qty", 40000},
      {"Qty", -40000},
      {"Qty", "40000"},
      {"Price", "x"},
      {"Day", "not a date"},
      {"Name", "01234567890"},                                                   // 11 characters
      {"Name", "あいうえおかきくけこさ"},                                        // 11 characters
      {"Name", "\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600"},  // 12 units
  };
  // Each value is refused in three states: on an unchanged row, on a row with a pending change,
  // and on a row being added.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " <- " + c.value.Describe());
    rs->MoveFirst();
    const com::Variant before = rs->GetValue(c.field);
    EXPECT_EQ(ErrorOf([&] { rs->SetValue(c.field, c.value); }), com::ADO_E_DATACONVERSION);
    EXPECT_EQ(rs->GetValue(c.field), before);
    rs->SetValue("Id", 2);  // a pending change of another field is kept
    EXPECT_EQ(ErrorOf([&] { rs->SetValue(c.field, c.value); }), com::ADO_E_DATACONVERSION);
    // For the Id cases this is the same field: the refused write must leave the pending 2 in
    // place, not bring back the stored 1.
    EXPECT_EQ(rs->GetValue("Id"), com::Variant(2));
    rs->CancelUpdate();
    EXPECT_EQ(rs->GetValue(c.field), before);

    rs->AddNew();
    EXPECT_EQ(ErrorOf([&] { rs->SetValue(c.field, c.value); }), com::ADO_E_DATACONVERSION);
    // The refused value leaves the new row's field as if it had not been written. Cancelling then
    // keeps the count at one for the next case.
    EXPECT_TRUE(rs->GetValue(c.field).IsNull());
    rs->CancelUpdate();
    EXPECT_EQ(rs->RecordCount(), 1);
  }
}

TEST(RecordsetValues, UnsizedTextAndVariantFieldsTakeAnyValue) {
  // A text field of size 0 has no length limit. An adVariant field converts nothing, so it keeps a
  // 16-bit number and then a text as given, though an empty Variant still becomes Null.
  ado::RecordsetPtr rs =
      ado::MakeRecordset({{"Memo", ado::adLongVarWChar, 0}, {"Any", ado::adVariant}});
  rs->AddNew();
  const std::string longText(5000, 'x');
  rs->SetValue("Memo", longText);
  rs->SetValue("Any", int16_t{3});
  EXPECT_EQ(rs->GetValue("Memo"), com::Variant(longText));
  EXPECT_EQ(rs->GetValue("Any"), com::Variant(int16_t{3}));
  rs->SetValue("Any", "text");
  EXPECT_EQ(rs->GetValue("Any"), com::Variant("text"));
  rs->SetValue("Any", com::Variant());
  EXPECT_TRUE(rs->GetValue("Any").IsNull());
}

TEST(RecordsetValues, DeletingARowLetsGoOfWhatItsValuesHoldAtOnce) {
  // A reader consuming a large recordset row by row relies on this to hold only what is left.
  ado::RecordsetPtr rs = ado::MakeRecordset({{"Id", ado::adInteger}, {"Any", ado::adVariant}});
  ado::RecordsetPtr held = ado::Recordset::Create();
  // Release returns the count that remains, so adding a reference and dropping it again reads the
  // count without changing it.
  const auto references = [&] {
    held->AddRef();
    return held->Release();
  };
  for (int32_t id : {1, 2}) {
    rs->AddNew();
    rs->SetValue("Id", id);
    rs->SetValue("Any", com::Variant(held));
    rs->Update();
  }
  ado::RecordsetPtr other = rs->Clone();
  // One reference is the test's own and two are held by the rows. The clone adds none because it
  // shares the rows.
  ASSERT_EQ(references(), 3u);

  rs->MoveFirst();
  rs->Delete();
  EXPECT_EQ(references(), 2u);  // the cursor has not moved yet
  EXPECT_EQ(Where(*rs), "deleted");
  rs->MoveNext();
  EXPECT_EQ(rs->GetValue("Any").dispatch().get(), held.get());
  EXPECT_EQ(Ids(*other), (std::vector<int32_t>{2}));
  // Sorting after the delete must leave out the deleted row, whose values are already gone.
  other->Sort("Id DESC");
  EXPECT_EQ(Ids(*other), (std::vector<int32_t>{2}));
}

TEST(RecordsetValues, TakingARowHandsOverItsValuesAsTheyStandAndDeletesIt) {
  ado::RecordsetPtr rs = ado::MakeRecordset({{"Id", ado::adInteger}, {"Any", ado::adVariant}});
  ado::RecordsetPtr held = ado::Recordset::Create();
  const auto references = [&] {
    held->AddRef();
    return held->Release();
  };
  for (int32_t id : {1, 2, 3}) {
    rs->AddNew();
    rs->SetValue("Id", id);
    rs->SetValue("Any", com::Variant(held));
    rs->Update();
  }
  ado::RecordsetPtr other = rs->Clone();
  ado::RecordsetPtr readOnly = rs->Clone(ado::adLockReadOnly);
  // The test's own reference and one for each of the three rows; neither clone adds any.
  ASSERT_EQ(references(), 4u);

  // Filled beforehand to show that TakeRow replaces the vector's contents instead of adding to
  // them.
  std::vector<com::Variant> values{com::Variant("left over")};
  rs->MoveFirst();
  rs->TakeRow(values);
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(values[0], com::Variant(int32_t{1}));
  EXPECT_EQ(references(), 4u);  // moved over, not copied
  EXPECT_EQ(Where(*rs), "deleted");

  // A pending change is part of the row taken.
  rs->MoveNext();
  rs->SetValue("Id", int32_t{20});
  // The pending Id of 20 comes out without an Update, and the row disappears for the clone as
  // well.
  rs->TakeRow(values);
  EXPECT_EQ(values[0], com::Variant(int32_t{20}));
  EXPECT_EQ(Ids(*other), (std::vector<int32_t>{3}));

  // Refused through a read-only clone: the row stays.
  readOnly->MoveFirst();
  EXPECT_THROW(readOnly->TakeRow(values), com::ComError);
  EXPECT_EQ(Ids(*other), (std::vector<int32_t>{3}));
}

TEST_F(RecordsetEdit, UnknownFieldIsItemNotFound) {
  AddIds({1});
  rs->MoveFirst();
  // Valid indexes are 0 to 4, so 5 and -1 lie just outside. Sort names a good field before the
  // unknown one, and must fail without moving the cursor.
  const std::vector<std::pair<const char*, std::function<void()>>> calls = {
      {"GetValue name", [&] { rs->GetValue("Nope"); }},
      {"SetValue name", [&] { rs->SetValue("Nope", 1); }},
      {"GetValue index", [&] { rs->GetValue(5); }},
      {"SetValue index", [&] { rs->SetValue(-1, 1); }},
      {"Find", [&] { rs->Find("Nope=1"); }},
      {"Sort", [&] { rs->Sort("Id, Nope DESC"); }},
  };
  for (const auto& [name, call] : calls) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ErrorOf(call), com::ADO_E_ITEMNOTFOUND);
    EXPECT_EQ(Where(*rs), "1");
  }
  EXPECT_EQ(rs->FieldIndex("Nope"), -1);
  EXPECT_EQ(rs->GetValue("iD"), com::Variant(1));
}

}  // namespace
}  // namespace ado_test
