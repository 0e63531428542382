// A small recordset of slip-like rows and helpers to read where a cursor stands.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "platform/com/Variant.h"

namespace ado_test {

// The result code a call throws, S_OK when it returns.
inline com::HRESULT ErrorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const com::ComError& e) {
    return e.hr();
  }
  return com::S_OK;
}

inline com::Variant Date(const char* text) {
  return com::Variant(text).ChangedTo(com::VT_DATE);
}
inline com::Variant Money(const char* text) {
  return com::Variant(com::Currency::Text(text));
}

// Where the cursor stands: the current Id, "BOF", "EOF" or "deleted".
inline std::string Where(ado::Recordset& rs) {
  if (rs.IsBOF() && rs.IsEOF())
    return "BOF+EOF";
  if (rs.IsBOF())
    return "BOF";
  if (rs.IsEOF())
    return "EOF";
  try {
    return std::to_string(rs.GetValue("Id").i4());
  } catch (const com::ComError& e) {
    return e.hr() == com::ADO_E_NOCURRENTRECORD ? "deleted" : "error";
  }
}

// The Ids from the first row to EOF (moves the cursor).
inline std::vector<int32_t> Ids(ado::Recordset& rs) {
  std::vector<int32_t> ids;
  for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
    ids.push_back(rs.GetValue("Id").i4());
  return ids;
}

class RecordsetTest : public ::testing::Test {
 protected:
  // Id, Name (at most 10 characters), Qty, Price, Day.
  ado::RecordsetPtr rs = ado::MakeRecordset({
      {"Id", ado::adInteger, 4},
      {"Name", ado::adVarWChar, 10},
      {"Qty", ado::adSmallInt, 2},
      {"Price", ado::adCurrency, 8},
      {"Day", ado::adDate, 8},
  });

  void Add(int32_t id, com::Variant name = com::Variant::Null(),
           com::Variant qty = com::Variant::Null(), com::Variant price = com::Variant::Null(),
           com::Variant day = com::Variant::Null()) {
    rs->AddNew();
    rs->SetValue("Id", id);
    rs->SetValue("Name", name);
    rs->SetValue("Qty", qty);
    rs->SetValue("Price", price);
    rs->SetValue("Day", day);
    rs->Update();
  }
  void AddIds(std::initializer_list<int32_t> ids) {
    for (int32_t id : ids)
      Add(id);
  }
  // Moves to the row with this Id.
  void GoToId(int32_t id) {
    rs->Find("Id=" + std::to_string(id), 0, ado::adSearchForward, ado::Bookmark::First);
    ASSERT_EQ(Where(*rs), std::to_string(id));
  }
};

}  // namespace ado_test
