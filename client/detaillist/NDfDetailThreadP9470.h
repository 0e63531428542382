// The fetch of the shipment detail list: the row cache takes every row of a batch, the kept-rows
// cache the rows the go-to and separate-detail types keep (ShipmentKeepsRow).
#pragma once

#include "client/detaillist/NDfDetailThread.h"

namespace j6390 {

// Whether the shipment list's kept rows take a row of `rowType`: go-to types 11 to 14, 20 and
// 44 to 46 leave out 4 and 7; 21 with separate-detail type 20 leaves out 4, 6 and 7; any other
// go-to type leaves out 4 and 7 with separate-detail type 20, else 4 to 7.
bool ShipmentKeepsRow(int32_t rowType, int16_t gotoType, int16_t betumeisaiType);

class CNDfDetailThreadP9470 : public CNDfDetailThread {
 public:
  CNDfDetailThreadP9470(com::ComPtr<components::IDetailRowSource> source, ui::HWND view,
                        int16_t gotoType, int16_t betumeisaiType)
      : CNDfDetailThread(std::move(source), view),
        gotoType_(gotoType),
        betumeisaiType_(betumeisaiType) {}
  ~CNDfDetailThreadP9470() override { Cancel(), Join(); }

 protected:
  void KeepRows(ado::Recordset& batch, FetchResult& result) override;

 private:
  int16_t gotoType_;
  int16_t betumeisaiType_;
};

}  // namespace j6390
