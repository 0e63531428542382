// The print output object of the detail lists (INUVOOutputImage, PrintInterfaces.h): the pages
// of the sales (output type 1003), purchase (1004) and shipment (1005) detail lists, built
// from the rows the detail row source (DetailRowSourceComponent) gives for the list's main
// conditions, so a print lists what the screen lists. Conditions: type 0 the main conditions,
// 2 the display items, 1 the output settings.
//
// A page is a header record (the list's period) and a body record of typed values, one row a
// list row: NDfDtRowType, NDfhYmd1, NDfhDenno, NDfDtName (the name column's text), NDfSuryo,
// NDfTani, NDfTanka, NDfKingaku, NDfZeigaku. The image is made whole in GenerateOutputImage;
// page 1 becomes current on the first Next. GenerateOutputImage answers S_FALSE when the
// conditions list nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/DetailListInterfaces.h"
#include "platform/components/interfaces/PrintInterfaces.h"
#include "platform/components/screens/PagedOutputImage.h"

namespace components {

// A page of a detail list: its body rows, each a row of typed values.
struct DetailListPage {
  std::vector<std::vector<com::Variant>> rows;
};

class DetailListOutputObject
    : public com::Object<DetailListOutputObject, PagedOutputImage<DetailListPage>> {
 public:
  static constexpr ComponentInfo kInfo{kClsidDetailListOutput, "DetailListOutputObject"};

  HRESULT SetConditionInfo(int16_t type, ado::Recordset* condition) override;
  HRESULT GenerateOutputImage() override;
  HRESULT GetPageHeader(ado::RecordsetPtr* header) override;
  HRESULT GetPageBody(ado::RecordsetPtr* body) override;

 protected:
  const ComponentInfo& Info() const override { return kInfo; }

 private:
  std::string PeriodText() const;

  ado::RecordsetPtr main_, display_;
};

}  // namespace components
