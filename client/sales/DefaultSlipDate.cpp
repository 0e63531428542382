#include "client/sales/DefaultSlipDate.h"

#include "client/sales/SlipServer.h"
#include "platform/com/HResult.h"
#include "platform/tools/Dates.h"

namespace j6360 {

int32_t DefaultSlipDate(std::optional<int32_t> lastSlipDate, const SlipDateBounds& bounds,
                        int32_t today) {
  int32_t date = 0;
  if (!lastSlipDate)
    date = bounds.lowest >= today ? bounds.lowest : today;
  else if (*lastSlipDate == -1)
    date = today < bounds.lowest ? bounds.lowest : today;
  else
    date = *lastSlipDate;
  if (date < bounds.first)
    date = bounds.first;
  if (date <= bounds.closing)
    date = nuvtools::AddDays(bounds.closing, 1);
  return date;
}

int32_t InitDefaultDate(const SlipDateBounds& bounds) {
  std::optional<int32_t> last;
  try {
    last = SlipServer::LastSlipDate();
  } catch (const com::ComError&) {
    // Today serves; the clerk is not troubled at start-up.
  }
  return DefaultSlipDate(last, bounds, nuvtools::Today());
}

}  // namespace j6360
