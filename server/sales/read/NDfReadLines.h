// The detail step of reading a stored slip: every stored line becomes one row of the layout
// "NDfID", its stored columns copied and the columns that mirror masters refreshed as valid on
// the slip date (NDfhYmd1 of the result header).
//
//   result columns                     kinds 20, 60        kind 70          other kinds
//   NDfNSmsmScd, NDfNSmsmZkbn          "" and 0            product          product (Zkbn 0 on a
//   NDfNSmsmKomi, ReducedTaxHan/Shi    not written         product            tax line, kind 7);
//                                                                             "" and 0 without one
//   NDfNEmsCode                        ""                  ""               goods lines (kind 0):
//                                                                             the warehouse, else
//                                                                             the default "0000"
//                                                                             (its id replaces
//                                                                             NDfNEmsSoOldID)
//   NDfAccCode, AccName, AccLongName   the account NDfAccountOldID, "" without one
//   NDfTaxCodeKbn                      kinds 10 and 50: the kind of NDfTaxCode in the tax code
//                                        master; else 0
//   NDfLink1Code, ShortName,           kind 20: the customer NDfLink1OldID; kind 60: the
//     LongName1, LongName2               supplier; "" without one or with id 0; other kinds
//                                        not written
//   NDfTankaFlag                       0
//   NDfPj1..3 ID, Code, Name           kinds 10, 20, 30, 50, 60: the call's project cache; else
//                                        0 and ""
//
// Products and warehouses are read with one list query each for the whole slip and kept in the
// reader's caches; accounts and link parties are read once per id within the call. The columns
// are found by name once per call; each line is built as a row of values and appended whole.
// Where the result layout begins with the stored columns in their order (the stored table's own
// layout), a line's stored values are taken over whole rather than copied one by one.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/com/HResult.h"
#include "platform/com/Variant.h"
#include "platform/tools/TaxCodeRecord.h"
#include "server/sales/common/SalesMasterRows.h"
#include "server/sales/common/SalesRowValues.h"

namespace ado {
class Recordset;
}
namespace components {
class ICustomerLookup;
class IMasterQuery;
class ISupplierLookup;
class ITableQueryFactory;
}  // namespace components

namespace nuvndfregist {

struct ReadCall;

class SlipLineReader {
 public:
  explicit SlipLineReader(ReadCall& call);
  ~SlipLineReader();
  SlipLineReader(const SlipLineReader&) = delete;
  SlipLineReader& operator=(const SlipLineReader&) = delete;

  // Appends one row to `result` (an empty "NDfID" layout) per stored line, in the stored order,
  // and answers S_OK. Each stored line is deleted from `stored` once copied, so that a long slip
  // is never held twice. `header` is the result header on its row. REQUIRES: the call's project
  // cache holds the slip's projects. Refusals: NDFREG_E_CREATE_IF when the product,
  // classification code, account, customer or supplier component cannot be created; the tax
  // code master's creation and every other component or recordset failure are raised as COM
  // errors.
  com::HRESULT Read(ado::Recordset& result, ado::Recordset& stored, const ado::Recordset& header);

  // The caches the last Read filled: every product and warehouse of the slip valid on its date.
  const ProductCache& products() const { return products_; }
  const WarehouseCache& warehouses() const { return warehouses_; }

 private:
  struct Columns;
  struct Keys;
  using Row = std::vector<com::Variant>;

  void LoadMasters(ado::Recordset& stored, int16_t kind, int32_t date);
  // The texts of every account the lines name, in one read of the account master.
  void LoadAccounts(ado::Recordset& stored, int32_t date);
  // Whether the result's first fields are the stored fields, in order, and each stored column
  // goes to its own place (copied or, the project ids, written over).
  bool TakesStoredLines(const ado::Recordset& result, const ado::Recordset& stored) const;
  Keys ReadKeys(const ado::Recordset& stored, int16_t kind) const;
  void CopyStored(Row& row, const ado::Recordset& stored) const;
  void WriteLine(Row& row, const Keys& keys, int16_t kind, int32_t date);
  void WriteProduct(Row& row, const Keys& keys, int16_t kind);
  void WriteWarehouse(Row& row, const Keys& keys, int16_t kind, int32_t date);
  void WriteAccount(Row& row, int32_t accountOldId);
  void WriteLinkParty(Row& row, int32_t partyOldId, int16_t kind, int32_t date);
  void WriteProjects(Row& row, const Keys& keys, int16_t kind);
  const WarehouseRow& DefaultWarehouse(int32_t date);

  ReadCall& call_;
  ProductCache products_;
  WarehouseCache warehouses_;
  std::vector<nuvtools::TaxCodeRecord> taxCodes_;
  com::ComPtr<components::ITableQueryFactory> codes_;
  // Created when a line first needs them.
  com::ComPtr<components::IMasterQuery> accountMaster_;
  com::ComPtr<components::ICustomerLookup> customers_;
  com::ComPtr<components::ISupplierLookup> suppliers_;
  // Read once per call: the default warehouse, and the texts of accounts, link parties and the
  // lines' projects by id, as the result's columns show them (empty texts for an id without a
  // row on the slip date).
  std::optional<WarehouseRow> defaultWarehouse_;
  std::map<int32_t, std::array<com::Variant, 3>> accounts_;
  std::map<int32_t, std::array<com::Variant, 4>> parties_;
  std::array<std::map<int32_t, std::array<com::Variant, 3>>, 3> projectTexts_;  // id, code, name
  // The runs of stored columns each line copies, in the order they are written.
  std::array<ColumnCopy, 5> copies_;
  // Where the other columns a line reads and writes are (found by name once per Read).
  std::unique_ptr<Columns> columns_;
};

}  // namespace nuvndfregist
