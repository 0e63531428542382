// The estimate slips as the slip screens that take one over read them, and as the general data
// import registers them (EstimateReader). Created by CLSID; failures come back as HRESULT with
// error information carrying this interface's IID.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/com/Unknown.h"
#include "platform/com/Variant.h"

namespace components {

using com::HRESULT;

class IEstimateReader : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{20C46798-ED6B-43B5-9E82-98A8F7DD838D}");
  static constexpr int16_t kEstimateKind = 90;

  // Estimate `estimateId` of slip kind `kind` (90): *header a recordset of its NMith row (no row
  // when there is no such estimate), *details one of its NMitd lines by line number. *rights
  // and *status are left empty. Any other kind is E_INVALIDARG.
  virtual HRESULT GetEstimate(int32_t estimateId, int16_t kind, com::Variant* rights,
                              com::Variant* status, com::Variant* header,
                              com::Variant* details) = 0;

  // The methods the import calls, in their order in the interface; their arguments follow the
  // order-received front's GetNJucdNSmsm, InsertNDenpyo and CheckHanyoDenno.

  // The product of `lookup`'s NSmsmOldID (a row of the layout "NSmsmOldID") as an estimate line
  // takes it at `date`: *product one row with NSmsmResult (0 usable, kNoProductAtDate when the
  // product has no version at the date) and the product's columns of that version (0 and empty
  // when there is none). E_INVALIDARG for another kind, E_POINTER for a null record.
  virtual HRESULT GetQuotationProduct(int16_t kind, com::IDispatch* lookup, int32_t date,
                                      com::IDispatch** product) = 0;

  // Stores an estimate: the one row of `header` into NMith and every row of `details` into NMitd
  // (line numbers 1, 2, ... in row order), each under a new id, in one transaction: nothing is
  // stored when any write fails. The ids, history links and update times the rows carry are
  // replaced; the slip kind must be 90 and the number (NMithDenno) one no stored estimate of
  // that kind carries. *answer one row with the new NMithID. The update-journal flag and the
  // identity are accepted and not used; the program class and vendor type are stamped on the
  // header and the lines. E_INVALIDARG for a refused slip (nothing stored).
  virtual HRESULT InsertQuotation(int16_t kind, com::IDispatch* header, com::IDispatch* details,
                                  int16_t updateJournalNumber, std::string_view programClass,
                                  int16_t vendorType, std::string_view identity,
                                  com::IDispatch** answer) = 0;

  // Whether a stored estimate of `kind` carries `number`: *result VT_I4 1 when one does, 0 when
  // none does.
  virtual HRESULT CheckQuotationNumber(int16_t kind, int32_t number, com::Variant* result) = 0;

  static constexpr int32_t kNoProductAtDate = 100;
};
constexpr com::CLSID kClsidEstimateReader = com::MakeGuid("{DE709CF7-9569-4502-961A-EF1C5B098B5A}");

}  // namespace components
