// The sales slip reader with its customer lookup (GetNDfhNTmsm), which this module does not build
// yet, answered from the customer master as valid at the date; every other method is the real
// reader's. A sales slip's included-tax step asks the reader for the customer's tax settings, so
// the tests and benchmarks that save sales slips put this reader in front of the reader's CLSID
// (StandInCustomerReader) for as long as they run.
#pragma once

#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ComPtr.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "server/sales/NDfReadInterface.h"
#include "server/sales/read/NDfRead.h"

namespace ndfregist_test {

class CustomerReader : public nuvndfregist::CNDfRead {
 public:
  com::HRESULT GetNDfhNTmsm(int16_t, int32_t customerId, int16_t, int16_t, int32_t date,
                            com::IDispatch** out) override {
    com::ComPtr<components::ICustomerLookup> lookup;
    com::HRESULT hr = com::CreateInstance(components::kClsidCustomerLookupComponent, lookup);
    if (com::FAILED(hr))
      return hr;
    ado::RecordsetPtr rows;
    hr = lookup->ReadCustomer(customerId, date, rows);
    if (com::FAILED(hr))
      return hr;
    rows->MoveFirst();
    *out = rows.Detach();
    return com::S_OK;
  }
};

// CustomerReader in front of the reader's CLSID while this lives.
class StandInCustomerReader {
 private:
  com::ClassOverride override_{nuvndfregist::kClsidNUVONDfRead,
                               [](const com::IID& iid, void** out) {
                                 return com::MakeObject<CustomerReader>()->QueryInterface(iid, out);
                               }};
};

}  // namespace ndfregist_test
