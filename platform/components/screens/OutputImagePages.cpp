/*
 * Reads a generated print image one page at a time and copies each page into a PrintedPage, as
 * display text and as the producer's own variants. NextPage decides whether the current page is
 * due or Next must run first; ReadPage then collects the page's number, flags, format and two
 * records, which ReadRows unpacks. A failed producer call leaves through Check as com::ComError.
 * The position itself lives in the image, so a reader goes through it once and cannot start over.
 */
#include "platform/components/screens/OutputImagePages.h"

#include "platform/com/ErrorInfo.h"
#include "platform/ui/controls/InputRules.h"

namespace components {
namespace {

void Check(HRESULT hr, const char* what) {
  if (com::SUCCEEDED(hr))
    return;
  // The producer's own error information, when it left one, says more than we can.
  if (const auto info = com::GetErrorInfo(); info.has_value() && !info->description.empty())
    throw com::ComError(hr, info->description);
  throw com::ComError(hr, std::string("the print image failed in ") + what);
}

// A null recordset leaves its part of the page empty. Header rows are flattened into one list of
// pairs: two rows of three fields give six entries in page.header.
void ReadRows(ado::Recordset* records, PrintedPage& page, bool header) {
  if (records == nullptr)
    return;
  records->MoveFirst();
  const int32_t fields = records->FieldCount();
  PrintedRecord& record = header ? page.headerRecord : page.bodyRecord;
  for (int32_t f = 0; f < fields; ++f)
    record.names.push_back(records->Field(f).name);
  if (!header)
    page.columns = record.names;
  for (; !records->IsEOF(); records->MoveNext()) {
    std::vector<com::Variant> values;
    std::vector<std::string> row;
    for (int32_t f = 0; f < fields; ++f) {
      values.push_back(records->GetValue(f));
      if (header) {
        page.header.emplace_back(records->Field(f).name, PrintedText(values.back()));
      } else {
        row.push_back(PrintedText(values.back()));
      }
    }
    record.rows.push_back(std::move(values));
    if (!header)
      page.rows.push_back(std::move(row));
  }
}

}  // namespace

int32_t PrintedRecord::Find(std::string_view name) const {
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name)
      return static_cast<int32_t>(i);
  }
  return -1;
}

std::string PrintedText(const com::Variant& value) {
  if (value.IsEmpty() || value.IsNull())
    return {};
  if (value.vt() == com::VT_BSTR)
    return value.bstr();
  // Amounts read with their thousands separators; ids, numbers and dates as they are.
  if (value.vt() == com::VT_CY)
    return ui::input::FormatNumber(value.cy(), 4, true, true);
  // A value that cannot be converted prints as empty text instead of failing the page.
  com::Variant text;
  return com::FAILED(value.ChangeType(com::VT_BSTR, text)) ? std::string() : text.bstr();
}

OutputImagePages::OutputImagePages(OutputImagePtr image) : image_(std::move(image)) {}

std::optional<PrintedPage> OutputImagePages::NextPage() {
  if (!image_ || step_ == Step::kDone)
    return std::nullopt;
  if (step_ == Step::kFirst) {
    step_ = Step::kFollowing;
    int32_t current = 0;
    Check(image_->get_CurrentPage(&current), "CurrentPage");
    // Page 1 made inside GenerateOutputImage is ready now.
    if (current >= 1)
      return ReadPage();
  }
  // EndOfPage is asked before Next, so an image without pages ends here and Next is not called
  // past the last page.
  int16_t end = kVariantFalse;
  Check(image_->get_EndOfPage(&end), "EndOfPage");
  if (end != kVariantFalse) {
    step_ = Step::kDone;
    return std::nullopt;
  }
  Check(image_->Next(), "Next");
  return ReadPage();
}

PrintedPage OutputImagePages::ReadPage() {
  PrintedPage page;
  Check(image_->get_CurrentPage(&page.number), "CurrentPage");
  // Page numbers must rise from 1, though gaps pass: 1 then 3 is accepted, 2 then 2 throws.
  // Setting kDone first makes a later NextPage answer nullopt.
  if (page.number <= lastPage_) {
    step_ = Step::kDone;
    throw com::ComError(com::E_UNEXPECTED,
                        "the print image stayed on page " + std::to_string(page.number));
  }
  lastPage_ = page.number;
  int16_t flag = kVariantFalse;
  Check(image_->get_BeginOfPage(&flag), "BeginOfPage");
  page.first = flag != kVariantFalse;
  Check(image_->get_EndOfPage(&flag), "EndOfPage");
  page.last = flag != kVariantFalse;
  Check(image_->get_CurrentFormatID(&page.formatId), "CurrentFormatID");
  ado::RecordsetPtr header;
  ado::RecordsetPtr body;
  Check(image_->GetPageHeader(&header), "GetPageHeader");
  Check(image_->GetPageBody(&body), "GetPageBody");
  ReadRows(header.get(), page, true);
  ReadRows(body.get(), page, false);
  return page;
}

}  // namespace components
