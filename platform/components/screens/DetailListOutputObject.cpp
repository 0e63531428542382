/*
 * Builds the printed pages of a detail list and hands them out page by page. SetConditionInfo
 * keeps copies of the conditions, GenerateOutputImage reads the row source in batches and cuts the
 * rows into pages_, and the two getters turn the page Current() gives into recordsets. The main
 * conditions must therefore be set before the image is generated, and the image generated before a
 * page is read.
 */
#include "platform/components/screens/DetailListOutputObject.h"

#include <cstdint>
#include <cstdio>

#include "platform/classes/ClassRegistry.h"
#include "platform/components/interfaces/DetailListInterfaces.h"

namespace components {
namespace {

// Rows asked of the source at a time. It is independent of the page size: a page goes on filling
// across batches.
constexpr int32_t kBatchRows = 500;
// The body record's fields, in the order of a page's values.
const std::vector<std::string>& BodyFields() {
  // The order must match the value list built in GenerateOutputImage, because rows are appended by
  // position and not by name.
  static const std::vector<std::string> kFields{"NDfDtRowType", "NDfhYmd1",   "NDfhDenno",
                                                "NDfDtName",    "NDfSuryo",   "NDfTani",
                                                "NDfTanka",     "NDfKingaku", "NDfZeigaku"};
  return kFields;
}

// A copy of the current row of `rows`, which the caller may go on changing.
ado::RecordsetPtr RowCopy(ado::Recordset& rows) {
  std::vector<ado::FieldInfo> fields;
  for (int32_t f = 0; f < rows.FieldCount(); ++f)
    fields.push_back(rows.Field(f));
  ado::RecordsetPtr copy = ado::MakeRecordset(fields);
  std::vector<com::Variant> values(rows.RowValues().begin(), rows.RowValues().end());
  copy->AppendRow(values);
  copy->MoveFirst();
  return copy;
}

// The number of a field in the current row. A missing recordset or field, an empty or null value
// and one that does not convert all read as 0, so callers cannot tell these from a stored 0.
int32_t Item(ado::Recordset* rows, std::string_view key) {
  if (rows == nullptr || rows->FieldIndex(key) < 0)
    return 0;
  const com::Variant value = rows->GetValue(key);
  com::Variant number;
  if (value.IsEmpty() || value.IsNull() || com::FAILED(value.ChangeType(com::VT_I4, number)))
    return 0;
  return number.i4();
}

// Keeps the value's own type, unlike Item; a field the recordset lacks gives an empty variant.
com::Variant Value(ado::Recordset& rows, std::string_view key) {
  if (rows.FieldIndex(key) < 0)
    return {};
  return rows.GetValue(key);
}

std::string KeyText(ado::Recordset& rows, std::string_view key) {
  const com::Variant value = Value(rows, key);
  return value.IsEmpty() || value.IsNull() ? std::string() : value.ToText();
}

// Splits the number by division: 20240305 gives 2024, 3 and 5, printed as "2024/03/05". Zero or
// less means no date and gives an empty text.
std::string DateText(int32_t yyyymmdd) {
  if (yyyymmdd <= 0)
    return {};
  char text[16];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d", yyyymmdd / 10000, yyyymmdd / 100 % 100,
                yyyymmdd % 100);
  return text;
}

// The name column of a printed row, as the list shows it: headings with their mark and code,
// tax rows by what they sum.
std::string NameText(ado::Recordset& rows, int32_t rowType) {
  const std::string code = KeyText(rows, "NDfDtCode");
  const std::string name = KeyText(rows, "NDfDtName");
  if (rowType == 1 || rowType == 2) {
    const std::string mark = rowType == 1 ? "◇" : "■";
    return code.empty() ? mark + name : mark + "(" + code + ")" + name;
  }
  // From 8 on, even row types are tax-rate rows and odd ones tax totals. The even test comes first
  // because the next one would also take 10, 12 and 14.
  if (rowType >= 8 && rowType % 2 == 0)
    return "税率 " + KeyText(rows, "NDfTaxRate");
  if (rowType >= 9)
    return "消費税計";
  return name;
}

}  // namespace

HRESULT DetailListOutputObject::SetConditionInfo(int16_t type, ado::Recordset* condition) {
  return ComponentCall::Run(kInfo, kIid, [&] {
    if (condition == nullptr || condition->IsEOF() || condition->IsBOF())
      ThrowFailure(com::E_FAIL, "The print conditions have no row");
    // Type 0 replaces the main conditions and type 2 the display items. Other types are accepted
    // without being kept, though they too need a current row.
    if (type == 0)
      main_ = RowCopy(*condition);
    else if (type == 2)
      display_ = RowCopy(*condition);
    return com::S_OK;
  });
}

// An open end leaves its side blank, so the mark still shows which end was given; with neither
// date the text is empty.
std::string DetailListOutputObject::PeriodText() const {
  // The wave dash (U+301C) reads back from the printed file as the same character.
  const std::string from = DateText(Item(main_.get(), "sh_startdate"));
  const std::string to = DateText(Item(main_.get(), "sh_enddate"));
  return from.empty() && to.empty() ? std::string() : from + " 〜 " + to;
}

HRESULT DetailListOutputObject::GenerateOutputImage() {
  return ComponentCall::Run(kInfo, kIid, [&]() -> HRESULT {
    int32_t kind = 0;
    switch (outputType_) {
      case OUTPUT_TYPE_J6390:
        kind = IDetailRowSource::kSalesList;
        break;
      case OUTPUT_TYPE_P6390:
        kind = IDetailRowSource::kPurchaseList;
        break;
      case OUTPUT_TYPE_P9470:
        kind = IDetailRowSource::kShipmentList;
        break;
      default:
        ThrowFailure(com::E_INVALIDARG, "No detail list has this output type");
    }
    // This check and the output type's come before the pages are cleared, so a call refused here
    // leaves the earlier image as it was.
    if (!main_)
      ThrowFailure(com::E_FAIL, "The print conditions have no row");
    pages_.clear();
    current_ = 0;
    // The tax totals print when the list shows them (the shipment list has none).
    const bool taxRows =
        kind != IDetailRowSource::kShipmentList && Item(display_.get(), "sh_item_tax") == 1;
    com::ComPtr<IDetailRowSource> source;
    ComponentCall::Check(com::CreateInstance(kClsidDetailRowSource, source));
    // The source reads the same main conditions for its own query, grouping and ranges, and keeps
    // its place between the GetNextRows calls below.
    ComponentCall::Check(source->OpenDetails(main_.get(), kind));
    // Without a page size every row goes on one page.
    const size_t perPage = maxBody_ > 0 ? static_cast<size_t>(maxBody_) : SIZE_MAX;
    DetailListPage page;
    for (;;) {
      com::ComPtr<com::IUnknown> unknown;
      ComponentCall::Check(source->GetNextRows(kBatchRows, unknown));
      if (!unknown)
        break;
      const ado::RecordsetPtr batch = unknown.As<ado::Recordset>();
      if (!batch || (batch->IsBOF() && batch->IsEOF()))
        break;
      for (batch->MoveFirst(); !batch->IsEOF(); batch->MoveNext()) {
        const int32_t rowType = Item(batch.get(), "NDfDtRowType");
        // As the screen lists them: the rate rows always, the tax totals with the switch.
        if (rowType >= 9 && rowType % 2 == 1 && !taxRows)
          continue;
        // A full page is closed only when another row arrives, so no blank page follows a last
        // page that is exactly full. With 2 rows a page, 5 rows give pages of 2, 2 and 1.
        if (page.rows.size() == perPage) {
          pages_.push_back(std::move(page));
          page = DetailListPage();
        }
        // Row type 3 is a single slip line; date, slip number, unit and unit price are filled for
        // it alone. Quantity also appears on total types 4 to 6, and the amount on types from 3 up
        // except the tax totals.
        const bool line = rowType == 3;
        std::vector<com::Variant> values{
            com::Variant(rowType),
            com::Variant(line ? DateText(Item(batch.get(), "NDfhYmd1")) : std::string()),
            line ? com::Variant(Item(batch.get(), "NDfhDenno")) : com::Variant(),
            com::Variant(NameText(*batch, rowType)),
            line || (rowType >= 4 && rowType <= 6) ? Value(*batch, "NDfSuryo") : com::Variant(),
            line ? Value(*batch, "NDfTani") : com::Variant(),
            line ? Value(*batch, "NDfTanka") : com::Variant(),
            rowType >= 3 && !(rowType >= 9 && rowType % 2 == 1) ? Value(*batch, "NDfKingaku")
                                                                : com::Variant(),
            Value(*batch, "NDfZeigaku")};
        page.rows.push_back(std::move(values));
      }
      // Asking for the end here saves fetching one more, empty batch after the last rows.
      int16_t end = 0;
      ComponentCall::Check(source->IsEndOfRows(&end));
      if (end == kVariantTrue)
        break;
    }
    // The last page is still open when the loop ends. It is empty only if no row was kept.
    if (!page.rows.empty())
      pages_.push_back(std::move(page));
    return pages_.empty() ? com::S_FALSE : com::S_OK;
  });
}

HRESULT DetailListOutputObject::GetPageHeader(ado::RecordsetPtr* header) {
  if (header == nullptr)
    return com::E_POINTER;
  *header = nullptr;
  return ComponentCall::Run(kInfo, kIid, [&] {
    // Without a current page the call still succeeds and the header stays null, so callers must
    // test the pointer as well as the result.
    if (Current() != nullptr) {
      ado::RecordsetPtr record =
          ado::MakeRecordset(std::vector<ado::FieldInfo>{{"集計期間", ado::adVarWChar, 64}});
      std::vector<com::Variant> values{com::Variant(PeriodText())};
      record->AppendRow(values);
      record->MoveFirst();
      *header = std::move(record);
    }
    return com::S_OK;
  });
}

HRESULT DetailListOutputObject::GetPageBody(ado::RecordsetPtr* body) {
  if (body == nullptr)
    return com::E_POINTER;
  *body = nullptr;
  return ComponentCall::Run(kInfo, kIid, [&] {
    const DetailListPage* page = Current();
    if (page == nullptr || page->rows.empty())
      return com::S_OK;
    std::vector<ado::FieldInfo> fields;
    // Variant fields let one column hold different types by row, such as a slip number on a line
    // and an empty value on a heading.
    for (const std::string& name : BodyFields())
      fields.push_back({name, ado::adVariant, 0});
    ado::RecordsetPtr record = ado::MakeRecordset(fields);
    for (const auto& row : page->rows) {
      // Appends from a copy, so the stored page stays unchanged and its body can be asked for
      // again.
      std::vector<com::Variant> values = row;
      record->AppendRow(values);
    }
    record->MoveFirst();
    *body = std::move(record);
    return com::S_OK;
  });
}

}  // namespace components
