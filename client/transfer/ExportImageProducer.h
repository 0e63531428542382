// ExportImageProducer: the output-image producer of the general data export (ExportInterfaces.h).
// It selects the stored slips of the export's slip kind by the conditions (dates and slip numbers
// in the query as bound values, the code ranges compared with each slip's codes) and makes one
// page a slip: the slip number in the header, one body row a detail line in the slip type's
// import record (that type's newest data version, its items in order), so the file imports
// again.
//
// Built for the nine slip kinds of the import (the table of ExportImageProducer.cpp: output type,
// format, data version, items and reader of each); another output type fails with E_NOTIMPL.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/transfer/HanyoItem.h"
#include "platform/components/interfaces/ExportInterfaces.h"

namespace transfer {

class ExportImageProducer : public com::Object<ExportImageProducer, components::IExportImage> {
 public:
  static constexpr com::CLSID kClsid = components::kClsidExportImageProducer;

  // One exported slip: its number and its lines, each the values of the items in order.
  struct Slip {
    int32_t number = 0;
    std::vector<std::vector<std::string>> lines;
  };
  // The conditions the producer applies ("sh_" fields, "s_hanyomode").
  struct Conditions {
    int32_t dateFrom = 0, dateTo = 0, slipFrom = 0, slipTo = 0;
    std::string departmentFrom, departmentTo, employeeFrom, employeeTo;
    std::string partnerFrom, partnerTo, productFrom, productTo;
    int32_t separatorForm = 0;
  };

  com::HRESULT get_BeginOfPage(int16_t* value) override;
  com::HRESULT get_EndOfPage(int16_t* value) override;
  com::HRESULT get_CurrentPage(int32_t* value) override;
  com::HRESULT get_HeaderCount(int16_t* value) override;
  com::HRESULT get_BodyCount(int16_t* value) override;
  com::HRESULT get_CurrentFormatID(int32_t* value) override;
  com::HRESULT get_SendPaper(int16_t* value) override;
  com::HRESULT SetOutputType(components::OutputTypeEnum outputType) override;
  com::HRESULT SetOutputTypeEx(int32_t outputType) override;
  com::HRESULT GetFormatInfo(int32_t formatId, int32_t formatType,
                             ado::RecordsetPtr* format) override;
  com::HRESULT SetMaxBodyCount(int32_t formatId, int32_t maxBodyCount) override;
  com::HRESULT SetConditionInfo(int16_t type, ado::Recordset* condition) override;
  com::HRESULT GenerateOutputImage() override;
  com::HRESULT Reset() override;
  com::HRESULT Next() override;
  com::HRESULT GetPageHeader(ado::RecordsetPtr* header) override;
  com::HRESULT GetPageBody(ado::RecordsetPtr* body) override;

  com::HRESULT QueryExtraInterface(const com::IID& iid, void** out);

 private:
  const Slip* Current() const;

  int32_t outputType_ = 0;
  int32_t formatId_ = 0;
  ItemList items_;
  Conditions conditions_;
  std::vector<Slip> slips_;
  int32_t current_ = 0;
};

}  // namespace transfer
