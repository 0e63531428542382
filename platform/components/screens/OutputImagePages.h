// The one paging loop by which the print engine reads every print image (PrintInterfaces.h):
// after GenerateOutputImage, the current page when CurrentPage >= 1, then Next while EndOfPage
// is FALSE, each page read once. A page is taken twice: as plain text for the plain table (the
// header record's fields as name and value, the body record as columns and rows), and as the
// records' values, as typed as the producer gave them, for the forms.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/components/interfaces/PrintInterfaces.h"

namespace components {

// A record of a page: its field names and its rows of values.
struct PrintedRecord {
  std::vector<std::string> names;
  std::vector<std::vector<com::Variant>> rows;

  // The index of field `name`, -1 when the record has none.
  int32_t Find(std::string_view name) const;
};

struct PrintedPage {
  int32_t number = 0;  // CurrentPage
  bool first = false;  // BeginOfPage
  bool last = false;   // EndOfPage
  int32_t formatId = 0;
  // The page's number in its document and the document's pages (FormDrawer::CountDocumentPages),
  // 0 where not counted.
  int32_t documentPage = 0;
  int32_t documentPages = 0;
  std::vector<std::pair<std::string, std::string>> header;  // every row's fields, in order
  std::vector<std::string> columns;                         // the body record's fields
  std::vector<std::vector<std::string>> rows;               // the body rows' values
  PrintedRecord headerRecord;
  PrintedRecord bodyRecord;
};

class OutputImagePages {
 public:
  // Reads `image`, which the caller has generated.
  explicit OutputImagePages(OutputImagePtr image);

  // The next page; nullopt after the last (and for an image with nothing to print). Throws
  // com::ComError with the producer's code when a call on it fails, and E_UNEXPECTED when Next
  // answers success without moving to a later page (a producer that would page forever).
  std::optional<PrintedPage> NextPage();

 private:
  PrintedPage ReadPage();

  enum class Step { kFirst, kFollowing, kDone };
  OutputImagePtr image_;
  Step step_ = Step::kFirst;
  int32_t lastPage_ = 0;
};

// The text a printed field shows for a value ("" for empty and null; currency with thousands
// separators and without trailing zero decimals).
std::string PrintedText(const com::Variant& value);

}  // namespace components
