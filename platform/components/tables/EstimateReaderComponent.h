// The estimate slips read whole for a take-over, and stored for the general data import
// (IEstimateReader), from and into NMith and NMitd through the estimate slip table component.
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/EstimateInterfaces.h"

namespace components {

class EstimateReaderComponent : public com::Object<EstimateReaderComponent, IEstimateReader> {
 public:
  static constexpr ComponentInfo kInfo{kClsidEstimateReader, "EstimateReader"};
  HRESULT GetEstimate(int32_t estimateId, int16_t kind, com::Variant* rights, com::Variant* status,
                      com::Variant* header, com::Variant* details) override;
  HRESULT GetQuotationProduct(int16_t kind, com::IDispatch* lookup, int32_t date,
                              com::IDispatch** product) override;
  HRESULT InsertQuotation(int16_t kind, com::IDispatch* header, com::IDispatch* details,
                          int16_t updateJournalNumber, std::string_view programClass,
                          int16_t vendorType, std::string_view identity,
                          com::IDispatch** answer) override;
  HRESULT CheckQuotationNumber(int16_t kind, int32_t number, com::Variant* result) override;
};

}  // namespace components
