// The print output object of the slip screens (INUVOOutputImage and IOutputProgramImage,
// PrintInterfaces.h): the pages of a delivery note (conditions of type 100 naming the slip by
// "sh_ndfhid") and of the slip check list (conditions of type 101: the slip date and number
// ranges and the order), built from the stored slips when the image is generated. The sales
// slips are chosen by output type (1038 the note, 1044 the list), the shipment slips by output
// program (1207 the note, 1208 the list), which wins over the type. Each page is a header record of
// text fields and a body record of text columns, as the print engine draws them.
//
// The image is made whole in GenerateOutputImage; page 1 becomes current on the first Next.
// GenerateOutputImage answers S_FALSE when the conditions name no slip, or one not registered yet
// (nothing to print). A delivery note carries its totals by tax rate on its last page; a purchase
// order, which carries no tax, its amount as what it is (MakeSlipPages).
//
// The checklist screens print through it too: output types 1044 (sales; the sales slip screen's
// check list too), 1045 (purchase) and 1048 (shipment slips) with their search conditions as
// type 101. A page's header holds the
// period ("期間") and the slip count ("件数"); its body rows of "行種別" 1 are slips, 2 their
// lines and 3 a slip's total (formats 9821, 9851 and 9871, the list forms, have slip rows
// only).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/PrintInterfaces.h"
#include "platform/components/screens/PagedOutputImage.h"

namespace components {

// One page of the slip print's image: header fields (name, text) and body rows under `columns`.
struct SlipPrintPage {
  std::vector<std::pair<std::string, std::string>> header;
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;
  int32_t format = 0;  // the page's own format, 0 the image's
};

class SlipPrintOutputComponent
    : public com::Object<SlipPrintOutputComponent,
                         PagedOutputImage<SlipPrintPage, IOutputProgramImage>> {
 public:
  static constexpr ComponentInfo kInfo{kClsidPrintOutput, "PrintOutputObject"};

  using Page = SlipPrintPage;

  HRESULT SetConditionInfo(int16_t type, ado::Recordset* condition) override;
  HRESULT GenerateOutputImage() override;
  HRESULT GetPageHeader(ado::RecordsetPtr* header) override;
  HRESULT GetPageBody(ado::RecordsetPtr* body) override;
  HRESULT SetOutputProgram(int32_t program) override;
  HRESULT SetMaxBodyCount(int32_t formatId, int32_t maxBodyCount) override;
  HRESULT get_CurrentFormatID(int32_t* value) override;
  // INUVOOutputImage, which the object's one interface derives from.
  HRESULT QueryExtraInterface(const com::IID& iid, void** out);

  struct SlipTables;

 protected:
  const ComponentInfo& Info() const override { return kInfo; }

 private:
  int32_t Number(const std::string& key, int32_t fallback) const;
  std::string Text(const std::string& key, const std::string& fallback) const;
  void MakeSlipPages(const SlipTables& tables);
  void MakeCheckListPages(const SlipTables& tables);
  void MakeChecklistPages(int16_t slipKind, const std::string& label, bool supplier);

  // The formats the caller set up: a purchase order on the applied paper is followed by its
  // copy when the copy's format was set up too.
  std::vector<int32_t> formats_;
  int16_t conditionType_ = 0;
  int32_t outputProgram_ = 0;
  std::map<std::string, com::Variant> condition_;
  ado::RecordsetPtr conditionRow_;
};

}  // namespace components
