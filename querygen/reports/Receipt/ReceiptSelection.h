// What every branch of the goods receipt and issue list shares: its Key1 columns, the joins of
// the report's keys and the selection of warehouse and product.
#pragma once

#include <string>
#include <string_view>

namespace qgen {

class CSlipQCraftman;
class ConditionReader;

// The three columns of the key sh_goto_type as the branch's builder resolves it.
struct Key1Columns {
  std::string oldId;
  std::string id;
  std::string code;
};

// Reads sh_goto_type. Throws E_INVALIDARG naming the field for a key the builder has no column
// for.
Key1Columns ReadKey1Columns(const CSlipQCraftman& builder, const ConditionReader& condition);
// The same for a branch after the first (custody, shipment): a key that the first branch's slips
// carry and this branch's do not (a slip date or remark of the sales slips, a department no
// custody slip holds) is NULL here, so that the union keeps its columns.
Key1Columns ReadLaterBranchKey1Columns(const CSlipQCraftman& builder,
                                       const ConditionReader& condition);

// The joins of sh_goto_type and of the three range keys sh_koumoku1_type to sh_koumoku3_type, in
// this order, each catalogue entry once. Every branch joins its product master itself under the
// alias the product key (20) names, so the joins of key 20 are left out, for Key1 too: they would
// join that alias a second time. A Key1 the first branch cannot carry is refused naming its field;
// a later branch that selects NULL for it joins nothing for it. A range key is refused as
// AddKeyJoinsOf refuses it.
void AddReceiptKeyJoins(CSlipQCraftman& branch, const ConditionReader& condition, bool laterBranch);

// The WHERE clause of the selection, by sh_selectcreatemode: 0 one warehouse (sh_soukooldid) and
// one product (sh_shohinoldid) by their OldIDs, compared with the branch's columns warehouseOldId
// and productOldId even when a value is 0; any other value up to three code ranges on the keys
// sh_koumoku1_type to sh_koumoku3_type (an open range adds nothing).
void AddReceiptSelection(CSlipQCraftman& branch, const ConditionReader& condition,
                         std::string_view warehouseOldId, std::string_view productOldId);

}  // namespace qgen
