/*
 * Reads one stored slip and rebuilds its detail rows from the purchase orders that point to it.
 * ReadStoredSlip checks that the slip exists once, settles the starting right and status words,
 * builds the header, and then passes each order to a DetailRows object. That object appends one
 * row per order and adjusts the same two words in the shared StoredSlip, so they are final only
 * after the last order. The words must be initialised and the detail recordset created before the
 * first order is added.
 */
#include "server/arrangement/read/HanTehaiReadSlip.h"

#include <optional>
#include <string>
#include <string_view>

#include "platform/ado/AppendRow.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/tools/NumericValues.h"
#include "schemagen/columns/slips.h"
#include "server/arrangement/common/ArrangementCall.h"
#include "server/arrangement/common/ArrangementMasters.h"
#include "server/arrangement/common/HanTehaiBase.h"
#include "server/arrangement/common/HanTehaiLayouts.h"
#include "server/arrangement/read/HanTehaiReadMasters.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"

namespace nuvhantehai::read {
namespace {

using com::Variant;
using framework::ComponentQuery;
using nuvtools::LongValue;

constexpr int32_t kArrangementRight = 27;
constexpr int32_t kPurchaseOrderRight = 20;
constexpr int32_t kMayChange = 1;
// The right word starts at 3, which is kMayChange and kChangeable together; clearing this bit
// leaves 1.
constexpr int32_t kChangeable = 2;     // right word: the slip may be changed
constexpr int32_t kProtected = 2;      // status word: it may not
constexpr int32_t kOrderApproved = 8;  // status word
constexpr int32_t kOrderClosed = 16;   // status word
// Shown in the contact's last-name column, where a row without a supplier would otherwise be
// blank.
constexpr std::string_view kStockOnly = "全数在庫引当";

// The purchase-order header columns of a detail row, and the line columns from its first line.
constexpr std::pair<std::string_view, std::string_view> kOrderColumns[] = {
    {"HanTehaidNJuchID", "NJuchID"},
    {"HanTehaidYmd1", "NJuchYmd1"},
    {"HanTehaidYmd2", "NJuchYmd2"},
    {"HanTehaidDenno", "NJuchDenno"},
    {"HanTehaidLink1OldID", "NJuchLink1OldID"},
    {"HanTehaidDenku", "NJuchDenku"},
    {"HanTehaidNJuchTax", "NJuchTax"}};
// Each pair is the target column, then its source. These are copied only when the order has a
// line.
constexpr std::pair<std::string_view, std::string_view> kLineColumns[] = {
    {"HanTehaidNJucdID", "NJucdID"},
    {"HanTehaidEda", "NJucdEda"},
    {"HanTehaidNSmsmOldID", "NJucdNSmsmOldID"},
    {"HanTehaidMei", "NJucdMei"},
    {"HanTehaidSketa", "NJucdSketa"},
    {"HanTehaidNEmsSoOldID", "NJucdNEmsSoOldID"},
    {"HanTehaidIri", "NJucdIri"},
    {"HanTehaidTani", "NJucdTani"},
    {"HanTehaidSuryo", "NJucdSuryo"},
    {"HanTehaidSuryo2", "NJucdSuryo2"},
    {"HanTehaidSuryo3", "NJucdSuryo3"},
    {"HanTehaidKomi", "NJucdKomi"},
    {"HanTehaidTax", "NJucdTax"},
    {"HanTehaidTanka", "NJucdTanka"},
    {"HanTehaidTketa", "NJucdTketa"},
    {"HanTehaidHyo", "NJucdHyo"},
    {"HanTehaidRuikei", "NJucdRuikei"}};

int32_t Rights(components::IUserIdentityLookup& users, const std::string& account, int32_t kind,
               const std::string& other) {
  int32_t rights = 0;
  framework::CheckComResult(users.GetRights(account, kind, other, rights));
  return rights;
}

// The detail rows of the purchase orders `orders`, changing the words as they go.
class DetailRows {
 public:
  // Keeps references to the call and the slip, so both must outlive the object. The caller's
  // account is read once here and used for the rights check of every order.
  DetailRows(const ArrangementCall& call, StoredSlip& slip)
      : call_(call),
        slip_(slip),
        account_(call.base.GetOriginalCallerName()),
        orders_(
            call.Create<components::ITableQueryFactory>(components::kClsidOrderSlipTableComponent)),
        products_(call.Create<components::IMasterQuery>(components::kClsidProductMasterComponent)),
        warehouses_(call.Create<components::ITableQueryFactory>(
            components::kClsidWarehouseMasterComponent)),
        suppliers_(
            call.Create<components::ISupplierLookup>(components::kClsidSupplierLookupComponent)),
        users_(call.Create<components::IUserIdentityLookup>(components::kClsidUserIdentityLookup)) {
  }

  // Settles the words, reads the order's lines, looks the masters up, and only then appends the
  // row, so a lookup that throws leaves no partial row behind.
  void Add(const ado::Recordset& order) {
    // The right is asked for in relation to the order's NJuchCheckUserID, so the answer can differ
    // from order to order. Only the lowest bit counts: a word of 2 gives 2 & 1 = 0 and protects
    // the slip.
    if ((Rights(*users_, account_, kPurchaseOrderRight, TrimmedText(order, "NJuchCheckUserID")) &
         kMayChange) == 0) {
      Protect();
    }
    // A non-zero date counts as approved. The bit is or-ed in and not cleared by later orders, so
    // one approved order marks the whole slip: status 2 becomes 10.
    if (LongValue(order, "NJuchCheckDate") != 0)
      slip_.status |= kOrderApproved;
    if (LongValue(order, "NJuchCloseDate") != 0)
      slip_.status |= kOrderClosed;
    // The recordset is not moved after it is opened, so the detail row shows the line it opens on
    // and no other.
    const ado::RecordsetPtr lines = ComponentQuery::Rows(*orders_, database::kTableNJucd)
                                        .Equal("NJucdDkbn", Variant(kPurchaseOrderSlip))
                                        .Equal("NJucdNHedID", Variant(LongValue(order, "NJuchID")))
                                        .Open(call_.userContext, 3, 3, 1);
    // An order without a line is shown with its header's columns only, and cannot be changed.
    if (lines->IsEOF())
      Protect();
    // The masters are read at the purchase order's own date, which may differ from the slip's.
    const int32_t date = LongValue(order, "NJuchYmd1");
    // With no line there is no current row to take an id from, so the end is tested before the
    // field is read.
    const std::string productCode =
        lines->IsEOF() ? std::string() : ProductCode(LongValue(*lines, "NJucdNSmsmOldID"), date);
    const std::string warehouseCode =
        lines->IsEOF() ? std::string() : WarehouseCode(LongValue(*lines, "NJucdNEmsSoOldID"), date);
    // The supplier id comes from the order's header, so the supplier is looked up even when the
    // order has no line.
    const Supplier supplier = SupplierOf(LongValue(order, "NJuchLink1OldID"), date);
    ado::AppendRow(*slip_.lines, [&](ado::Recordset& row) {
      for (const auto& [target, source] : kOrderColumns)
        row.SetValue(target, order.GetValue(source));
      // Without a line these columns keep what AppendRow gave the new row.
      if (!lines->IsEOF()) {
        for (const auto& [target, source] : kLineColumns)
          row.SetValue(target, lines->GetValue(source));
      }
      row.SetValue("HanTehaidUpdateJournalNum", Variant(int16_t{0}));
      row.SetValue("HanTehaidNSmsmScd", Variant(productCode));
      row.SetValue("HanTehaidNEmsCode", Variant(warehouseCode));
      row.SetValue("HanTehaidNRmsmRcd", Variant(supplier.code));
      row.SetValue("HanTehaidMatchPersonLastName", Variant(supplier.lastName));
      row.SetValue("HanTehaidMatchPerson1stName", Variant(supplier.firstName));
    });
  }

 private:
  // A default-constructed value, three empty texts, stands for a supplier without a row.
  struct Supplier {
    std::string code;
    std::string lastName;
    std::string firstName;
  };

  // Changes both words together so that they cannot disagree. Right 3 becomes 1 and status 8
  // becomes 10; a second call changes nothing, so several orders may each cause it.
  void Protect() {
    slip_.right &= ~kChangeable;
    slip_.status |= kProtected;
  }

  // Queries the master directly on every call, without the cache that FillDetailMasters can use. A
  // product without a row gives an empty code and no error, unlike the header's product.
  std::string ProductCode(int32_t id, int32_t date) {
    const ado::RecordsetPtr rows = ComponentQuery::Master(*products_, components::kQueryProducts)
                                       .ReferenceDate(date)
                                       .Equal("NSmsmOldID", Variant(id))
                                       .Open(call_.userContext, 3, 3, 1);
    return rows->IsEOF() ? std::string() : TrimmedText(*rows, "NSmsmScd");
  }

  std::string WarehouseCode(int32_t id, int32_t date) {
    const ado::RecordsetPtr rows = ComponentQuery::Rows(*warehouses_, database::kTableNEms)
                                       .ReferenceDate(date)
                                       .Equal("NEmsOldID", Variant(id))
                                       .Open(call_.userContext, 3, 3, 1);
    return rows->IsEOF() ? std::string() : TrimmedText(*rows, "NEmsCode");
  }

  Supplier SupplierOf(int32_t id, int32_t date) {
    // A line allocated wholly from stock has no supplier.
    if (id == 0)
      return {std::string(), std::string(kStockOnly), std::string()};
    ado::RecordsetPtr rows;
    framework::CheckComResult(suppliers_->ReadSupplier(id, date, rows));
    if (framework::CheckedRows(rows)->IsEOF())
      return {};
    return {TrimmedText(*rows, "NRmsmRcd"), TrimmedText(*rows, "NRmsmPersonLastName"),
            TrimmedText(*rows, "NRmsmPerson1stName")};
  }

  const ArrangementCall& call_;
  StoredSlip& slip_;
  const std::string account_;
  com::ComPtr<components::ITableQueryFactory> orders_;
  com::ComPtr<components::IMasterQuery> products_;
  com::ComPtr<components::ITableQueryFactory> warehouses_;
  com::ComPtr<components::ISupplierLookup> suppliers_;
  com::ComPtr<components::IUserIdentityLookup> users_;
};

}  // namespace

// The order of steps matters: the words are set before the orders adjust them, and the header is
// complete before a detail row is built.
StoredSlip ReadStoredSlip(const ArrangementCall& call, int32_t slipId) {
  StoredSlip slip;
  const auto slips =
      call.Create<components::ITableQueryFactory>(components::kClsidArrangementTableComponent);
  const auto orders =
      call.Create<components::ITableQueryFactory>(components::kClsidOrderSlipTableComponent);
  const auto users =
      call.Create<components::IUserIdentityLookup>(components::kClsidUserIdentityLookup);

  const ado::RecordsetPtr stored = ComponentQuery::Rows(*slips, database::kTableHanTehai)
                                       .Equal("HanTehaiID", Variant(slipId))
                                       .Open(call.userContext, 3, 3, 3);
  // No row and several rows are refused alike, since everything below takes its values from the
  // one current row.
  if (stored->RecordCount() != 1)
    call.Refuse(HANTEHAI_E_RSCOUNT, kTextRecordCount);
  stored->MoveFirst();
  // These are plain assignments, so they must come before DetailRows works on the words. From
  // right 1 and status 2, an approved order then gives status 10, and Protect changes nothing
  // more.
  if ((Rights(*users, call.base.GetOriginalCallerName(), kArrangementRight, "") & kMayChange) ==
      0) {
    slip.right = kMayChange;
    slip.status = kProtected;
  }
  // The sort decides the order of the detail rows, because one row is appended per order as the
  // loop meets it.
  const ado::RecordsetPtr purchaseOrders = ComponentQuery::Rows(*orders, database::kTableNJuch)
                                               .Equal("NJuchDkbn", Variant(kPurchaseOrderSlip))
                                               .Equal("NJuchNMithID", Variant(slipId))
                                               .SortBy("NJuchID")
                                               .Open(call.userContext, 3, 3, 3);

  slip.header = MakeHeaderRecordset(call);
  // Carries the result out of the lambda, so that the refusal comes after AppendRow has returned
  // and not in the middle of its work.
  bool complete = true;
  ado::AppendRow(*slip.header, [&](ado::Recordset& row) {
    row.SetValue("HanTehaiResult", Variant(int32_t{0}));
    // The stored columns go in before the masters are filled: FillHeaderMasters may replace the
    // stored warehouse id with the default's, and copying afterwards would undo that.
    for (const std::string_view column : nuvschema::columns::kHanTehaiReadHeader)
      row.SetValue(column, stored->GetValue(column));
    complete = FillHeaderMasters(call, *stored, row, MasterMode::Reading);
  });
  if (!complete)
    call.Refuse(HANTEHAI_E_HEAD_INFO, kTextSlipNotRead);
  slip.header->MoveFirst();

  // Created even when the slip has no purchase orders, so the lines are then an empty recordset
  // and not null, as they would be from RefreshSlip.
  slip.lines = MakeDetailRecordset(call);
  if (!purchaseOrders->IsEOF()) {
    DetailRows rows(call, slip);
    for (purchaseOrders->MoveFirst(); !purchaseOrders->IsEOF(); purchaseOrders->MoveNext())
      rows.Add(*purchaseOrders);
    // The loop above ran at least once and each Add appends a row, so there is a first row to move
    // to.
    slip.lines->MoveFirst();
  }
  return slip;
}

}  // namespace nuvhantehai::read
