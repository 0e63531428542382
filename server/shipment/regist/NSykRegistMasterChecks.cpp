/*
 * Decides whether the customer, employee, department, products, warehouses and projects a slip
 * refers to can be used on a given day. CheckMasters runs the header's checks and then the lines',
 * and the first failure ends the run. Besides the answer, the checks leave results in the state
 * behind call.base: the header part sets customerTax(), and the line part refills the product and
 * warehouse caches before it tests any line against them. Projects are only looked up here, so
 * their cache has to be loaded beforehand.
 */
#include "server/shipment/regist/NSykRegistMasterChecks.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/ComPtr.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "platform/tools/RowColumn.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/MasterListReads.h"
#include "server/framework/MasterRows.h"
#include "server/shipment/common/NSykRegistBase.h"
#include "server/shipment/common/ShipmentCall.h"
#include "server/shipment/regist/NSykRegistRows.h"

namespace nuvnsykregist::regist {
namespace {

constexpr int16_t kNoClassPeriods = 4;  // NSmsmMkbn of a product whose periods are not tested

// The end is exclusive, so periods that adjoin share no day: with start 100 and end 200, date 199
// holds and 200 does not. A period whose start equals its end holds no date.
bool Holds(int32_t start, int32_t end, int32_t date) {
  return start <= date && date < end;
}

// An id without a row comes back as an empty recordset rather than as a failure, so callers test
// IsEOF before they read a column.
ado::RecordsetPtr ReadCustomer(components::ICustomerLookup& customers, int32_t id, int32_t date) {
  ado::RecordsetPtr rows;
  framework::CheckComResult(customers.ReadCustomer(id, date, rows));
  return framework::CheckedRows(std::move(rows));
}

ado::RecordsetPtr ReadEmployee(components::IEmployeeReader& employees, int32_t id, int32_t date) {
  ado::RecordsetPtr rows;
  framework::CheckComResult(
      employees.ReadEmployee(components::IEmployeeReader::kByOldId, id, std::string(), date, rows));
  return framework::CheckedRows(std::move(rows));
}

// Customers of these kinds (NTmsmMkbn) lend a shipment slip no tax settings.
bool LendsNoTax(const ado::Recordset& customer) {
  const int16_t kind = Short(customer, "NTmsmMkbn");
  return kind == 2 || kind == 3;
}

// The tax settings a slip of `customer` takes, both rows held by CheckCustomerPeriod: none from a
// customer that lends none; a billing customer's (null when the customer bills itself) when it
// bills itself and lends them; else the customer's own.
CustomerTaxRow TaxOfCustomer(int32_t id, int32_t date, const ado::Recordset& customer,
                             const ado::Recordset* billing) {
  // The id and date are set even when no settings are lent; method and fraction then keep the
  // defaults of CustomerTaxRow.
  CustomerTaxRow tax{id, date};
  if (LendsNoTax(customer))
    return tax;
  // Only one step of billing is followed. If customer 10 is billed through 20 and 20 through 30,
  // then 20 does not bill itself and the settings come from 10. The null test must stay first, as
  // the other terms read the billing row.
  const bool billingLends = billing != nullptr && !LendsNoTax(*billing) &&
                            Long(*billing, "NTmsmOcdOldID") == Long(*billing, "NTmsmOldID");
  const ado::Recordset& from = billingLends ? *billing : customer;
  tax.method = Short(from, "NTmsmTax");
  tax.fraction = Short(from, "NTmsmHasu");
  return tax;
}

// A project slot of a header or line: the id 0 names none and holds.
bool ProjectHolds(const ShipmentCall& call, int32_t id, int32_t slot, int32_t date) {
  if (id == 0)
    return true;
  // The class is tested for the given slot, so the same project can hold in one slot and fail in
  // another. A project missing from the cache fails like one that starts after the date; no end
  // date is looked at.
  const ShipmentProjects& projects = call.base.projects();
  if (!projects.IsClassEnabled(id, slot))
    return false;
  const framework::ProjectRecord* project = projects.FindProject(id);
  return project != nullptr && project->startDate <= date;
}

// The product and warehouse rows of every line, read into the call's caches.
void ReadLineMasters(const ShipmentCall& call, ado::Recordset& lines, int32_t date) {
  ProductCache& products = call.base.products();
  WarehouseCache& warehouses = call.base.warehouses();
  // Emptied before anything can return or throw, so rows of an earlier slip or date cannot answer
  // for this one.
  products.clear();
  warehouses.clear();
  const auto productReader =
      call.Create<components::IProductReader>(components::kClsidProductMasterComponent);
  const auto warehouseReader =
      call.Create<components::IWarehouseReader>(components::kClsidWarehouseMasterComponent);

  std::vector<int32_t> productIds;
  std::vector<int32_t> warehouseIds;
  if (HasRows(lines)) {
    const nuvtools::RowColumn product(lines, "NSykdNSmsmOldID");
    const nuvtools::RowColumn warehouse(lines, "NSykdNEmsSoOldID");
    for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
      const std::span<const com::Variant> values = lines.RowValues();
      // Ids are gathered from every line, tax lines included, and repeated ids stay in the list.
      // Both lists grow together, so testing one of them for emptiness below covers both.
      productIds.push_back(product.Long(lines, values));
      warehouseIds.push_back(warehouse.Long(lines, values));
    }
  }
  if (productIds.empty())
    return;
  // The cache keeps what ReadProductMasterRow takes: the rows are read with those columns alone.
  ado::RecordsetPtr rows =
      framework::ReadProductMasterRowsAt(*productReader, call.userContext, productIds, date);
  for (framework::CheckedRows(rows)->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
    ProductRow row = framework::ReadProductMasterRow(*rows);
    // The id is copied out first because the row is moved from in the insertion. Should a product
    // come back twice, the later row replaces the earlier one.
    const int32_t id = row.oldId;
    products.insert_or_assign(id, std::move(row));
  }
  ado::RecordsetPtr stores =
      framework::ReadWarehousesAt(*warehouseReader, call.userContext, warehouseIds, date);
  for (framework::CheckedRows(stores)->MoveFirst(); !stores->IsEOF(); stores->MoveNext()) {
    WarehouseRow row = framework::ReadWarehouseMasterRow(*stores);
    const int32_t id = row.oldId;
    warehouses.insert_or_assign(id, std::move(row));
  }
}

// The columns of the lines LineHolds reads, found once for all lines.
struct LineMasterColumns {
  explicit LineMasterColumns(const ado::Recordset& lines)
      : kind(lines, "NSykdMkbn"),
        product(lines, "NSykdNSmsmOldID"),
        warehouse(lines, "NSykdNEmsSoOldID"),
        projects{{lines, "NSykdPj1ID"}, {lines, "NSykdPj2ID"}, {lines, "NSykdPj3ID"}} {}
  nuvtools::RowColumn kind, product, warehouse;
  nuvtools::RowColumn projects[3];
};

// `values` are the line's (RowValues): its columns read without a call each.
// `productRead`: the line's product must be one the read returned.
bool LineHolds(const ShipmentCall& call, const LineMasterColumns& c, const ado::Recordset& line,
               std::span<const com::Variant> values, int32_t date, bool productRead) {
  const int16_t lineKind = c.kind.Short(line, values);
  const ProductCache& products = call.base.products();
  const auto product = products.find(c.product.Long(line, values));
  // Without productRead, a product missing from the cache only skips the period test; the
  // warehouse and the projects of the line are still checked.
  if (product == products.end()) {
    if (productRead)
      return false;
  } else if (product->second.productKind != kNoClassPeriods) {
    // All three periods must hold: one that has ended by the date refuses the line even if the
    // other two are open.
    for (int i = 0; i < 3; ++i) {
      if (!Holds(product->second.classStart[i], product->second.classEnd[i], date))
        return false;
    }
  }
  // The cache holds what was read for the slip date, so being in it is the whole warehouse test.
  // Lines of other kinds pass whatever warehouse they name.
  if (lineKind == kGoodsLine && !call.base.warehouses().contains(c.warehouse.Long(line, values)))
    return false;
  return ProjectHolds(call, c.projects[0].Long(line, values), 0, date) &&
         ProjectHolds(call, c.projects[1].Long(line, values), 1, date) &&
         ProjectHolds(call, c.projects[2].Long(line, values), 2, date);
}

}  // namespace

bool CheckMasters(const ShipmentCall& call, ado::Recordset& header, ado::Recordset& lines,
                  bool productsRead) {
  if (!CheckHeaderMasters(call, header, 0))
    return false;
  // The header check moves to the first row itself, but the date is read again here, so the
  // position is set anew rather than assumed.
  header.MoveFirst();
  return CheckDetailMasters(call, lines, Long(header, "NSykhYmd1"), productsRead);
}

bool CheckHeaderMasters(const ShipmentCall& call, ado::Recordset& header, int32_t date) {
  const auto customers =
      call.Create<components::ICustomerLookup>(components::kClsidCustomerLookupComponent);
  const auto employees =
      call.Create<components::IEmployeeReader>(components::kClsidEmployeeReaderComponent);
  const auto departments =
      call.Create<components::IMasterQuery>(components::kClsidDepartmentMasterComponent);
  header.MoveFirst();
  const int32_t day = date != 0 ? date : Long(header, "NSykhYmd1");

  const int32_t customerId = Long(header, "NSykhLink1OldID");
  const ado::RecordsetPtr customer = ReadCustomer(*customers, customerId, day);
  // IsEOF has to come first, since CheckCustomerPeriod reads columns of the current row.
  if (customer->IsEOF() || !CheckCustomerPeriod(call, *customer, day))
    return false;
  const int32_t billingId = Long(*customer, "NTmsmOcdOldID");
  ado::RecordsetPtr billing;
  // A customer that bills itself leaves billing null, which TaxOfCustomer takes as a sign to use
  // the customer's own row.
  if (Long(*customer, "NTmsmOldID") != billingId) {
    billing = ReadCustomer(*customers, billingId, day);
    if (billing->IsEOF() || !CheckCustomerPeriod(call, *billing, day))
      return false;
  }
  // Set as soon as the customers have passed. A refusal further down does not take it back, so the
  // value alone does not show that the header held.
  call.base.customerTax() = TaxOfCustomer(customerId, day, *customer, billing.get());
  // The customer's own employee was found at `day` by CheckCustomerPeriod.
  const int32_t employeeId = Long(header, "NSykhTanOldID");
  // Another employee than the customer's needs only a row at that day; the department period is
  // not tested for him.
  if (employeeId != Long(*customer, "NTmsmEmployeeOldID") &&
      ReadEmployee(*employees, employeeId, day)->IsEOF())
    return false;
  const ado::RecordsetPtr department =
      framework::ComponentQuery::Master(*departments, components::kQueryDepartments)
          .Equal("SoshikiOldID", com::Variant(Long(header, "NSykhBmnOldID")))
          .ReferenceDate(day)
          .Open(call.userContext, 3, 3, 1);
  if (department->IsEOF())
    return false;
  const int32_t destination = Long(header, "NSykhCykOldID");
  if (destination != 0 && ReadCustomer(*customers, destination, day)->IsEOF())
    return false;
  // Slots count from 0, so these are 1 and 2. Slot 0 is tested on the lines only.
  return ProjectHolds(call, Long(header, "NSykhPj2ID"), 1, day) &&
         ProjectHolds(call, Long(header, "NSykhPj3ID"), 2, day);
}

bool CheckCustomerPeriod(const ShipmentCall& call, const ado::Recordset& customer, int32_t date) {
  // The periods are tested on the row already at hand, so a customer that fails them costs no
  // employee read.
  if (!framework::PartnerPeriodsHold(customer, "NTmsm", date))
    return false;
  const auto employees =
      call.Create<components::IEmployeeReader>(components::kClsidEmployeeReaderComponent);
  const ado::RecordsetPtr employee =
      ReadEmployee(*employees, Long(customer, "NTmsmEmployeeOldID"), date);
  // The department test reads the employee's row, so it must stay behind the IsEOF test.
  return !employee->IsEOF() && framework::EmployeeDepartmentHolds(*employee, date);
}

bool CheckDetailMasters(const ShipmentCall& call, ado::Recordset& lines, int32_t date,
                        bool productsRead) {
  // Runs before the test for rows so that a slip without lines still empties the caches; such a
  // slip then passes.
  ReadLineMasters(call, lines, date);
  if (!HasRows(lines))
    return true;
  const LineMasterColumns columns(lines);
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    const std::span<const com::Variant> values = lines.RowValues();
    // Tax lines are passed over entirely: neither their product nor their projects can refuse the
    // slip. On a refusal the cursor stays on the failing line.
    if (columns.kind.Short(lines, values) != kTaxLine &&
        !LineHolds(call, columns, lines, values, date, productsRead))
      return false;
  }
  // Otherwise a passed check leaves the cursor past the last line, and a caller that reads on must
  // move it first.
  if (productsRead)
    lines.MoveFirst();
  return true;
}

}  // namespace nuvnsykregist::regist
