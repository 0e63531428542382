// What the clerk enters or picks into the order slip: the party and product rows the form looks
// up (kept as snapshots beside the slip), the header and line items the form stores one at a
// time by item number, a new line filled from a product, the line's quantities worked out by the
// line calculation component, and a stored slip's line note sent to the order server at once.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "client/order/MasterAccess.h"
#include "client/order/OrderSlip.h"
#include "client/order/ScreenMode.h"
#include "client/slipkit/FixedText.h"
#include "client/slipkit/ProductRecord.h"
#include "platform/com/Currency.h"
#include "platform/com/HResult.h"
#include "platform/com/Variant.h"
#include "platform/rs/CWrapRs.h"

namespace j5240 {

struct PartyTaxRules;

using slipkit::FixedText;

// The last customer or supplier row read: the contact's zip code and the honorific of a
// supplier only, the branch number of a customer only.
using PartySnapshot = slipkit::CustomerRecord;

// The last product row read.
using ProductSnapshot = slipkit::ProductRecord;

class LineInput {
 public:
  struct Context {
    const ScreenMode& mode;
    OrderSlip& slip;
    PartyTaxRules& partyRules;
    const MasterAccess& masters;
    std::function<void(const com::ComError&)> showComError;
  };

  explicit LineInput(Context context) : c_(std::move(context)) {}

  // The snapshots, emptied and filled from the current row.
  void ReadCustomerRecord(const nuvrs::CWrapRs& row);
  void ReadProductRecord(const nuvrs::CWrapRs& row);
  const PartySnapshot& party() const { return party_; }
  const ProductSnapshot& product() const { return product_; }
  void ClearSnapshots();

  // Stores `value` as item `item` (line n for the line items): true when stored. A value the
  // field cannot hold is refused and nothing changes; an unknown item stores nothing.
  bool SetHeaderItem(int item, int n, const com::Variant& value);

  // Line n made again from the product snapshot (its note and its bulk-order quantities kept).
  void SetLineFromProduct(int n);
  // The warehouse a new line takes: the product's or the department's code.
  static std::u16string ChooseWarehouseCode(std::u16string_view product, std::u16string_view other);
  // 1 with the department's default warehouse code in `warehouse`; 0 when there is none.
  int GetDepartmentWarehouse(std::u16string_view department, std::u16string& warehouse) const;
  int32_t GetWarehouseId(std::u16string_view code) const;

  // Line n's quantities worked out again after the cell `cellKey` changed: 1 when the component
  // answered and they were stored; 0 when it answered nothing, or after a shown error.
  int ApplyLineCalculation(int n, std::string_view cellKey, bool firstEntry);
  // Line n's note sent to the order server: 0 sent, 2 after a shown error.
  int SendLineStickyNote(int n);
  // The clerk's input settings dialog for the screen's switches and the project classes in use
  // (`projectClassesInUse` bit k-1 for class k): 1 shown, 0 after a shown error.
  int OpenInputConfig(int projectClassesInUse);

 private:
  ado::RecordsetPtr MasterRow(int reader, int32_t keyKind, const com::Variant& key) const;

  Context c_;
  PartySnapshot party_;
  ProductSnapshot product_;
};

}  // namespace j5240
