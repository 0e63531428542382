/*
 * Checks a slip's header by the side its kind belongs to, then loads the products and warehouses
 * its lines name in one read each and tests the lines one by one against what was loaded. The two
 * caches on the call are the shared state: they are filled before the line loop, and a product or
 * warehouse missing from them counts as invalid there. Accounts and offset partners are instead
 * looked up line by line, and projects come from the call's project cache. A master that does not
 * hold gives false, while a null recordset from a master read raises a failure.
 */
#include "server/sales/regist/NDfRegistLineMasters.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "platform/tools/RowColumn.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/PJManager.h"
#include "server/framework/PartnerSide.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesPartners.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/regist/NDfRegistCaches.h"
#include "server/sales/regist/NDfRegistCall.h"
#include "server/sales/regist/NDfRegistMasterChecks.h"

namespace nuvndfregist::regist {
namespace {

constexpr int16_t kGoodsLine = 0;  // NDfMkbn of a line that moves stock
constexpr int16_t kCostLine = 4;   // NDfMkbn 4: no class periods, no first project

// The end is exclusive: with from 100 and to 200, date 100 is inside and 200 is outside. A period
// whose two ends are equal holds no date.
bool InPeriod(int32_t from, int32_t to, int32_t date) {
  return from <= date && date < to;
}

// These kinds have warehouses loaded and checked; the other kinds never read the warehouse master.
bool MovesStock(int16_t kind) {
  return kind == kPurchaseSlip || kind == kGoodsIssueSlip || kind == kSalesSlip;
}

// Hands the pointer back so that a loop can start on it directly; a null one raises here, before
// it is dereferenced.
ado::RecordsetPtr Checked(ado::RecordsetPtr rows) {
  if (!rows)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  return rows;
}

// The columns of the lines the checks read, found once for all lines.
struct LineColumns {
  explicit LineColumns(const ado::Recordset& lines)
      : kind(lines, "NDfDkbn"),
        lineKind(lines, "NDfMkbn"),
        product(lines, "NDfNSmsmOldID"),
        warehouse(lines, "NDfNEmsSoOldID"),
        account(lines, "NDfAccountOldID"),
        partner(lines, "NDfLink1OldID"),
        projects{nuvtools::RowColumn(lines, "NDfPj1ID"), nuvtools::RowColumn(lines, "NDfPj2ID"),
                 nuvtools::RowColumn(lines, "NDfPj3ID")} {}

  nuvtools::RowColumn kind;
  nuvtools::RowColumn lineKind;
  nuvtools::RowColumn product;
  nuvtools::RowColumn warehouse;
  nuvtools::RowColumn account;
  nuvtools::RowColumn partner;
  // The position is also the class index given to the project cache, so NDfPj1ID must stay at 0,
  // NDfPj2ID at 1 and NDfPj3ID at 2.
  nuvtools::RowColumn projects[3];
};

// A project column's id as ProjectIdValue reads it.
int32_t ProjectId(const nuvtools::RowColumn& column, const ado::Recordset& line) {
  // A value of any other type, such as Null, reads as 0 and so counts as no project in the cost
  // line test.
  const com::Variant& value = column.Value(line);
  return value.vt() == com::VT_I4 ? value.i4() : 0;
}

// The product and warehouse ids of every line, one entry per line.
void CollectIds(ado::Recordset& details, const LineColumns& columns, bool warehousesToo,
                std::vector<int32_t>& products, std::vector<int32_t>& warehouses) {
  // Ids go in as they stand, zeros and repeats included. The loop leaves the cursor past the last
  // line, so the caller has to rewind before its own pass.
  for (details.MoveFirst(); !details.IsEOF(); details.MoveNext()) {
    products.push_back(columns.product.Long(details));
    if (warehousesToo)
      warehouses.push_back(columns.warehouse.Long(details));
  }
}

// Tests one line at a time against references to the caller's columns and caches, so those must
// outlive it.
class LineCheck {
 public:
  LineCheck(const RegistCall& call, const LineColumns& columns, int32_t slipDate,
            int32_t arrivalDate, const ProductCache& products, const WarehouseCache& warehouses)
      : call_(call),
        columns_(columns),
        slipDate_(slipDate),
        arrivalDate_(arrivalDate),
        products_(products),
        warehouses_(warehouses) {}

  bool Line(const ado::Recordset& line) {
    const int16_t kind = columns_.kind.Short(line);
    const int16_t lineKind = columns_.lineKind.Short(line);
    // Off when the arrival date is 0 or equals the slip date, since the slip date tests then cover
    // it. Slip date 100 with arrival date 105 on a sales line turns it on.
    const bool arrivalCheck = kind == kSalesSlip && arrivalDate_ != 0 && arrivalDate_ != slipDate_;
    if (MovesStock(kind)) {
      // A consumption tax line skips the product and warehouse tests only; its account, partner
      // and projects are still checked below.
      if (lineKind != kConsumptionTaxLine) {
        const ProductRow* product = Product(line);
        if (product == nullptr)
          return false;
        // The realStart to realEnd period is tested for the arrival date alone; the slip date goes
        // through IsValidAt.
        if (arrivalCheck && !InPeriod(product->realStart, product->realEnd, arrivalDate_))
          return false;
        if (!product->IsValidAt(slipDate_) || (arrivalCheck && !product->IsValidAt(arrivalDate_))) {
          return false;
        }
        // Absent means either that the master read did not return the warehouse or that
        // CheckLineMasters left it out as closed or not yet open.
        if (lineKind == kGoodsLine && !warehouses_.contains(columns_.warehouse.Long(line)))
          return false;
      }
    } else if (kind != kPaymentSlip && kind != kDepositSlip) {
      // Other kinds need a product valid on the slip date, whatever the line kind, and have no
      // warehouse or project test.
      const ProductRow* product = Product(line);
      if (product == nullptr || !product->IsValidAt(slipDate_))
        return false;
    }
    if (!AccountHolds(columns_.account.Long(line)))
      return false;
    if (!LinePartnerHolds(kind, columns_.partner.Long(line)))
      return false;
    if ((kind == kPurchaseSlip || kind == kSalesSlip) && lineKind == kCostLine &&
        ProjectId(columns_.projects[0], line) >= 1) {
      return false;
    }
    if (MovesStock(kind) || kind == kPaymentSlip || kind == kDepositSlip) {
      for (int32_t classIndex = 0; classIndex < 3; ++classIndex) {
        // An id of 0 is not skipped: it goes through both project lookups like any other.
        const int32_t id = ProjectId(columns_.projects[classIndex], line);
        if (!call_.caches.projects.IsClassEnabled(id, classIndex))
          return false;
        const framework::ProjectRecord* project = call_.caches.projects.FindProject(id);
        // A project that starts on the slip date itself is accepted; one that starts later is
        // refused.
        if (project == nullptr || project->startDate > slipDate_)
          return false;
      }
    }
    return true;
  }

 private:
  const ProductRow* Product(const ado::Recordset& line) const {
    const auto found = products_.find(columns_.product.Long(line));
    return found == products_.end() ? nullptr : &found->second;
  }

  // Account 0 means none is named and passes. Otherwise a query per line asks for the account as
  // of the slip date, and a single row is enough.
  bool AccountHolds(int32_t account) {
    if (account == 0)
      return true;
    const auto accounts = CreateComponent<components::IMasterQuery>(
        components::kClsidAccountMasterComponent, call_.errorText);
    const ado::RecordsetPtr rows =
        framework::ComponentQuery::Master(*accounts, components::kQueryAccounts)
            .Equal("AccountOldID", com::Variant(account))
            .ReferenceDate(slipDate_)
            .Open(call_.userContext, 3, 3, 1);
    return !rows->IsEOF();
  }

  // An offset line of a payment slip names a customer, one of a deposit slip a supplier.
  bool LinePartnerHolds(int16_t kind, int32_t partnerId) {
    if (partnerId == 0 || (kind != kPaymentSlip && kind != kDepositSlip))
      return true;
    const framework::PartnerSide& side =
        kind == kPaymentSlip ? framework::kCustomerSide : framework::kSupplierSide;
    PartnerLookup partners(side, call_.errorText);
    const ado::RecordsetPtr partner = partners.At(partnerId, slipDate_);
    // A partner not found is refused before its row is dereferenced for the period check.
    return partner && CheckPartnerPeriod(call_, *partner, side, slipDate_);
  }

  const RegistCall& call_;
  const LineColumns& columns_;
  const int32_t slipDate_;
  const int32_t arrivalDate_;
  const ProductCache& products_;
  const WarehouseCache& warehouses_;
};

}  // namespace

bool CheckMasters(const RegistCall& call, ado::Recordset& header, ado::Recordset& details) {
  header.MoveFirst();
  const int16_t kind = ShortValue(header, "NDfhDkbn");
  bool valid = false;
  if (kind == kPurchaseSlip || kind == kPaymentSlip)
    valid = CheckSupplierHeader(call, header);
  else if (kind == kGoodsIssueSlip || kind == kSalesSlip || kind == kDepositSlip)
    valid = CheckCustomerHeader(call, header);
  else
    valid = CheckWarehouse(call, header);
  // A refused header ends here, before CheckLineMasters empties the caches.
  if (!valid)
    return false;
  // The header checks were handed the recordset itself, so it is put back on its first row before
  // the dates are read.
  header.MoveFirst();
  return CheckLineMasters(call, details, LongValue(header, "NDfhYmd1"),
                          LongValue(header, "NDfhYmd3"));
}

bool CheckLineMasters(const RegistCall& call, ado::Recordset& details, int32_t slipDate,
                      int32_t arrivalDate) {
  ProductCache& products = call.caches.products;
  WarehouseCache& warehouses = call.caches.warehouses;
  // Emptied before the line count is looked at, so that a slip without lines leaves no rows of an
  // earlier check behind.
  products.clear();
  warehouses.clear();
  const auto productMaster = CreateComponent<components::IProductReader>(
      components::kClsidProductMasterComponent, call.errorText);
  const auto warehouseMaster = CreateComponent<components::IWarehouseReader>(
      components::kClsidWarehouseMasterComponent, call.errorText);
  // No lines means nothing to refuse. The kind below is read from the first row, so there must be
  // one.
  if (details.RecordCount() < 1)
    return true;

  details.MoveFirst();
  const LineColumns columns(details);
  // The first line's kind stands for the whole slip here.
  const int16_t slipKind = ShortValue(details, "NDfDkbn");
  const int16_t firstKind = slipKind;
  // Payment and deposit slips load nothing, and both caches stay empty for them.
  if (slipKind != kPaymentSlip && slipKind != kDepositSlip) {
    std::vector<int32_t> productIds;
    std::vector<int32_t> warehouseIds;
    CollectIds(details, columns, MovesStock(slipKind), productIds, warehouseIds);
    ado::RecordsetPtr rows;
    framework::CheckComResult(
        productMaster->ReadProducts(call.userContext, static_cast<int32_t>(productIds.size()),
                                    productIds.data(), slipDate, slipDate, 1, rows));
    for (Checked(rows)->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
      ProductRow product = framework::ReadProductMasterRow(*rows);
      // Should two rows carry the same id, the later one replaces the earlier.
      products.insert_or_assign(product.oldId, std::move(product));
    }
    if (MovesStock(slipKind)) {
      ado::RecordsetPtr stores;
      framework::CheckComResult(warehouseMaster->ReadWarehouses(
          call.userContext, static_cast<int32_t>(warehouseIds.size()), warehouseIds.data(),
          slipDate, slipDate, 1, stores));
      for (Checked(stores)->MoveFirst(); !stores->IsEOF(); stores->MoveNext()) {
        // A warehouse closed by the arrival date is out of use; so, on a sales slip that names
        // an arrival date, is one opened after it.
        const bool closed = LongValue(*stores, "NEmsRealEndDate") <= arrivalDate;
        const bool notYetOpen = firstKind == kSalesSlip && arrivalDate != 0 &&
                                LongValue(*stores, "NEmsRealStartDate") > arrivalDate;
        // With arrival date 500, a warehouse ending at 500 is left out and one ending at 501
        // stays; on a sales slip one starting at 501 is left out too. Nothing is refused here:
        // only a goods line naming a warehouse left out fails, in LineCheck.
        if (closed || notYetOpen)
          continue;
        WarehouseRow warehouse = framework::ReadWarehouseMasterRow(*stores);
        warehouses.insert_or_assign(warehouse.oldId, std::move(warehouse));
      }
    }
  }

  LineCheck check(call, columns, slipDate, arrivalDate, products, warehouses);
  // Rewinds because collecting the ids ran to the end. On a refusal the cursor stays on the
  // failing line.
  for (details.MoveFirst(); !details.IsEOF(); details.MoveNext()) {
    if (!check.Line(details))
      return false;
  }
  return true;
}

}  // namespace nuvndfregist::regist
