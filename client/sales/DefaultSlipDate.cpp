/*
 * Joins the server's newest slip date, the company's bounds and today's date, and leaves the
 * choice among them to the shared slipkit rule.
 */
#include "client/sales/DefaultSlipDate.h"

#include "client/sales/SlipServer.h"
#include "client/slipkit/DefaultSlipDate.h"
#include "platform/com/HResult.h"
#include "platform/tools/Dates.h"

namespace j6360 {

int32_t DefaultSlipDate(std::optional<int32_t> lastSlipDate, const SlipDateBounds& bounds,
                        int32_t today) {
  return slipkit::DefaultSlipDate(lastSlipDate, {bounds.lowest, bounds.first, bounds.closing},
                                  today);
}

int32_t InitDefaultDate(const SlipDateBounds& bounds) {
  std::optional<int32_t> last;
  try {
    // If this throws, `last` stays nullopt, which remains distinct from the -1 of a server without
    // slips.
    last = SlipServer::LastSlipDate();
  } catch (const com::ComError&) {
    // Today serves; the clerk is not troubled at start-up.
  }
  return DefaultSlipDate(last, bounds, nuvtools::Today());
}

}  // namespace j6360
