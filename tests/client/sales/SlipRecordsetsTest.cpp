// The slip header recordset: what the document writes it reads back, so an update of a loaded
// slip keeps every field it was loaded with.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "client/sales/SalesSlipRecords.h"
#include "client/sales/SlipRecordsets.h"
#include "platform/database/SchemaCatalogue.h"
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

namespace {

using com::Currency;

// Which lines each writer sends, with the line numbers and the columns it sets itself.
TEST(SlipRecordsets, EachDetailWriterSendsTheLinesItSelects) {
  nuvo_test::TempHome home;
  auto slip = std::make_unique<j6360::SalesSlip>();
  const auto put = [&](int n, int16_t kind, const char* quantity) {
    j6360::SalesSlipLine& line = slip->lines[n];
    line.NDfNSmsmOldID = 3000 + n;
    line.NDfEda = static_cast<int16_t>(90 + n);  // whatever the line's own number says
    line.NDfMkbn = kind;
    line.NDfSuryo = Currency::Text(quantity);
    line.NDfProgramClass = u"J7000";
    line.NDfTankaFlag = 1;
  };
  put(0, 0, "2");
  put(2, 0, "0");       // a product without its quantity yet
  put(3, 0, "0.0001");  // any quantity counts
  put(4, 1, "0");       // a line of another kind goes whatever its quantity
  put(5, 0, "3");
  slip->lines[5].NDfSiji = 9;  // not instructed
  slip->lines[5].NDfNSmsmReducedTaxHan = 1;
  slip->lines[5].NDfTaxRateShi = Currency::Text("0.1");
  const auto tax = [&](int k, const char* rate, const char* outer) {
    j6360::SalesSlipLine& line = slip->taxLines[k];
    line.NDfTaxRate = Currency::Text(rate);
    line.NDfSotozei = Currency::Text(outer);
    line.NDfEda = static_cast<int16_t>(10001 + k);
    line.NDfTaxRateShi = Currency::Text("0.1");
  };
  tax(0, "0.1", "0");  // a rate without tax
  tax(1, "0.08", "5");
  tax(2, "0", "7");  // no rate: never sent

  using Written = std::vector<std::tuple<int32_t, int16_t, std::string, std::string>>;
  // Each row's number, instruction, program and purchase-side rate; the constant columns checked.
  const auto written = [](ado::Recordset& rows) {
    Written out;
    if (rows.RecordCount() == 0)
      return out;
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
      EXPECT_EQ(rows.GetValue("NDfVendorType").ToI4(), 999);
      EXPECT_EQ(rows.GetValue("NDfLink1OldID").ToI4(), 0);
      EXPECT_EQ(rows.GetValue("NDfLink1Code").vt(), com::VT_BSTR);
      EXPECT_EQ(rows.GetValue("NDfLink1ShortName").ToText(), "");
      out.emplace_back(rows.GetValue("NDfEda").ToI4(), rows.GetValue("NDfSiji").ToI2(),
                       rows.GetValue("NDfProgramClass").ToText(),
                       rows.GetValue("NDfTaxRateShi").ToCy().ToText());
    }
    return out;
  };
  using Writer = void (*)(ado::Recordset&, const j6360::SalesSlip&, int, int);
  const struct {
    const char* name;
    Writer write;
    int end;
    Written expected;
  } cases[] = {
      {"registration lines",
       &j6360::SlipRecordsets::WriteDetailRs,
       j6360::SalesSlip::kLines,
       {{90, 0, "J7000", "0"},
        {93, 0, "J7000", "0"},
        {94, 0, "J7000", "0"},
        {95, 0, "J7000", "0.1"}}},
      {"registration tax lines",
       &j6360::SlipRecordsets::WriteTaxLineRs,
       j6360::SalesSlip::kTaxLines,
       {{10002, 0, "J6360", "0.1"}}},
      {"lines on the form",
       &j6360::SlipRecordsets::WriteCurrentDetailRs,
       j6360::SalesSlip::kLines,
       {{0, 0, "J6360", "0"},
        {2, 0, "J6360", "0"},
        {3, 0, "J6360", "0"},
        {4, 0, "J6360", "0"},
        {5, 9, "J6360", "0.1"}}},
      {"tax lines on the form",
       &j6360::SlipRecordsets::WriteCurrentTaxLineRs,
       j6360::SalesSlip::kTaxLines,
       {{10001, 0, "J6360", "0"}, {10002, 0, "J6360", "0"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ado::RecordsetPtr rows = database::SchemaCatalogue::Instance().EmptyRecordset("NDfID");
    c.write(*rows, *slip, 0, c.end);
    EXPECT_EQ(written(*rows), c.expected);
    // A range whose start is not below its end sends nothing.
    ado::RecordsetPtr none = database::SchemaCatalogue::Instance().EmptyRecordset("NDfID");
    c.write(*none, *slip, 3, 3);
    EXPECT_EQ(none->RecordCount(), 0);
  }
}

}  // namespace

namespace {

// One field as a walk gives it: where it lies in its record, its width and what the walk calls it.
struct WalkedField {
  uintptr_t offset;
  size_t size;
  size_t align;
  std::string name;
};

template <class Record, class Walk>
std::vector<WalkedField> Walked(Record& record, Walk walk) {
  std::vector<WalkedField> out;
  const auto base = reinterpret_cast<uintptr_t>(&record);
  walk(record, [&](std::string_view name, auto& field) {
    using Field = std::remove_cvref_t<decltype(field)>;
    out.push_back({reinterpret_cast<uintptr_t>(&field) - base, sizeof(Field), alignof(Field),
                   std::string(name)});
  });
  return out;
}

// A walk visits every field of its record once, in the order the record declares them (each field
// starts where the one before ends, but for its alignment), under a name the layout it is written
// to has: so one walk writes and reads the whole record.
template <class Record, class Walk>
void ExpectWholeRecordInOrder(Walk walk, const char* layout) {
  nuvo_test::TempHome home;
  Record record;
  const std::vector<WalkedField> fields = Walked(record, walk);
  ASSERT_FALSE(fields.empty());
  EXPECT_EQ(fields.front().offset, 0u);
  for (size_t i = 1; i < fields.size(); ++i) {
    SCOPED_TRACE(fields[i].name);
    const uintptr_t end = fields[i - 1].offset + fields[i - 1].size;
    EXPECT_EQ(fields[i].offset, (end + fields[i].align - 1) / fields[i].align * fields[i].align);
  }
  EXPECT_LT(sizeof(Record) - (fields.back().offset + fields.back().size), alignof(Record));

  const ado::RecordsetPtr rows = database::SchemaCatalogue::Instance().EmptyRecordset(layout);
  std::set<std::string> names;
  for (const WalkedField& field : fields) {
    EXPECT_TRUE(names.insert(field.name).second) << field.name << " twice";
    EXPECT_GE(rows->FieldIndex(field.name), 0) << field.name;
  }
}

TEST(SlipRecordsets, EachFieldWalkVisitsTheWholeRecordInItsOrder) {
  ExpectWholeRecordInOrder<j6360::SalesSlipHeader>(
      [](auto& r, auto&& visit) { j6360::VisitFields(r, visit); }, "NDfhResult");
  ExpectWholeRecordInOrder<j6360::SalesSlipLine>(
      [](auto& r, auto&& visit) { j6360::VisitFields(r, visit); }, "NDfID");
}

}  // namespace
