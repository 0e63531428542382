/*
 * Binds the framework's order line images to the sales image column and this server's failure
 * code. Keeping passes straight through; restoring also supplies two callbacks, one working out a
 * line's balance and one the amounts of a raised line.
 */
#include "server/sales/regist/NDfRegistOrderImages.h"

#include "platform/ado/Recordset.h"
#include "platform/tools/NumericValues.h"
#include "server/sales/NDfRegistResults.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/regist/NDfRegistCall.h"
#include "server/sales/regist/NDfRegistLineAmounts.h"
#include "server/sales/regist/NDfRegistLinkedBalances.h"

namespace nuvndfregist::regist {
namespace {

framework::ImageCaller Caller(const RegistCall& call) {
  return {call.userContext, call.errorText, NDFREG_E_CREATE_IF};
}

}  // namespace

OrderImages::OrderImages(const RegistCall& call, int32_t orderId)
    : images_(Caller(call), orderId) {}

void OrderImages::Keep(int32_t slipId) {
  images_.Keep(framework::kSalesImageColumn, slipId);
}

framework::RestoredImages RestoreOrderImages(const RegistCall& call, int32_t slipId) {
  // The header of the order a raised line is put back into, read at the first.
  ado::RecordsetPtr header;
  return framework::RestoreOrderLineImages(
      Caller(call), framework::kSalesImageColumn, slipId,
      [&](const ado::Recordset& line) { return CalcOrderLine(call, line); },
      [&](ado::Recordset& line, com::Currency ownQuantity) {
        const int16_t kind = nuvtools::ShortValue(line, "NJucdDkbn");
        // Read once and reused for later raised lines, as a slip version's images belong to the
        // one order it was made from. A restore that raises nothing never reads it.
        if (!header) {
          const LinkedOrderTables tables = OpenLinkedOrderTables(call);
          header =
              ReadLinkedOrderHeader(call, tables, kind, nuvtools::LongValue(line, "NJucdNHedID"));
        }
        // Without a stored header the line keeps its amounts.
        if (HasAnyRow(*header))
          RaisedLineAmounts(call, kind, *header)(line, ownQuantity);
      });
}

}  // namespace nuvndfregist::regist
