/*
 * Builds the one-row answer for a party typed into a slip header. The slip kind picks the side,
 * Run reads the party at the date, and Fill alternates checks with writes so that a refused party
 * keeps what was written before the failing check. The party's own terms go in first, the billing
 * party's then replace some of them, and the statement end comes last because it reads the billing
 * id back from the result row. Side, kind and date are fixed for the lifetime of the lookup
 * object, which serves a single call.
 */
#include "server/sales/read/NDfReadPartnerLookup.h"

#include <string>
#include <string_view>

#include "platform/com/Text.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/CompanyInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "platform/tools/TextNormalizer.h"
#include "schemagen/columns/layouts.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/EmployeeCodes.h"
#include "server/framework/PartnerSide.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesPartners.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/read/NDfReadCall.h"
#include "server/sales/read/NDfReadHeaderParts.h"
#include "server/sales/read/NDfReadLookupParts.h"
#include "server/sales/read/NDfReadPartnerPeriods.h"

namespace nuvndfregist {
namespace {

using com::Variant;
using framework::ComponentQuery;
using framework::PartnerSide;

// The statuses of one side, in the order of the checks.
struct Statuses {
  // The two tables below fill these fields by position, so a field added or moved here must be
  // added or moved in both.
  int32_t missing;
  int32_t masterKind;  // customers only
  // Returned only for the kinds that demand a party billing itself: 60 for customers, 20 for
  // suppliers.
  int32_t notOwnBilling;
  int32_t billingMissing;
  int32_t billingKind;  // customers only
  // The billing party was found but itself bills through yet another one.
  int32_t billingNotOwn;
  int32_t classification;
  // Covers two cases: the person's period does not include the date, or the employee reader has no
  // row for that person then.
  int32_t person;
  int32_t department;
  int32_t billingClassification;
  int32_t billingPerson;
  int32_t billingDepartment;
};
constexpr Statuses kCustomerStatuses{200, 201, 202, 204, 205, 206, 207, 208, 209, 210, 211, 212};
// The zeros stand where suppliers have no master kind check. Since 0 also means usable, these two
// fields may only be returned under a customer_ test, as Fill and WriteBillingParty do.
constexpr Statuses kSupplierStatuses{300, 0, 301, 303, 0, 304, 305, 306, 307, 308, 309, 310};

// The width the contact person's name is fitted to, in bytes of the Japanese code page (a
// full-width character takes two), as the header's field shows it.
constexpr size_t kContactNameWidth = 28;
// The department a head-office slip is booked to.
constexpr int32_t kHeadOfficeDepartment = 1;

// Decides which kinds the lookup answers at all: a kind not listed gives null, and
// LookupPartnerHeader then returns before any component is created.
const PartnerSide* SideOfKind(int16_t kind) {
  switch (kind) {
    case 10:
    case 20:
    case 85:
      return &framework::kSupplierSide;
    case 25:
    case 30:
    case 50:
    case 60:
    case 80:
    case 90:
      return &framework::kCustomerSide;
    default:
      return nullptr;
  }
}

// A text column trimmed at both ends.
std::string Trimmed(const ado::Recordset& row, std::string_view column) {
  std::string text = TrimmedText(row, column);
  nuvtools::NormalizeInPlace(text, nuvtools::kNormalizeTrim);
  return text;
}

// The contact person's name fitted to the field: cut at a character boundary to the width; a
// name that the code page cannot hold is cut by characters instead. "0" reads as no name.
std::string FittedContactName(const std::string& name) {
  std::string fitted;
  try {
    // The limit of 28 bytes holds 14 full-width characters, or 28 single-byte ones.
    fitted = com::text::LeftCp932Bytes(name, kContactNameWidth);
  } catch (const com::text::TextError&) {
    // Here the same 28 counts characters, so the result may be wider than the byte limit allows.
    fitted = com::text::Left(name, kContactNameWidth);
  }
  return fitted == "0" ? std::string() : fitted;
}

class PartnerHeaderLookup {
 public:
  PartnerHeaderLookup(ReadCall& call, const PartnerSide& side, int16_t kind, int32_t date)
      : call_(call),
        side_(side),
        customer_(side.party == PartnerSide::Party::Customer),
        statuses_(customer_ ? kCustomerStatuses : kSupplierStatuses),
        kind_(kind),
        date_(date),
        partners_(side, call.errorText),
        employees_(CreateComponent<components::IEmployeeReader>(
            components::kClsidEmployeeReaderComponent, call.errorText)) {
    // Created up front for customers although only WriteDeliveryDays uses it, so a creation
    // failure refuses the call before any master is read. For suppliers the pointer stays null.
    if (customer_) {
      company_ = CreateComponent<components::IMasterQuery>(
          components::kClsidCompanySettingsComponent, call.errorText);
    }
  }

  // Produces exactly one row whether or not the party is usable. Without a party row Fill is
  // skipped, and the row carries just the status 200 or 300.
  ado::RecordsetPtr Run(int32_t partnerOldId, int16_t replacePerson, int16_t headOffice) {
    const ado::RecordsetPtr party = partners_.At(partnerOldId, date_);
    ado::RecordsetPtr result = EmptyLayout(call_, "NTmsmResult");
    result->AddNew();
    const int32_t status =
        party ? Fill(*result, *party, replacePerson, headOffice) : statuses_.missing;
    // Replaces the 0 that Fill wrote at its start with the final status; Update then commits the
    // row together with any partly filled fields.
    result->SetValue("NTmsmResult", Variant(status));
    result->Update();
    return result;
  }

 private:
  // The party's fields, check by check; the status of the first check that fails (the fields
  // written before it stay), or 0.
  int32_t Fill(ado::Recordset& result, const ado::Recordset& party, int16_t replacePerson,
               int16_t headOffice) {
    result.SetValue("NTmsmResult", Variant(int32_t{0}));
    if (customer_ && IsExcludedCustomerKind(ShortValue(party, "NTmsmMkbn")))
      return statuses_.masterKind;
    // These kinds need a party that is its own billing party, so WriteBillingParty is never
    // reached for them.
    if (kind_ == (customer_ ? 60 : 20) && !BillsItself(party))
      return statuses_.notOwnBilling;
    if (!ClassificationsCover(side_, party, date_))
      return statuses_.classification;
    // Written between the checks on purpose of the partial answer: a customer refused with 208 or
    // 209 arrives with contact fields, one refused with 201, 202 or 207 without them.
    WriteContact(result, party);
    if (!PersonInChargeCovers(side_, party, date_))
      return statuses_.person;
    const ado::RecordsetPtr employee =
        EmployeeAt(*employees_, LongValue(party, side_.employeeColumn), date_);
    // Also protects the dereference of employee in the next check.
    if (!employee)
      return statuses_.person;
    if (!DepartmentAssignmentCovers(*employee, date_))
      return statuses_.department;
    WritePerson(result, *employee, replacePerson, headOffice);
    if (customer_) {
      WriteCustomerTerms(result, party);
    } else {
      WriteSupplierTerms(result, party);
    }
    // Has to follow the terms above, because the billing party's values overwrite them. If the
    // billing party is refused, the row keeps the party's own terms and account, and the statement
    // end is not written.
    if (BillsThroughAnother(party)) {
      if (const int32_t status = WriteBillingParty(result, party); status != 0)
        return status;
    }
    WriteStatementEnd(result);
    return 0;
  }

  // Master kind 3 is excluded everywhere; 2 on the sales kinds, 1 on kind 30.
  bool IsExcludedCustomerKind(int16_t masterKind) const {
    // On kind 30, master kinds 1 and 3 are refused and 2 passes; on kind 50, kinds 2 and 3 are
    // refused and 1 passes.
    return masterKind == 3 || masterKind == (kind_ == 30 ? 1 : 2);
  }
  // The kinds whose terms, account and statement are none of the party's.
  bool IsTermless() const {
    // The answer depends on the side as well as the kind. It decides whether terms are zeroed,
    // whether the account is looked up and whether a statement is searched for.
    return customer_ ? kind_ == 25 || kind_ == 80 || kind_ == 90 : kind_ == 85;
  }
  bool BillsItself(const ado::Recordset& party) const {
    return LongValue(party, side_.billingColumn) == LongValue(party, side_.oldIdColumn);
  }
  bool BillsThroughAnother(const ado::Recordset& party) const {
    // Kind 30 is absent, so such a slip keeps the customer's own terms even when another customer
    // is billed. Kinds 60 and 20 are absent because Fill has already refused parties that do not
    // bill themselves.
    const bool billingKind = customer_ ? kind_ == 25 || kind_ == 50 || kind_ == 80 || kind_ == 90
                                       : kind_ == 10 || kind_ == 85;
    return billingKind && !BillsItself(party);
  }

  // Prefixes a common tail with the side's table name, so one tail such as "Kan" reads NTmsmKan
  // for a customer and NRmsmKan for a supplier. Result fields keep the NTmsm prefix on both sides.
  std::string Column(std::string_view tail) const {
    std::string column(side_.table);
    column += tail;
    return column;
  }
  void Copy(ado::Recordset& result, std::string_view field, const ado::Recordset& party,
            std::string_view tail) const {
    CopyMasterValue(result, field, party, Column(tail));
  }

  void WriteContact(ado::Recordset& result, const ado::Recordset& party) {
    CopyMasterValue(result, "NTmsmTcdID", party, std::string(side_.codeColumn) + "ID");
    CopyMasterValue(result, "NTmsmTcd", party, side_.codeColumn);
    CopyMasterValue(result, "NTmsmOldID", party, side_.oldIdColumn);
    Copy(result, "MatchPersonLastName", party, "PersonLastName");
    Copy(result, "MatchPerson1stName", party, "Person1stName");
    // A consignment slip (80) is sent to no address of the party's.
    if (customer_ && kind_ == 80) {
      SetText(result, "ContactZipCode", "");
    } else {
      Copy(result, "ContactZipCode", party, "ZipCode");
    }
    // Each part is trimmed before joining and no separator is added, so padding in the master
    // leaves no gaps inside the address.
    SetText(result, "ContactAddress1",
            Trimmed(party, Column("Adoj")) + Trimmed(party, Column("Tav")) +
                Trimmed(party, Column("Address")));
    Copy(result, "ContactAddress2", party, "Building");
    Copy(result, "ContactTel", party, "Tel");
    Copy(result, "ContactFax", party, "Fax");
    Copy(result, "ContactEMail", party, "EMail");
    SetText(result, "Match2PersonName",
            FittedContactName(Trimmed(party, Column("MatchEmpPersonLastName")) + " " +
                              Trimmed(party, Column("MatchEmpPerson1stName"))));
  }

  void WritePerson(ado::Recordset& result, const ado::Recordset& employee, int16_t replacePerson,
                   int16_t headOffice) {
    // All six fields get a value first, so a path that finds no person or no department leaves 0
    // and empty texts instead of unset columns.
    result.SetValue("EmployeeOldID", Variant(int32_t{0}));
    SetText(result, "EmployeeCode", "");
    SetText(result, "Match3PersonName", "");
    result.SetValue("SoshikiOldID", Variant(int32_t{0}));
    SetText(result, "SoshikiCode", "");
    SetText(result, "SoshikiName", "");
    // The department is the party's own person's, even when the person is replaced.
    if (headOffice == 0) {
      CopyMasterValue(result, "SoshikiOldID", employee, "EmployeeSoshikiOldID");
      CopyMasterValue(result, "SoshikiCode", employee, "EmployeeSoshikiCode");
      CopyMasterValue(result, "SoshikiName", employee, "EmployeeSoshikiName");
    }
    // Declared outside the branch because person is a plain pointer: replaced must keep the
    // recordset alive until the names are copied.
    ado::RecordsetPtr replaced;
    if (replacePerson != 0)
      replaced = NoOneEmployee();
    // Without an all-zero employee the slip is left with no person in charge.
    const ado::Recordset* person = replacePerson != 0 ? replaced.get() : &employee;
    if (person != nullptr) {
      CopyMasterValue(result, "EmployeeOldID", *person, "EmployeeOldID");
      CopyMasterValue(result, "EmployeeCode", *person, "EmployeeCode");
      SetText(result, "Match3PersonName",
              Trimmed(*person, "EmployeeLastName") + " " + Trimmed(*person, "Employee1stName"));
    }
    // Independent of the person: with headOffice set, the employee's department was skipped above
    // and the fields are still blank at this point.
    if (headOffice != 0)
      WriteHeadOffice(result);
  }

  // The employee whose code is all zeros, at the date; null when there is none.
  ado::RecordsetPtr NoOneEmployee() {
    // The number of zeros comes from the employee code length in force at the date: a length of 6
    // asks for the code "000000". When no length is known, 0 is used.
    auto history = CreateComponent<components::IMasterQuery>(components::kClsidCodeHistoryComponent,
                                                             call_.errorText);
    const std::string code = framework::AllZeroEmployeeCode(
        framework::EmployeeCodeLength(*history, call_.userContext, date_).value_or(0));
    ado::RecordsetPtr employee;
    // Searches by code, so the id argument is a mere 0; EmployeeAt does the opposite, passing an
    // id and an empty code. A failing call is raised, while finding nobody is an ordinary null.
    framework::CheckComResult(
        employees_->ReadEmployee(components::IEmployeeReader::kByCode, 0, code, date_, employee));
    if (!employee || employee->RecordCount() == 0)
      return nullptr;
    employee->MoveFirst();
    return employee;
  }

  // The head-office department; the fields stay empty when the master has none at the date.
  void WriteHeadOffice(ado::Recordset& result) {
    auto departments = CreateComponent<components::IMasterQuery>(
        components::kClsidDepartmentMasterComponent, call_.errorText);
    // Bound to the reference date like the other masters, so the code and name are those the
    // department had on that date.
    ado::RecordsetPtr department =
        ComponentQuery::Master(*departments, components::kQueryDepartments)
            .Equal("SoshikiOldID", Variant(kHeadOfficeDepartment))
            .ReferenceDate(date_)
            .Open(call_.userContext, 3, 3, 1);
    if (department->RecordCount() == 0)
      return;
    department->MoveFirst();
    CopyMasterValue(result, "SoshikiOldID", *department, "SoshikiOldID");
    CopyMasterValue(result, "SoshikiCode", *department, "SoshikiCode");
    CopyMasterValue(result, "SoshikiName", *department, "SoshikiName");
  }

  void WriteCustomerTerms(ado::Recordset& result, const ado::Recordset& customer) {
    // A consignment slip also leaves this text empty, as it does the zip code.
    if (kind_ == 80) {
      SetText(result, "NTmsmKeisyo", "");
    } else {
      Copy(result, "NTmsmKeisyo", customer, "Keisyo");
    }
    // The same name serves as result field and master column. This works only because the customer
    // prefix equals the layout's NTmsm; WriteSupplierTerms has to spell the result names out.
    for (std::string_view tail : {"Bno", "Kake", "Kan", "OcdOldID"})
      Copy(result, Column(tail), customer, tail);
    // Starts with the customer's own code, as if it billed itself; WriteBillingParty overwrites it
    // when another customer is billed.
    CopyMasterValue(result, "NTmsmOcd", customer, "NTmsmTcd");
    for (std::string_view tail : {"Hasu", "Tax", "RealStartDate", "RealEndDate", "RevenueType"})
      Copy(result, Column(tail), customer, tail);
    WriteDeliveryDays(result, customer);
    CopyMasterValue(result, "NTmsmSmb", customer, "NTmsmSmb");
    // The zeros are written as 16-bit values. WriteAccount is still called, with 0, so that the
    // account id and texts are set too.
    if (IsTermless()) {
      for (std::string_view field : nuvschema::columns::kNTmsmTermlessTerms)
        result.SetValue(field, Variant(int16_t{0}));
      WriteAccount(result, 0);
    } else {
      for (std::string_view tail : {"Kai1", "Kancyo", "NJisya", "NYosi"})
        Copy(result, Column(tail), customer, tail);
      WriteAccount(result, LongValue(customer, "NTmsmAccountOldID"));
    }
    result.SetValue("NRmsmYunyu", Variant(int16_t{0}));
    CopyMasterValue(result, "NTmsmNYosi2", customer, "NTmsmNYosi2");
  }

  // A customer billed on delivery without days of its own takes the company's on sales slips.
  void WriteDeliveryDays(ado::Recordset& result, const ado::Recordset& customer) {
    // Only a negative number of days means none of its own. On kind 50 with revenue type 2, -1
    // takes the company's days, while 0 is a real value and is kept.
    if (kind_ == 50 && ShortValue(customer, "NTmsmRevenueType") == 2 &&
        ShortValue(customer, "NTmsmDeliveryDays") < 0) {
      ado::RecordsetPtr company =
          ComponentQuery::Master(*company_, components::kQueryCompanySettings)
              .Open(call_.userContext, 3, 3, 1);
      // Without a company settings row the code falls through to the copy below, and the
      // customer's negative value goes into the result.
      if (company->RecordCount() != 0) {
        company->MoveFirst();
        result.SetValue("NTmsmDeliveryDays", Variant(ShortValue(*company, "CompLastDeliveryDays")));
        return;
      }
    }
    CopyMasterValue(result, "NTmsmDeliveryDays", customer, "NTmsmDeliveryDays");
  }

  // Maps the supplier's columns onto the customer-named fields of the layout, so that the caller
  // reads one shape for both sides.
  void WriteSupplierTerms(ado::Recordset& result, const ado::Recordset& supplier) {
    Copy(result, "NTmsmKeisyo", supplier, "Keisyo");
    Copy(result, "NTmsmKan", supplier, "Kan");
    Copy(result, "NTmsmOcdOldID", supplier, "OcdOldID");
    // The supplier's own code stands in the billing code field until WriteBillingParty replaces it
    // with the payee's.
    CopyMasterValue(result, "NTmsmOcd", supplier, "NRmsmRcd");
    for (std::string_view tail : {"Hasu", "Tax", "RealStartDate", "RealEndDate"})
      Copy(result, std::string("NTmsm") += tail, supplier, tail);
    if (IsTermless()) {
      result.SetValue("NTmsmSmb", Variant(int16_t{0}));
      result.SetValue("NTmsmKai1", Variant(int16_t{0}));
      WriteAccount(result, 0);
    } else {
      Copy(result, "NTmsmSmb", supplier, "Smb");
      Copy(result, "NTmsmKai1", supplier, "Kai1");
      WriteAccount(result, LongValue(supplier, "NRmsmAccountOldID"));
    }
    // Fields of the shared layout that this side does not fill from its master are set to 0 rather
    // than left unset.
    for (std::string_view field : nuvschema::columns::kNTmsmSupplierAbsentTerms)
      result.SetValue(field, Variant(int16_t{0}));
  }

  // NTmsmAccountOldID and the account's code, short and long name from the account master at
  // the date; 0 and empty texts for no account (or one the master no longer holds).
  void WriteAccount(ado::Recordset& result, int32_t accountOldId) {
    // The id is written before the lookup and stays even when the master has no row for it at the
    // date; only the three texts are then empty. Clearing the texts on each call matters because
    // WriteBillingParty may call this a second time, and the party's account names must not
    // survive beside the billing party's id.
    result.SetValue("NTmsmAccountOldID", Variant(accountOldId));
    SetText(result, "NTmsmAccCode", "");
    SetText(result, "NTmsmAccName", "");
    SetText(result, "NTmsmAccLongName", "");
    if (accountOldId == 0)
      return;
    // Created at the first account that is needed and reused by a second call, so a slip without
    // an account never needs the component.
    if (!accounts_) {
      accounts_ = CreateComponent<components::IMasterQuery>(
          components::kClsidAccountMasterComponent, call_.errorText);
    }
    ado::RecordsetPtr account = ComponentQuery::Master(*accounts_, components::kQueryAccounts)
                                    .Equal("AccountOldID", Variant(accountOldId))
                                    .ReferenceDate(date_)
                                    .Open(call_.userContext, 3, 3, 1);
    if (account->RecordCount() == 0)
      return;
    account->MoveFirst();
    CopyMasterValue(result, "NTmsmAccCode", *account, "AccountCode");
    CopyMasterValue(result, "NTmsmAccName", *account, "AccountShortName");
    CopyMasterValue(result, "NTmsmAccLongName", *account, "AccountName");
  }

  // The billing customer or payee: it must be usable in its own right; its fraction, tax and
  // (on the kinds that have them) terms and account replace the party's.
  int32_t WriteBillingParty(ado::Recordset& result, const ado::Recordset& party) {
    // Read at the same date as the party, so both rows describe the same day.
    const ado::RecordsetPtr billing = partners_.At(LongValue(party, side_.billingColumn), date_);
    if (!billing)
      return statuses_.billingMissing;
    // Only one step of billing is followed. If party 5 bills through 8 and 8 bills through 12, the
    // answer is 206 for a customer and 304 for a payee.
    if (!BillsItself(*billing))
      return statuses_.billingNotOwn;
    if (customer_) {
      const int16_t masterKind = ShortValue(*billing, "NTmsmMkbn");
      // Unlike IsExcludedCustomerKind this does not look at the slip kind: kind 30, the one
      // exception there, does not reach this method.
      if (masterKind == 2 || masterKind == 3)
        return statuses_.billingKind;
    }
    // From here the party's own checks are repeated on the billing row in the same order, but with
    // the second set of statuses, so the caller can tell whose period has lapsed.
    if (!ClassificationsCover(side_, *billing, date_))
      return statuses_.billingClassification;
    if (!PersonInChargeCovers(side_, *billing, date_))
      return statuses_.billingPerson;
    const ado::RecordsetPtr employee =
        EmployeeAt(*employees_, LongValue(*billing, side_.employeeColumn), date_);
    if (!employee)
      return statuses_.billingPerson;
    if (!DepartmentAssignmentCovers(*employee, date_))
      return statuses_.billingDepartment;

    // The first write comes after the last check, so a refused billing party has changed nothing
    // in the row except the status set by Run.
    Copy(result, "NTmsmHasu", *billing, "Hasu");
    Copy(result, "NTmsmTax", *billing, "Tax");
    Copy(result, "NTmsmOcdOldID", *billing, "OcdOldID");
    CopyMasterValue(result, "NTmsmOcd", *billing, side_.codeColumn);
    // Customer kinds 25, 80 and 90 take one more field from the billing customer and stop, leaving
    // the zeroed terms and the empty account alone.
    if (customer_ && IsTermless()) {
      Copy(result, "NTmsmNYosi2", *billing, "NYosi2");
      return 0;
    }
    // Reached with a true answer only for supplier kind 85, which keeps its zeroed terms as well.
    if (IsTermless())
      return 0;
    Copy(result, "NTmsmSmb", *billing, "Smb");
    Copy(result, "NTmsmKai1", *billing, "Kai1");
    if (customer_) {
      Copy(result, "NTmsmNJisya", *billing, "NJisya");
      Copy(result, "NTmsmNYosi", *billing, "NYosi");
    }
    // Replaces id and texts together. A billing party with account 0 thus clears the party's
    // account instead of keeping it.
    WriteAccount(result, LongValue(*billing, Column("AccountOldID")));
    return 0;
  }

  // The end of the billing party's latest statement, or 0.
  void WriteStatementEnd(ado::Recordset& result) {
    // Set before the early return, so termless kinds and parties without a statement both show 0.
    result.SetValue("NSstTo", Variant(int32_t{0}));
    if (IsTermless())
      return;
    auto statements = CreateComponent<components::IBillingStatement>(
        components::kClsidBillingStatementComponent, call_.errorText);
    // Takes the billing id from the result row, not from the party, and so follows the replacement
    // made by WriteBillingParty. Calling this any earlier would search the wrong party's
    // statements.
    const int32_t end = LatestStatementEnd(*statements, customer_ ? int16_t{2} : int16_t{0},
                                           LongValue(result, "NTmsmOcdOldID"));
    if (end != 0)
      result.SetValue("NSstTo", Variant(end));
  }

  ReadCall& call_;
  const PartnerSide& side_;
  // Must stay declared before statuses_, whose initialiser reads it; members are initialised in
  // declaration order.
  const bool customer_;
  const Statuses statuses_;
  const int16_t kind_;
  const int32_t date_;
  PartnerLookup partners_;
  com::ComPtr<components::IEmployeeReader> employees_;
  // Null for suppliers; only the customer terms may use it.
  com::ComPtr<components::IMasterQuery> company_;
  // Null until WriteAccount meets an account id other than 0.
  com::ComPtr<components::IMasterQuery> accounts_;
};

}  // namespace

ado::RecordsetPtr LookupPartnerHeader(ReadCall& call, int16_t kind, int32_t partnerOldId,
                                      int16_t replacePerson, int16_t headOffice, int32_t date) {
  // The side is settled first because the lookup object creates its components in its constructor.
  const PartnerSide* side = SideOfKind(kind);
  if (side == nullptr)
    return nullptr;
  PartnerHeaderLookup lookup(call, *side, kind, date);
  return lookup.Run(partnerOldId, replacePerson, headOffice);
}

}  // namespace nuvndfregist
