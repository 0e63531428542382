/*
 * Runs the paging of a statement print as thin calls over one shared PrintState, leaving the page
 * contents to the builder functions. A client first sets the output type, format, body count and
 * conditions, because GenerateOutputImage checks or reads them when it starts. GenerateOutputImage
 * then takes one of two paths by the stored format type: a single sample page, or a statement run
 * that Next continues page by page. GetPageHeader and GetPageBody hand out the records that the
 * latest page left in the state. The forwarding methods at the end let the builders' functions be
 * called on this object's state.
 */
#include "server/statement/print/NSstMakingPrint.h"

#include "platform/components/interfaces/CompanyInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "server/framework/ComFailure.h"
#include "server/framework/MethodArguments.h"
#include "server/statement/common/FieldReading.h"
#include "server/statement/print/AddresseeFields.h"
#include "server/statement/print/BodyRows.h"
#include "server/statement/print/NameFields.h"
#include "server/statement/print/PageLoop.h"
#include "server/statement/print/PartyCursor.h"
#include "server/statement/print/SampleImage.h"

namespace nsst {
namespace {

using com::HRESULT;
using complus::Access;

constexpr int16_t kOutputSettings = 5;
// Passed unchanged to the format information component with each format request.
constexpr int32_t kFormatOption = -1;
constexpr int32_t kSampleFormat = 200;
constexpr int32_t kConditionMessage = 859;

// The first statement number, held as a 2- or 4-byte integer (any other value counts as 0).
int32_t FirstStatementNumber(const com::Variant& value) {
  if (value.vt() == com::VT_I4)
    return value.i4();
  return value.vt() == com::VT_I2 ? value.i2() : 0;
}

}  // namespace

// The base is constructed before state_ exists; Identity can be called this early because it is
// static and touches no member.
CNSstMakingPrint::CNSstMakingPrint() : CNSstMakingBase(Identity()) {}
CNSstMakingPrint::~CNSstMakingPrint() = default;

const framework::ComponentIdentity& CNSstMakingPrint::Identity() {
  static const framework::ComponentIdentity identity{nuvnsstmaking::kClsidNUVONSstMakingPrint,
                                                     nuvnsstmaking::kProgIdNUVONSstMakingPrint,
                                                     "NUVONSstMakingPrint"};
  return identity;
}

HRESULT CNSstMakingPrint::InterfaceSupportsErrorInfo(const com::IID& iid) {
  return iid == nuvnsstmaking::INUVOOutputImage::kIid ? com::S_OK : com::S_FALSE;
}

void CNSstMakingPrint::DropRunState() {
  // The print's data belongs to its caller; the settings of the print do not.
  PrintState fresh;
  fresh.outputType = state_.outputType;
  fresh.formatId = state_.formatId;
  fresh.formatType = state_.formatType;
  fresh.maxBodyCount = state_.maxBodyCount;
  // Conditions, name caches, page records and the own company fall back to their initial values
  // here. The next run therefore needs SetConditionInfo again, or StartRun raises E_POINTER.
  state_ = std::move(fresh);
}

// ---- Setters ------------------------------------------------------------------------------------

HRESULT CNSstMakingPrint::SetOutputType(nuvnsstmaking::OutputTypeEnum outputType) {
  state_.outputType = outputType;
  return com::S_OK;
}

HRESULT CNSstMakingPrint::SetMaxBodyCount(int32_t /*nFormatId*/, int32_t nMaxBodyCount) {
  // Any number is accepted here; one below 1 is refused only when GenerateOutputImage starts a
  // statement run.
  state_.maxBodyCount = nMaxBodyCount;
  return com::S_OK;
}

HRESULT CNSstMakingPrint::Reset() {
  // Both flags are TRUE so that a loop waiting for EndOfPage stops. StartRun sets EndOfPage to
  // FALSE instead. The header and body records are not touched, so GetPageHeader and GetPageBody
  // can still answer the last page after a Reset.
  state_.beginOfPage = com::VARIANT_TRUE;
  state_.endOfPage = com::VARIANT_TRUE;
  state_.currentPage = 0;
  state_.statementNumber = 0;
  state_.statementPage = 0;
  state_.headerCount = 0;
  state_.bodyCount = 0;
  // A copy page still due is dropped with the run.
  state_.copyPending = false;
  state_.endAfterCopy = false;
  return com::S_OK;
}

// ---- Format, conditions and page records --------------------------------------------------------

HRESULT CNSstMakingPrint::GetFormatInfo(int32_t nFormatId, int32_t lFormatType,
                                        ado::RecordsetPtr* ppFormat) {
  return framework::ClearedUntilSuccess(ppFormat, [&](ado::RecordsetPtr* format) {
    // The format type kept here decides later whether GenerateOutputImage makes the sample or a
    // statement run, so this call has to come before it.
    state_.formatId = nFormatId;
    state_.formatType = lFormatType;
    return RunStatementMethod(
        "GetFormatInfo", CallerIdentity::Keep, Access::Read, [&]() -> HRESULT {
          auto formats =
              CreateOutside<components::IFormatInfoProvider>(components::kClsidFormatInfoProvider);
          framework::CheckComResult(Use(formats).GetFormatInfo(GetOriginalCallerName(), nFormatId,
                                                               kFormatOption, *format));
          return com::S_OK;
        });
  });
}

HRESULT CNSstMakingPrint::SetConditionInfo(int16_t sType, ado::Recordset* pCondition) {
  return RunStatementMethod(
      "SetConditionInfo", CallerIdentity::Keep, Access::Read, [&]() -> HRESULT {
        // Only type 5 goes to the output settings; every other type replaces the print conditions.
        nuvrs::CWrapRs& target = sType == kOutputSettings ? state_.condition5 : state_.condition;
        target.init();
        const nuvrs::CWrapRs caller{ado::RecordsetPtr(pCondition)};
        if (!caller.is_record_exist())
          return com::E_FAIL;
        target = caller->Clone(ado::adLockReadOnly);
        // New output settings leave the cached names valid, since the names depend on the period
        // end held in the print conditions.
        if (sType != kOutputSettings)
          state_.names.Clear();
        return com::S_OK;
      });
}

HRESULT CNSstMakingPrint::CopyOfRecord(std::string_view method, const nuvrs::CWrapRs& record,
                                       ado::RecordsetPtr* copy) {
  return framework::ClearedUntilSuccess(copy, [&](ado::RecordsetPtr* clone) {
    return RunStatementMethod(method, CallerIdentity::Keep, Access::Read, [&]() -> HRESULT {
      // A page without rows is a success, not an error: the method returns S_OK and hands out no
      // recordset.
      if (!record.is_record_exist())
        return com::S_OK;
      // Moves the state's own cursor as well, so the record is on its first row after each
      // hand-out.
      record->MoveFirst();
      *clone = record->Clone(ado::adLockReadOnly);
      return com::S_OK;
    });
  });
}

HRESULT CNSstMakingPrint::GetPageHeader(ado::RecordsetPtr* ppHeader) {
  return CopyOfRecord("GetPageHeader", state_.header, ppHeader);
}

HRESULT CNSstMakingPrint::GetPageBody(ado::RecordsetPtr* ppBody) {
  return CopyOfRecord("GetPageBody", state_.body, ppBody);
}

// ---- The page loop ------------------------------------------------------------------------------

HRESULT CNSstMakingPrint::GenerateOutputImage() {
  const HRESULT hr = RunStatementMethod(
      "GenerateOutputImage", CallerIdentity::Refresh, Access::Read, [&]() -> HRESULT {
        // The sample skips the body count and form checks, but it still needs print conditions,
        // because StartRun raises E_POINTER without them.
        if (state_.formatType != kSampleFormat)
          CheckRunSettings();
        StartRun();
        if (state_.formatType == kSampleFormat) {
          GenerateSampleImage(state_);
          // The sample is complete after this call: EndOfPage is TRUE and the page number 1, so a
          // client's page loop ends without Next.
          state_.endOfPage = com::VARIANT_TRUE;
          state_.currentPage = 1;
          // Puts both records back on their first row, wherever the sample builder left the
          // cursors.
          if (state_.header.is_record_exist())
            state_.header.first();
          if (state_.body.is_record_exist())
            state_.body.first();
          return com::S_OK;
        }
        StartStatementRun(state_, Call(), GetOriginalCallerName());
        return com::S_OK;
      });
  // A run that failed has no page to go on from.
  if (com::FAILED(hr))
    state_.endOfPage = com::VARIANT_TRUE;
  return hr;
}

HRESULT CNSstMakingPrint::Next() {
  return RunStatementMethod("Next", CallerIdentity::Keep, Access::Read, [&]() -> HRESULT {
    return MakeNextPage(state_, Call(), GetOriginalCallerName());
  });
}

void CNSstMakingPrint::CheckRunSettings() {
  // This and the checks below run before StartRun, so a refusal is raised before the page records
  // are emptied.
  if (!state_.condition.is_record_exist())
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  state_.condition.first();
  // No line would fit on a page, or the form engine would have no body: the run would never end.
  const int16_t paper = Flag(*state_.condition.get(), "SH_Yosi");
  // The form range matters only for the form-engine output: SH_Yosi 9 is refused with it and
  // passes with another SH_Out, as long as the body count is at least 1.
  const bool formEngine = Flag(*state_.condition.get(), "SH_Out") == kFormEngineOutput;
  if (state_.maxBodyCount < 1 || (formEngine && (paper < 0 || paper > 8)))
    Refuse(errorText(), nuvnsstmaking::NSST_E_BAD_CONDITION, kConditionMessage);
}

void CNSstMakingPrint::StartRun() {
  if (!state_.condition.is_record_exist())
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  // Repeated from CheckRunSettings because the sample path does not go through that method.
  state_.condition.first();
  state_.header.init();
  state_.body.init();
  state_.myCompany.init();
  // Names are those of this run's period end.
  state_.names.Clear();
  const int32_t periodEnd = Long(*state_.condition.get(), "SH_Kikan_End");
  auto company = CreateOutside<components::ICompanyInfo>(components::kClsidCompanyInfoComponent);
  ado::RecordsetPtr rows;
  // A failed lookup is raised here, before the page position is set up; GenerateOutputImage then
  // marks the end of pages.
  framework::CheckComResult(Use(company).GetOwnCompany(periodEnd, 0, 0, "", rows));
  state_.myCompany = rows;
  state_.beginOfPage = com::VARIANT_TRUE;
  state_.currentPage = 0;
  state_.endOfPage = com::VARIANT_FALSE;
  // One below the first number, so that counting up by one reaches it: SH_Kaisi 120 gives 119. A
  // Null or a text counts as 0 and gives -1, because FirstStatementNumber converts nothing but 2-
  // and 4-byte integers.
  state_.statementNumber = FirstStatementNumber(state_.condition.get_value("SH_Kaisi")) - 1;
  state_.statementPage = 0;
  state_.headerCount = 0;
  state_.bodyCount = 0;
}

// ---- The page builders' operations --------------------------------------------------------------

void CNSstMakingPrint::ClearBodyRow() {
  // The namespace qualifier is needed here and in the methods below: inside the class the plain
  // name finds the member, which hides the free function of the same name.
  nsst::ClearBodyRow(state_);
}
void CNSstMakingPrint::AddBlankBodyRow() {
  nsst::AddBlankBodyRow(state_);
}
void CNSstMakingPrint::WriteSlipHeading(int32_t mstOldId, int32_t date, int32_t dfhId,
                                        int32_t denno) {
  nsst::WriteSlipHeading(state_, mstOldId, date, dfhId, denno);
}
void CNSstMakingPrint::SkipToSeparatorLine() {
  nsst::SkipToSeparatorLine(state_);
}
void CNSstMakingPrint::FetchNextStatement() {
  nsst::FetchNextStatement(state_);
}
int32_t CNSstMakingPrint::IsStatementPrintable() const {
  return nsst::IsStatementPrintable(state_);
}
int32_t CNSstMakingPrint::NextParty() {
  // Needs the call context and the original caller's name, as StartStatementRun and MakeNextPage
  // do; the name and address builders below take the user context text instead.
  return nsst::NextParty(state_, Call(), GetOriginalCallerName());
}
void CNSstMakingPrint::SetPartyCodeAndName(int32_t partyId, int32_t partyOldId) {
  nsst::SetPartyCodeAndName(state_, userContextText(), partyId, partyOldId);
}
void CNSstMakingPrint::SetDirectDeliveryName(int32_t destinationOldId) {
  nsst::SetDirectDeliveryName(state_, userContextText(), destinationOldId);
}
void CNSstMakingPrint::BuildAddressFields(int32_t partyOldId) {
  nsst::BuildAddressFields(state_, userContextText(), partyOldId);
}
void CNSstMakingPrint::BuildStatementStartFields() {
  nsst::BuildStatementStartFields(state_, userContextText());
}
void CNSstMakingPrint::BuildAddressedCoverColumns(int32_t fill, int32_t partyOldId) {
  nsst::BuildAddressedCoverColumns(state_, userContextText(), fill, partyOldId);
}

}  // namespace nsst
