// The selections of the stock-side making runs: lines whose arrival is recorded with their sale or
// shipment, the book stock of a warehouse, the open order-received lines to order against, and
// the stock rows that call for replenishment. Each reads its conditions from the condition's
// current row in the order given.
#pragma once

#include <string>

namespace qgen {

class ConditionReader;

// sh_denpkbn 50: sales slip lines, 25: shipment slip lines, any other value E_INVALIDARG; then
// the ranges sh_proceedsstart..sh_proceedsend (slip date) and sh_denpstart..sh_denpend (slip
// number), and sh_inputsosiki: 0 the slip's department, 1 the department of the supplier's staff
// member. Throws E_INVALIDARG for any other sh_inputsosiki: the select list names the department
// columns, which only a department join supplies.
std::string MakeSimultaneousArrivalQuery(const ConditionReader& condition);
// The stock rows of warehouse SijiNEmsOldID with their product and book quantities, masters valid
// at SijiYmd; the range SijiFrom..SijiTo and the order on the product code (SijiOrder 0) or the
// location number.
std::string MakeBookStockQuery(const ConditionReader& condition);
// The open lines of orders received (kind 80) with their supplier chain, masters valid at
// sh_orderdate; staff and department from the slip (sh_inputsosiki 2) or from the supplier;
// inner (sh_supplementtype 0) or left outer joins of the supplier chain; slip date, slip number
// and supplier code ranges.
std::string MakeMortgageOrderQuery(const ConditionReader& condition);
// Stock rows to replenish, masters valid at sh_orderdate; shipments counted in the projected
// stock unless sh_includesekiso is not 0; order kind, product code and supplier code ranges.
std::string MakeInventorySupplementQuery(const ConditionReader& condition);

}  // namespace qgen
