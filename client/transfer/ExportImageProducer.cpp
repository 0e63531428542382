/*
 * Turns the stored slips of one output type into pages of text rows, one slip a page, that a
 * caller walks through. SetOutputTypeEx picks the type and GetFormatInfo then builds the item
 * list, without which GenerateOutputImage fails; the width check and the body columns both rest on
 * that list. SetConditionInfo has to come before GenerateOutputImage, because the reader gets the
 * conditions as they stand at that moment. Reset and Next move the shared page number, which
 * counts from 1 and is 0 when there is no page.
 */
#include "client/transfer/ExportImageProducer.h"

#include <exception>
#include <functional>

#include "client/transfer/DepositItems.h"
#include "client/transfer/DfExport.h"
#include "client/transfer/HachuExport.h"
#include "client/transfer/HachuItems.h"
#include "client/transfer/ImportFormat.h"
#include "client/transfer/JucExport.h"
#include "client/transfer/JucItems.h"
#include "client/transfer/MitExport.h"
#include "client/transfer/MitItems.h"
#include "client/transfer/NSykExport.h"
#include "client/transfer/NSykItems.h"
#include "client/transfer/SiireItems.h"
#include "client/transfer/SyukkaItems.h"
#include "client/transfer/UriItems.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Text.h"

namespace transfer {

namespace {

using components::kVariantFalse;
using components::kVariantTrue;

// The record of each slip type's export: its output type, format, items and slips. A slip type
// adds its line here when its export is built.
struct ExportRecord {
  int32_t outputType;
  // GetFormatInfo refuses a request whose format differs from this one.
  int32_t formatId;
  int32_t version;  // the newest data version of the slip type's import
  void (*buildItems)(int32_t version, ItemList& items);
  std::vector<ExportImageProducer::Slip> (*read)(const ExportImageProducer::Conditions&);
};

// The records of one data version.
void BuildShipmentItems(int32_t, ItemList& items) {
  // The builder takes no version; the wrapper exists only to fit the buildItems pointer of the
  // table.
  BuildSyukkaItems(items);
}
void BuildReceiptItems(int32_t, ItemList& items) {
  // Receipts and payments share one builder, and the side tells it which of the two records to
  // make.
  BuildDepositItems(kReceiptSide, items);
}
void BuildPaymentItems(int32_t, ItemList& items) {
  BuildDepositItems(kPaymentSide, items);
}

constexpr ExportRecord kRecords[] = {
    {1098, 2416, kJucExportVersion, BuildJucItems, ReadJucSlips},
    {1091, 2316, kMitExportVersion, BuildMitItems, ReadMitSlips},
    {1207, 4803, kNSykExportVersion, BuildNSykItems, ReadNSykSlips},
    {1080, 7026, kHachuExportVersion, BuildHachuItems, ReadHachuSlips},
    {1038, 2931, kUriExportVersion, BuildUriItems, ReadUriSlips},
    {1039, 7316, kSiireExportVersion, BuildSiireItems, ReadSiireSlips},
    {1040, 3716, kDepositExportVersion, BuildReceiptItems, ReadNyukinSlips},
    {1041, 8016, kDepositExportVersion, BuildPaymentItems, ReadSiharaiSlips},
    {1042, 8716, kSyukkaExportVersion, BuildShipmentItems, ReadSyukkaSlips},
};

// Gives null for an output type outside the table, which the callers answer with E_NOTIMPL.
const ExportRecord* RecordOf(int32_t outputType) {
  for (const ExportRecord& record : kRecords) {
    if (record.outputType == outputType)
      return &record;
  }
  return nullptr;
}

// Leaves the text as the COM error info and hands the code back, so a step can fail in a single
// return statement.
com::HRESULT Fail(com::HRESULT hr, const std::string& text) {
  com::SetErrorInfo(com::ErrorInfo{components::IExportImage::kIid, "ExportImageProducer", text});
  return hr;
}

// Runs a step; a thrown failure becomes its code and description.
com::HRESULT Guard(const std::function<com::HRESULT()>& step) noexcept {
  try {
    return step();
  } catch (const com::ComError& error) {
    // Keeps the error's own code; the handler below has none to pass on and uses E_FAIL.
    return Fail(error.hr(), error.what());
  } catch (const std::exception& error) {
    return Fail(com::E_FAIL, error.what());
  }
}

template <class T>
com::HRESULT Put(T* out, T value) {
  if (out == nullptr)
    return com::E_POINTER;
  *out = value;
  return com::S_OK;
}

std::string ColumnTextOf(const ado::Recordset& row, std::string_view column) {
  const com::Variant value = row.GetValue(column);
  return value.IsNull() || value.IsEmpty() ? std::string() : value.ToText();
}

// A null or empty column gives 0, the same value a condition has before it is set.
int32_t ColumnNumberOf(const ado::Recordset& row, std::string_view column) {
  const com::Variant value = row.GetValue(column);
  return value.IsNull() || value.IsEmpty() ? 0 : value.ToI4();
}

ado::RecordsetPtr TextRows(const std::vector<std::string>& names,
                           const std::vector<std::vector<std::string>>& rows) {
  std::vector<ado::FieldInfo> fields;
  for (const std::string& name : names)
    fields.push_back({name, ado::adVarWChar, 1024});
  ado::RecordsetPtr record = ado::MakeRecordset(fields);
  for (const auto& row : rows) {
    std::vector<com::Variant> values(row.begin(), row.end());
    record->AppendRow(values);
  }
  // Appending leaves the position to the last row at best, so the set is rewound for a reader that
  // starts at the top.
  record->MoveFirst();
  return record;
}

}  // namespace

// The object already is an INUVOOutputImage through its base, so a cast is enough; another id gets
// E_NOINTERFACE and leaves the out pointer untouched.
com::HRESULT ExportImageProducer::QueryExtraInterface(const com::IID& iid, void** out) {
  if (iid != components::INUVOOutputImage::kIid)
    return com::E_NOINTERFACE;
  *out = static_cast<components::INUVOOutputImage*>(this);
  return com::S_OK;
}

// Page 3 is slips_[2]. Page 0 gives null, and the pointer holds only until slips_ is next changed.
const ExportImageProducer::Slip* ExportImageProducer::Current() const {
  if (current_ < 1 || current_ > static_cast<int32_t>(slips_.size()))
    return nullptr;
  return &slips_[static_cast<size_t>(current_) - 1];
}

com::HRESULT ExportImageProducer::get_BeginOfPage(int16_t* value) {
  return Put(value, current_ == 1 ? kVariantTrue : kVariantFalse);
}
com::HRESULT ExportImageProducer::get_EndOfPage(int16_t* value) {
  // True on the last page itself, not after it: with 3 slips it is set at page 3. Without slips 0
  // >= 0 holds as well, while get_BeginOfPage gives false.
  return Put(value, current_ >= static_cast<int32_t>(slips_.size()) ? kVariantTrue : kVariantFalse);
}
com::HRESULT ExportImageProducer::get_CurrentPage(int32_t* value) {
  return Put(value, current_);
}
com::HRESULT ExportImageProducer::get_HeaderCount(int16_t* value) {
  // The type is spelled out because the conditional yields an int, which would clash with the
  // int16_t pointer if T were deduced.
  return Put<int16_t>(value, Current() != nullptr ? 1 : 0);
}
com::HRESULT ExportImageProducer::get_BodyCount(int16_t* value) {
  const Slip* slip = Current();
  return Put<int16_t>(value, slip != nullptr ? static_cast<int16_t>(slip->lines.size()) : 0);
}
com::HRESULT ExportImageProducer::get_CurrentFormatID(int32_t* value) {
  return Put(value, formatId_);
}
com::HRESULT ExportImageProducer::get_SendPaper(int16_t* value) {
  return Put<int16_t>(value, kVariantFalse);
}

com::HRESULT ExportImageProducer::SetOutputType(components::OutputTypeEnum outputType) {
  return SetOutputTypeEx(outputType);
}

// Drops the pages of the former type, so no page is current until GenerateOutputImage runs again;
// the conditions stay.
com::HRESULT ExportImageProducer::SetOutputTypeEx(int32_t outputType) {
  outputType_ = outputType;
  slips_.clear();
  current_ = 0;
  return com::S_OK;
}

// The format: one row an item of the slip type's record.
com::HRESULT ExportImageProducer::GetFormatInfo(int32_t formatId, int32_t,
                                                ado::RecordsetPtr* format) {
  if (format == nullptr)
    return com::E_POINTER;
  *format = nullptr;
  return Guard([&] {
    const ExportRecord* record = RecordOf(outputType_);
    // The format must belong to the chosen type: with 1098 only 2416 passes, and the initial type
    // 0 matches no record.
    if (record == nullptr || record->formatId != formatId)
      return Fail(com::E_NOTIMPL, "この伝票の種類の汎用データはまだ作成できません。");
    // Set only after the check, so a refused request leaves the earlier format and items in place.
    formatId_ = formatId;
    items_.clear();
    record->buildItems(record->version, items_);
    ado::RecordsetPtr rows =
        ado::MakeRecordset(std::vector<ado::FieldInfo>{{"ItemName", ado::adVarWChar, 64},
                                                       {"ItemLength", ado::adInteger, 4},
                                                       {"ItemNumeric", ado::adSmallInt, 2}});
    for (const ImportItem& item : items_) {
      // ItemNumeric becomes 1 for a kKindNumeric item and 0 for another kind.
      std::vector<com::Variant> values{
          com::Variant(item.name), com::Variant(item.length),
          com::Variant(static_cast<int16_t>(item.kind == kKindNumeric))};
      rows->AppendRow(values);
    }
    rows->MoveFirst();
    *format = rows;
    return com::S_OK;
  });
}

com::HRESULT ExportImageProducer::SetMaxBodyCount(int32_t, int32_t) {
  return com::S_OK;  // a slip is one page whatever its line count
}

com::HRESULT ExportImageProducer::SetConditionInfo(int16_t type, ado::Recordset* condition) {
  // Refused before anything is stored, so an empty set does not wipe earlier conditions.
  if (condition == nullptr || condition->IsEOF() || condition->IsBOF())
    return Fail(com::E_FAIL, "The export conditions have no row");
  return Guard([&] {
    const ado::Recordset& row = *condition;
    Conditions& c = conditions_;
    // Type 0 carries the ranges and type 4 the separator form. Each call fills its own fields and
    // leaves the others, so the two may come in either order; another type is accepted and
    // ignored.
    if (type == 0) {
      c.dateFrom = ColumnNumberOf(row, "sh_startdate");
      c.dateTo = ColumnNumberOf(row, "sh_enddate");
      c.slipFrom = ColumnNumberOf(row, "sh_denpstart");
      c.slipTo = ColumnNumberOf(row, "sh_denpend");
      c.departmentFrom = ColumnTextOf(row, "sh_bumcodefrom");
      c.departmentTo = ColumnTextOf(row, "sh_bumcodeto");
      c.employeeFrom = ColumnTextOf(row, "sh_chargefrom");
      c.employeeTo = ColumnTextOf(row, "sh_chargeto");
      c.partnerFrom = ColumnTextOf(row, "sh_codefrom");
      c.partnerTo = ColumnTextOf(row, "sh_codeto");
      c.productFrom = ColumnTextOf(row, "sh_shohinfrom");
      c.productTo = ColumnTextOf(row, "sh_shohinto");
    } else if (type == 4) {
      c.separatorForm = ColumnNumberOf(row, "s_hanyomode");
    }
    return com::S_OK;
  });
}

// Reads the slips; in the fixed-width form a value wider than its item refuses the whole export
// (nothing is cut, no file half written).
com::HRESULT ExportImageProducer::GenerateOutputImage() {
  return Guard([&] {
    const ExportRecord* record = RecordOf(outputType_);
    if (record == nullptr || items_.empty())
      return Fail(com::E_NOTIMPL, "この伝票の種類の汎用データはまだ作成できません。");
    slips_ = record->read(conditions_);
    // Finding no slips is still a success; the caller sees it as page 0.
    current_ = slips_.empty() ? 0 : 1;
    // The other forms have no fixed columns to overrun, so their values go out unmeasured.
    if (conditions_.separatorForm != kFormFixedWidth)
      return com::S_OK;
    for (const Slip& slip : slips_) {
      for (const auto& line : slip.lines) {
        // Stops at the shorter of the two lists, so neither is indexed past its end.
        for (size_t i = 0; i < items_.size() && i < line.size(); ++i) {
          // Widths count a full-width character as 2: two of them fit an item of length 4 but not
          // one of length 3.
          if (TextWidth(line[i]) > items_[i].length) {
            const std::string text = "伝票番号 " + std::to_string(slip.number) + " の「" +
                                     items_[i].name + "」は " + std::to_string(items_[i].length) +
                                     " 桁に収まらないため、汎用データを作成できません。";
            // The text is built before this because it reads the slip; clearing destroys the slip
            // and line the loops refer to, so the return must follow at once.
            slips_.clear();
            current_ = 0;
            return Fail(com::E_FAIL, text);
          }
        }
      }
    }
    return com::S_OK;
  });
}

com::HRESULT ExportImageProducer::Reset() {
  // Goes back to the first page without reading the database again.
  current_ = slips_.empty() ? 0 : 1;
  return com::S_OK;
}

com::HRESULT ExportImageProducer::Next() {
  // A failed call does not move the page: with 3 slips two calls succeed from page 1, and the
  // third fails and stays on page 3.
  if (current_ >= static_cast<int32_t>(slips_.size()))
    return com::E_FAIL;
  ++current_;
  return com::S_OK;
}

com::HRESULT ExportImageProducer::GetPageHeader(ado::RecordsetPtr* header) {
  if (header == nullptr)
    return com::E_POINTER;
  *header = nullptr;
  return Guard([&] {
    // Without a current page the call succeeds and the header stays null, so the caller has to
    // test the pointer.
    if (const Slip* slip = Current())
      *header = TextRows({"SlipNo"}, {{std::to_string(slip->number)}});
    return com::S_OK;
  });
}

com::HRESULT ExportImageProducer::GetPageBody(ado::RecordsetPtr* body) {
  if (body == nullptr)
    return com::E_POINTER;
  *body = nullptr;
  return Guard([&] {
    const Slip* slip = Current();
    // A slip without lines also succeeds with a null body, matching a body count of 0.
    if (slip == nullptr || slip->lines.empty())
      return com::S_OK;
    std::vector<std::string> names;
    for (const ImportItem& item : items_)
      names.push_back("Item" + std::to_string(item.number));
    *body = TextRows(names, slip->lines);
    return com::S_OK;
  });
}

}  // namespace transfer
