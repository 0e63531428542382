#include "querygen/builder/ArchiveUnion.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/com/HResult.h"
#include "querygen/builder/QCraftman.h"

namespace {

TEST(ArchiveUnion, ReadsCurrentAndArchivedTablesWithValuesUntouched) {
  qgen::CQCraftman q;
  q.Append("SELECT NDfhID FROM %s NDfh INNER JOIN %s NDf ON NDfhID = NDfNHedID ");
  std::string value = "100%s'x";
  q.AddTextCompare(3, 2, "NDfhTekmei", value);
  qgen::WrapArchiveUnion(q);
  EXPECT_EQ(q.GetText(),
            "( SELECT NDfhID FROM NDfh NDfh INNER JOIN NDf NDf ON NDfhID = NDfNHedID WHERE ( "
            "NDfhTekmei = '100%s''x' ) UNION ALL SELECT NDfhID FROM OldNDfh NDfh INNER JOIN "
            "OldNDf NDf ON NDfhID = NDfNHedID WHERE ( NDfhTekmei = '100%s''x' ) ) ");
}

TEST(ArchiveUnion, RefusesATextWithoutItsTwoSlotsAndKeepsIt) {
  qgen::CQCraftman q;
  q.Append("SELECT NDfhID FROM %s NDfh ");
  try {
    qgen::WrapArchiveUnion(q);
    ADD_FAILURE() << "a one-slot statement was wrapped";
  } catch (const com::ComError& e) {
    EXPECT_EQ(e.hr(), com::E_INVALIDARG);
  }
  EXPECT_EQ(q.GetText(), "SELECT NDfhID FROM %s NDfh ");
}

}  // namespace
