#include "host/StatementJob.h"

#include <cstdint>

#include "host/StatementConditions.h"
#include "host/StatementMaking.h"
#include "platform/ado/Recordset.h"
#include "server/statement/NuvNSstMakingInterfaces.h"

namespace host {
namespace {

constexpr int16_t kBilling = nuvnsstmaking::kBillingStatements;
constexpr int32_t kPeriodStart = 20240501;
constexpr int32_t kPeriodEnd = 20240531;
constexpr int16_t kClosingDay = 31;

}  // namespace

// The period and closing day, every billing customer, the normal issue with receipts listed,
// the program, and no other user named (the statements are registered in the caller's name).
ado::RecordsetPtr MayBillingConditions() {
  return StatementConditions({.kind = kBilling,
                              .start = kPeriodStart,
                              .end = kPeriodEnd,
                              .closingDay = kClosingDay,
                              .code = ""});
}

int RegisterBillingStatements(std::FILE* out) {
  return MakeStatements(out, {.kind = kBilling,
                              .start = kPeriodStart,
                              .end = kPeriodEnd,
                              .closingDay = kClosingDay,
                              .code = ""});
}

}  // namespace host
