/*
 * Sets, changes or clears the arrival date of one stored sales slip in a single pass through
 * ArrivalDate::Run. Checks that need only the request and the company data come first; the slip is
 * read only once the program lock is held, and the remaining checks judge what that read returned.
 * The new date then goes into a working copy of the header, from which the masters are checked and
 * the journal slips renewed. The header row is stored last, together with the id the renewal gave
 * back. A refusal is an S_OK answer with a message row, not an exception, so Run has to return at
 * each one.
 */
#include "server/sales/regist/NDfRegistArrivalDate.h"

#include <algorithm>
#include <string>

#include "platform/com/ComPtr.h"
#include "platform/components/interfaces/CompanyInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/JournalInterfaces.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/tools/Dates.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/RegistrySettings.h"
#include "server/framework/BOCommon.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/ProgramLock.h"
#include "server/framework/ProgramLockStep.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesFailures.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/regist/NDfRegistCall.h"
#include "server/sales/regist/NDfRegistLineMasters.h"
#include "server/sales/regist/NDfRegistProjects.h"
#include "server/sales/regist/NDfRegistRowWrites.h"
#include "server/sales/regist/NDfRegistSaveSteps.h"

namespace nuvndfregist::regist {
namespace {

using framework::ComponentQuery;
using nuvtools::LongValue;
using nuvtools::ShortValue;

constexpr char kSalesProgramLock[] = "J6360T";
// The per-program switch that lets an arrival date already set be changed or cleared.
constexpr char kChangeSwitch[] = "J6361";
constexpr int16_t kJournalArrivalDate = 8;  // the journal component's kind for this change

constexpr std::string_view kOnlySales = "着荷日の更新ができるのは売上伝票のみです。";
constexpr std::string_view kBadDate = "着荷日が不正です。";
constexpr std::string_view kClassWithoutArrival =
    "伝区が仮伝、契約のときは着荷日の設定はできません。";
constexpr std::string_view kNothingToClear = "着荷日が未入力です。";
constexpr std::string_view kNotArrivalBasis = "着荷基準の売上伝票ではありません。";
constexpr std::string_view kApprovedWithArrival = "承認済かつ着荷日が設定済みの売上伝票です。";
constexpr std::string_view kAlreadySet = "着荷日が入力済みです。";
constexpr std::string_view kMasterOutOfPeriod = "マスターが使用期間外の着荷日です。";
constexpr std::string_view kDone = "着荷日を設定しました。";

// Whether the company's calendar admits `date`: on or after the introduction and the start, on
// or before the last term's end (no terms: no date), after the journal closing date.
bool CompanyAdmits(const RegistCall& call, int32_t date) {
  const auto company = CreateComponent<components::ICompanyData>(
      components::kClsidCompanyDataComponent, call.errorText);
  ado::RecordsetPtr settings;
  framework::CheckComResult(company->GetCompanySettings(settings));
  ado::RecordsetPtr terms;
  framework::CheckComResult(company->GetTerms(0, terms));
  // Stays 0 when the company has no terms; a real date is greater than 0, so the comparison with
  // termEnd then refuses it.
  int32_t termEnd = 0;
  if (terms && terms->RecordCount() > 0) {
    for (terms->MoveFirst(); !terms->IsEOF(); terms->MoveNext())
      termEnd = std::max(termEnd, LongValue(*terms, "CompTermEndDate"));
  }
  // Dates are yyyymmdd integers, so plain comparison follows the calendar. The bounds differ at
  // their edges: with a journal closing date of 20240331 that day itself is refused and 20240401
  // passes, while a date equal to the start date or to the last term end is still admitted.
  return !(date < LongValue(*settings, "CompLastIntroduceDateHanbai") ||
           date < LongValue(*settings, "CompLastStartDate") || date > termEnd ||
           date <= LongValue(*settings, "CompLastSiwakeCloseDate"));
}

class ArrivalDate {
 public:
  ArrivalDate(const RegistCall& call, const ArrivalDateRequest& request, ado::RecordsetPtr& result)
      : call_(call), request_(request), result_(result) {}

  com::HRESULT Run();

 private:
  // Fills the result and answers S_OK without throwing, so the caller must return its value at
  // once; otherwise Run would carry on towards the write.
  com::HRESULT Refuse(std::string_view text) {
    MakeBusinessResult(call_, false, text, NDFREG_E_HEAD_INFO, &result_);
    return com::S_OK;
  }
  // The stored header (condition class 1 or 0) and lines, as working copies; false when either
  // is missing.
  bool ReadSlip(components::ITableQueryFactory& slips);
  // The new id of the slip's second journal slip, after the journal slips are renewed.
  int32_t RenewJournals();

  const RegistCall& call_;
  const ArrivalDateRequest& request_;
  ado::RecordsetPtr& result_;
  ado::RecordsetPtr header_;
  ado::RecordsetPtr lines_;
};

// The condition class restricts the header only; lines are selected by slip id and kind alone.
// When either set is empty, Run answers that the slip has changed.
bool ArrivalDate::ReadSlip(components::ITableQueryFactory& slips) {
  const ado::RecordsetPtr header = ComponentQuery::Rows(slips, database::kTableNDfh)
                                       .Equal("NDfhID", com::Variant(request_.slipId))
                                       .Equal("NDfhDkbn", com::Variant(request_.slipKind))
                                       .OneOf("NDfhConditionClass", com::Variant(int16_t{1}))
                                       .OneOf("NDfhConditionClass", com::Variant(int16_t{0}))
                                       .Open(call_.userContext, 3, 3, 3);
  header_ = header->Clone();
  const ado::RecordsetPtr lines = ComponentQuery::Rows(slips, database::kTableNDf)
                                      .Equal("NDfNHedID", com::Variant(request_.slipId))
                                      .Equal("NDfDkbn", com::Variant(request_.slipKind))
                                      .Open(call_.userContext, 3, 3, 3);
  lines_ = lines->Clone();
  return !header_->IsEOF() && !lines_->IsEOF();
}

// Hands the journal component the two old journal ids together with the working header and lines,
// so header_ must already carry the new arrival date. Of the slips that come back only the second
// one's id is used.
int32_t ArrivalDate::RenewJournals() {
  const auto journals = CreateComponent<components::IJournalLink>(
      components::kClsidJournalLinkComponent, call_.errorText);
  header_->MoveFirst();
  lines_->MoveFirst();
  ado::RecordsetPtr first, firstLines, second, secondLines;
  framework::CheckComResult(journals->MakeJournalSlips(
      "", kJournalArrivalDate, LongValue(*header_, "NDfhDfhID"), LongValue(*header_, "NDfhDfhID2"),
      header_.get(), lines_.get(), std::string(request_.computerName),
      std::string(request_.programClass), request_.vendorType, first, firstLines, second,
      secondLines));
  // Without a second journal slip the answer is 0, which Run stores in NDfhDfhID2, so an id from
  // an earlier renewal does not stay on the header.
  if (!second || second->RecordCount() <= 0)
    return 0;
  second->MoveFirst();
  return LongValue(*second, "DfhID");
}

com::HRESULT ArrivalDate::Run() {
  const int32_t date = request_.arrivalDate;
  if (request_.slipKind != kSalesSlip)
    return Refuse(kOnlySales);
  // Zero means clearing and skips both tests. For other values the order matters: the company data
  // is fetched only for a number that is a real date.
  if (date != 0 && (!nuvtools::IsValidDate(date) || !CompanyAdmits(call_, date)))
    return Refuse(kBadDate);

  const auto check =
      CreateComponent<components::IPreWriteCheck>(components::kClsidPreWriteCheck, call_.errorText);
  framework::CheckComResult(check->Check(call_.userContext));

  framework::CProgramLock lock;  // released on every way out
  if (const auto refused = framework::TakeSaverLock(call_.object.GetOriginalCallerName(), lock,
                                                    kSalesProgramLock, kProgramLockMessage))
    return Refuse(*refused);

  const auto writer = CreateComponent<components::IRecordWriter>(
      components::kClsidSalesSlipTableComponent, call_.errorText);
  const auto slips = CreateComponent<components::ITableQueryFactory>(
      components::kClsidSalesSlipTableComponent, call_.errorText);
  if (!ReadSlip(*slips))
    return Refuse(kSlipChangedMessage);

  header_->MoveFirst();
  // The date before this change, 0 when none is set. Together with the requested date it tells a
  // first entry, a change and a clearing apart.
  const int32_t stored = LongValue(*header_, "NDfhYmd3");
  if (date != 0) {
    // The sales date itself is allowed: with NDfhYmd1 at 20240410, 20240409 is refused and
    // 20240410 goes on. A clearing skips this test and the class test.
    if (date < LongValue(*header_, "NDfhYmd1"))
      return Refuse(kArrivalBeforeSalesMessage);
    const int16_t slipClass = ShortValue(*header_, "NDfhDenku");
    if (slipClass == 5 || slipClass == 6)
      return Refuse(kClassWithoutArrival);
  }
  if (date == 0 && stored == 0)
    return Refuse(kNothingToClear);
  const int16_t basis = ShortValue(*header_, "NDfhKijun");
  if (basis != 1 && basis != 2)
    return Refuse(kNotArrivalBasis);
  // Approval alone does not refuse. An approved slip without an arrival date can still get its
  // first one, but a date it already has can be neither changed nor cleared.
  if (LongValue(*header_, "NDfhCheckDate") != 0 && stored != 0)
    return Refuse(kApprovedWithArrival);
  // The switch is consulted only when a date is stored, so a first entry does not depend on it; 0
  // refuses both change and clearing.
  if (stored != 0 && nuvtools::ProgramSwitch(request_.programClass, kChangeSwitch, -1) == 0)
    return Refuse(kAlreadySet);

  // Rebuilds the project cache that the master checks read, so it has to run before CheckMasters.
  CheckSlipProjects(call_, header_.get(), lines_.get(), date);
  header_->MoveFirst();
  header_->SetValue("NDfhYmd3", com::Variant(date));
  header_->Update();
  // The masters are checked as of the new date.
  if (date != 0 && !CheckMasters(call_, *header_, *lines_))
    return Refuse(kMasterOutOfPeriod);

  // Must follow the date change, because the journal slips are made from header_, and precede
  // UpdateRecords, because that call stores the new second id.
  const int32_t secondJournal = RenewJournals();
  header_->MoveFirst();
  header_->SetValue("NDfhDfhID2", com::Variant(secondJournal));
  header_->Update();

  header_->MoveFirst();
  const com::HRESULT written =
      writer->UpdateRecords(call_.userContext, database::kTableNDfh, header_.get());
  framework::CheckComResult(written);
  if (written != com::S_OK)
    return written;
  MakeBusinessResult(call_, false, kDone, com::S_OK, &result_);
  return com::S_OK;
}

}  // namespace

com::HRESULT UpdateArrivalDate(const RegistCall& call, const ArrivalDateRequest& request,
                               ado::RecordsetPtr& result) {
  return ArrivalDate(call, request, result).Run();
}

}  // namespace nuvndfregist::regist
