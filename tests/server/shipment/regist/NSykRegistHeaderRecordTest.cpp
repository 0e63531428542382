// The header row a shipment slip is written with: what is copied from the client, the stamps of
// the call, the condition class by the approval mode, and the approval and close stamps, which
// never come from the client.
#include <gtest/gtest.h>

#include <string>

#include "RegistFixture.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "server/framework/BOHanCommon.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/FieldTables.h"
#include "server/shipment/regist/NSykRegistHeaderRecord.h"

namespace {

using com::HRESULT;
using nsyk_test::Cy;
using nsyk_test::I2;
using nsyk_test::I4;
using nsyk_test::Shown;
using nsyk_test::Text;
using namespace nuvnsykregist;

// What a client may try to set that only approval and closing may.
const std::vector<nsyk_test::Column> kForgedStamps = {{"NSykhCheckDate", I4(20240601)},
                                                      {"NSykhCheckUserID", Text("boss")},
                                                      {"NSykhDeleteFlg", I2(1)},
                                                      {"NSykhCloseUserID", Text("boss")}};

// Fixture that feeds one header recordset from the client, and optionally the stored slip's
// header, through the header build. A null stored header stands for a new slip, a given one for an
// update; the tests compare what the two cases let through.
class ShipmentHeaderRecord : public nsyk_test::RegistTest {
 protected:
  // Runs the build inside Run, which supplies the call and hands back an HRESULT. The result is
  // caught in a local outside the lambda, so it outlives the call. A failure is reported with
  // EXPECT because ASSERT cannot be used in a function that returns a value; the pointer then
  // comes back null.
  ado::RecordsetPtr Build(ado::Recordset& client, const ado::Recordset* stored,
                          std::string_view programClass = "J9460", int16_t vendorType = 3) {
    ado::RecordsetPtr built;
    EXPECT_EQ(Run([&](const ShipmentCall& call) {
                // The 25 given here must end up in NSykhDkbn, whatever the client put there.
                built = regist::BuildHeaderRecord(call, {25, false, programClass, vendorType},
                                                  client, stored);
              }),
              com::S_OK);
    return built;
  }
};

TEST_F(ShipmentHeaderRecord, CopiesTheClientsColumnsAndStampsTheCall) {
  // Several inputs exist to be overruled: NSykhDkbn 99 must become 25, and the input user
  // "someone" and input date 20200101 must give way to the call's own "tanaka" and 20240601.
  // NSykhKingaku4 and NSykhMoney5 are sent as Null and must be written as 0. The remaining columns
  // must pass through unchanged.
  const ado::RecordsetPtr client = ClientHeader({{"NSykhID", I4(0)},
                                                 {"NSykhDkbn", I2(99)},
                                                 {"NSykhDenno", I4(77)},
                                                 {"NSykhTanmei", Text("山田")},
                                                 {"NSykhKingaku1", Cy("1234.5")},
                                                 {"NSykhTekmei", Text("至急")},
                                                 {"NSykhPj2ID", I4(8)},
                                                 {"NSykhInt3", I4(5)},
                                                 {"NSykhChar2", Text("x")},
                                                 {"NSykhInputUserID", Text("someone")},
                                                 {"NSykhInputDate", I4(20200101)},
                                                 {"NSykhKingaku4", com::Variant::Null()},
                                                 {"NSykhMoney5", com::Variant::Null()}});
  const ado::RecordsetPtr built = Build(*client, nullptr);
  // Stops the test here when the build gave nothing, since the checks below dereference the
  // recordset.
  ASSERT_TRUE(built);
  ASSERT_EQ(built->RecordCount(), 1);
  struct Row {
    const char* column;
    const char* value;
  };
  const Row rows[] = {
      {"NSykhID", "0"},
      {"NSykhDkbn", "25"},
      {"NSykhYmd1", "20240510"},
      {"NSykhLink1OldID", "1001"},
      {"NSykhDenno", "77"},
      {"NSykhTanmei", "山田"},
      {"NSykhKingaku1", "1234.5"},
      {"NSykhKingaku4", "0"},
      {"NSykhTekmei", "至急"},
      {"NSykhTax", "1"},
      {"NSykhPj2ID", "8"},
      {"NSykhInt3", "5"},
      {"NSykhMoney5", "0"},
      {"NSykhChar2", "x"},
      {"NSykhChar3", ""},
      {"NSykhInputDate", "20240601"},
      {"NSykhInputUserID", "tanaka"},
      {"NSykhProgramClass", "J9460"},
      {"NSykhVendorType", "3"},
      {"NSykhConditionClass", "1"},
      {"NSykhDenpEndDateFlg", "0"},
      {"NSykhFusenFlag", "0"},
      {"NSykhCheckDate", "0"},
      {"NSykhCheckUserID", ""},
      {"NSykhDeleteFlg", "0"},
      {"NSykhCloseUserID", ""},
  };
  for (const Row& row : rows) {
    // The loop uses one EXPECT for the whole table, so the column name is needed to tell which row
    // failed.
    SCOPED_TRACE(row.column);
    EXPECT_EQ(Shown(built->GetValue(row.column)), row.value);
  }
}

TEST_F(ShipmentHeaderRecord, TheApprovalModeDecidesWhetherTheSlipWaitsForApproval) {
  // Of the modes tried only 1 gives condition class 0, while 0 and 2 both give 1. The choice is
  // therefore "equal to 1", not "nonzero", and mode 2 is the value that tells the two apart.
  for (const int mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    // The mode is read from the database, so it has to be stored before the build runs. Without a
    // WHERE clause the statement changes each CompLast row.
    Execute("UPDATE CompLast SET CompLastDenApproveModeSyukka = " + std::to_string(mode));
    const ado::RecordsetPtr client = ClientHeader({{"NSykhDenno", I4(5)}});
    EXPECT_EQ(Shown(Build(*client, nullptr)->GetValue("NSykhConditionClass")),
              mode == 1 ? "0" : "1");
  }
}

TEST_F(ShipmentHeaderRecord, ApprovalAndCloseStampsComeFromTheStoredSlipNeverFromTheClient) {
  // A copy, because the shared list is const and the next test starts from it as well.
  std::vector<nsyk_test::Column> forged = kForgedStamps;
  forged.push_back({"NSykhDenno", I4(5)});
  forged.push_back({"NSykhID", I4(40)});
  const ado::RecordsetPtr client = ClientHeader(forged);
  // The stored header is a recordset in memory, not a row of the database. Its "sato" differs both
  // from the forged "boss" and from the empty text of a new slip, so the result shows which source
  // the stamp came from.
  const ado::RecordsetPtr stored = ClientHeader({{"NSykhID", I4(40)},
                                                 {"NSykhCheckDate", I4(0)},
                                                 {"NSykhCheckUserID", Text("sato")},
                                                 {"NSykhDeleteFlg", I2(0)},
                                                 {"NSykhCloseUserID", Text("")}});
  struct Row {
    const char* name;
    const ado::Recordset* stored;
    const char* stamps;  // CheckDate|CheckUserID|DeleteFlg|CloseUserID
  };
  // The client's header is the same in both rows; only the stored one changes. A new slip gets
  // zeros and empty texts, an update gets the stored slip's values, so "sato" survives and "boss"
  // appears in neither.
  const Row rows[] = {{"a new slip", nullptr, "0||0|"}, {"an update", stored.get(), "0|sato|0|"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ado::RecordsetPtr built = Build(*client, row.stored);
    EXPECT_EQ(Shown(built->GetValue("NSykhCheckDate")) + "|" +
                  Shown(built->GetValue("NSykhCheckUserID")) + "|" +
                  Shown(built->GetValue("NSykhDeleteFlg")) + "|" +
                  Shown(built->GetValue("NSykhCloseUserID")),
              row.stamps);
  }
}

TEST_F(ShipmentHeaderRecord, AForgedApprovalInAnUpdatesHeaderDoesNotReachTheStoredRow) {
  InsertShipment(40, {{"NSykhCheckUserID", Text("")}, {"NSykhDeleteFlg", I2(0)}});
  std::vector<nsyk_test::Column> forged = kForgedStamps;
  forged.push_back({"NSykhID", I4(40)});
  forged.push_back({"NSykhDenno", I4(40)});
  forged.push_back({"NSykhTekmei", Text("changed")});
  const ado::RecordsetPtr client = ClientHeader(forged);
  // The stored header read and rewritten from the built one, as an update writes it.
  const HRESULT hr = Run([&](const ShipmentCall& call) {
    // Both interfaces are created from the same component class: one opens the stored row, the
    // other is handed to the field copy that writes it.
    const auto slips =
        call.Create<components::ITableQueryFactory>(components::kClsidShipmentSlipTableComponent);
    const auto writer =
        call.Create<components::IRecordWriter>(components::kClsidShipmentSlipTableComponent);
    // Opened before the build because it serves twice: the build takes the approval and close
    // stamps from it, and afterwards it is the recordset the built fields are written to.
    const ado::RecordsetPtr stored = framework::ComponentQuery::Rows(*slips, database::kTableNSykh)
                                         .Equal("NSykhID", com::Variant(int32_t{40}))
                                         .Open(call.userContext, 3, 3, 3);
    ado::RecordsetPtr built =
        regist::BuildHeaderRecord(call, {25, false, "J9460", 0}, *client, stored.get());
    // The key is set and the built row committed with Update before its fields are copied into the
    // stored one.
    built->SetValue("NSykhID", com::Variant(int32_t{40}));
    built->Update();
    framework::CBOHanCommon::SetFieldsByTable(call.userContext, database::kTableNSykh,
                                              &framework::GetNSykhFieldTable, writer.get(),
                                              stored.get(), built.get());
  });
  ASSERT_EQ(hr, com::S_OK) << LastError();
  // Shows that the write really took place. Without this check, untouched stamps could also mean
  // that nothing was written at all.
  EXPECT_EQ(Shown(Value("SELECT NSykhTekmei FROM NSykh WHERE NSykhID = 40")), "changed");
  // The stamps as they lie in the database after the write: date 0, no user, delete flag 0, no
  // closing user. In standard SQL one NULL column would turn the whole joined text into NULL, so
  // the match also shows that none of the four is NULL.
  EXPECT_EQ(Shown(Value("SELECT NSykhCheckDate || '|' || NSykhCheckUserID || '|' || "
                        "NSykhDeleteFlg || '|' || NSykhCloseUserID FROM NSykh")),
            "0||0|");
}

}  // namespace
