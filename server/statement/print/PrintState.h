// The state of the statement print object (CNSstMakingPrint) that its methods and page builders
// share: the settings of the print, the page position, the page records, the print conditions,
// the current statement and the caches of names. One print, one client at a time.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Variant.h"
#include "platform/rs/CWrapRs.h"
#include "platform/tools/TaxCodeRecord.h"
#include "server/statement/NuvNSstMakingInterfaces.h"
#include "server/statement/common/FieldReading.h"
#include "server/statement/common/StatementLayouts.h"

namespace nsst {

// The names looked up for the slip rows of a print, kept for the print's run (NameFields.h).
struct NameCaches {
  struct Party {
    int32_t id = 0;
    int32_t oldId = 0;
    std::string code;  // at most 13 characters
    std::string name;  // at most 129 characters
  };
  std::map<int32_t, Party> parties;             // by the party's ID
  std::map<int32_t, std::string> destinations;  // direct-delivery names by old ID

  void Clear() {
    parties.clear();
    destinations.clear();
  }
};

// A project as the form-engine output prints it (PrPj…Code, PrPj…Name).
struct ProjectName {
  std::string code;
  std::string name;
};

struct PrintState {
  // The settings of the print.
  int32_t outputType = 0;  // OutputTypeEnum: 1058 billing statements, any other payment ones
  int32_t formatId = 0;
  int32_t formatType = 0;  // 200 asks for the sample image
  int32_t maxBodyCount = 0;

  // The page position and properties (VARIANT_BOOL -1 / 0).
  int16_t headerCount = 0;
  int16_t bodyCount = 0;
  int32_t currentPage = 0;
  int16_t beginOfPage = -1;
  int16_t endOfPage = -1;
  int32_t statementNumber = 0;  // the serial number of the statement, State
  int32_t statementPage = 0;    // the page within the statement

  // The page loop's position in the run (PageLoop.h).
  bool newStatementPending = false;  // the next page starts the statement loaded
  bool endAfterCopy = false;         // the data ended; the copy page still due ends the run
  bool copyPending = false;          // the page just made is a main page whose copy comes next
  bool ownCustomerBlock = false;     // the customer block printed is the statement's own
  int32_t resumeEda = 0;             // the line to go back to (NSstEda); 0 for none

  // The last slip heading written into the body (BodyRows.h); 0 when a statement starts.
  int32_t lastMstOldId = 0;
  int32_t lastDate = 0;
  int32_t lastDenno = 0;
  int32_t lastDfhId = 0;
  // The code and names of the last heading line (kind 0) of the statement, which item lines
  // repeat when the output settings ask for it (s_output 5); empty when a statement starts.
  std::string partyCode;
  std::string partyName;
  std::string partyName1;
  // Set for the current statement when its party is chosen: it has body lines; its detail holds
  // a line of its own customer.
  int32_t hasBodyLines = 0;
  int32_t detailFound = 0;

  nuvrs::CWrapRs myCompany;   // the own company's rows for the period end
  nuvrs::CWrapRs header;      // the page header record
  nuvrs::CWrapRs body;        // the page body record
  nuvrs::CWrapRs condition;   // read-only copy of the print conditions (SH_…)
  nuvrs::CWrapRs condition5;  // read-only copy of the output settings (sType 5)
  nuvrs::CWrapRs mirror;      // the current statement's row
  nuvrs::CWrapRs detail;      // its lines (or slip rows)

  com::ComPtr<nuvnsstmaking::INUVONSstMaking> maker;  // the statement making object
  NameCaches names;
  // The form-engine output's item lines (RunSettings.h): the digit counts of the expansion
  // items S1, S2, S3, U1, U2, U3, and the projects by PjID. Cleared at the start of every run.
  std::array<int16_t, 6> itemDigits{};
  std::map<int32_t, ProjectName> projects;
  // The company's tax code master, which tells the item lines' reduced-rate codes (PrNTaxFlg).
  std::vector<nuvtools::TaxCodeRecord> taxCodes;

  bool IsBilling() const { return outputType == nuvnsstmaking::OUTPUT_TYPE_J7420; }
};

// The output that prints through the form engine (condition "SH_Out").
inline constexpr int16_t kFormEngineOutput = 15;

// A 2-byte setting of the run's condition row.
inline int16_t ConditionFlag(const PrintState& state, std::string_view field) {
  return Flag(*state.condition.get(), field);
}

// The company text group of the billing statements' own-company lines.
inline constexpr int32_t kBillingTexts = 2;
// The statement line kind (NSstNo) of the separator between two customer blocks.
inline constexpr int16_t kSeparator = 19;
// The item kind (NDfMkbn) of a slip's tax line.
inline constexpr int16_t kTaxLine = 7;
// The way of paying printed for the receipt kinds 10 and 11 (NDfKu): other ways.
inline constexpr int16_t kOtherWays = 6;

// The slip line the body is printing.
inline const ado::Recordset& PrintedLine(const PrintState& state) {
  return *state.detail.get();
}

// A field of the page's header and of its current body row.
inline void SetHeaderValue(PrintState& state, std::string_view field, const com::Variant& value) {
  state.header.set_value(field, value);
}
inline void SetBodyValue(PrintState& state, std::string_view field, const com::Variant& value) {
  state.body.set_value(field, value);
}

}  // namespace nsst
