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

namespace components {

class DetailListOutputObject : public com::Object<DetailListOutputObject, INUVOOutputImage> {
 public:
  static constexpr ComponentInfo kInfo{kClsidDetailListOutput, "DetailListOutputObject"};

  HRESULT get_BeginOfPage(int16_t* value) override;
  HRESULT get_EndOfPage(int16_t* value) override;
  HRESULT get_CurrentPage(int32_t* value) override;
  HRESULT get_HeaderCount(int16_t* value) override;
  HRESULT get_BodyCount(int16_t* value) override;
  HRESULT get_CurrentFormatID(int32_t* value) override;
  HRESULT get_SendPaper(int16_t* value) override;
  HRESULT SetOutputType(OutputTypeEnum outputType) override;
  HRESULT GetFormatInfo(int32_t formatId, int32_t formatType, ado::RecordsetPtr* format) override;
  HRESULT SetMaxBodyCount(int32_t formatId, int32_t maxBodyCount) override;
  HRESULT SetConditionInfo(int16_t type, ado::Recordset* condition) override;
  HRESULT GenerateOutputImage() override;
  HRESULT Reset() override;
  HRESULT Next() override;
  HRESULT GetPageHeader(ado::RecordsetPtr* header) override;
  HRESULT GetPageBody(ado::RecordsetPtr* body) override;

 private:
  struct Page {
    std::vector<std::vector<com::Variant>> rows;
  };
  const Page* Current() const;
  std::string PeriodText() const;

  OutputTypeEnum outputType_ = OUTPUT_TYPE_NONE;
  int32_t formatId_ = 0;
  int32_t maxBody_ = 40;
  ado::RecordsetPtr main_, display_;
  std::vector<Page> pages_;
  int32_t current_ = 0;  // 0 before the first page
};

}  // namespace components
