// Interfaces of the outside components the sales slip screen reads when it starts: the project
// classes, the names of the expansion items and the date up to which stock was carried over.
// Created by CLSID; failures come back as HRESULT with error information.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "platform/com/Unknown.h"

namespace components {

using com::HRESULT;

// The project classes (PjClass): PjClassCode, PjClassFillZero, PjClassCodeLen,
// PjClassShortName, by code. The arguments are accepted and not used (callers pass 1, 0, "",
// "").
class IProjectClassList : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{CBE92BF9-8A27-4D95-9C5D-8C0962590A98}");
  virtual HRESULT GetClasses(int32_t a, int32_t b, const std::string& c, const std::string& d,
                             ado::RecordsetPtr& rows) = 0;
};
constexpr com::CLSID kClsidProjectClassList =
    com::MakeGuid("{AB455BA8-EEEA-4F5D-91E6-D7B9A7045CD0}");

// The expansion items (HanExpItem): HanExpItemSkbn (kind 11-13, 21-23), HanExpItemName and
// HanExpItemKeta, by kind. `a` 4 asks for the item of kind `c` alone; any other `a` for all of
// them. `b` is accepted and not used (callers pass 0).
class IExpansionItems : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{67DC80B0-7E26-4730-A45E-3815D28FF94B}");
  virtual HRESULT GetItems(int32_t a, int32_t b, int32_t c, ado::RecordsetPtr& rows) = 0;
};
constexpr com::CLSID kClsidExpansionItems = com::MakeGuid("{5338B9E9-9197-499C-9D50-D252D5DFB0CC}");

// Stock closing: the date (yyyymmdd) up to which stock has been carried over, the latest
// NZkurDate; 0 when stock was never carried over. `kind` is accepted and not used (callers
// pass 0).
class IStockClosing : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{A53209B6-5D28-41D4-8E20-C7EC3686558E}");
  virtual HRESULT GetCarryOverDate(int32_t kind, int32_t& date) = 0;
  // The reserved figures of a product in a warehouse set to those of the current row of a
  // layout "NZmsNSmsmOldID" recordset (NZmsNSmsmOldID, NZmsNEmsSoOldID, NZmsZai2, NZmsHzan2):
  // the difference from the stored figures goes through the stock balances in one transaction.
  // The two values are -1 at every call.
  virtual HRESULT StoreReservedStock(ado::Recordset* row, int32_t reserved1, int32_t reserved2) = 0;
};
constexpr com::CLSID kClsidStockClosing = com::MakeGuid("{FEC96C8F-7502-4EB0-9124-1A6D141CFE5E}");

}  // namespace components
