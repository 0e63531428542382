// The fetch of the sales and purchase detail lists: without the tax-rows switch the tax total
// rows (row types 9, 11, 13 and 15) are left out, with it every row is kept.
#pragma once

#include "client/detaillist/NDfDetailThread.h"

namespace j6390 {

// Whether the sales and purchase lists keep a row of `rowType`.
bool KeepsSalesRow(int32_t rowType, bool taxRows);

class CNDfDetailThreadJ6390 : public CNDfDetailThread {
 public:
  CNDfDetailThreadJ6390(com::ComPtr<components::IDetailRowSource> source, ui::HWND view,
                        bool taxRows)
      : CNDfDetailThread(std::move(source), view), taxRows_(taxRows) {}
  ~CNDfDetailThreadJ6390() override { Cancel(), Join(); }

 protected:
  void KeepRows(ado::Recordset& batch, FetchResult& result) override;

 private:
  bool taxRows_;
};

}  // namespace j6390
