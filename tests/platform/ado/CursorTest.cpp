/*
 * Checks how a recordset's cursor moves and reports its place, how fields are appended and looked
 * up, and how a recordset passes through a Variant and its COM interfaces. The RecordsetCursor
 * tests fill the fixture's five-field rs through AddIds or Add and read positions back with Where.
 * The RecordsetFields tests that need a recordset build their own, because fields can be appended
 * only until Open. Failing calls go through ErrorOf, which turns the thrown ComError into a code
 * to compare, and often a second check shows that the failure left the state as it was.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "AdoTestSupport.h"

namespace ado_test {
namespace {

using RecordsetCursor = RecordsetTest;

TEST_F(RecordsetCursor, EmptyRecordsetIsAtBofAndEofAndRefusesToStepOrRead) {
  EXPECT_TRUE(rs->IsBOF());
  EXPECT_TRUE(rs->IsEOF());
  EXPECT_EQ(rs->RecordCount(), 0);
  // Going to an end succeeds even with no rows, unlike the single steps below, which need a row or
  // an end to leave from.
  EXPECT_EQ(ErrorOf([&] { rs->MoveFirst(); }), com::S_OK);
  EXPECT_EQ(ErrorOf([&] { rs->MoveLast(); }), com::S_OK);
  EXPECT_EQ(Where(*rs), "BOF+EOF");
  EXPECT_EQ(ErrorOf([&] { rs->MoveNext(); }), com::ADO_E_NOCURRENTRECORD);
  EXPECT_EQ(ErrorOf([&] { rs->MovePrevious(); }), com::ADO_E_NOCURRENTRECORD);
  EXPECT_EQ(ErrorOf([&] { rs->GetValue("Id"); }), com::ADO_E_NOCURRENTRECORD);
  EXPECT_EQ(ErrorOf([&] { rs->SetValue("Id", 1); }), com::ADO_E_NOCURRENTRECORD);
  EXPECT_EQ(ErrorOf([&] { rs->Delete(); }), com::ADO_E_NOCURRENTRECORD);
}

TEST_F(RecordsetCursor, WalksBothWaysAndFailsOnlyPastTheEnds) {
  AddIds({1, 2, 3});
  rs->MoveFirst();
  EXPECT_EQ(Where(*rs), "1");
  EXPECT_EQ(rs->AbsolutePosition(), 1);
  rs->MoveNext();
  rs->MoveNext();
  EXPECT_EQ(Where(*rs), "3");
  // The first step past the last row is allowed and lands on EOF; the second fails and leaves the
  // cursor there. BOF mirrors this at the other end.
  rs->MoveNext();
  EXPECT_EQ(Where(*rs), "EOF");
  EXPECT_EQ(rs->AbsolutePosition(), ado::adPosEOF);
  EXPECT_EQ(ErrorOf([&] { rs->MoveNext(); }), com::ADO_E_NOCURRENTRECORD);
  EXPECT_EQ(Where(*rs), "EOF");

  // EOF lies just after the last row, so one step back is row 3 again, not row 2.
  rs->MovePrevious();
  EXPECT_EQ(Where(*rs), "3");
  rs->MoveFirst();
  rs->MovePrevious();
  EXPECT_EQ(Where(*rs), "BOF");
  EXPECT_EQ(rs->AbsolutePosition(), ado::adPosBOF);
  EXPECT_EQ(ErrorOf([&] { rs->MovePrevious(); }), com::ADO_E_NOCURRENTRECORD);
  rs->MoveNext();
  EXPECT_EQ(Where(*rs), "1");
  rs->MoveLast();
  EXPECT_EQ(Where(*rs), "3");
  EXPECT_EQ(rs->AbsolutePosition(), 3);
}

TEST_F(RecordsetCursor, AbsolutePositionCountsOnlyRowsNotDeleted) {
  AddIds({1, 2, 3, 4});
  GoToId(2);
  rs->Delete();
  // A deleted row that is still current has no number among the rows that remain.
  EXPECT_EQ(rs->AbsolutePosition(), ado::adPosUnknown);
  // Rows 1, 3 and 4 remain at positions 1, 2 and 3, so position 2 is Id 3 and the last row reports
  // 3, not 4.
  rs->SetAbsolutePosition(2);
  EXPECT_EQ(Where(*rs), "3");
  EXPECT_EQ(rs->AbsolutePosition(), 2);
  rs->MoveLast();
  EXPECT_EQ(rs->AbsolutePosition(), 3);

  // Three rows remain, so 1 to 3 are valid: 0 and 4 lie just outside. A refused position keeps the
  // cursor on the last row.
  for (int32_t bad : {0, 4, -1}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(ErrorOf([&] { rs->SetAbsolutePosition(bad); }), com::ADO_E_INVALIDARGUMENT);
    EXPECT_EQ(Where(*rs), "4");
  }
}

TEST_F(RecordsetCursor, DeletingEveryRowEndsAtBofAndEof) {
  AddIds({1, 2});
  rs->MoveFirst();
  rs->Delete();
  // The step leaves the deleted row 1 for row 2, which is then the last row left to delete.
  rs->MoveNext();
  rs->Delete();
  EXPECT_FALSE(rs->IsEOF());  // the deleted row stays current until the cursor moves
  rs->MoveNext();
  EXPECT_EQ(Where(*rs), "BOF+EOF");
  EXPECT_EQ(rs->RecordCount(), 0);
  rs->MoveFirst();
  EXPECT_EQ(Where(*rs), "BOF+EOF");
}

TEST_F(RecordsetCursor, ClosedRecordsetRefusesEveryRowOperation) {
  AddIds({1});
  rs->Close();
  EXPECT_FALSE(rs->IsOpen());
  // The closed state is checked before the arguments: the unknown field name gives
  // ADO_E_OBJECTCLOSED here, while on an open recordset it gives ADO_E_ITEMNOTFOUND. IsOpen, the
  // field calls and Open are left out because they work while closed.
  const std::vector<std::pair<const char*, std::function<void()>>> calls = {
      {"IsBOF", [&] { rs->IsBOF(); }},
      {"IsEOF", [&] { rs->IsEOF(); }},
      {"RecordCount", [&] { rs->RecordCount(); }},
      {"MoveFirst", [&] { rs->MoveFirst(); }},
      {"MoveLast", [&] { rs->MoveLast(); }},
      {"MoveNext", [&] { rs->MoveNext(); }},
      {"MovePrevious", [&] { rs->MovePrevious(); }},
      {"AbsolutePosition", [&] { rs->AbsolutePosition(); }},
      {"SetAbsolutePosition", [&] { rs->SetAbsolutePosition(1); }},
      {"GetValue", [&] { rs->GetValue("Id"); }},
      {"GetValue unknown", [&] { rs->GetValue("Nope"); }},
      {"SetValue", [&] { rs->SetValue(0, 1); }},
      {"AddNew", [&] { rs->AddNew(); }},
      {"Update", [&] { rs->Update(); }},
      {"CancelUpdate", [&] { rs->CancelUpdate(); }},
      {"Delete", [&] { rs->Delete(); }},
      {"Clone", [&] { rs->Clone(); }},
      {"Find", [&] { rs->Find("Id=1"); }},
      {"Sort", [&] { rs->Sort("Id"); }},
      {"Close", [&] { rs->Close(); }},
  };
  for (const auto& [name, call] : calls) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ErrorOf(call), com::ADO_E_OBJECTCLOSED);
  }
  // The fields stay, and the recordset opens again, empty.
  EXPECT_EQ(rs->FieldCount(), 5);
  EXPECT_EQ(rs->Field(1).name, "Name");
  // Close dropped the row, so Open starts with none. A second Open without a Close between them is
  // refused.
  rs->Open();
  EXPECT_EQ(rs->RecordCount(), 0);
  EXPECT_EQ(ErrorOf([&] { rs->Open(); }), com::ADO_E_OBJECTOPEN);
}

TEST(RecordsetFields, AppendBeforeOpenOnlyAndLookUpIgnoringCase) {
  ado::RecordsetPtr rs = ado::Recordset::Create();
  EXPECT_FALSE(rs->IsOpen());
  rs->AppendField("NDfID", ado::adInteger, 4);
  rs->AppendField("NDfMei", ado::adVarWChar, 40, ado::adFldIsNullable);

  // Each entry breaks one rule for a field. The second differs from the first field's name in case
  // alone, and since lookup ignores case the two could not be told apart.
  const std::vector<std::pair<ado::FieldInfo, const char*>> bad = {
      {{"", ado::adInteger}, "no name"},
      {{"ndfid", ado::adSmallInt}, "same name in other case"},
      {{"X", ado::adEmpty}, "adEmpty"},
      {{"X", static_cast<ado::DataType>(999)}, "unknown type"},
      {{"X", ado::adVarWChar, -1}, "negative size"},
  };
  for (const auto& [field, name] : bad) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ErrorOf([&] { rs->AppendField(field); }), com::ADO_E_INVALIDARGUMENT);
  }
  // The refused fields left nothing behind, so the two good ones keep indexes 0 and 1.
  EXPECT_EQ(rs->FieldCount(), 2);

  rs->Open();
  EXPECT_EQ(ErrorOf([&] { rs->AppendField("Late", ado::adInteger); }), com::ADO_E_OBJECTOPEN);
  EXPECT_EQ(rs->FieldIndex("NDFMEI"), 1);
  EXPECT_EQ(rs->FieldIndex("ndfid"), 0);
  // A lookup needs the whole name; the first part of one finds nothing.
  EXPECT_EQ(rs->FieldIndex("NDfMe"), -1);
  EXPECT_EQ(rs->Field(1).definedSize, 40);
  EXPECT_EQ(rs->Field(1).attributes, ado::adFldIsNullable);
  EXPECT_EQ(ErrorOf([&] { rs->Field(2); }), com::ADO_E_ITEMNOTFOUND);
  EXPECT_EQ(ErrorOf([&] { rs->Field(-1); }), com::ADO_E_ITEMNOTFOUND);
}

TEST(RecordsetFields, EveryOneOfManyFieldsIsFoundByItsNameInEitherCase) {
  // Names of one table share their start and differ at the end, as the slip tables' do; the
  // index grows several times on the way to 300.
  ado::RecordsetPtr rs = ado::Recordset::Create();
  std::vector<std::string> names;
  for (int i = 0; i < 300; ++i) {
    // Every seventh name gets a longer ending: column 7 is NDfColumn7Name, column 8 is NDfColumn8.
    // A lookup that compared just the start of a name or its length would mix them up.
    names.push_back("NDfColumn" + std::to_string(i) + (i % 7 == 0 ? "Name" : ""));
    rs->AppendField(names.back(), ado::adInteger, 4);
  }
  // 43 is not a multiple of 7, so this is NDfColumn43 in lower case and counts as a duplicate even
  // among 300 fields.
  EXPECT_EQ(ErrorOf([&] { rs->AppendField("ndfcolumn43", ado::adInteger); }),
            com::ADO_E_INVALIDARGUMENT);
  rs->Open();
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF, and a plain char may be negative.
  const auto upper = [](std::string text) {
    for (char& c : text)
      c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
  };
  for (int i = 0; i < 300; ++i) {
    SCOPED_TRACE(names[static_cast<size_t>(i)]);
    EXPECT_EQ(rs->FieldIndex(names[static_cast<size_t>(i)]), i);
    EXPECT_EQ(rs->FieldIndex(upper(names[static_cast<size_t>(i)])), i);
  }
  // Near misses: one past the last column, a name one letter short of NDfColumn0Name, the empty
  // name, and column 7 without its ending.
  for (const char* missing : {"NDfColumn300", "NDfColumn0Nam", "", "NDfColumn7"})
    EXPECT_EQ(rs->FieldIndex(missing), -1) << missing;
}

TEST(RecordsetFields, TypesMapToTheirStoredVariantTypes) {
  EXPECT_EQ(ado::VarTypeOf(ado::adSmallInt), com::VT_I2);
  EXPECT_EQ(ado::VarTypeOf(ado::adVarWChar), com::VT_BSTR);
  EXPECT_EQ(ado::VarTypeOf(ado::adDBTimeStamp), com::VT_DATE);
  EXPECT_EQ(ado::VarTypeOf(ado::adCurrency), com::VT_CY);
  // An unknown type maps to VT_EMPTY instead of throwing; AppendField is what refuses such a
  // field.
  EXPECT_EQ(ado::VarTypeOf(static_cast<ado::DataType>(999)), com::VT_EMPTY);
  EXPECT_EQ(ado::DataTypeName(ado::adVarWChar), "adVarWChar");
  EXPECT_TRUE(ado::IsTextType(ado::adChar));
  EXPECT_FALSE(ado::IsTextType(ado::adCurrency));
}

TEST_F(RecordsetCursor, TravelsInAVariantAndComesBack) {
  AddIds({7});
  const com::Variant v = rs->ToVariant();
  EXPECT_EQ(v.vt(), com::VT_DISPATCH);
  ado::RecordsetPtr back = ado::Recordset::FromVariant(v);
  ASSERT_TRUE(back);
  // The Variant carries the object itself, not a copy of its rows. A Variant holding a number or
  // nothing gives an empty pointer rather than an error.
  EXPECT_EQ(back.get(), rs.get());
  EXPECT_FALSE(ado::Recordset::FromVariant(com::Variant(7)));
  EXPECT_FALSE(ado::Recordset::FromVariant(com::Variant()));
}

TEST_F(RecordsetCursor, AnswersTheRecordsetInterfaceIdAndNotTheClassId) {
  struct Row {
    const char* name;
    com::IID iid;
    com::HRESULT hr;
  };
  // The last id names the class, which is used to create the object. It is not an interface, so
  // asking for it must fail.
  const Row rows[] = {
      {"_Recordset", com::MakeGuid("{00000556-0000-0010-8000-00AA006D2EA4}"), com::S_OK},
      {"IDispatch", com::MakeGuid("{00020400-0000-0000-C000-000000000046}"), com::S_OK},
      {"IUnknown", com::MakeGuid("{00000000-0000-0000-C000-000000000046}"), com::S_OK},
      {"the recordset class id", com::MakeGuid("{00000535-0000-0010-8000-00AA006D2EA4}"),
       com::E_NOINTERFACE},
  };
  const com::ComPtr<com::IUnknown> object = rs->ToVariant().unknown();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    void* out = nullptr;
    EXPECT_EQ(object->QueryInterface(row.iid, &out), row.hr);
    // The out pointer has to agree with the result code: set on success, null on failure.
    EXPECT_EQ(out != nullptr, row.hr == com::S_OK);
    // A successful QueryInterface adds a reference that the caller owns. Without this Release the
    // recordset would outlive the test.
    if (out != nullptr)
      static_cast<com::IUnknown*>(out)->Release();
  }
}

TEST_F(RecordsetCursor, DumpListsFieldsAndRowsInViewOrder) {
  // Arguments left out default to Null, so row 2 prints VT_NULL for the four fields after Id.
  // Sorted by Id descending, it is listed first although it was added last.
  Add(1, "a", int16_t{2});
  Add(2);
  rs->Sort("Id DESC");
  EXPECT_EQ(rs->Dump(),
            "Recordset 2 records sorted by \"Id DESC\"\n"
            " fields: Id adInteger(4), Name adVarWChar(10), Qty adSmallInt(2), "
            "Price adCurrency(8), Day adDate(8)\n"
            " 1: VT_I4 2 | VT_NULL | VT_NULL | VT_NULL | VT_NULL\n"
            " 2: VT_I4 1 | VT_BSTR \"a\" | VT_I2 2 | VT_NULL | VT_NULL\n");
  EXPECT_EQ(Where(*rs), "2");  // dumping does not move the cursor
}

}  // namespace
}  // namespace ado_test
