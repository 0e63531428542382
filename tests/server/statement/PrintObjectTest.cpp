// The statement print object NUVOSVR.NUVONSstMakingPrint: its members as one table (null outputs,
// the properties after the setters and Reset, SendPaper, State, CurrentFormatID), the format
// information, the conditions and page records as read-only copies, the page layouts, and the
// runs that cannot be made.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StatementFixture.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "server/statement/print/NSstMakingPrint.h"
#include "server/statement/print/PageLayouts.h"

namespace statement_test {
namespace {

using com::HRESULT;
using nuvnsstmaking::INUVONSstMakingSub;
using nuvnsstmaking::INUVOOutputImage;

class PrintObject : public StatementTest {
 protected:
  static com::ComPtr<INUVOOutputImage> Print() {
    return Create<INUVOOutputImage>(nuvnsstmaking::kProgIdNUVONSstMakingPrint);
  }

  struct Page {
    int16_t begin = 0;
    int16_t end = 0;
    int32_t current = 0;
    int16_t headers = 0;
    int16_t bodies = 0;
    int32_t format = 0;
    int16_t sendPaper = 0;
    int32_t state = 0;
    bool operator==(const Page&) const = default;
  };

  static Page PageOf(INUVOOutputImage& print) {
    Page p;
    EXPECT_EQ(print.get_BeginOfPage(&p.begin), com::S_OK);
    EXPECT_EQ(print.get_EndOfPage(&p.end), com::S_OK);
    EXPECT_EQ(print.get_CurrentPage(&p.current), com::S_OK);
    EXPECT_EQ(print.get_HeaderCount(&p.headers), com::S_OK);
    EXPECT_EQ(print.get_BodyCount(&p.bodies), com::S_OK);
    EXPECT_EQ(print.get_CurrentFormatID(&p.format), com::S_OK);
    EXPECT_EQ(print.get_SendPaper(&p.sendPaper), com::S_OK);
    com::ComPtr<INUVONSstMakingSub> sub;
    EXPECT_EQ(print.QueryInterface(INUVONSstMakingSub::kIid, sub.put_void()), com::S_OK);
    EXPECT_EQ(sub->get_State(&p.state), com::S_OK);
    return p;
  }
};

TEST_F(PrintObject, MembersAsOneTable) {
  auto print = Print();
  ASSERT_TRUE(print);
  com::ComPtr<INUVONSstMakingSub> sub;
  ASSERT_EQ(print->QueryInterface(INUVONSstMakingSub::kIid, sub.put_void()), com::S_OK);
  const ado::RecordsetPtr empty = ado::MakeRecordset(
      {database::SchemaCatalogue::Field("SH_Out", database::ColumnType::SmallInt())});
  ado::RecordsetPtr rows;
  struct Case {
    const char* member;
    HRESULT hr;
    HRESULT expected;
  };
  const Case cases[] = {
      {"BeginOfPage", print->get_BeginOfPage(nullptr), com::E_POINTER},
      {"EndOfPage", print->get_EndOfPage(nullptr), com::E_POINTER},
      {"CurrentPage", print->get_CurrentPage(nullptr), com::E_POINTER},
      {"HeaderCount", print->get_HeaderCount(nullptr), com::E_POINTER},
      {"BodyCount", print->get_BodyCount(nullptr), com::E_POINTER},
      {"CurrentFormatID", print->get_CurrentFormatID(nullptr), com::E_POINTER},
      {"SendPaper", print->get_SendPaper(nullptr), com::E_POINTER},
      {"State", sub->get_State(nullptr), com::E_POINTER},
      {"GetFormatInfo", print->GetFormatInfo(7, 0, nullptr), com::E_POINTER},
      {"GetPageHeader", print->GetPageHeader(nullptr), com::E_POINTER},
      {"GetPageBody", print->GetPageBody(nullptr), com::E_POINTER},
      {"SetConditionInfo, no row", print->SetConditionInfo(0, empty.get()), com::E_FAIL},
      {"SetConditionInfo, none", print->SetConditionInfo(5, nullptr), com::E_FAIL},
      {"GetPageHeader before a page", print->GetPageHeader(&rows), com::S_OK},
      {"GetPageBody before a page", print->GetPageBody(&rows), com::S_OK},
      {"SetOutputType", print->SetOutputType(nuvnsstmaking::OUTPUT_TYPE_J7420), com::S_OK},
      {"SetMaxBodyCount", print->SetMaxBodyCount(3, 25), com::S_OK},
      {"Reset", print->Reset(), com::S_OK},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.hr, c.expected) << c.member;
  EXPECT_FALSE(rows);
  // A fresh or reset object is at the end of no page; the format is none yet.
  EXPECT_EQ(PageOf(*print), (Page{-1, -1, 0, 0, 0, 0, 0, 0}));

  com::ComPtr<com::ISupportErrorInfo> support;
  ASSERT_EQ(print->QueryInterface(com::ISupportErrorInfo::kIid, support.put_void()), com::S_OK);
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(INUVOOutputImage::kIid), com::S_OK);
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(INUVONSstMakingSub::kIid), com::S_FALSE);
}

// The format of the last GetFormatInfo is current, also when the call then fails.
TEST_F(PrintObject, FormatInformationForTheCaller) {
  auto print = Print();
  ado::RecordsetPtr format;
  ASSERT_EQ(print->GetFormatInfo(8016, 0, &format), com::S_OK) << LastError();
  ASSERT_TRUE(format);
  format->MoveFirst();
  EXPECT_EQ(format->GetValue("FormatID"), Variant(int32_t{8016}));
  EXPECT_EQ(format->GetValue("FormatAccount"), Variant("tanaka"));
  int32_t current = 0;
  ASSERT_EQ(print->get_CurrentFormatID(&current), com::S_OK);
  EXPECT_EQ(current, 8016);

  com::ClassOverride missing(components::kClsidFormatInfoProvider, [](const com::IID&, void** out) {
    *out = nullptr;
    return com::REGDB_E_CLASSNOTREG;
  });
  EXPECT_EQ(print->GetFormatInfo(9821, 200, &format), com::REGDB_E_CLASSNOTREG);
  EXPECT_FALSE(format);
  ASSERT_EQ(print->get_CurrentFormatID(&current), com::S_OK);
  EXPECT_EQ(current, 9821);
}

// Nothing to page before a run; a page that holds no line, or a form the form engine has no body
// for, would never end the run.
TEST_F(PrintObject, RunsThatCannotBeMade) {
  auto print = Print();
  EXPECT_EQ(print->Next(), com::E_FAIL);
  struct Case {
    int16_t out;
    int16_t paper;
    int32_t max;
  };
  for (const Case c : {Case{1, 0, 0}, Case{15, 0, 0}, Case{15, 9, 10}, Case{15, -1, 10}}) {
    SCOPED_TRACE(std::to_string(c.out) + " " + std::to_string(c.paper));
    Condition condition;
    condition.out = c.out;
    condition.paper = c.paper;
    ASSERT_EQ(print->SetConditionInfo(0, condition.Record().get()), com::S_OK);
    ASSERT_EQ(print->SetMaxBodyCount(0, c.max), com::S_OK);
    EXPECT_EQ(print->GenerateOutputImage(), nuvnsstmaking::NSST_E_BAD_CONDITION);
    EXPECT_EQ(LastError(), "指定された条件が正しくありません。");
    EXPECT_EQ(PageOf(*print), (Page{-1, -1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(print->Next(), com::E_FAIL);
  }
}

// The conditions are kept as read-only copies (sType 5 apart), the caller's recordset unmoved; a
// recordset without a row drops the copy held before; the page records are handed out as
// read-only copies on their first row. New print conditions empty the name caches.
TEST_F(PrintObject, ConditionsAndPageRecordsAreReadOnlyCopies) {
  auto print = com::MakeObject<nsst::CNSstMakingPrint>();
  nsst::PrintState& state = print->state();
  Condition one;
  const ado::RecordsetPtr caller = one.Record();
  caller->AddNew();
  caller->SetValue("SH_Out", Variant(int16_t{15}));
  caller->Update();  // the caller stands on its second row
  const int32_t position = caller->AbsolutePosition();
  state.names.parties[1] = {1, 101, "C101", "東京商店"};

  ASSERT_EQ(print->SetConditionInfo(5, caller.get()), com::S_OK) << LastError();
  EXPECT_FALSE(state.condition);
  EXPECT_EQ(state.names.parties.size(), 1u);  // output settings are no new run
  ASSERT_EQ(print->SetConditionInfo(0, caller.get()), com::S_OK) << LastError();
  EXPECT_TRUE(state.condition);
  EXPECT_TRUE(state.condition5);
  EXPECT_TRUE(state.names.parties.empty());
  EXPECT_EQ(caller->AbsolutePosition(), position);
  state.condition->MoveFirst();
  EXPECT_THROW(state.condition->SetValue("SH_Out", Variant(int16_t{1})), com::ComError);

  const ado::RecordsetPtr empty = ado::MakeRecordset(
      {database::SchemaCatalogue::Field("SH_Out", database::ColumnType::SmallInt())});
  EXPECT_EQ(print->SetConditionInfo(5, empty.get()), com::E_FAIL);
  EXPECT_FALSE(state.condition5);
  EXPECT_TRUE(state.condition);

  state.header = nsst::MakePageLayout(nsst::PageLayout::Header);
  state.body = nsst::MakePageLayout(nsst::PageLayout::Body);
  ado::RecordsetPtr copy;
  ASSERT_EQ(print->GetPageBody(&copy), com::S_OK);
  EXPECT_FALSE(copy);  // a record without rows
  for (int n = 1; n <= 2; ++n) {
    state.header.addnew();
    state.header.set_value("PrPage", Variant(int32_t{n}));
    state.header.update();
  }
  ASSERT_EQ(print->GetPageHeader(&copy), com::S_OK);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->RecordCount(), 2);
  EXPECT_EQ(copy->GetValue("PrPage"), Variant(int32_t{1}));
  EXPECT_THROW(copy->SetValue("PrPage", Variant(int32_t{9})), com::ComError);
}

// Reset drops the page position and keeps the settings and the records.
TEST_F(PrintObject, ResetDropsThePagePosition) {
  auto print = com::MakeObject<nsst::CNSstMakingPrint>();
  nsst::PrintState& state = print->state();
  state.beginOfPage = 0;
  state.endOfPage = 0;
  state.currentPage = 4;
  state.statementNumber = 17;
  state.statementPage = 2;
  state.headerCount = 1;
  state.bodyCount = 9;
  state.formatId = 2931;
  state.header = nsst::MakePageLayout(nsst::PageLayout::Header);
  ASSERT_EQ(print->Reset(), com::S_OK);
  EXPECT_EQ(PageOf(*print), (Page{-1, -1, 0, 0, 0, 2931, 0, 0}));
  EXPECT_EQ(state.statementPage, 0);
  EXPECT_TRUE(state.header);
}

// The four page layouts, field for field as the print forms place them.
TEST(PageLayouts, HoldTheirFieldsInOrder) {
  struct Case {
    nsst::PageLayout layout;
    size_t fields;
    const char* first;
    const char* last;
    const char* text;  // a text field and its size
    int32_t size;
  };
  const Case cases[] = {
      {nsst::PageLayout::Header, 41, "PrBodyCount", "PrNColTitle5", "PrStreetAddress", 128},
      {nsst::PageLayout::Body, 26, "PrLockFlg", "PrNTaxRate", "PrNComment2", 38},
      {nsst::PageLayout::FormHeader, 48, "PrBodyCount", "PrNColTitle15", "PrNComment2", 38},
      {nsst::PageLayout::FormBody, 86, "PrLockFlg", "PrNColTitle15", "PrReserveHChar3", 256},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first + std::to_string(c.fields));
    const ado::RecordsetPtr rows = nsst::MakePageLayout(c.layout);
    ASSERT_EQ(static_cast<size_t>(rows->FieldCount()), c.fields);
    EXPECT_EQ(rows->Field(0).name, c.first);
    EXPECT_EQ(rows->Field(rows->FieldCount() - 1).name, c.last);
    const ado::FieldInfo& text = rows->Field(rows->FieldIndex(c.text));
    EXPECT_EQ(text.type, ado::adWChar);
    EXPECT_EQ(text.definedSize, c.size);
  }
  // Each output's body fields lie in its body layout.
  const ado::RecordsetPtr body = nsst::MakePageLayout(nsst::PageLayout::Body);
  for (const std::string_view field : nsst::StatementBodyFields())
    EXPECT_GE(body->FieldIndex(field), 0) << field;
  const ado::RecordsetPtr form = nsst::MakePageLayout(nsst::PageLayout::FormBody);
  for (const std::string_view field : nsst::SlipDetailBodyFields())
    EXPECT_GE(form->FieldIndex(field), 0) << field;
  EXPECT_EQ(form->Field(form->FieldIndex("PrNKu")).type, ado::adSmallInt);
  EXPECT_EQ(body->Field(body->FieldIndex("PrNKu")).type, ado::adWChar);
}

}  // namespace
}  // namespace statement_test
