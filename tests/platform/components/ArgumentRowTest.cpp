/*
 * Checks the wrapper that reads a row of arguments from a recordset: a missing or empty recordset
 * is refused with the caller's own text, and a cursor off the records is brought back to the
 * first.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "platform/components/ArgumentRow.h"

namespace {

using components::ArgumentRow;

ado::RecordsetPtr OneArgumentRow() {
  ado::RecordsetPtr rows = ado::MakeRecordset({{"sh_ym", ado::adInteger}});
  rows->AddNew();
  rows->SetValue("sh_ym", com::Variant(202404));
  rows->Update();
  return rows;
}

// On success the result is S_OK and message keeps its former text.
com::HRESULT FailureOf(ado::Recordset* rows, std::string& message) {
  try {
    ArgumentRow(rows, "No rows", "The rows have no row");
  } catch (const com::ComError& e) {
    message = e.what();
    return e.hr();
  }
  return com::S_OK;
}

TEST(ArgumentRow, NoRecordsetOrNoRowIsRefusedWithTheCallersText) {
  std::string message;
  EXPECT_EQ(FailureOf(nullptr, message), com::E_POINTER);
  EXPECT_EQ(message, "No rows");
  ado::RecordsetPtr empty = ado::MakeRecordset({{"sh_ym", ado::adInteger}});
  EXPECT_EQ(FailureOf(empty.get(), message), com::E_INVALIDARG);
  EXPECT_EQ(message, "The rows have no row");
}

TEST(ArgumentRow, ACursorOffItsRecordsComesBackToTheFirst) {
  ado::RecordsetPtr rows = OneArgumentRow();
  rows->MoveFirst();
  rows->MoveNext();
  ASSERT_TRUE(rows->IsEOF());
  EXPECT_EQ(ArgumentRow(rows.get(), "", "").GetValue("sh_ym").ToI4(), 202404);
  // One step back reaches the beginning only because ArgumentRow moved the recordset's own cursor
  // to the first row; from the end it would land on that row.
  rows->MovePrevious();
  ASSERT_TRUE(rows->IsBOF());
  EXPECT_EQ(ArgumentRow(rows.get(), "", "").GetValue("sh_ym").ToI4(), 202404);
}

}  // namespace
