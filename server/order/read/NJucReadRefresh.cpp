/*
 * Rebuilds a slip held by a screen against the masters valid at its date. RefreshSlip loads the
 * project cache first, then sends each header row through HeaderRefresh::Row, and last passes the
 * lines to RefreshDetailLines. Within a row, the output record is also working state: the date and
 * the party, person and department ids are copied into it before the steps that read them back, so
 * the sequence in Row matters.
 */
#include "server/order/read/NJucReadRefresh.h"

#include <string>
#include <string_view>

#include "platform/ado/AppendRow.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/NumericValues.h"
#include "schemagen/columns/layouts.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/EmployeeCodes.h"
#include "server/framework/MasterRows.h"
#include "server/framework/RecordsetRows.h"
#include "server/framework/StepMessages.h"
#include "server/order/common/OrderCall.h"
#include "server/order/read/NJucReadHeaderFields.h"
#include "server/order/read/NJucReadLines.h"
#include "server/order/read/NJucReadPartyMasters.h"
#include "server/order/read/NJucReadProjects.h"

namespace nuvnjucregist::read {
namespace {

using com::Variant;
namespace columns = nuvschema::columns;

// The department every slip may fall back to.
constexpr int32_t kFallbackDepartment = 1;

// Whether `date` lies in [start, end) of the row's two columns.
class HeaderRefresh {
 public:
  HeaderRefresh(const OrderCall& call, const framework::CPJManager& projects, bool customer)
      : call_(call), projects_(projects), masters_(call, customer) {}

  void Row(ado::Recordset& out, const ado::Recordset& in) {
    Copy(out, in, columns::kNJuchRefreshSlip);
    // Taken from the output row, so the copy above must include NJuchYmd1; the master questions
    // for this row use this date.
    const int32_t date = LongValue(out, "NJuchYmd1");
    PutParty(out, in, date);
    Copy(out, in, columns::kNJuchRefreshPerson);
    PutPerson(out, date);
    Copy(out, in, "NJuchBmnOldID");
    PutDepartmentOrFallback(out, date);
    Copy(out, in, columns::kNJuchDelivery);
    const int32_t destinationId = LongValue(in, "NJuchCykOldID");
    // With an id, the destination is looked up among customers on either side, and no match passes
    // a null row on; the slip's own texts are copied only for id 0.
    if (destinationId != 0) {
      const ado::RecordsetPtr destination = masters_.Customer(destinationId, date);
      PutDeliveryDestination(out, FirstRow(destination), !side().customer);
    } else {
      Copy(out, in, columns::kNJuchRefreshDeliveryTexts);
    }
    Copy(out, in, columns::kNJuchRefreshAmounts);
    // On the customer side PutParty has already set NJuchTax, possibly from the master, and
    // copying here would overwrite it.
    if (!side().customer)
      Copy(out, in, "NJuchTax");
    Copy(out, in, "NJuchMark");
    PutHeaderProjects(out, in, projects_);
    Copy(out, in, columns::kNJuchHeaderTail);
  }

 private:
  const PartyMaster& side() const { return masters_.side(); }

  // A party counts only if its own periods hold at the date, its employee exists then, and that
  // employee's department holds too.
  bool IsUsable(const ado::Recordset& party, int32_t date) {
    const PartyMaster& master = side();
    if (!framework::PartnerPeriodsHold(party, master.prefix, date))
      return false;
    const ado::RecordsetPtr employeeRows =
        masters_.Employee(LongValue(party, master.Column("EmployeeOldID")), date);
    const ado::Recordset* employee = FirstRow(employeeRows);
    return employee != nullptr && framework::EmployeeDepartmentHolds(*employee, date);
  }

  void PutParty(ado::Recordset& out, const ado::Recordset& in, int32_t date) {
    const PartyMaster& master = side();
    const ado::RecordsetPtr partyRows = masters_.Party(LongValue(out, "NJuchLink1OldID"), date);
    const ado::Recordset* party = FirstRow(partyRows);
    bool usable = party != nullptr && IsUsable(*party, date);
    // Declared outside the branch because billing points into this recordset and is still used at
    // the end of the method.
    ado::RecordsetPtr billingRows;
    const ado::Recordset* billing = nullptr;
    if (party != nullptr) {
      const Variant billingId = party->GetValue(master.Column("OcdOldID"));
      // A party billed to itself needs no second read. With party 10 billed to 25, both must be
      // usable: if 25 fails, the fields of 10 are not refreshed either.
      if (billingId != party->GetValue(master.Column("OldID"))) {
        billingRows = masters_.Party(nuvtools::LongValue(billingId), date);
        billing = FirstRow(billingRows);
        if (billing == nullptr || !IsUsable(*billing, date))
          usable = false;
      }
    }
    if (!usable) {
      // The code is blanked while the slip's other party values are carried over, so values of a
      // half-valid pair of masters are not mixed in.
      out.SetValue("NJuchNTmsmTcd", Variant(""));
      Copy(out, in, columns::kNJuchRefreshPartyKept);
      if (master.customer)
        Copy(out, in, "NJuchTax");
      return;
    }
    // The usability check moved nothing, but the billing row is read again from its start.
    party = FirstRow(partyRows);
    PutPartyContact(out, *party, master);
    if (master.customer) {
      out.SetValue("NJuchNTmsmHasu", party->GetValue("NTmsmHasu"));
      out.SetValue("NJuchTax", party->GetValue("NTmsmTax"));
    } else {
      Copy(out, in, columns::kNJuchRefreshSupplierKept);
    }
    PutBillingParty(out, *party, master);
    // The party was first written as its own billing party; a separate one now replaces those
    // fields and, for customers, NJuchNTmsmHasu and NJuchTax as well.
    if (billing != nullptr) {
      billing = FirstRow(billingRows);
      if (master.customer) {
        out.SetValue("NJuchNTmsmHasu", billing->GetValue("NTmsmHasu"));
        out.SetValue("NJuchTax", billing->GetValue("NTmsmTax"));
      }
      PutBillingParty(out, *billing, master);
    }
  }

  // The id in the output row changes only when the fallback employee is used; if that is missing
  // too, the slip's id stays and PutEmployee gets null.
  void PutPerson(ado::Recordset& out, int32_t date) {
    const ado::RecordsetPtr employeeRows = masters_.Employee(LongValue(out, "NJuchTanOldID"), date);
    if (const ado::Recordset* employee = FirstRow(employeeRows)) {
      PutEmployee(out, employee);
      return;
    }
    // No such employee at the date: the company's all-zero employee code stands in.
    const ado::RecordsetPtr fallbackRows =
        masters_.EmployeeByCode(FallbackEmployeeCode(date), date);
    if (const ado::Recordset* fallback = FirstRow(fallbackRows)) {
      out.SetValue("NJuchTanOldID", fallback->GetValue("EmployeeOldID"));
      PutEmployee(out, fallback);
      return;
    }
    PutEmployee(out, nullptr);
  }

  std::string FallbackEmployeeCode(int32_t date) {
    const auto settings =
        call_.Create<components::IMasterQuery>(components::kClsidCodeHistoryComponent);
    // Without a setting at the date the length is unknown: the longest code is asked for.
    return framework::AllZeroEmployeeCode(
        framework::EmployeeCodeLength(*settings, call_.userContext, date).value_or(0));
  }

  // A department 12 unknown at the date is replaced by department 1, id included; if 1 is unknown
  // too, 12 stays and PutDepartment gets null.
  void PutDepartmentOrFallback(ado::Recordset& out, int32_t date) {
    const ado::RecordsetPtr departmentRows =
        masters_.Department(out.GetValue("NJuchBmnOldID"), date);
    if (const ado::Recordset* department = FirstRow(departmentRows)) {
      PutDepartment(out, department);
      return;
    }
    const ado::RecordsetPtr fallbackRows = masters_.Department(Variant(kFallbackDepartment), date);
    if (const ado::Recordset* fallback = FirstRow(fallbackRows)) {
      out.SetValue("NJuchBmnOldID", fallback->GetValue("SoshikiOldID"));
      PutDepartment(out, fallback);
      return;
    }
    PutDepartment(out, nullptr);
  }

  const OrderCall& call_;
  const framework::CPJManager& projects_;
  PartyMasters masters_;
};

}  // namespace

RefreshedSlip RefreshSlip(const OrderCall& call, framework::CPJManager& projects,
                          ado::Recordset* header, ado::Recordset* lines) {
  // A slip without a header cannot be dated: refused before anything is read.
  if (!framework::HasRows(header))
    framework::RaiseStep(call.errorText, NJUCREG_E_RSCOUNT, framework::kNoRecordsMessage);
  ado::RecordsetPtr noLines;
  // An empty layout stands in for null so that project loading can take a reference; noLines keeps
  // it alive until the return.
  if (lines == nullptr) {
    noLines = EmptyLayout(call, "NJucdID");
    lines = noLines.get();
  }
  // Must precede both header and line rows, which take their project fields from this cache.
  LoadSlipProjects(call, projects, *header, *lines, ProjectColumns::Order);

  RefreshedSlip slip;
  slip.header = EmptyLayout(call, "NJuchResult");
  header->MoveFirst();
  // The first row's kind picks the party master for every header row, and its date is the one used
  // for the lines; each header row still goes by its own date.
  const bool customer = ShortValue(*header, "NJuchDkbn") == kOrderReceivedSlip;
  const int32_t slipDate = LongValue(*header, "NJuchYmd1");
  {
    // Scoped so that the masters are released before the lines are refreshed.
    HeaderRefresh refresh(call, projects, customer);
    for (header->MoveFirst(); !header->IsEOF(); header->MoveNext())
      ado::AppendRow(*slip.header, [&](ado::Recordset& out) { refresh.Row(out, *header); });
  }
  header->MoveFirst();
  slip.header->MoveFirst();

  // Null and empty input both end here with slip.lines still null, which callers must expect.
  if (!framework::HasRows(lines))
    return slip;
  slip.lines = EmptyLayout(call, "NJucdID");
  RefreshDetailLines(call, projects, *slip.lines, *lines, slipDate);
  lines->MoveFirst();
  slip.lines->MoveFirst();
  return slip;
}

}  // namespace nuvnjucregist::read
