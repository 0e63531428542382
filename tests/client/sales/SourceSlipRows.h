// The slips a sales slip is taken over from, stored as rows the way their servers store them: an
// order received and a shipment of the Tokyo customer, each with one line of tissue (the rows
// and lines as tests/support writes them). Also what another process answers when it asks for a
// lock.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/TableWriter.h"
#include "platform/sample/SampleCompany.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/SourceSlipRows.h"

namespace sales_test {

using nuvo_test::Columns;
using nuvo_test::InsertRow;
using nuvo_test::SourceLine;

// What a source slip's header says of it.
struct SourceSlip {
  int32_t number = 0;
  int16_t conditionClass = 1;
  int32_t date = 0;
  // Orders only: approved by yamada the day after.
  bool approved = false;
};

// An order received of the Tokyo customer with one line of `quantity` packs; its id.
inline int32_t InsertOrder(const SourceSlip& slip, int quantity) {
  using com::Variant;
  namespace sample = components::sample;
  const int32_t id =
      InsertRow("NJuch", {{"NJuchDkbn", Variant(int16_t{80})},
                          {"NJuchYmd1", Variant(slip.date)},
                          {"NJuchDenno", Variant(slip.number)},
                          {"NJuchLink1OldID", Variant(sample::kCustomerTokyo)},
                          {"NJuchTanOldID", Variant(sample::kEmployeeYamada)},
                          {"NJuchBmnOldID", Variant(sample::kDepartmentSales)},
                          {"NJuchTax", Variant(int16_t{1})},
                          {"NJuchConditionClass", Variant(slip.conditionClass)},
                          {"NJuchCheckDate", Variant(int32_t{slip.approved ? slip.date + 1 : 0})},
                          {"NJuchCheckUserID", Variant(slip.approved ? "yamada" : "")},
                          {"NJuchPj2ID", Variant(int32_t{0})},
                          {"NJuchPj3ID", Variant(int32_t{0})}});
  Columns line = SourceLine("NJucd", 80, 0, quantity);
  line.emplace_back("NJucdNHedID", Variant(id));
  line.emplace_back("NJucdHaraiRuikei", Variant(com::Currency()));
  InsertRow("NJucd", line);
  return id;
}

// A shipment of the Tokyo customer with one line of `quantity` packs; its id.
inline int32_t InsertShipment(const SourceSlip& slip, int quantity) {
  using com::Variant;
  namespace sample = components::sample;
  const int32_t id = InsertRow("NSykh", {{"NSykhDkbn", Variant(int16_t{25})},
                                         {"NSykhYmd1", Variant(slip.date)},
                                         {"NSykhDenno", Variant(slip.number)},
                                         {"NSykhDenpEndDateFlg", Variant(int32_t{0})},
                                         {"NSykhLink1OldID", Variant(sample::kCustomerTokyo)},
                                         {"NSykhTanOldID", Variant(sample::kEmployeeYamada)},
                                         {"NSykhBmnOldID", Variant(sample::kDepartmentSales)},
                                         {"NSykhTax", Variant(int16_t{1})},
                                         {"NSykhConditionClass", Variant(slip.conditionClass)},
                                         {"NSykhPj2ID", Variant(int32_t{0})},
                                         {"NSykhPj3ID", Variant(int32_t{0})}});
  Columns line = SourceLine("NSykd", 25, 0, quantity);
  line.emplace_back("NSykdNHedID", Variant(id));
  line.emplace_back("NSykdRuikei2", Variant(com::Currency()));
  line.emplace_back("NSykdMark", Variant(int16_t{0}));
  line.emplace_back("NSykdNJucdID", Variant(int32_t{0}));
  InsertRow("NSykd", line);
  return id;
}

// What another process answers when it asks for the lock of `table` row `id` for the sales
// slip screen: "held" when it got it, else its answer ("busy").
inline std::string OtherProcessLocks(const std::string& table, int32_t id) {
  nuvo_test::ChildProcess other(NUVO_LOCK_HOLDER_PATH,
                                {"record", table, std::to_string(id), "J6360", "OTHERPC"});
  const std::string answer = other.ReadLine();
  return answer.rfind("held ", 0) == 0 ? "held" : answer;
}

}  // namespace sales_test
