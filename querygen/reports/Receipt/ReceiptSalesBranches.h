// Branches 1 and 2 of the goods receipt and issue list: the lines of line kind 0 of sales-family
// slips, from the current tables NDfh/NDf (branch 1) and from the archive OldNDfh/OldNDf
// (branch 2), under the aliases HEAD and DITL:
//
//   kind 10 purchases and 50 sales   slip class not 6, line class not 2; partner supplier/customer
//   kind 30 (completion issues)      quantity not 0; partner the customer (method 0, 2) or the
//                                    finished product of the completion slip it names (method 1)
//   kind 70 warehouse moves          lines 71 (issue, partner the receiving warehouse) and 72
//                                    (receipt, partner the shipping warehouse)
//
// A line is listed only with its product valid at D (a stock product: NSmsmSyskbn not 1, NSmsmMkbn
// and NSmsmZkbn 0) and a stock row for its warehouse and product; a kind 50 line made from a
// shipment line is left out, the shipment branches list that line.
//
// Shape of a branch:
//   SELECT <S>FROM NDfh HEAD INNER JOIN NDf DITL ON  ( … ) AND <classes> AND <kinds>
//   AND <line and header filter> [AND <date window>] <J: product, partner and warehouse masters>
//   <warehouse, stock row, stock supplier> <key joins> <Z: finished product SEIHIN>
//   <shipment-line probe SEARCHNSYKD> [WHERE <selection> AND] NOT (<kind 50 with a shipment line>)
#pragma once

#include <cstdint>
#include <string>

#include "querygen/reports/Receipt/ReceiptSelection.h"

namespace qgen {

class CNDfQCraftman;
class ConditionReader;

// The texts both branches share, made once per statement.
struct SalesBranchTexts {
  std::string masterJoins;          // J
  std::string selectList;           // S
  std::string finishedProductJoin;  // Z
};

// J and S for the end date and Key1; Z from the completion slips (kind 10, method 1) of both
// table pairs, whose line 0 holds the finished product.
SalesBranchTexts PrepareSalesBranches(int32_t endDate, const Key1Columns& key1);

// One branch on the sales builder (customer side 0, reference date endDate, catalogue built,
// slip kinds 10, 30, 50, 70): the archive tables when useOldTables is not 0. Returns its text.
std::string BuildSalesBranch(CNDfQCraftman& builder, int32_t useOldTables,
                             const SalesBranchTexts& texts, int32_t closingDate, int32_t endDate,
                             const ConditionReader& condition);

}  // namespace qgen
