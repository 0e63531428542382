// The slip header recordset: what the document writes it reads back, so an update of a loaded
// slip keeps every field it was loaded with.
#include <gtest/gtest.h>

#include "client/sales/SlipRecordsets.h"
#include "tests/support/TempHome.h"

namespace {

TEST(SlipRecordsets, TheHeaderReadsBackWhatWasWrittenIncludingStickyNoteImportAndCollection) {
  nuvo_test::TempHome home;
  j6360::SalesSlipHeader header;
  header.NDfhID = 41;
  header.NDfhDenno = 1234;
  header.NDfhYmd1 = 20240515;
  header.NDfhNTmsmTcd = u"C001";
  header.NDfhTekmei = u"摘要";
  header.NDfhKingaku1 = com::Currency::Text("12345.5");
  header.NDfhFusenFlag = 1;
  header.NDfhYunyu = 1;
  header.NDfhNTmsmKai1 = 3;
  header.NDfhUpdateTime = 45413.25;
  // Another screen's slip in a view-only mode is written as this screen's, mode 0.
  header.NDfhProgramClass = u"J7000";
  header.NDfhPast = 2;
  ado::RecordsetPtr rows = j6360::SlipRecordsets::EmptyHeader();
  j6360::SlipRecordsets::WriteHeaderRs(*rows, header);
  rows->MoveFirst();
  j6360::SalesSlipHeader read;
  j6360::SlipRecordsets::ReadHeader(*rows, read);
  EXPECT_EQ(read.NDfhFusenFlag, 1);
  EXPECT_EQ(read.NDfhYunyu, 1);
  EXPECT_EQ(read.NDfhNTmsmKai1, 3);
  EXPECT_EQ(read.NDfhProgramClass.Utf8(), "J6360");
  EXPECT_EQ(read.NDfhPast, 0);
  header.NDfhProgramClass = u"J6360";
  header.NDfhPast = 0;
  EXPECT_TRUE(read == header);
}

}  // namespace
