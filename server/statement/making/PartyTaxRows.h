// The walk over one party's tax rows (kind 1 of the statement query), filling the party
// accumulator: receipt and payment rows give the discounts, sales and purchase rows the rate
// groups. The rows come grouped by tax code kind in their order; a run of rows of one kind is one
// rate group, ended by AccumulateRateGroup (TaxRates.h). A party has room for ten groups: the
// rows of an eleventh and later ones are not shown by rate.
//
// The account kind (NSstKamoku) is 1 when rows of account kind 1 were seen and rows of kind 0
// were not, or summed less (signed); otherwise 0. Other account kinds are not counted.
#pragma once

#include <cstddef>
#include <string>

#include "platform/com/Currency.h"
#include "server/statement/common/StatementCall.h"
#include "server/statement/making/StatementRun.h"
#include "server/statement/making/TaxRates.h"

namespace ado {
class Recordset;
}

namespace nsst {

class PartyTaxRows {
 public:
  // `party` must have been cleared and given its tax method and fraction rule.
  PartyTaxRows(PartyAccumulator& party, CompanySettingsSource& company)
      : party_(party), company_(company) {}

  // One tax row (NDfhDkbn, Type, TaxCodeKbn, NDfhKamoku and the five sums). A value that must be
  // converted and cannot raises the conversion's error.
  void Add(const ado::Recordset& row);
  // Ends the last group, adds the groups' tax fractions to the sales with tax and sets the account
  // kind.
  void Finish();

 private:
  void AddDiscount(const ado::Recordset& row);
  void AddSlipRow(const ado::Recordset& row);
  void StartGroup(const ado::Recordset& row);
  void EndGroup();

  PartyAccumulator& party_;
  CompanySettingsSource& company_;
  size_t groupIndex_ = 0;
  com::Currency fractions_;  // the tax fractions of the groups ended
  com::Currency accountSums_[2];
  bool accountSeen_[2] = {false, false};
  bool inGroup_ = false;
  com::Currency groupRate_;
  std::string codeKind_;
  TaxGroupSums sums_;
};

}  // namespace nsst
