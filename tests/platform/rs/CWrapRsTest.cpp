#include "platform/rs/CWrapRs.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "platform/com/Variant.h"

namespace {

using com::Variant;
using nuvrs::CWrapRs;

com::HRESULT ErrorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const com::ComError& e) {
    return e.hr();
  }
  return com::S_OK;
}

// Order lines keyed by id, with a text padded the way fixed-width columns come back.
ado::RecordsetPtr OrderLines(const std::vector<int32_t>& ids) {
  ado::RecordsetPtr rs = ado::MakeRecordset({
      {"NJucdID", ado::adInteger, 4},
      {"NJucdMei", ado::adVarWChar, 40},
      {"NJucdSuryo", ado::adCurrency, 8},
  });
  for (int32_t id : ids) {
    rs->AddNew();
    rs->SetValue("NJucdID", Variant(id));
    rs->SetValue("NJucdMei", Variant("line " + std::to_string(id) + "  "));
    rs->SetValue("NJucdSuryo", Variant(com::Currency::Int(id)));
    rs->Update();
  }
  rs->MoveFirst();
  return rs;
}

std::vector<int32_t> WalkIds(CWrapRs& rs) {
  std::vector<int32_t> ids;
  for (rs.first(); !rs.is_eof(); rs++)
    ids.push_back(rs.get_value("NJucdID").i4());
  return ids;
}

TEST(CWrapRs, WalksCountsAndTellsWhetherRowsExist) {
  CWrapRs rs(OrderLines({3, 1, 2}));
  EXPECT_TRUE(rs.is_record_exist());
  EXPECT_EQ(rs.cnt(), 3);
  EXPECT_EQ(WalkIds(rs), (std::vector<int32_t>{3, 1, 2}));
  EXPECT_TRUE(rs.is_eof());
  EXPECT_EQ(ErrorOf([&] { rs.next(); }), com::ADO_E_NOCURRENTRECORD);
  EXPECT_EQ(ErrorOf([&] { rs.get_value("NJucdID"); }), com::ADO_E_NOCURRENTRECORD);

  CWrapRs none(OrderLines({}));
  EXPECT_FALSE(none.is_record_exist());
  EXPECT_EQ(none.cnt(), 0);
  none.first();
  EXPECT_TRUE(none.is_eof());
}

TEST(CWrapRs, SortsByASortTextAndTellsWhichFieldsItHas) {
  CWrapRs rs(OrderLines({3, 1, 2}));
  rs.next();
  rs.sort("NJucdID ASC");
  EXPECT_EQ(rs.get_value("NJucdID").i4(), 1);
  EXPECT_EQ(WalkIds(rs), (std::vector<int32_t>{1, 2, 3}));
  rs.sort("NJucdSuryo DESC");
  EXPECT_EQ(WalkIds(rs), (std::vector<int32_t>{3, 2, 1}));
  EXPECT_TRUE(rs.is_field_exist("NJucdMei"));
  EXPECT_TRUE(rs.is_field_exist("njucdmei"));
  EXPECT_FALSE(rs.is_field_exist("NJucdTanka"));
  EXPECT_EQ(ErrorOf([&] { rs.sort("NJucdTanka ASC"); }), com::ADO_E_ITEMNOTFOUND);
  CWrapRs none;
  EXPECT_FALSE(none.is_field_exist("NJucdID"));
  EXPECT_EQ(ErrorOf([&] { none.sort("NJucdID ASC"); }), com::E_POINTER);
}

TEST(CWrapRs, EmptyWrapperAnswersQuestionsAndRefusesWork) {
  CWrapRs rs;
  EXPECT_FALSE(rs);
  EXPECT_TRUE(rs.is_eof());
  EXPECT_FALSE(rs.is_record_exist());
  EXPECT_EQ(rs.cnt(), 0);
  EXPECT_TRUE(rs.ToVariant().IsEmpty());
  EXPECT_EQ(ErrorOf([&] { rs.first(); }), com::E_POINTER);
  EXPECT_EQ(ErrorOf([&] { rs.get_value("X"); }), com::E_POINTER);
  EXPECT_EQ(ErrorOf([&] { rs.addnew(); }), com::E_POINTER);
  EXPECT_EQ(ErrorOf([&] { rs.find("X=1"); }), com::E_POINTER);
}

TEST(CWrapRs, TakesRecordsetsFromDispatchVariantsAndRefusesOtherValues) {
  ado::RecordsetPtr lines = OrderLines({7});
  CWrapRs rs(lines->ToVariant());
  EXPECT_EQ(rs.get(), lines.get());
  EXPECT_EQ(rs.get_value("NJucdID").i4(), 7);

  EXPECT_FALSE(CWrapRs(Variant()));
  EXPECT_FALSE(CWrapRs(Variant::Null()));
  EXPECT_EQ(ErrorOf([] { CWrapRs(Variant(12)); }), com::DISP_E_TYPEMISMATCH);

  // Assignment replaces the recordset held; init lets it go.
  rs = OrderLines({8, 9});
  EXPECT_EQ(rs.cnt(), 2);
  rs = lines->ToVariant();
  EXPECT_EQ(rs.recordset(), lines);
  rs.init();
  EXPECT_FALSE(rs);
}

TEST(CWrapRs, TrimmedTextDropsTrailingBlanksOnly) {
  ado::RecordsetPtr raw = ado::MakeRecordset({
      {"Text", ado::adVarWChar, 20},
      {"Number", ado::adInteger, 4},
      {"Money", ado::adCurrency, 8},
  });
  CWrapRs rs(raw);
  struct Row {
    const char* name;
    Variant text;
    std::string expected;
  };
  const Row rows[] = {
      {"trailing blanks", Variant("  A B  "), "  A B"},
      {"no blanks", Variant("東京"), "東京"},
      {"ideographic blank kept", Variant("A\xE3\x80\x80"), "A\xE3\x80\x80"},
      {"only blanks", Variant("   "), ""},
      {"null", Variant::Null(), ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    rs.addnew();
    rs.set_value("Text", row.text);
    rs.update();
    EXPECT_EQ(rs.get_trimmedstr("Text"), row.expected);
  }
  rs.addnew();
  rs.set_value("Number", Variant(int32_t{12}));
  rs.set_value("Money", Variant(com::Currency::Text("1.5")));
  rs.update();
  EXPECT_EQ(rs.get_trimmedstr("Number"), "12");
  EXPECT_EQ(rs.get_trimmedstr("Money"), "1.5");
}

TEST(CWrapRs, EditsAndAddsRows) {
  CWrapRs rs(OrderLines({1}));
  rs.set_value("NJucdSuryo", Variant(com::Currency::Int(5)));
  rs.update();
  rs.addnew();
  rs.set_value("NJucdID", Variant(int32_t{2}));
  rs.update();
  EXPECT_EQ(rs.cnt(), 2);
  EXPECT_EQ(rs.get_value("NJucdID").i4(), 2) << "the added row is current";
  rs.first();
  EXPECT_EQ(rs.get_value("NJucdSuryo").cy(), com::Currency::Int(5));
  EXPECT_EQ(ErrorOf([&] { rs.set_value("NJucdID", Variant("x")); }), com::ADO_E_DATACONVERSION);
}

TEST(CWrapRs, FindSearchesAllRowsWhereverTheCursorStands) {
  CWrapRs rs(OrderLines({10, 20, 30, 20}));
  // From the last row, an earlier row is still found; the first of equal rows wins.
  rs.first();
  rs.next();
  rs.next();
  rs.next();
  ASSERT_TRUE(rs.find(nuvrs::KeyCriterion("NJucdID", 20)));
  EXPECT_EQ(rs.get_trimmedstr("NJucdMei"), "line 20");
  rs.set_value("NJucdSuryo", Variant(com::Currency::Int(99)));
  rs.update();
  EXPECT_EQ(rs.get_value("NJucdSuryo").cy(), com::Currency::Int(99));

  // Not found: false, at EOF, so a careless read fails instead of reading another row.
  EXPECT_FALSE(rs.find("NJucdID=40"));
  EXPECT_TRUE(rs.is_eof());
  EXPECT_EQ(ErrorOf([&] { rs.get_value("NJucdID"); }), com::ADO_E_NOCURRENTRECORD);
  // A later search after a miss still finds.
  EXPECT_TRUE(rs.find("NJucdID=10"));

  // A malformed criterion or unknown column throws and leaves the cursor on its row.
  EXPECT_EQ(ErrorOf([&] { rs.find("NJucdID=="); }), com::ADO_E_INVALIDARGUMENT);
  EXPECT_EQ(ErrorOf([&] { rs.find("NoSuchColumn=1"); }), com::ADO_E_ITEMNOTFOUND);
  EXPECT_EQ(rs.get_value("NJucdID").i4(), 10);

  EXPECT_FALSE(CWrapRs(OrderLines({})).find("NJucdID=1"));
}

TEST(CWrapRs, KeyCriterionIsColumnEqualsId) {
  EXPECT_EQ(nuvrs::KeyCriterion("NSykdID", 123), "NSykdID=123");
  EXPECT_EQ(nuvrs::KeyCriterion("NDfID", -5), "NDfID=-5");
}

TEST(CWrapRs, AddOneRecordCopiesTheOtherCurrentRowByName) {
  ado::RecordsetPtr source = ado::MakeRecordset({
      {"njucdsuryo", ado::adInteger, 4},  // another type and letter case
      {"NJucdID", ado::adInteger, 4},
      {"Extra", ado::adVarWChar, 10},
  });
  source->AddNew();
  source->SetValue("NJucdID", Variant(int32_t{41}));
  source->SetValue("njucdsuryo", Variant(int32_t{3}));
  source->SetValue("Extra", Variant("x"));
  source->Update();
  source->AddNew();
  source->SetValue("NJucdID", Variant(int32_t{42}));
  source->Update();
  source->MoveFirst();

  CWrapRs target(OrderLines({1}));
  target.add_1record(CWrapRs(source));
  EXPECT_EQ(target.cnt(), 2);
  EXPECT_EQ(target.get_value("NJucdID").i4(), 41) << "the new row is current";
  EXPECT_EQ(target.get_value("NJucdSuryo"), Variant(com::Currency::Int(3)))
      << "converted to the target column's type";
  EXPECT_TRUE(target.get_value("NJucdMei").IsNull()) << "a column the source lacks stays NULL";
  EXPECT_EQ(source->GetValue("NJucdID").i4(), 41) << "the source does not move";

  // A value the target cannot hold adds nothing.
  ado::RecordsetPtr wide = ado::MakeRecordset({{"NJucdMei", ado::adVarWChar, 100}});
  wide->AddNew();
  wide->SetValue("NJucdMei", Variant(std::string(60, 'x')));
  wide->Update();
  EXPECT_EQ(ErrorOf([&] { target.add_1record(*wide); }), com::ADO_E_DATACONVERSION);
  EXPECT_EQ(target.cnt(), 2);

  // A source at EOF adds nothing either.
  source->MoveLast();
  source->MoveNext();
  EXPECT_EQ(ErrorOf([&] { target.add_1record(*source); }), com::ADO_E_NOCURRENTRECORD);
  EXPECT_EQ(target.cnt(), 2);
}

TEST(CWrapRs, DumpWritesTheRowsWithoutMovingTheCursor) {
  CWrapRs rs(OrderLines({5, 6}));
  rs.next();
  std::ostringstream out;
  rs.dump(out);
  EXPECT_NE(out.str().find("NJucdMei"), std::string::npos);
  EXPECT_NE(out.str().find("line 5"), std::string::npos);
  EXPECT_NE(out.str().find("line 6"), std::string::npos);
  EXPECT_EQ(rs.get_value("NJucdID").i4(), 6);

  std::ostringstream empty;
  CWrapRs().dump(empty);
  EXPECT_FALSE(empty.str().empty());

  // The trace goes to standard error only when switched on.
  unsetenv("NUVO_TRACE");
  testing::internal::CaptureStderr();
  rs.dump();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  setenv("NUVO_TRACE", "1", 1);
  testing::internal::CaptureStderr();
  rs.dump();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("line 6"), std::string::npos);
  unsetenv("NUVO_TRACE");
  EXPECT_EQ(rs.get_value("NJucdID").i4(), 6);
}

}  // namespace
