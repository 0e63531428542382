// Writing one statement line (layout "NSstEda") into a run's detail output. Every line is a new
// row: the run's line counter goes up by one and becomes NSstEda, and the line carries the
// statement's party (NSstNMstOcdID, NSstNMstOcdOldID) and its kind (NSstNo):
//
//   NSstNo  line                               NSstNo  line
//   0       customer heading                   12, 13  slip total, slip memo
//   1, 2    receipt or payment line, its memo  14      direct-delivery destination
//   3       a whole sales or purchase slip     15      subtotal
//   4-6     product line (by tax treatment)    16-18   totals and included-tax lines
//   7-9     line of kinds 1-3 (the same)       19, 20  separators of the totals, of a subtotal
//   10      line of kind 4                     21      per-rate summary line
//   11      the tax line of a slip             99      a party without lines (Ex methods)
//
// A column a line does not write keeps what a new row holds (NULL). A failing column leaves the
// added row unfinished in the output, as the recordset library leaves it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/com/Variant.h"
#include "platform/rs/CWrapRs.h"
#include "server/statement/common/StatementCall.h"
#include "server/statement/making/StatementRun.h"

namespace nsst {

// What the line writers of a statement work with.
struct LineContext {
  StatementRun& run;
  const nuvrs::CWrapRs& condition;  // the statement condition record ("SH_Keitai")
  nuvrs::CWrapRs& detail;           // the output ("NSstEda")
  CompanySettingsSource& company;
  std::string userContext = {};  // the caller's, for the master lookups of headings
};

class DetailLine {
 public:
  // Adds the row and writes NSstEda, NSstNMstOcdID and NSstNo.
  DetailLine(LineContext& context, int16_t lineKind);

  DetailLine& Set(std::string_view column, const com::Variant& value);
  // NSstNMstOcdOldID: the statement party's history id.
  DetailLine& SetPartyOldId();
  // Stores the row.
  void Write();

 private:
  LineContext& context_;
};

// The flag readings of the print conditions (the value of a 2-byte integer, else 0).
int16_t ConditionFlag(const LineContext& context, std::string_view field);

}  // namespace nsst
