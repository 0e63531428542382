// Interfaces of the stock balance and related-data components.
//
// The stock balances (table NZms, one row per product and warehouse) hold what this system's
// slips change: stock NZmsZai, purchase-order backlog NZmsHzan, order-received backlog NZmsJzan
// and the arrangement figures NZmsZai2, NZmsHzan2. Only a slip whose header condition class is 1
// (reflected) counts; the stock switch -1 lets its effect in, 0 takes it back out.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "platform/com/Unknown.h"

namespace components {

using com::HRESULT;

// A whole slip (StockBalanceComponent).
class IStockBalanceSlip : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{CD88757F-3036-43EF-BC6C-94947801EB6D}");

  // Goods lines (line kind …Mkbn 0 with a product) count by slip kind: 10 purchase adds to the
  // stock; 30 goods issue, 50 sales and 25 shipment take from it, a shipment's goods going into
  // transit (NZmsShip) as they leave; the lines of a sales slip that invoice a shipment
  // (NDfNSykdID not 0), whose goods the shipment took, take them out of transit instead; 71 and 72
  // transfer lines add their quantity as it stands (issuing lines carry it negated); 80 order
  // received adds to NZmsJzan; 85 purchase order adds to NZmsHzan. Other kinds change nothing. The
  // header's and lines' columns are those of the kind's tables (NDfh/NDf, NJuch/NJucd,
  // NSykh/NSykd). `stockSwitch` must be -1 or 0 (E_INVALIDARG).
  virtual HRESULT ApplySlip(int16_t slipKind, ado::Recordset* header, ado::Recordset* lines,
                            int16_t stockSwitch, const std::string& programClass,
                            int16_t vendorType, const std::string& text) = 0;
};

// One arrangement delta (StockBalanceComponent).
class IStockBalanceDelta : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{92A79318-1FFF-466E-A11A-E036D9F3D731}");

  // `row`: the current row of a layout "NZmsNSmsmOldID" recordset (NZmsNSmsmOldID,
  // NZmsNEmsSoOldID, NZmsZai2, NZmsHzan2); adds the two figures (switch -1) or takes them back
  // (switch 0). `reserved` must be 0.
  virtual HRESULT ApplyDelta(ado::Recordset* row, int32_t reserved, int16_t stockSwitch) = 0;
};

// The stock row of a product in a warehouse (StockMasterComponent).
class IStockMasterReader : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{0B52B8EC-524C-40CA-BE33-2147DEEFAF17}");

  // Zero or one NZms row: NZmsNSmsmOldID = productOldId, NZmsNEmsSoOldID = warehouseOldId.
  // `kind` 0 (the only one) reads the stored row; E_INVALIDARG for others.
  virtual HRESULT ReadStock(int32_t kind, int32_t productOldId, int32_t warehouseOldId,
                            ado::RecordsetPtr& rows) = 0;
  // The stock valuation rows (NZkkn) of a product: `kind` NZkknDkbn (0 the product over all
  // warehouses, 1 in one warehouse), `warehouseOldId` the warehouse of kind 1 (0 for kind 0).
  // `reserved` is accepted and not used.
  virtual HRESULT ReadValuations(int32_t kind, int32_t warehouseOldId, int32_t productOldId,
                                 int32_t reserved, ado::RecordsetPtr& rows) = 0;
};

// Related data of a slip (RelatedDataComponent). This system keeps no related data of its own:
// the call checks its arguments (a header recordset with a current row) and changes nothing.
class IRelatedData : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{61FE6651-8797-4BCB-9772-7939E171DD45}");

  virtual HRESULT UpdateRelatedData(int16_t code, int32_t flag, ado::Recordset* header) = 0;
};

}  // namespace components
