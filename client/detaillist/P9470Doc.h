// CP9470Doc: the document of the shipment detail list (P9470). Beside the row cache of every
// fetched row it keeps the rows the go-to and separate-detail types keep ("P9470Ex"); the
// amount display item (bit 0x20 of the display flags) chooses the row cache, its absence the
// kept rows.
#pragma once

#include "client/detaillist/J6390Doc.h"

namespace j6390 {

class CP9470Doc : public CJ6390Doc {
 public:
  static constexpr uint32_t kAmountItem = 0x20;

  CP9470Doc();

  void ClearRows() override;

 protected:
  CCashRs& CacheFor(uint32_t displayFlags) override;
  std::unique_ptr<CNDfDetailThread> MakeFetch(
      com::ComPtr<components::IDetailRowSource> source) override;
  void TakeRows(FetchResult& result) override;

 private:
  CCashRs keptRows_;
};

}  // namespace j6390
