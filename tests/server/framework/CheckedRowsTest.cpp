/*
 * Runs CheckedRows over combinations of result code and recordset, turning its exception back into
 * a code so that each outcome fits one table column.
 */
#include <gtest/gtest.h>

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"

namespace {

// The code a component's answer raises, or S_OK when it comes back.
com::HRESULT RaisedBy(com::HRESULT hr, const ado::RecordsetPtr& rows) {
  try {
    // The comparison is made only when nothing is thrown: the recordset passed in must be the one
    // that comes back.
    EXPECT_EQ(framework::CheckedRows(hr, rows), rows);
  } catch (const framework::ComFailure& failure) {
    return failure.hr();
  }
  return com::S_OK;
}

TEST(CheckedRows, AFailureComesFirstThenAMissingRecordset) {
  const ado::RecordsetPtr rows = ado::MakeRecordset({{"Value", ado::adInteger}});
  struct Case {
    const char* name;
    com::HRESULT hr;
    ado::RecordsetPtr rows;
    com::HRESULT raised;
  };
  // S_FALSE is a success code and raises nothing; a missing recordset raises E_POINTER only when
  // hr itself is a success.
  const Case cases[] = {
      {"success with rows", com::S_OK, rows, com::S_OK},
      {"S_FALSE with rows", com::S_FALSE, rows, com::S_OK},
      {"success without rows", com::S_OK, nullptr, com::E_POINTER},
      {"failure with rows", com::E_FAIL, rows, com::E_FAIL},
      {"failure without rows", com::E_FAIL, nullptr, com::E_FAIL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RaisedBy(c.hr, c.rows), c.raised);
  }
}

}  // namespace
