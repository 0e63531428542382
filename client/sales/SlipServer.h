// What the sales slip screen asks the sales slip front about stored slips: a slip with its
// rights and status words, its customer, the record locks of a slip being edited, and the old
// id of the neighbouring slip under the search conditions. Each call makes its own front;
// failures are raised as com::ComError for the document to report.
#pragma once

#include <cstdint>
#include <string>

#include "client/sales/SalesSlipRecords.h"
#include "client/slipkit/FetchedSlip.h"
#include "platform/ado/Recordset.h"

namespace j6360 {

// A stored sales slip with its journal word beside the rights and status words.
struct FetchedSlip : slipkit::FetchedSlip {
  int32_t journal = 0;
};

// The answer of a lock request: code 0 all held (their numbers), 1 the order-received slip held
// elsewhere, 2 the sales slip held elsewhere (the holder's lock numbers).
struct SlipLocks {
  int32_t code = 0;
  int32_t order = 0;
  int32_t slip = 0;
  int32_t slip2 = 0;
  int32_t heldOrder = 0;
  int32_t heldSlip = 0;
};

// A product as the slip may use it (result 0), else why not (100 and up).
struct ProductLookup {
  int32_t result = 0;
  std::u16string code;
  Currency cost;
  int16_t stockClass = 0;
  int16_t komi = 0;
  int16_t komi2 = 0;
  int16_t taxKind = 0;
  int16_t reducedTaxHan = 0;
  int16_t reducedTaxShi = 0;
};

class SlipServer {
 public:
  // The slip by old id (id 0) or by id (old id 0).
  static FetchedSlip Fetch(int32_t oldId, int32_t id);
  // The newest old id of the sales slips, 0 when there is none.
  static int32_t LastOldId();
  // The sales date of the newest sales slip, -1 when there is none.
  static int32_t LastSlipDate();
  // The slip sent to the server and answered with today's master values (no lines when the
  // server sends none back).
  static FetchedSlip LatestMasters(const SalesSlip& slip);
  // The customer's settings valid on `date`.
  static ado::RecordsetPtr Customer(int32_t customerOldId, int16_t employeeSelector,
                                    int16_t departmentSelector, int32_t date);
  // Product `productOldId` as a line of the slip with `header` may use it.
  static ProductLookup Product(int32_t productOldId, const SalesSlipHeader& header);
  // The server's answer for a typed product: the one-row instruction (layout "NSmsmOldID") at
  // the sales date; null when the server answers no row.
  static ado::RecordsetPtr ProductAnswer(ado::Recordset& instruction, int32_t date);
  // The customer's earlier prices of a product, newest first.
  static ado::RecordsetPtr DispPrices(int32_t customerOldId, int32_t productOldId);
  static SlipLocks Lock(int32_t orderId, int32_t slipId, int32_t journalId, int32_t journalId2,
                        const std::string& computerName);
  // The slip before or after the condition's starting slip, 0 when none.
  static int32_t NeighbourOldId(bool previous, ado::Recordset& condition);
  // Retires the stored slip `id` (the server takes its effects back); refusals raise.
  static void Delete(const SalesSlipHeader& header, const std::string& computerName);
  // Whether a stored sales slip of class `denku` already carries number `denno`.
  static bool SlipNumberTaken(int16_t denku, int32_t denno);
};

}  // namespace j6360
