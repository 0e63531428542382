// The shipment tables written through the record writer: a new header's id stamped on it and on
// its lines, the lines of a new slip, and a changed slip's stored lines brought level with its
// new lines (inserted, rewritten, deleted); a line that names an id the stored slip lacks refuses
// the update before anything is written.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "RegistFixture.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "server/framework/ComponentQuery.h"
#include "server/shipment/regist/NSykRegistHeaderRecord.h"
#include "server/shipment/regist/NSykRegistTableWrites.h"

namespace {

using com::HRESULT;
using nsyk_test::Cy;
using nsyk_test::I2;
using nsyk_test::I4;
using nsyk_test::Shown;
using nsyk_test::Text;
using namespace nuvnsykregist;

class ShipmentTableWrites : public nsyk_test::RegistTest {
 protected:
  // The stored lines of slip `slipId` as "<id>:<Eda>:<Suryo>", by line number (up to 9).
  static std::string StoredLines(int32_t slipId) {
    std::string text;
    for (int eda = 0; eda < 10; ++eda) {
      const std::string where = " FROM NSykd WHERE NSykdNHedID = " + std::to_string(slipId) +
                                " AND NSykdEda = " + std::to_string(eda);
      const com::Variant id = Value("SELECT NSykdID" + where);
      if (id.IsEmpty())
        continue;
      text += (text.empty() ? "" : " ") + Shown(id) + ":" + std::to_string(eda) + ":" +
              Shown(Value("SELECT NSykdSuryo" + where));
    }
    return text;
  }
  static ado::RecordsetPtr ReadStoredLines(const ShipmentCall& call, int32_t slipId) {
    const auto slips =
        call.Create<components::ITableQueryFactory>(components::kClsidShipmentSlipTableComponent);
    return framework::ComponentQuery::Rows(*slips, database::kTableNSykd)
        .Equal("NSykdNHedID", com::Variant(slipId))
        .SortBy("NSykdEda")
        .Open(call.userContext, 3, 3, 3);
  }
  // New lines for stored slip 40: "<id>:<Eda>:<Suryo>" each (id 0 for a new line).
  static ado::RecordsetPtr NewLines(
      std::initializer_list<std::tuple<int32_t, int, const char*>> rows) {
    ado::RecordsetPtr lines;
    EXPECT_EQ(nuvschema::MakeNSykdRecordset(lines), com::S_OK);
    for (const auto& [id, eda, quantity] : rows) {
      AddRow(*lines, {{"NSykdID", I4(id)},
                      {"NsykdDkbn", I2(25)},
                      {"NSykdNHedID", I4(40)},
                      {"NSykdEda", I2(eda)},
                      {"NSykdMkbn", I2(0)},
                      {"NSykdSuryo", Cy(quantity)}});
    }
    return lines;
  }
};

TEST_F(ShipmentTableWrites, ANewSlipsHeaderIdIsStampedOnItAndItsLinesBeforeTheyAreWritten) {
  const ado::RecordsetPtr client = ClientHeader({{"NSykhDenno", I4(12)}});
  ado::RecordsetPtr header;
  const ado::RecordsetPtr lines = NewLines({{0, 0, "1"}, {0, 1, "2"}});
  const HRESULT hr = Run([&](const ShipmentCall& call) {
    header = regist::BuildHeaderRecord(call, {25, false, "J9460", 0}, *client, nullptr);
    regist::InsertHeaderRecord(call, *header, *lines);
    regist::InsertDetailRecords(call, *lines);
  });
  ASSERT_EQ(hr, com::S_OK) << LastError();
  const int32_t id = header->GetValue("NSykhID").i4();
  EXPECT_NE(id, 0);
  EXPECT_EQ(Shown(Value("SELECT NSykhDenno FROM NSykh WHERE NSykhID = " + std::to_string(id))),
            "12");
  for (lines->MoveFirst(); !lines->IsEOF(); lines->MoveNext())
    EXPECT_EQ(lines->GetValue("NSykdNHedID").i4(), id);
  EXPECT_EQ(Count("NSykd", "NSykdNHedID = " + std::to_string(id)), 2);
}

TEST_F(ShipmentTableWrites, AChangedSlipsLinesAreInsertedRewrittenAndDeleted) {
  InsertShipment(40);
  InsertShipmentLine(101, 40, 0, {{"NSykdSuryo", Cy("1")}});
  InsertShipmentLine(102, 40, 1, {{"NSykdSuryo", Cy("2")}});
  InsertShipmentLine(103, 40, 2, {{"NSykdSuryo", Cy("3")}});
  // Line 102 removed, line 103 changed, line 101 as it was, one line added.
  const ado::RecordsetPtr lines = NewLines({{101, 0, "1"}, {103, 1, "30"}, {0, 2, "4"}});
  const HRESULT hr = Run([&](const ShipmentCall& call) {
    const ado::RecordsetPtr stored = ReadStoredLines(call, 40);
    regist::UpdateDetailRecords(call, *lines, *stored);
  });
  ASSERT_EQ(hr, com::S_OK) << LastError();
  const int32_t added = Value("SELECT NSykdID FROM NSykd WHERE NSykdEda = 2").i4();
  EXPECT_NE(added, 103);
  EXPECT_EQ(StoredLines(40), "101:0:1 103:1:30 " + std::to_string(added) + ":2:4");
}

// Two new lines naming one stored row would write it twice in one call: the write is refused
// and the call changes nothing.
TEST_F(ShipmentTableWrites, TwoLinesNamingOneStoredRowAreRefused) {
  InsertShipment(40);
  InsertShipmentLine(101, 40, 0, {{"NSykdSuryo", Cy("1")}});
  InsertShipmentLine(102, 40, 1, {{"NSykdSuryo", Cy("2")}});
  const ado::RecordsetPtr lines = NewLines({{101, 0, "5"}, {101, 1, "1"}, {102, 2, "2"}});
  const HRESULT hr = Run([&](const ShipmentCall& call) {
    const ado::RecordsetPtr stored = ReadStoredLines(call, 40);
    regist::UpdateDetailRecords(call, *lines, *stored);
  });
  EXPECT_TRUE(com::FAILED(hr));
  EXPECT_EQ(StoredLines(40), "101:0:1 102:1:2");
}

TEST_F(ShipmentTableWrites, AnUpdateIsRefusedBeforeAnyWrite) {
  InsertShipment(40);
  InsertShipmentLine(101, 40, 0, {{"NSykdSuryo", Cy("1")}});
  InsertShipmentLine(102, 40, 1, {{"NSykdSuryo", Cy("2")}});
  struct Row {
    const char* name;
    ado::RecordsetPtr lines;
    HRESULT hr;
    const char* text;
  };
  const Row rows[] = {
      {"a line the stored slip lacks (changed since)",
       NewLines({{0, 0, "5"}, {101, 1, "9"}, {77, 2, "1"}}), NSYKREG_E_HEAD_INFO,
       "対象の伝票は既に修正・削除されています。"},
      {"no line at all", NewLines({}), NSYKREG_E_RSCOUNT, "レコードセットにレコードがありません。"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const HRESULT hr = Run([&](const ShipmentCall& call) {
      const ado::RecordsetPtr stored = ReadStoredLines(call, 40);
      regist::UpdateDetailRecords(call, *row.lines, *stored);
    });
    EXPECT_EQ(hr, row.hr);
    EXPECT_EQ(LastError(), row.text);
    EXPECT_EQ(StoredLines(40), "101:0:1 102:1:2");
    EXPECT_EQ(Count("NSykd"), 2);
  }
}

}  // namespace
