#include "server/order/regist/NJucRegistMasterChecks.h"

#include <array>
#include <cstring>
#include <map>
#include <optional>
#include <set>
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
#include "platform/tools/NumericValues.h"
#include "schemagen/columns/slips.h"
#include "server/framework/CallDerived.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/HeaderMasterReads.h"
#include "server/framework/MasterListReads.h"
#include "server/framework/MasterRows.h"
#include "server/framework/PJManager.h"
#include "server/framework/PartnerSide.h"
#include "server/order/common/OrderCall.h"

namespace nuvnjucregist::regist {
namespace {

using framework::PartnerSide;

constexpr int16_t kNoClassPeriods = 4;  // NSmsmMkbn of a product without class periods

// A project column: only a 4-byte integer names a project; anything else counts as 0.
int32_t ProjectId(const ado::Recordset& row, std::string_view column) {
  const com::Variant value = row.GetValue(column);
  return value.vt() == com::VT_I4 ? value.i4() : 0;
}

// The project rule: the class enabled for the program, the project loaded (so existing and not
// ended) and started by the slip date. Project 0 always passes.
bool ProjectHolds(const framework::CPJManager& projects, int32_t id, int32_t classIndex,
                  int32_t slipDate) {
  if (id == 0)
    return true;
  if (!projects.IsClassEnabled(id, classIndex))
    return false;
  const framework::ProjectRecord* project = projects.FindProject(id);
  return project != nullptr && project->startDate <= slipDate;
}

// The masters of one header (not its projects), over the components created at its start.
class HeaderCheck {
 public:
  explicit HeaderCheck(const OrderCall& call) : call_(call), masters_(call) {}

  bool Check(ado::Recordset& header, bool kind86) {
    header.MoveFirst();
    const int32_t date = LongValue(header, "NJuchYmd1");
    const bool customerSide = ShortValue(header, "NJuchDkbn") == kOrderReceivedSlip;
    const PartnerSide& side = customerSide ? framework::kCustomerSide : framework::kSupplierSide;
    if (!customerSide)
      suppliers_ =
          call_.Create<components::ISupplierLookup>(components::kClsidSupplierLookupComponent);

    const int32_t partyId = LongValue(header, "NJuchLink1OldID");
    // A purchase order may leave its supplier open while it comes from an estimate or is of
    // the second purchase kind.
    const bool partyOptional =
        !customerSide && partyId == 0 && (kind86 || LongValue(header, "NJuchNMithID") != 0);
    if (!partyOptional) {
      const ado::RecordsetPtr party = Party(side, partyId, date);
      if (party->IsEOF() || !PartyHolds(*party, side, date))
        return false;
      const int32_t billing = LongValue(*party, side.billingColumn);
      if (billing != LongValue(*party, side.oldIdColumn)) {
        const ado::RecordsetPtr billed = Party(side, billing, date);
        if (billed->IsEOF() || !PartyHolds(*billed, side, date))
          return false;
      }
    }
    if (Employee(LongValue(header, "NJuchTanOldID"), date)->IsEOF())
      return false;
    const ado::RecordsetPtr department =
        masters_.Department(com::Variant(LongValue(header, "NJuchBmnOldID")), date);
    if (department->IsEOF())
      return false;
    const int32_t destination = LongValue(header, "NJuchCykOldID");
    return destination == 0 || !Party(framework::kCustomerSide, destination, date)->IsEOF();
  }

 private:
  ado::RecordsetPtr Party(const PartnerSide& side, int32_t id, int32_t date) {
    if (side.party == PartnerSide::Party::Customer)
      return framework::CheckedRows(masters_.Customer(id, date));
    ado::RecordsetPtr rows;
    framework::CheckComResult(suppliers_->ReadSupplier(id, date, rows));
    return framework::CheckedRows(std::move(rows));
  }

  ado::RecordsetPtr Employee(int32_t id, int32_t date) {
    return framework::CheckedRows(
        masters_.Employee(components::IEmployeeReader::kByOldId, id, std::string(), date));
  }

  // The party's three class periods and its staff period hold the date, and its staff member
  // exists then with a department period that holds it.
  bool PartyHolds(const ado::Recordset& party, const PartnerSide& side, int32_t date) {
    if (!framework::PartnerPeriodsHold(party, side.table, date))
      return false;
    const ado::RecordsetPtr employee = Employee(LongValue(party, side.employeeColumn), date);
    return !employee->IsEOF() && framework::EmployeeDepartmentHolds(*employee, date);
  }

  const OrderCall& call_;
  framework::HeaderMasterReads masters_;
  com::ComPtr<components::ISupplierLookup> suppliers_;
};

struct ProductPeriods {
  int16_t productKind = 0;  // NSmsmMkbn
  std::array<std::pair<int32_t, int32_t>, 3> classPeriods{};
};

// The product and warehouse every line names (not its projects).
bool CheckDetailMasters(const OrderCall& call, ado::Recordset& details, int32_t date) {
  const auto productMaster =
      call.Create<components::IProductReader>(components::kClsidProductMasterComponent);
  const auto warehouseMaster =
      call.Create<components::IWarehouseReader>(components::kClsidWarehouseMasterComponent);

  std::vector<int32_t> productIds;
  std::vector<int32_t> warehouseIds;
  for (details.MoveFirst(); !details.IsEOF(); details.MoveNext()) {
    productIds.push_back(LongValue(details, "NJucdNSmsmOldID"));
    warehouseIds.push_back(LongValue(details, "NJucdNEmsSoOldID"));
  }
  std::map<int32_t, ProductPeriods> products;
  std::set<int32_t> warehouses;
  if (!productIds.empty()) {
    ado::RecordsetPtr rows =
        framework::ReadProductsAt(*productMaster, call.userContext, productIds, date);
    for (framework::CheckedRows(rows)->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
      ProductPeriods product;
      product.productKind = ShortValue(*rows, "NSmsmMkbn");
      for (int i = 0; i < 3; ++i) {
        const std::string index = std::to_string(i + 1);
        product.classPeriods[i] = {LongValue(*rows, "NSmsmKbnRealStartDate" + index),
                                   LongValue(*rows, "NSmsmKbnRealEndDate" + index)};
      }
      products.insert_or_assign(LongValue(*rows, "NSmsmOldID"), product);
    }
    ado::RecordsetPtr stores =
        framework::ReadWarehousesAt(*warehouseMaster, call.userContext, warehouseIds, date);
    for (framework::CheckedRows(stores)->MoveFirst(); !stores->IsEOF(); stores->MoveNext())
      warehouses.insert(LongValue(*stores, "NEmsOldID"));
  }

  for (details.MoveFirst(); !details.IsEOF(); details.MoveNext()) {
    const int16_t lineKind = ShortValue(details, "NJucdMkbn");
    if (lineKind == kTaxLine)
      continue;
    const auto product = products.find(LongValue(details, "NJucdNSmsmOldID"));
    if (product == products.end())
      return false;
    if (product->second.productKind != kNoClassPeriods) {
      for (const auto& [start, end] : product->second.classPeriods) {
        if (!(start <= date && date < end))
          return false;
      }
    }
    if (lineKind == kGoodsLine && !warehouses.contains(LongValue(details, "NJucdNEmsSoOldID")))
      return false;
  }
  return true;
}

// The projects of the header and of every line (the loaded projects and the program's project
// class switches).
bool ProjectsHold(const framework::CPJManager& projects, ado::Recordset& header,
                  ado::Recordset& details, int32_t date) {
  header.MoveFirst();
  if (!ProjectHolds(projects, ProjectId(header, "NJuchPj2ID"), 1, date) ||
      !ProjectHolds(projects, ProjectId(header, "NJuchPj3ID"), 2, date))
    return false;
  for (details.MoveFirst(); !details.IsEOF(); details.MoveNext()) {
    if (ShortValue(details, "NJucdMkbn") == kTaxLine)
      continue;
    if (!ProjectHolds(projects, ProjectId(details, "NJucdPj1ID"), 0, date) ||
        !ProjectHolds(projects, ProjectId(details, "NJucdPj2ID"), 1, date) ||
        !ProjectHolds(projects, ProjectId(details, "NJucdPj3ID"), 2, date))
      return false;
  }
  return true;
}

// What the masters' answer depends on: the header's kind, date, parties, staff and department
// and each line's kind, product and warehouse.
std::string MastersKey(ado::Recordset& header, ado::Recordset& details, bool kind86) {
  header.MoveFirst();
  // Each input goes in as its four bytes, a fixed width so no two inputs read alike: the key is
  // built for every purchase order of an arrangement, and decimal text cost more than the check
  // it spares.
  std::string key = "NJucRegist.Masters|";
  key.reserve(key.size() + 8 * sizeof(int32_t) + 3 * sizeof(int32_t) * 4);
  const auto add = [&key](int32_t value) {
    std::array<char, sizeof value> bytes;
    std::memcpy(bytes.data(), &value, sizeof value);
    key.append(bytes.data(), bytes.size());
  };
  add(kind86 ? 1 : 0);
  add(ShortValue(header, "NJuchDkbn"));
  add(LongValue(header, "NJuchYmd1"));
  add(LongValue(header, "NJuchLink1OldID"));
  add(LongValue(header, "NJuchNMithID") != 0 ? 1 : 0);
  add(LongValue(header, "NJuchTanOldID"));
  add(LongValue(header, "NJuchBmnOldID"));
  add(LongValue(header, "NJuchCykOldID"));
  for (details.MoveFirst(); !details.IsEOF(); details.MoveNext()) {
    add(ShortValue(details, "NJucdMkbn"));
    add(LongValue(details, "NJucdNSmsmOldID"));
    add(LongValue(details, "NJucdNEmsSoOldID"));
  }
  return key;
}

}  // namespace

bool CheckSlipDate(const OrderCall& call, int32_t slipDate) {
  const int32_t introduced =
      *framework::DerivedInCall<int32_t>("NJucRegist.IntroduceDate", {"CompLast"}, [&] {
        const auto company =
            call.Create<components::IMasterQuery>(components::kClsidCompanySettingsComponent);
        const ado::RecordsetPtr settings =
            framework::ComponentQuery::Master(*company, components::kQueryCompanySettings)
                .Open(call.userContext, 3, 3, 1);
        // Without the company's settings row reading it fails as the recordset's error.
        return LongValue(*settings, "CompLastIntroduceDateHanbai");
      });
  return slipDate >= introduced;
}

void LoadSlipProjects(const OrderCall& call, framework::CPJManager& projects,
                      ado::Recordset& header, ado::Recordset& details) {
  std::vector<int32_t> ids;
  const auto collect = [&ids](const ado::Recordset& row, std::string_view column) {
    const int32_t id = ProjectId(row, column);
    if (id > 0)
      ids.push_back(id);
  };
  int32_t date = 0;
  for (header.MoveFirst(); !header.IsEOF(); header.MoveNext()) {
    if (date == 0)
      date = LongValue(header, "NJuchYmd1");
    for (const std::string_view column : nuvschema::columns::kNJuchProjectIds)
      collect(header, column);
  }
  for (details.MoveFirst(); !details.IsEOF(); details.MoveNext()) {
    for (const std::string_view column : nuvschema::columns::kNJucdProjectIds)
      collect(details, column);
  }
  header.MoveFirst();
  // Only projects still running on the slip date: PjEndDate >= date + 1 is PjEndDate > date for
  // yyyymmdd numbers, whatever day follows.
  projects.CheckProjectPeriod(call.userContext, ids, date, date + 1);
}

bool CheckMasters(const OrderCall& call, const framework::CPJManager& projects,
                  ado::Recordset& header, ado::Recordset& details, bool kind86) {
  header.MoveFirst();
  const int32_t date = LongValue(header, "NJuchYmd1");
  // The masters' answer is the call's for every slip naming the same ones (an arrangement slip's
  // purchase orders), while it writes none of their tables.
  const bool masters = *framework::DerivedInCall<bool>(
      MastersKey(header, details, kind86),
      {"NRmsm", "NTmsm", "Employee", "Soshiki", "NSmsm", "NEms"}, [&] {
        HeaderCheck headerCheck(call);
        return headerCheck.Check(header, kind86) && CheckDetailMasters(call, details, date);
      });
  return masters && ProjectsHold(projects, header, details, date);
}

}  // namespace nuvnjucregist::regist
