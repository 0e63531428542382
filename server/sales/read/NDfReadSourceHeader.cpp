/*
 * Fills the single header row of a new sales slip from the caller's header and a stored source
 * slip. The caller's row is copied first; checks on the source may then end the build early with a
 * result code, and only a source that passes has its columns laid over the copy. The person in
 * charge, department and direct-delivery customer are looked up again in the masters, so they show
 * what is valid on the slip's date. The sales date, taken from the copied row, drives most checks
 * and lookups and must be set before them. The arrival date comes last because it depends on the
 * destination written before it.
 */
#include "server/sales/read/NDfReadSourceHeader.h"

#include <optional>
#include <string>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "platform/tools/Dates.h"
#include "schemagen/columns/layouts.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/HeaderMasterReads.h"
#include "server/framework/NuvBase.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesFailures.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/read/NDfReadCall.h"
#include "server/sales/read/NDfReadProjects.h"
#include "server/sales/read/NDfReadSourceTables.h"

namespace nuvndfregist {
namespace {

using com::Variant;

constexpr int16_t kUnreflected = 0;
constexpr int16_t kCompletedOrder = 1;

constexpr int32_t kBuilt = 0;
constexpr int32_t kNotBuilt = 1;
constexpr int32_t kShipmentAfterSale = 2;

// The user columns every source kind hands on under its own prefix.
constexpr const char* kUserColumns[] = {"VendorType", "Int1",   "Int2",   "Int3",   "Int4",
                                        "Int5",       "Money1", "Money2", "Money3", "Money4",
                                        "Money5",     "Char1",  "Char2",  "Char3"};

// The caller's row into a new row of `result`, column by column by name, each value as the
// framework's record copy converts it: the caller's layout may hold its columns in any order.
void CopyCallerRow(ado::Recordset& result, const ado::Recordset& caller) {
  // The loop runs over the columns of `result`, so a column that only the caller has is ignored.
  // The caller's recordset is not moved, and Refuse later writes to that same current row.
  result.AddNew();
  for (int32_t i = 0; i < result.FieldCount(); ++i) {
    const std::string& column = result.Field(i).name;
    if (framework::HasRecordsetField(caller, column))
      framework::CNuvBase::CopyField(result, caller, column);
  }
  result.Update();
  result.MoveFirst();
}

class SourceHeaderBuilder {
 public:
  // The three master components are created here, before Build touches `result`, so a component
  // that cannot be created leaves the new header without a row.
  SourceHeaderBuilder(ReadCall& call, int16_t kind)
      : call_(call),
        kind_(kind),
        prefix_(TablesOf(kind).header),
        masters_(call.userContext,
                 CreateComponent<components::ICustomerLookup>(
                     components::kClsidCustomerLookupComponent, call.errorText),
                 CreateComponent<components::IEmployeeReader>(
                     components::kClsidEmployeeReaderComponent, call.errorText),
                 CreateComponent<components::IMasterQuery>(
                     components::kClsidDepartmentMasterComponent, call.errorText)) {}

  // Runs the checks from hardest to mildest: an unreflected source raises, a late shipment or an
  // unstarted project is refused in both headers, and a used-up source is marked in the new header
  // only. In all these cases `result` already holds the copied caller row.
  void Build(ado::Recordset& caller, ado::Recordset& source, ado::Recordset& result) {
    if (source.RecordCount() > 0)
      source.MoveFirst();
    CopyCallerRow(result, caller);
    date_ = LongValue(result, "NDfhYmd1");

    if (ShortValue(source, Src("ConditionClass")) == kUnreflected)
      RaiseStep(call_.errorText, NDFREG_E_HEAD_INFO, kUnreflectedSourceMessage);
    // Only a strictly later shipment is refused: with a sales date of 20240509, a shipment of
    // 20240510 gives 2 and one of 20240509 goes on.
    if (kind_ == kShipmentSlip && LongValue(source, "NSykhYmd1") > date_) {
      Refuse(caller, result, kShipmentAfterSale);
      return;
    }
    if (!ProjectsValid(source, LongValue(caller, "NDfhYmd1"))) {
      Refuse(caller, result, kNotBuilt);
      return;
    }
    result.SetValue("NDfhResult", Variant(kBuilt));
    // Estimates pass without a test here. The 0 just written is replaced by 1, and the caller's
    // own header keeps its NDfhResult, unlike in Refuse.
    if ((kind_ == kShipmentSlip && LongValue(source, "NSykhDenpEndDateFlg") > 0) ||
        (kind_ != kEstimate && kind_ != kShipmentSlip &&
         ShortValue(source, "NJuchDenku") == kCompletedOrder)) {
      // A closed shipment or a completed order has nothing left to sell.
      result.SetValue("NDfhResult", Variant(kNotBuilt));
      result.Update();
      return;
    }
    TakeSourceColumns(source, result);
    WriteEmployee(result, LongValue(source, Src("TanOldID")));
    WriteDepartment(result, LongValue(source, Src("BmnOldID")));
    // Stays empty for an estimate, whose destination TakeSourceColumns has already cleared, and
    // for a destination the customer master does not know.
    std::optional<int32_t> deliveryDays;
    if (kind_ == kOrderReceivedSlip || kind_ == kPurchaseOrderSlip || kind_ == kShipmentSlip)
      deliveryDays = WriteDirectDelivery(source, result);
    WriteProjects(source, result);
    // Must follow the direct-delivery step: it reads NDfhCykOldID from the new row as well as the
    // days handed over.
    WriteRequestAndArrival(result, deliveryDays);
    result.Update();
  }

 private:
  std::string Src(const char* suffix) const { return prefix_ + suffix; }

  // The refusals that still answer the caller: the code goes into both headers.
  void Refuse(ado::Recordset& caller, ado::Recordset& result, int32_t code) {
    // The caller's layout may lack the result column; the new header then carries the code alone.
    if (framework::HasRecordsetField(caller, "NDfhResult")) {
      caller.SetValue("NDfhResult", Variant(code));
      caller.Update();
    }
    result.SetValue("NDfhResult", Variant(code));
    result.Update();
  }

  // Only project slots 2 and 3 are tested, the same two that WriteProjects hands on. Slot 1
  // belongs to the lines and is tested there.
  bool ProjectsValid(const ado::Recordset& source, int32_t date) const {
    return ProjectsStartedBy(call_, source, prefix_, {"Pj2ID", "Pj3ID"}, date);
  }

  // Each kind writes its own link column and leaves the other links as the caller's row had them:
  // a shipment sets NDfhNSykhID and its number but does not touch NDfhNMithID or NDfhNJuchID.
  void TakeSourceColumns(const ado::Recordset& source, ado::Recordset& result) {
    const auto take = [&](std::string_view column, const char* suffix) {
      result.SetValue(column, source.GetValue(Src(suffix)));
    };
    switch (kind_) {
      case kEstimate:
        take("NDfhNMithID", "ID");
        take("NDfhTanmei", "Tanmei");
        // An estimate hands on no destination, so the one copied from the caller is blanked
        // instead of being left on the new slip.
        result.SetValue("NDfhTekmei", Variant(""));
        result.SetValue("NDfhCykOldID", Variant(int32_t{0}));
        for (std::string_view column : nuvschema::columns::kNDfhDestinationTexts)
          result.SetValue(column, Variant(""));
        break;
      case kShipmentSlip:
        take("NDfhNSykhID", "ID");
        take("NDfhNSykhDenno", "Denno");
        take("NDfhTanmei", "Tanmei");
        take("NDfhTekmei", "Tekmei");
        break;
      default:
        take("NDfhNJuchID", "ID");
        take("NDfhTanmei", "Tanmei");
        take("NDfhTekmei", "Tekmei");
        break;
    }
    for (const char* suffix : kUserColumns)
      take(std::string("NDfh") + suffix, suffix);
  }

  // The person in charge as valid on the sales date; the caller's when the master has none.
  void WriteEmployee(ado::Recordset& result, int32_t employeeOldId) {
    const ado::RecordsetPtr employee =
        masters_.Employee(components::IEmployeeReader::kByOldId, employeeOldId, "", date_);
    // Id, code and name are written only once the row is found, so they always describe the same
    // person, either the source's or the caller's.
    if (!employee || employee->RecordCount() == 0)
      return;
    employee->MoveFirst();
    result.SetValue("NDfhTanOldID", Variant(employeeOldId));
    result.SetValue("NDfhEmployeeCode", employee->GetValue("EmployeeCode"));
    SetText(result, "NDfhMatch2PersonName",
            TrimmedText(*employee, "EmployeeLastName") + " " +
                TrimmedText(*employee, "Employee1stName"));
  }

  // The department as valid on the sales date; the caller's when the master has none.
  void WriteDepartment(ado::Recordset& result, int32_t departmentOldId) {
    const ado::RecordsetPtr department = masters_.Department(Variant(departmentOldId), date_);
    if (department->RecordCount() == 0)
      return;
    department->MoveFirst();
    result.SetValue("NDfhBmnOldID", Variant(departmentOldId));
    result.SetValue("NDfhSoshikiCode", department->GetValue("SoshikiCode"));
    result.SetValue("NDfhSoshikiName", department->GetValue("SoshikiName"));
  }

  // The source's direct-delivery customer; answers its delivery days when the master knows it.
  std::optional<int32_t> WriteDirectDelivery(const ado::Recordset& source, ado::Recordset& result) {
    // A found customer replaces the caller's destination as a whole. Id 0 and an id the master
    // does not know both fall through to the clearing below. The empty answer differs from 0 days,
    // which is a real value and makes the arrival date the sales date itself.
    const int32_t oldId = LongValue(source, Src("CykOldID"));
    // A purchase order's destination is looked up on the purchase order's own date.
    const int32_t date = kind_ == kPurchaseOrderSlip ? LongValue(source, "NJuchYmd1") : date_;
    if (oldId != 0) {
      const ado::RecordsetPtr customer = masters_.Customer(oldId, date);
      if (customer && customer->RecordCount() > 0) {
        customer->MoveFirst();
        result.SetValue("NDfhCykOldID", Variant(oldId));
        result.SetValue("NDfhNTmsm3Tcd", customer->GetValue("NTmsmTcd"));
        result.SetValue("NDfhMatch3PersonLastName", customer->GetValue("NTmsmPersonLastName"));
        result.SetValue("NDfhMatch3Person1stName", customer->GetValue("NTmsmPerson1stName"));
        const int32_t days = LongValue(*customer, "NTmsmDeliveryDays");
        result.SetValue("NDfhNTmsm3DeliveryDays", Variant(days));
        return days;
      }
    }
    result.SetValue("NDfhCykOldID", Variant(int32_t{0}));
    for (std::string_view column : nuvschema::columns::kNDfhDestinationTexts)
      result.SetValue(column, Variant(""));
    result.SetValue("NDfhNTmsm3DeliveryDays", Variant(int32_t{0}));
    return std::nullopt;
  }

  void WriteProjects(const ado::Recordset& source, ado::Recordset& result) {
    // Slot "2" reads the source's Pj2ID and fills NDfhPj2ID, NDfhPj2Code and NDfhPj2Name.
    for (const char* slot : {"2", "3"}) {
      const std::string column = std::string("Pj") + slot;
      PutProject(call_, result, ProjectIdValue(source, Src((column + "ID").c_str())),
                 "NDfh" + column + "ID", "NDfh" + column + "Code", "NDfh" + column + "Name");
    }
  }

  void WriteRequestAndArrival(ado::Recordset& result, std::optional<int32_t> deliveryDays) {
    // The copied caller row may carry request and check values of its own, so they are reset for
    // every kind.
    result.SetValue("NDfhRequestFlg", Variant(int16_t{0}));
    result.SetValue("NDfhCheckDate", Variant(int32_t{0}));
    result.SetValue("NDfhCheckUserID", Variant(""));
    result.SetValue("NDfhHoho", Variant(int16_t{0}));
    // A shipment gets the fixed basis 3 and no arrival date, whatever the caller had chosen.
    if (kind_ == kShipmentSlip) {
      result.SetValue("NDfhKijun", Variant(int16_t{3}));
      result.SetValue("NDfhYmd3", Variant(int32_t{0}));
      return;
    }
    if (kind_ != kOrderReceivedSlip && kind_ != kEstimate) {
      result.SetValue("NDfhKijun", Variant(int16_t{0}));
      result.SetValue("NDfhYmd3", Variant(int32_t{0}));
      return;
    }
    // The caller's basis of the arrival date: 2 counts the destination's delivery days.
    const int16_t basis = ShortValue(result, "NDfhKijun");
    // A basis other than 0, 1 or 2 falls through both branches and keeps the arrival date copied
    // from the caller.
    if (basis == 0 || basis == 1) {
      result.SetValue("NDfhYmd3", Variant(int32_t{0}));
    } else if (basis == 2) {
      // With a sales date of 20240110 and 3 delivery days the arrival date is 20240113. Negative
      // days count as not set, and the company's days are used instead. Without a destination
      // neither branch applies and the caller's date stays.
      if (deliveryDays && *deliveryDays >= 0) {
        result.SetValue("NDfhYmd3", Variant(nuvtools::AddDays(date_, *deliveryDays)));
      } else if (LongValue(result, "NDfhCykOldID") != 0) {
        result.SetValue("NDfhYmd3", Variant(nuvtools::AddDays(date_, CompanyDeliveryDays())));
      }
    }
  }

  // Reached only for basis 2 with a known destination whose own days are negative. The component
  // is created at that point, so a failure here leaves a partly filled row.
  int32_t CompanyDeliveryDays() {
    auto company = CreateComponent<components::IMasterQuery>(
        components::kClsidCompanySettingsComponent, call_.errorText);
    ado::RecordsetPtr settings =
        framework::ComponentQuery::Master(*company, components::kQueryCompanySettings)
            .Open(call_.userContext, 3, 3, 1);
    return LongValue(*settings, "CompLastDeliveryDays");
  }

  ReadCall& call_;
  const int16_t kind_;
  const std::string prefix_;
  framework::HeaderMasterReads masters_;
  // The sales date as yyyymmdd; 0 until Build has copied the caller's row.
  int32_t date_ = 0;
};

}  // namespace

// S_OK also covers the refusals, so the outcome has to be read from NDfhResult; only raised
// failures leave by another way.
com::HRESULT BuildHeaderFromSource(ReadCall& call, int16_t kind, ado::Recordset& caller,
                                   ado::Recordset& source, ado::Recordset& result) {
  SourceHeaderBuilder builder(call, kind);
  builder.Build(caller, source, result);
  return com::S_OK;
}

}  // namespace nuvndfregist
