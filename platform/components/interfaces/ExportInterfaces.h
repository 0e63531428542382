// The general data export's output image producer (ExportImageProducer): it selects the slips of
// one kind from the export conditions and makes of them an image the print engine writes into
// the export file (output kind kFileOutput of IPrintSetup).
//
// The set-up, in this order: the output type of the slip kind (SetOutputType, or for sales
// shipment slips SetOutputTypeEx), the format (GetFormatInfo: a recordset of the record's items,
// one row an item, "ItemName", "ItemLength" in CP932 bytes, "ItemNumeric" 1 for a number), the
// conditions (SetConditionInfo 0: the "sh_" row of the export screen; 4: the "s_" output
// settings), then GenerateOutputImage. The image is one page a slip: the header holds the slip
// number ("SlipNo"), the body one row a line of the file, one field an item.
//
// GenerateOutputImage fails with E_FAIL and a description naming the slip and the item when a
// value does not fit its item in the fixed-width form (s_hanyomode 3): nothing is ever cut. The
// conditions reach the database as bound values only.
#pragma once

#include <cstdint>

#include "platform/components/interfaces/PrintInterfaces.h"

namespace components {

class IExportImage : public INUVOOutputImage {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{ACD87819-20D7-43F6-BEA9-893BC4A83AAB}");

  // The output types the plain operation does not take (1207 sales shipment slips).
  virtual HRESULT SetOutputTypeEx(int32_t outputType) = 0;
};
using ExportImagePtr = com::ComPtr<IExportImage>;

constexpr com::CLSID kClsidExportImageProducer =
    com::MakeGuid("{F8B44263-939B-4FE9-A545-E4831022F28C}");

// The print engine's output kind that writes the image as a general data file: Prepare takes the
// "s_" output settings (s_outputpath, s_hanyomode 0 comma, 1 quoted comma, 2 tab, 3 fixed width,
// s_hanyooutputtype 1 UTF-8 with a byte-order mark, 2 UTF-16LE with one, 0 and 3 CP932) as its
// conditions; GetBodyRows keeps the format's items for the fixed widths.
inline constexpr int32_t kFileOutput = 5;

}  // namespace components
