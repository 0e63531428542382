/*
 * Keeps the state behind a checklist window: the search conditions, the rows a search answered,
 * and the slip read for one of them. OnNewDocument loads the company settings, user names, slip
 * classes and expansion items that later lookups take from memory. A search needs MakeStore, then
 * LoadConditions, then ReadApprovals, which replaces the list. ReadRowSlip fills slip_ and the
 * states derived from it, and the approval checks judge that slip, so the row must be read first.
 * Changes to a row since the search sit in maps keyed by row number, which the row getters consult
 * before the recordset.
 */
#include "client/checklist/J6361Doc.h"

#include <algorithm>
#include <array>
#include <utility>

#include "client/checklist/ChecklistSlip.h"
#include "client/checklist/SearchConditions.h"
#include "client/checklist/SlipApproval.h"
#include "client/checklist/SlipFigures.h"
#include "client/checklist/SlipLoading.h"
#include "client/common/AreaProfile.h"
#include "client/common/CheckListConditionForm.h"
#include "client/common/ComCheck.h"
#include "client/common/MasterKeys.h"
#include "client/common/MessageBoxes.h"
#include "client/common/Utility.h"
#include "client/slipkit/Components.h"
#include "client/slipkit/RecordLocks.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Text.h"
#include "platform/components/interfaces/ChecklistInterfaces.h"
#include "platform/components/interfaces/CompanyInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/NameListInterfaces.h"
#include "platform/components/interfaces/SalesScreenInterfaces.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/DateText.h"
#include "platform/tools/Dates.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/RegistrySettings.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Splitter.h"
#include "platform/ui/UserProfile.h"
#include "server/sales/NDfRegistWrapInterface.h"

namespace j6361 {
namespace {

using slipkit::CreateComponent;

// A bit mask for the flags GetRights answers: flags of 3 grant the right (3 & 2 is 2), flags of 5
// do not (5 & 2 is 0).
constexpr int32_t kApprovalRightFlag = 2;
// LoadSlipClassNames stops reading at this many classes; rows beyond them are ignored.
constexpr size_t kSlipClassEntries = 9;
// The master reader prepared for the arrival-date run, and its department key.
using nuvclient::masters::kByCode;
using nuvclient::masters::kByHistoryId;
using nuvclient::masters::kMasterDepartment;
// The programs whose slips count as entered on this system's own entry screens.
constexpr std::array<std::string_view, 4> kEntryPrograms = {"J6360", "J6380", "J7420", "JX500"};

using nuvclient::Check;

// Turns a null recordset into a ComError, so a missing answer takes the same catch path as a
// failed call. An answer without rows passes through, and the callers test for that with
// is_record_exist.
nuvrs::CWrapRs Required(ado::RecordsetPtr rows) {
  if (!rows)
    throw com::ComError(com::E_POINTER);
  return nuvrs::CWrapRs(std::move(rows));
}

// An id as the user table keeps it: blanks at its end are no part of it.
std::string TrimmedRight(std::string text) {
  // For "AB  " the last non-blank is at 1 and the text is cut from 2. For an all-blank text the
  // search gives npos, npos + 1 wraps to 0, and the whole text is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// 0 when `programClass` is `programId`, or a class the site assigned to it.
bool SameProgram(std::string_view programClass, std::string_view programId) {
  if (programClass == programId)
    return true;
  // An empty class is settled here and never reaches ProgramSwitch.
  if (programClass.empty())
    return false;
  return nuvtools::ProgramSwitch(std::string(programClass), std::string(programId), -1) == 0;
}

}  // namespace

// slip_ is allocated once here and afterwards overwritten in place by ClearSlip, which is why the
// methods below dereference it without a null test.
CJ6361Doc::CJ6361Doc(std::u16string_view programId)
    : program_(ChecklistProgram::Of(programId)),
      userId_(ui::UserProfile::LoginUserId()),
      computerName_(slipkit::RecordLocks::ScreenComputerName()),
      slip_(std::make_unique<ChecklistSlip>()) {}

CJ6361Doc::~CJ6361Doc() = default;

// The loads differ in weight. Failed company settings or user names pass without a message, failed
// class names or expansion items are shown and the opening goes on, but without a master reader
// the document does not open.
bool CJ6361Doc::OnNewDocument() {
  if (!ui::CDocument::OnNewDocument())
    return false;
  SetTitle(caption());
  LoadCompanyInfo();
  LoadUserNames();
  try {
    LoadSlipClassNames();
  } catch (const com::ComError& error) {
    // The slips are listed without class names rather than not at all.
    slipClasses_.clear();
    ShowComError(error);
  }
  if (!LoadExpansionItems())
    return false;
  try {
    masterReader_ = CreateComponent<components::IMasterReader>(components::kClsidMasterReader);
  } catch (const com::ComError& error) {
    ShowComError(error);
    return false;
  }
  return true;
}

ui::CWnd* CJ6361Doc::DefaultOwner() const {
  // Null until a splitter is set; ShowText then passes an empty window handle as the owner.
  return splitter_ != nullptr ? splitter_->GetPane(0, 0) : nullptr;
}

int32_t CJ6361Doc::ShowText(std::string_view text, uint32_t type, ui::CWnd* owner) const {
  // On this screen no box appears and the style bits come back in place of a button id. Callers
  // should therefore compare the result with a particular button and not read it as a plain yes or
  // no.
  if (program_.screen == Screen::kOther)
    return static_cast<int32_t>(type);
  ui::CWnd* window = owner != nullptr ? owner : DefaultOwner();
  return nuvclient::ShowTextBox(window != nullptr ? window->GetSafeHwnd() : ui::HWND{}, caption(),
                                text, type);
}

int32_t CJ6361Doc::ShowMessage(int32_t number, uint32_t type, ui::CWnd* owner) const {
  return ShowText(nuvclient::CUtility::LoadMessageText(number), type, owner);
}

void CJ6361Doc::ShowComError(const com::ComError& error, ui::CWnd* owner) const {
  ShowText(error.what(), ui::MB_OK | ui::MB_ICONEXCLAMATION, owner);
}

// An empty `otherUserId` asks for the user's own right, as LoadRights does; ReadRowSlip passes the
// slip's approver instead. A failed lookup is shown and counts as no right.
bool CJ6361Doc::HasApprovalRight(const std::string& userId, const std::string& otherUserId) {
  if (program_.rightsModule() == 0)
    return false;
  try {
    auto lookup =
        CreateComponent<components::IUserIdentityLookup>(components::kClsidUserIdentityLookup);
    int32_t flags = 0;
    Check(lookup->GetRights(userId, program_.rightsModule(), otherUserId, flags));
    return (flags & kApprovalRightFlag) != 0;
  } catch (const com::ComError& error) {
    ShowComError(error);
    return false;
  }
}

bool CJ6361Doc::LoadUserAuthority(const std::string& userId) {
  try {
    auto users = CreateComponent<components::IUserMaster>(components::kClsidUserMaster);
    ado::RecordsetPtr answer;
    Check(users->GetAuthority(userId, nuvclient::LastUsedAreaIdOrZero(), &answer));
    nuvrs::CWrapRs rows = Required(std::move(answer));
    if (!rows.is_record_exist())
      return false;
    rows.first();
    // Only the value 1 grants the right; a user without a record or a failed call gives false as
    // well.
    return nuvtools::ShortValue(rows.get_value("UserAuthorityArari")) == 1;
  } catch (const com::ComError&) {
    // Not shown: the list works on; it only keeps cost and profit hidden.
    return false;
  }
}

// Must run before ReadRowSlip, which derives withdrawRight_ from approvalRight_.
void CJ6361Doc::LoadRights() {
  approvalRight_ = HasApprovalRight(userId_, {});
  grossProfitRight_ = LoadUserAuthority(userId_);
}

int32_t CJ6361Doc::LoadCompanyInfo() {
  // Cleared before the call, so a failed load cannot leave the settings of an earlier one in
  // place.
  company_ = {};
  try {
    auto company =
        CreateComponent<components::ICompanyData>(components::kClsidCompanyDataComponent);
    ado::RecordsetPtr answer;
    Check(company->GetCompanySettings(answer));
    nuvrs::CWrapRs rows = Required(std::move(answer));
    if (rows.is_record_exist()) {
      rows.first();
      // A column the answer lacks reads as 0, so a company table without it still loads.
      const auto shortOf = [&](std::string_view column) {
        return rows.is_field_exist(column) ? nuvtools::ShortValue(rows.get_value(column))
                                           : int16_t{0};
      };
      const auto longOf = [&](std::string_view column) {
        return rows.is_field_exist(column) ? nuvtools::LongValue(rows.get_value(column)) : 0;
      };
      company_.dateMode = shortOf("CompLastDateMode");
      company_.earliestDate = longOf("CompLastStartDate");
      company_.closingDate = longOf("CompLastDenCloseDateUri");
      company_.approvalOverride = shortOf("CompLastApproveUserMode");
      company_.projectStart = {longOf("CompLastIntroduceDatePj1"),
                               longOf("CompLastIntroduceDatePj2"),
                               longOf("CompLastIntroduceDatePj3")};
    }
    // Also reached when the answer has no row: 1 means the call succeeded, not that settings were
    // found.
    return 1;
  } catch (const com::ComError&) {
    return 0;
  }
}

void CJ6361Doc::LoadUserNames() {
  users_.clear();
  try {
    auto users = CreateComponent<components::IUserMaster>(components::kClsidUserMaster);
    ado::RecordsetPtr answer;
    Check(users->GetUserList(&answer));
    nuvrs::CWrapRs rows = Required(std::move(answer));
    if (!rows.is_record_exist())
      return;
    for (rows.first(); !rows.is_eof(); rows.next()) {
      std::string name = rows.get_trimmedstr("SysUserShortName");
      // The id is trimmed here and again in the lookups, so both sides of the comparison have the
      // same form. The short name serves as both display name and stamp name.
      users_.push_back({TrimmedRight(rows.get_trimmedstr("SysUserID")), name, name});
    }
  } catch (const com::ComError&) {
    // The names read so far stay; an unknown user reads "(不明)".
  }
}

std::string CJ6361Doc::GetUserName(std::string_view userId) const {
  const std::string id = TrimmedRight(std::string(userId));
  // A blank id means nobody and gives an empty text; an id that is given but not in the list gives
  // the "unknown" text below.
  if (id.empty())
    return {};
  for (const UserName& user : users_) {
    if (user.id == id)
      return user.name;
  }
  return "(不明)";
}

// Unlike GetUserName, an unknown id gives an empty text here, so the placeholder for unknown users
// cannot end up on a stamp.
std::string CJ6361Doc::GetStampName(std::string_view userId) const {
  const std::string id = TrimmedRight(std::string(userId));
  for (const UserName& user : users_) {
    if (!id.empty() && user.id == id)
      return user.stampName;
  }
  return {};
}

// Lets a ComError out to the caller. The classes are gathered in a local vector and moved in at
// the end, so a failure halfway leaves slipClasses_ as it was.
void CJ6361Doc::LoadSlipClassNames() {
  auto list = CreateComponent<components::IOutsideList>(components::kClsidNameList);
  ado::RecordsetPtr answer;
  Check(list->GetList(4, 0, program_.sales() ? 10 : 11, 0, &answer));
  nuvrs::CWrapRs rows = Required(std::move(answer));
  std::vector<SlipClass> classes;
  if (rows.is_record_exist()) {
    for (rows.first(); !rows.is_eof() && classes.size() < kSlipClassEntries; rows.next()) {
      classes.push_back(
          {nuvtools::ShortValue(rows.get_value("ListCode")), rows.get_trimmedstr("ListName")});
    }
  }
  slipClasses_ = std::move(classes);
}

// The pointer leads into slipClasses_ and is invalid once the classes are loaded again; null means
// the value is not in the list.
const SlipClass* CJ6361Doc::FindSlipClass(int16_t value) const {
  for (const SlipClass& entry : slipClasses_) {
    if (entry.value == value)
      return &entry;
  }
  return nullptr;
}

bool CJ6361Doc::LoadExpansionItems() {
  expansionItems_.clear();
  try {
    auto items = CreateComponent<components::IExpansionItems>(components::kClsidExpansionItems);
    ado::RecordsetPtr answer;
    Check(items->GetItems(1, 0, 0, answer));
    nuvrs::CWrapRs rows = Required(std::move(answer));
    // A company without expansion items shows none: the grid's captions stay empty.
    if (!rows.is_record_exist())
      return true;
    for (rows.first(); !rows.is_eof(); rows.next()) {
      const int16_t number = nuvtools::ShortValue(rows.get_value("HanExpItemSkbn"));
      // try_emplace keeps the first entry when an item number occurs twice.
      expansionItems_.try_emplace(
          number, ExpansionItem{rows.get_trimmedstr("HanExpItemName"),
                                nuvtools::ShortValue(rows.get_value("HanExpItemKeta"))});
    }
  } catch (const com::ComError& error) {
    ShowComError(error);
  }
  return true;
}

std::string CJ6361Doc::GetExpansionItemName(int16_t number) const {
  const auto it = expansionItems_.find(number);
  return it == expansionItems_.end() ? std::string() : it->second.name;
}

int16_t CJ6361Doc::GetExpansionItemDigits(int16_t number) const {
  const auto it = expansionItems_.find(number);
  return it == expansionItems_.end() ? int16_t{0} : it->second.digits;
}

// Asks the component on every call and caches nothing, so calling it for each row of a long list
// costs one request per row.
std::string CJ6361Doc::GetPjClassShortName(std::string_view code) const {
  try {
    auto list = CreateComponent<components::IProjectClassList>(components::kClsidProjectClassList);
    ado::RecordsetPtr answer;
    Check(list->GetClasses(4, 0, std::string(code), {}, answer));
    nuvrs::CWrapRs rows = Required(std::move(answer));
    if (!rows.is_record_exist())
      return {};
    // The list answers every class: the one of the code asked for is taken, not the first.
    for (rows.first(); !rows.is_eof(); rows.next()) {
      if (rows.get_trimmedstr("PjClassCode") == code)
        return rows.get_trimmedstr("PjClassShortName");
    }
  } catch (const com::ComError& error) {
    ShowComError(error);
  }
  return {};
}

bool CJ6361Doc::ReadDateLimit() {
  try {
    auto period = CreateComponent<components::IStockClosing>(components::kClsidStockClosing);
    int32_t limit = 0;
    Check(period->GetCarryOverDate(0, limit));
    // Assigned only after the check, so a failed call keeps the previous limit. PreCheckApproval
    // and ConfirmClosedPeriod measure the slip against it.
    dateLimit_ = limit;
    return true;
  } catch (const com::ComError& error) {
    ShowComError(error);
    return false;
  }
}

void CJ6361Doc::MakeStore() {
  store_ = std::make_unique<nuvclient::CNuvoHSijiIo>(program_.programIdUtf8());
  // The form's date caption follows the program: sales date, purchase date, or shipping date for
  // the rest.
  store_->SetForm(nuvclient::CheckListConditionForm(program_.sales()      ? "売上日"
                                                    : program_.purchase() ? "仕入日"
                                                                          : "出荷日"));
  // A new site lists on the screen first; the clerk chooses a preview or the printer.
  store_->SetDefaultOutput(0);
  store_->LoadSijiData();
}

void CJ6361Doc::LoadConditions() {
  if (!store_)
    return;
  ado::RecordsetPtr stored = store_->GetHSijiData(nuvclient::CNuvoHSijiIo::kSearch);
  // Covers both a store with no search row yet and a row whose columns do not fit. A new row is
  // built from whatever was stored, put into the store and read back, so conditions_ holds the
  // store's own recordset.
  if (!stored || !HasConditionLayout(*stored)) {
    // The default period is one day and never starts before the company's first date: with today
    // 20250315 and an earliest date of 20250401, both ends become 20250401.
    const int32_t today = std::max(nuvtools::Today(), company_.earliestDate);
    ado::RecordsetPtr row = MakeConditionRow(stored.get(), {today, today});
    store_->PutHSijiData(row.get(), nuvclient::CNuvoHSijiIo::kSearch);
    stored = store_->GetHSijiData(nuvclient::CNuvoHSijiIo::kSearch);
  }
  conditions_ = stored;
}

// Returns -1 when there is nothing to save, otherwise the store's result. The conditions are read
// back even if the store reports a problem, so conditions_ shows what it really holds.
int32_t CJ6361Doc::SaveConditions() {
  if (!store_ || !conditions_)
    return -1;
  const int32_t result = store_->PutHSijiData(conditions_.get(), nuvclient::CNuvoHSijiIo::kSearch);
  conditions_ = store_->GetHSijiData(nuvclient::CNuvoHSijiIo::kSearch);
  return result;
}

int32_t CJ6361Doc::GetOutputKind() const {
  // Without a store the answer is 0, the same as the default output set in MakeStore.
  int32_t kind = 0;
  if (store_)
    store_->GetSijiItemlong(nuvclient::CNuvoHSijiIo::kOutput, "s_output", &kind);
  return kind;
}

int16_t CJ6361Doc::GetChohyo() const {
  int16_t form = 0;
  if (store_)
    store_->GetSijiItemShort(nuvclient::CNuvoHSijiIo::kSearch, "sh_cyohyo", &form);
  return form;
}

// Returns the number of rows and sets `currentRow` to the row to select. The old list is dropped
// before the call, so a failed search leaves an empty list and not outdated rows.
int32_t CJ6361Doc::ReadApprovals(int32_t keepId, int32_t& currentRow) {
  list_ = nuvrs::CWrapRs();
  // The overlays are keyed by row number and would attach to the wrong slips once the rows change.
  ClearOverlays();
  if (program_.slipKind() == 0 || !conditions_)
    return 0;
  int32_t count = 0;
  try {
    auto reader = CreateComponent<components::IChecklistReader>(components::kClsidChecklistReader);
    ado::RecordsetPtr answer;
    // Rewinds the conditions so that the reader receives them positioned on their row.
    conditions_.first();
    Check(reader->GetApprovalList(program_.slipKind(), conditions_.get(), answer));
    list_ = Required(std::move(answer));
    count = list_.is_record_exist() ? list_.cnt() : 0;
    if (count > 0) {
      if (keepId != 0) {
        // Looks for the slip that was current before the search. If it is gone, `currentRow` keeps
        // the caller's value and the clamp below brings it into range: row 7 of a list that now
        // has 5 rows becomes row 4.
        for (int32_t row = 0; row < count; ++row) {
          if (RowSlipId(row) == keepId) {
            currentRow = row;
            break;
          }
        }
      } else {
        currentRow = 0;
      }
      currentRow = std::clamp(currentRow, 0, count - 1);
    }
    // The conditions the list now shows: a later change is measured against them.
    lastApplied_ = MakeConditionRow(conditions_.get(), {});
  } catch (const com::ComError& error) {
    ShowComError(error);
  }
  // An empty or failed search also drops the slip, so no slip from the old list stays loaded
  // beside an empty one.
  if (count == 0)
    ClearSlip();
  return count;
}

// The row getters and setters check against this count, which keeps an out-of-range row away from
// the recordset and the overlays.
int32_t CJ6361Doc::rowCount() const {
  return HasCurrentRecord() ? list_.cnt() : 0;
}

void CJ6361Doc::ClearOverlays() {
  rowFusen_.clear();
  rowApprover_.clear();
  rowArrival_.clear();
}

// Empties the list without searching; the conditions and the record of the last applied ones stay.
void CJ6361Doc::ResetList() {
  list_ = nuvrs::CWrapRs();
  ClearOverlays();
  ClearSlip();
}

int32_t CJ6361Doc::RowSlipId(int32_t row) const {
  if (row < 0 || row >= rowCount())
    return 0;
  // Rows count from 0 and recordset positions from 1, so row 0 is position 1. This moves the
  // cursor all readers of list_ share, although the method is const; each reader has to set its
  // own position first.
  list_->SetAbsolutePosition(row + 1);
  return nuvtools::LongValue(list_.get_value("chkh_id"));
}

std::string CJ6361Doc::RowApprover(int32_t row) const {
  return GetRowApprover(row);
}

// Changes only what the list shows. Nothing is written to the recordset or the database, and the
// next search discards the value.
void CJ6361Doc::SetRowFusenFlag(int32_t row, int16_t flag) {
  if (row >= 0 && row < rowCount())
    rowFusen_[row] = flag;
}

int16_t CJ6361Doc::GetRowFusenFlag(int32_t row) const {
  if (row < 0 || row >= rowCount())
    return 0;
  // A value set since the search wins over the one the search answered; approver and arrival date
  // work the same way.
  if (const auto it = rowFusen_.find(row); it != rowFusen_.end())
    return it->second;
  list_->SetAbsolutePosition(row + 1);
  return nuvtools::ShortValue(list_.get_value("chkh_fusenflg"));
}

void CJ6361Doc::SetRowApprover(int32_t row, std::string userId) {
  if (row >= 0 && row < rowCount())
    rowApprover_[row] = std::move(userId);
}

std::string CJ6361Doc::GetRowApprover(int32_t row) const {
  if (row < 0 || row >= rowCount())
    return {};
  if (const auto it = rowApprover_.find(row); it != rowApprover_.end())
    return it->second;
  list_->SetAbsolutePosition(row + 1);
  return TrimmedRight(list_.get_trimmedstr("chkh_approveuserid"));
}

void CJ6361Doc::SetRowArrivalDate(int32_t row, int32_t date) {
  if (row >= 0 && row < rowCount())
    rowArrival_[row] = date;
}

int32_t CJ6361Doc::GetRowArrivalDate(int32_t row) const {
  if (row < 0 || row >= rowCount())
    return 0;
  if (const auto it = rowArrival_.find(row); it != rowArrival_.end())
    return it->second;
  list_->SetAbsolutePosition(row + 1);
  return nuvtools::LongValue(list_.get_value("chkh_tyakuni"));
}

// Returns 0 when the slip may go on, otherwise a state whose text is put in `message`; on 0
// `message` is left untouched. It judges the slip in slip_, so ReadRowSlip must have succeeded for
// the row.
int32_t CJ6361Doc::PreCheckApproval(bool approve, std::string& message) {
  int32_t state = PreCheckState(program_.screen, dateLimit_, slip_->header);
  // The credit limit is asked last, and only for approving a sales slip that passed the other
  // checks, so a withdrawal or an already refused slip costs no request.
  if (state == 0 && approve && program_.sales()) {
    try {
      ado::RecordsetPtr answer = SlipApproval::CreditLimit(*slip_, program_.programId);
      if (answer->GetValue("LimitResult").ToI4() == 1)
        state = 6;
    } catch (const com::ComError& error) {
      // A credit limit that could not be asked is no pass: the slip stays unapproved and the
      // result says why.
      message = error.what();
      // Returns at once, because the text is the component's own and the lookup below would
      // replace it.
      return kCreditCheckFailed;
    }
  }
  if (state != 0)
    message = nuvclient::CUtility::LoadMessageText(PreCheckMessage(state));
  return state;
}

std::string CJ6361Doc::DateText(int32_t yyyymmdd, bool copyForm) const {
  // The copy form has one fixed pattern and ignores the company's date mode.
  if (copyForm)
    return nuvtools::FormatDate("%04Y/%02M/%02D", yyyymmdd);
  return nuvtools::FormatDate(company_.dateMode != 0 ? "%N %2n/%2M/%2D" : "%4Y/%2M/%2D", yyyymmdd);
}

std::optional<RowTexts> CJ6361Doc::GetRowTexts(int32_t row, bool copyForm) const {
  if (row < 0 || row >= rowCount())
    return std::nullopt;
  const int16_t fusen = GetRowFusenFlag(row);
  const std::string approver = GetRowApprover(row);
  const int32_t arrival = GetRowArrivalDate(row);
  // Needed although the getters above position the list too: a getter that finds its value in an
  // overlay returns without moving the cursor, which may then still be on another row.
  list_->SetAbsolutePosition(row + 1);
  RowTexts texts;
  texts.slipNumber = nuvtools::LongValue(list_.get_value("chkh_denno"));
  texts.slipDate = DateText(nuvtools::LongValue(list_.get_value("chkh_date")), copyForm);
  texts.inputDate = DateText(nuvtools::LongValue(list_.get_value("chkh_inputdate")), copyForm);
  texts.inputUser = GetUserName(list_.get_trimmedstr("chkh_inputuserid"));
  texts.fusen = fusen == 1 ? "あり" : "";
  texts.approver = GetUserName(approver);
  if (program_.sales()) {
    // Three cases: a valid date is shown, another nonzero value reads as not arrived, and 0 leaves
    // the text empty.
    if (nuvtools::IsValidDate(arrival))
      texts.arrival = DateText(arrival, false);
    else if (arrival != 0)
      texts.arrival = "未着";
  }
  return texts;
}

void CJ6361Doc::ClearSlip() {
  *slip_ = ChecklistSlip{};
  // A count of 0 marks that no slip is loaded; IsApproved and HasArrivalDate test it before they
  // trust the header.
  detailCount_ = 0;
}

// Clears the old slip first, so a failure cannot leave the previous row's slip behind. Every
// failure shows a message and returns false, except a program without a slip kind, which returns
// false silently.
bool CJ6361Doc::ReadRowSlip(int32_t row) {
  ClearSlip();
  if (program_.slipKind() == 0)
    return false;
  const int32_t slipId = RowSlipId(row);
  try {
    // The slip is read as the entry screens read it, through the sales slip front: the header
    // with its party, billing party and statement end, projects and linked slip numbers looked
    // up, and the rights and states of this clerk over it. The bulk check of a billed slip and
    // the header display need those looked-up columns, which the slip tables do not hold.
    com::ComPtr<nuvndfregist::INUVONDfRegistWrap> front;
    Check(com::CreateInstance(nuvndfregist::kClsidNUVONDfRegistWrap, front));
    com::Variant rights, status, journalStatus, headerRows, lineRows;
    Check(front->GetNDenpyo(0, slipId, program_.slipKind(), &rights, &status, &journalStatus,
                            &headerRows, &lineRows));
    ado::RecordsetPtr header = ado::Recordset::FromVariant(headerRows);
    ado::RecordsetPtr lines = ado::Recordset::FromVariant(lineRows);
    if (!header || !lines)
      throw com::ComError(com::E_POINTER);
    const int32_t right = rights.ToI4();
    const int32_t state = status.ToI4();
    const int32_t journal = journalStatus.ToI4();
    SetSlipStates(right, state, journal);
    header->MoveFirst();
    ReadHeaderRs(*header, *slip_);
    // The count is set last: if reading the header or the lines throws, it is still 0 and the slip
    // does not count as approved.
    detailCount_ = ReadDetailRs(*lines, *slip_);
  } catch (const SlipRefused& refused) {
    // The refusal can come when part of the slip is already filled in, so that part is thrown away
    // before the message is shown.
    ClearSlip();
    ShowMessage(refused.message(), ui::MB_OK | ui::MB_ICONEXCLAMATION);
    return false;
  } catch (const com::ComError& error) {
    ShowComError(error);
    return false;
  }
  // Taking back an approval needs the clerk's own approval right and also the right with regard to
  // the user who approved. Without the first, the second is not looked up.
  withdrawRight_ = approvalRight_ &&
                   HasApprovalRight(userId_, TrimmedRight(slip_->header.NDfhCheckUserID.Utf8()));
  // Comes last because it needs both the rights and states of the slip and the program class from
  // its header.
  UpdateEditState();
  return true;
}

// Returns true when the slip may be processed, either because no question applies or because the
// clerk did not answer No.
bool CJ6361Doc::ConfirmClosedPeriod(bool approve) const {
  const int32_t message = ClosedPeriodQuestion(program_.screen, dateLimit_, slip_->header);
  if (message == 0)
    return true;
  // The library's questions ask about approving; a withdrawal asks about taking it back.
  std::string text = nuvclient::CUtility::LoadMessageText(message);
  constexpr std::string_view kApproveQuestion = "承認しますか？";
  // Only a text ending in exactly this question is reworded: the ending is cut off and the
  // withdrawal question put in its place. A library text with another ending is shown unchanged,
  // even for a withdrawal.
  if (!approve && text.ends_with(kApproveQuestion))
    text = text.substr(0, text.size() - kApproveQuestion.size()) + "承認を取り消しますか？";
  return ShowText(text, ui::MB_YESNO | ui::MB_ICONINFORMATION) != ui::IDNO;
}

bool CJ6361Doc::IsApproved() const {
  // Date and user must both be set; a header with only one of them does not count as approved.
  return detailCount_ > 0 && slip_->header.NDfhCheckDate > 0 &&
         !slip_->header.NDfhCheckUserID.empty();
}

bool CJ6361Doc::HasArrivalDate() const {
  const ChecklistSlipHeader& h = slip_->header;
  // The date alone is not enough: with NDfhYmd3 at 20250401 and NDfhKijun at 0 the answer is
  // false.
  return detailCount_ > 0 && h.NDfhYmd3 != 0 && (h.NDfhKijun == 1 || h.NDfhKijun == 2);
}

// True when the slip names a department but the master answers no record for it at the slip's
// date. Unlike most methods here it lets a ComError out, so the caller must catch it and not take
// a failed lookup for an answer.
bool CJ6361Doc::IsDepartmentLocked() const {
  const std::string code = TrimmedRight(slip_->header.NDfhSoshikiCode.Utf8());
  const int32_t department = slip_->header.NDfhBmnOldID;
  // The slip's code is read at its date: a department with no version in force then has none,
  // and is asked for by its history id instead, never taken as no department at all.
  if (code.empty() && department == 0)
    return false;
  // Works on a reader of its own, so the data loaded here does not disturb masterReader_.
  auto reader = CreateComponent<components::IMasterReader>(components::kClsidMasterReader);
  Check(reader->LoadMaster(kMasterDepartment, std::max(company_.earliestDate, 0), 40001231));
  ado::RecordsetPtr rows;
  if (code.empty()) {
    Check(reader->GetMasterRecords(kByHistoryId, com::Variant(department), slip_->header.NDfhYmd1,
                                   com::Variant(), &rows));
  } else {
    Check(reader->GetMasterRecords(kByCode, com::Variant(code), slip_->header.NDfhYmd1,
                                   com::Variant(), &rows));
  }
  return !rows || rows->RecordCount() == 0;
}

bool CJ6361Doc::IsEntryProgramSlip() const {
  const std::string programClass = slip_->header.NDfhProgramClass.Utf8();
  return std::ranges::any_of(kEntryPrograms,
                             [&](std::string_view id) { return SameProgram(programClass, id); });
}

// Every test runs and a later one overwrites an earlier one, so their order is their priority, the
// last being the strongest. With slipRight_ 0, slipStatus_ 0, journalStatus_ 5 and an entry
// program's slip, the state goes 1, 6, 3, 7 and ends at 5. Moving a test changes which reason is
// reported.
void CJ6361Doc::UpdateEditState() {
  int16_t state = 1;
  if ((slipRight_ & 2) == 0)
    state = 6;
  if ((slipStatus_ & 1) != 0 || (journalStatus_ & 1) != 0)
    state = 3;
  if ((slipRight_ & 1) == 0)
    state = 7;
  if ((journalStatus_ & 2) != 0)
    state = 4;
  if (!IsEntryProgramSlip())
    state = 8;
  if ((journalStatus_ & 4) != 0)
    state = 5;
  editState_ = state;
}

}  // namespace j6361
