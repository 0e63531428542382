// Setting, changing or clearing the arrival date (NDfhYmd3) of a stored sales slip. The date is
// held against the company's calendar (introduction, start, last term end, journal closing) and
// the slip itself (sales date, class, basis, approval); then, under the sales slip program lock
// "J6360T", the slip's masters are checked again for the new date, the journal slips are renewed
// and the header row alone is rewritten (with the id of its second journal slip).
//
// A refusal is no failure of the call: every refusal, and the success, is a business result (one
// "HResult" row: HResult and Message). Only failing components and COM end the call with an
// error.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "server/sales/regist/NDfRegistFwd.h"

namespace nuvndfregist::regist {

struct ArrivalDateRequest {
  int16_t slipKind = 0;           // must be 50
  int32_t slipId = 0;             // NDfhID of the stored slip
  int32_t arrivalDate = 0;        // yyyymmdd, 0 clears it
  std::string_view computerName;  // these three go to the journal component
  std::string_view programClass;  // and names the switch that lets a set date change
  int16_t vendorType = 0;
};

// Every refusal puts NDFREG_E_HEAD_INFO and its text in *result and answers S_OK; the success
// puts HResult 0 and "着荷日を設定しました。" there and answers S_OK. A header rewrite answering
// another success code makes no result and answers that code. NDFREG_E_CREATE_IF when a component
// cannot be created; the pre-write check's failure and a component's COM error end the call as
// they are (com::ComError). The program lock is released on every way out.
com::HRESULT UpdateArrivalDate(const RegistCall& call, const ArrivalDateRequest& request,
                               ado::RecordsetPtr& result);

}  // namespace nuvndfregist::regist
