// The lookups of the order and shipment entry screens that the sales slip reader answers (the
// party, product rows, tax rate table, last prices, stock, credit limit): each creates the sales
// slip reader for the call, passes its arguments on in their order and hands out the recordset it
// answers with its result code (a success code other than S_OK included). A failure of the sales
// slip reader is raised as its COM error, with the error information it set; one that cannot be
// created is the module's refusal (its call's Create).
//
// `Reader` is the sales slip reader's interface (nuvndfregist::INUVONDfRead, which the modules
// include from the sales module's interface header); `Call` a module's call.
#pragma once

#include <cstdint>
#include <utility>

#include "platform/com/ComPtr.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"
#include "server/framework/ComFailure.h"

namespace framework {

// What the sales slip reader answered: its recordset (the caller's) and its success code.
struct ReaderRows {
  com::ComPtr<com::IDispatch> rows;
  com::HRESULT hr = com::S_OK;
};

template <class Reader, class Call>
class SalesReaderLookups {
 public:
  SalesReaderLookups(const Call& call, const com::CLSID& reader) : call_(call), reader_(reader) {}

  ReaderRows PartyRows(int16_t kind, int32_t partyOldId, int16_t staff, int16_t department,
                       int32_t date) const {
    return Forward([&](Reader& reader, com::IDispatch** out) {
      return reader.GetNDfhNTmsm(kind, partyOldId, staff, department, date, out);
    });
  }
  // `conditions` is the screen's condition row, a recordset or null (passed on as it is).
  ReaderRows ProductRows(int16_t kind, com::IDispatch* conditions, int32_t date) const {
    return Forward([&](Reader& reader, com::IDispatch** out) {
      return reader.GetNDfNSmsm(kind, conditions, date, out);
    });
  }
  ReaderRows TaxRates() const {
    return Forward(
        [&](Reader& reader, com::IDispatch** out) { return reader.GetNDfNTaxRate(out); });
  }
  ReaderRows DisplayPrices(int16_t kind, int32_t partyOldId, int32_t productOldId) const {
    return Forward([&](Reader& reader, com::IDispatch** out) {
      return reader.GetNDfDispPrice(kind, partyOldId, productOldId, out);
    });
  }
  ReaderRows DisplayStock(int32_t productOldId, int32_t warehouseOldId, int32_t date) const {
    return Forward([&](Reader& reader, com::IDispatch** out) {
      return reader.GetNDfDispZaiko(productOldId, warehouseOldId, date, out);
    });
  }
  ReaderRows CreditLimit(int16_t kind, com::IDispatch* header, com::IDispatch* lines) const {
    return Forward([&](Reader& reader, com::IDispatch** out) {
      return reader.CheckLimitAmount2(kind, header, lines, out);
    });
  }

 private:
  // One call of the sales slip reader that answers a recordset through `out`.
  template <class Ask>
  ReaderRows Forward(Ask&& ask) const {
    const auto reader = call_.template Create<Reader>(reader_);
    com::IDispatch* rows = nullptr;
    const com::HRESULT hr = ask(*reader, &rows);
    // Held before the check: a recordset answered with a failure is released, never handed out.
    com::ComPtr<com::IDispatch> owned = com::ComPtr<com::IDispatch>::Attach(rows);
    CheckComResult(hr);
    return {std::move(owned), hr};
  }

  const Call& call_;
  const com::CLSID& reader_;
};

}  // namespace framework
