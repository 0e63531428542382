// The tax of the lines a sales slip takes from a source slip (estimate 90, order received 80,
// purchase order 85, shipment 25): at which date the rate is taken, the line's rates, the
// conversion of tax-included prices when the new slip taxes otherwise than its source, the
// line's tax amounts and its tax code. The line step (NDfReadSourceLines) calls the per-line
// steps at fixed points of its own order; each reads the line's current values and writes back
// at once.
//
// Rate base date, the company setting CompLastTaxRateBaseDateHan (kind 85:
// CompLastTaxRateBaseDateShi):
//
//   setting  NDfhMotoDenpYmd       reference date r   rates of a line
//   0        0                     NDfhYmd1           the rate master's at r
//   1        the source's date     the source's date  copied from the source line with its tax
//                                                      code; kind 85: the master's at r
//   other    not written           0                  the master's at r
//
// A tax kind without a rate at r gives the line the rates 0. A line of kind 4 and every
// purchase-order line have no purchase rate (NDfTaxRateShi 0). The tax code of a line is made
// by the sales or (kind 85) purchase rule of nuvtools::SalesTaxCode / PurchaseTaxCode at r; a
// line of kind 4 gets "00"; a line whose code is "F0" ends with rate and taxes 0.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/com/Currency.h"
#include "platform/tools/TaxCodeRecord.h"
#include "server/sales/common/SalesMasterRows.h"

namespace ado {
class Recordset;
}
namespace components {
class IMasterQuery;
class ITableQueryFactory;
}  // namespace components

namespace nuvndfregist {

struct ReadCall;

// The tax that a tax-included price or amount `value` contains, rounded by the fraction setting
// `fraction` to 0, 1 or 2 decimals (`digits` 0, 1, other), taken off it.
com::Currency RemoveIncludedTax(int16_t fraction, int16_t taxKind, int16_t digits,
                                com::Currency rate, com::Currency value);

class SourceLineTax {
 public:
  // `kind` is the source kind; the components are the line step's, alive while this is.
  SourceLineTax(ReadCall& call, int16_t kind, components::IMasterQuery& company,
                components::ITableQueryFactory& rates);

  // Once, before the lines: reads the rate base date setting and writes NDfhMotoDenpYmd of the
  // new header (updating its row). Company settings failures pass as COM errors.
  void SetBaseDate(ado::Recordset& header, const ado::Recordset& source);
  // Once, after the master caches: the tax code master's table (a component that cannot be
  // created is a COM error) and the source's tax mode (NMithTax, NJuchTax, NSykhTax); the new
  // header's tax mode, date and fraction settings (`companyFraction` of the kind).
  void Prepare(const ado::Recordset& header, const ado::Recordset& source, int16_t companyFraction);

  // Per line, `line` being the new line on its pending row and `source` the source line.
  // NDfTaxRate and NDfTaxRateShi, after NDfTax and NDfMkbn were copied.
  void SetRates(ado::Recordset& line, const ado::Recordset& source, const ProductRow& product);
  // Tax-included prices made exclusive when the new slip's tax mode differs from the source's.
  void ConvertIncludedPrices(ado::Recordset& line, const ado::Recordset& source);
  // NDfSotozei, NDfUchizei and NDfHasu of the line's amount.
  void SetTaxAmounts(ado::Recordset& line);
  // NDfTaxCode and NDfTaxCodeKbn (and the zeroing of an "F0" line).
  void SetTaxCode(ado::Recordset& line, const ado::Recordset& source, const ProductRow& product);

 private:
  std::string SourceColumn(const char* suffix) const;
  void LookUpRates(ado::Recordset& line, const ProductRow& product);

  ReadCall& call_;
  const int16_t kind_;
  components::IMasterQuery& company_;
  components::ITableQueryFactory& rates_;
  const char* linePrefix_;
  int16_t baseSetting_ = 0;
  int32_t sourceDate_ = 0;
  int16_t sourceTaxMode_ = 0;
  int16_t taxMode_ = 0;        // NDfhTax of the new slip
  int32_t slipDate_ = 0;       // NDfhYmd1
  int16_t partyFraction_ = 0;  // NDfhNTmsmHasu
  int16_t companyFraction_ = 0;
  std::vector<nuvtools::TaxCodeRecord> taxCodes_;
  // Of the line being built.
  int32_t referenceDate_ = 0;
  bool ratesCopied_ = false;
};

}  // namespace nuvndfregist
