/*
 * Keeps two caches in step for the shipment list: a fetch fills both, ClearRows empties both, and
 * the display flags decide which one is read.
 */
#include "client/detaillist/P9470Doc.h"

#include "client/detaillist/NDfDetailThreadP9470.h"

namespace j6390 {

CP9470Doc::CP9470Doc() : keptRows_("P9470Ex") {}

void CP9470Doc::ClearRows() {
  CJ6390Doc::ClearRows();
  keptRows_.Clear();
}

CCashRs& CP9470Doc::CacheFor(uint32_t displayFlags) {
  // Flags 0x30 contain 0x20 and give the full cache; 0x10 gives the kept rows.
  return (displayFlags & kAmountItem) != 0 ? rows_ : keptRows_;
}

std::unique_ptr<CNDfDetailThread> CP9470Doc::MakeFetch(
    com::ComPtr<components::IDetailRowSource> source) {
  return std::make_unique<CNDfDetailThreadP9470>(std::move(source), viewWindow(), gotoType_,
                                                 betumeisaiType_);
}

void CP9470Doc::TakeRows(FetchResult& result) {
  if (result.keptRows)
    keptRows_.Append(*result.keptRows);
  CJ6390Doc::TakeRows(result);
}

}  // namespace j6390
