/*
 * Drives a print run page by page: it loads one statement at a time into mirror and detail, fills
 * the header and body records of the next page and decides when the statement and the run end.
 * StartStatementRun must come first, since it has the statements computed, loads the first one to
 * print and makes page 1 through MakeNextPage. Later calls resume from what PrintState holds,
 * chiefly the detail cursor, newStatementPending, resumeEda and copyPending. The next statement is
 * loaded while the current page is being finished, so the last page can already carry endOfPage.
 */
#include "server/statement/print/PageLoop.h"

#include <optional>
#include <string_view>

#include "server/framework/ComFailure.h"
#include "server/statement/common/FieldReading.h"
#include "server/statement/print/AddresseeFields.h"
#include "server/statement/print/BodyLines.h"
#include "server/statement/print/BodyRows.h"
#include "server/statement/print/FormBodyFields.h"
#include "server/statement/print/PageHeader.h"
#include "server/statement/print/PageLayouts.h"
#include "server/statement/print/PartyCursor.h"
#include "server/statement/print/RunSettings.h"
#include "server/statement/print/SlipDetailRows.h"
#include "server/statement/print/SlipSummaryBody.h"

namespace nsst {
namespace {

using com::Variant;
using framework::CheckComResult;

constexpr int32_t kLastStatementNumber = 999999;
constexpr int16_t kCustomerHeading = 0;
constexpr int16_t kPlainOutput = 5;

struct Run {
  PrintState& state;
  const StatementCall& call;
  const std::string& caller;
};

int16_t Form(const PrintState& state) {
  return ConditionFlag(state, "SH_Yosi");
}

bool FormEngine(const PrintState& state) {
  return ConditionFlag(state, "SH_Out") == kFormEngineOutput;
}

bool ThreeStatementForm(const PrintState& state) {
  return Form(state) == 5 || Form(state) == 8;
}

bool PrintsCopies(const PrintState& state) {
  return Form(state) >= 3 && Form(state) <= 8 && ConditionFlag(state, "SH_Hikae") == 1;
}

bool CustomerBlocks(const PrintState& state) {
  return ConditionFlag(state, "SH_Bunrui") == 0 && ConditionFlag(state, "SH_Page") == 1 &&
         ConditionFlag(state, "SH_Out") != kPlainOutput;
}

int16_t LineKind(const PrintState& state) {
  return Flag(*state.detail.get(), "NSstNo");
}

// The next statement to print into the statement records; false when the data has ended.
bool LoadNextStatement(const Run& run) {
  PrintState& state = run.state;
  state.mirror.init();
  state.detail.init();
  nuvnsstmaking::VariantBool end = com::VARIANT_TRUE;
  CheckComResult(state.maker->get_EndOfDataEx(&end));
  if (end == com::VARIANT_FALSE) {
    FetchNextStatement(state);
    NextParty(state, run.call, run.caller);
  }
  // The row decides, not the end flag: NextParty may pass over every remaining statement and leave
  // mirror empty although there was still data to fetch.
  return state.mirror.is_record_exist();
}

void BeginStatementPage(const Run& run, bool newStatement) {
  PrintState& state = run.state;
  if (newStatement) {
    // Numbers run from 1 to 999999 and then start again: 999998 is followed by 999999, and that by
    // 1, not 0.
    state.statementNumber =
        state.statementNumber == kLastStatementNumber ? 1 : state.statementNumber + 1;
    state.statementPage = 1;
  } else {
    ++state.statementPage;
  }
  // A form-engine page starts from an empty header: a further page of a statement carries its
  // statement fields (and number) again.
  if (newStatement || FormEngine(state))
    BuildStatementStartFields(state, run.call.userContext);
  // Needs statementPage as set above, because forms other than 2, 5 and 8 carry the cover totals
  // on the statement's first page only.
  BuildCoverColumns(state);
  state.header.update();
  if (newStatement) {
    state.lastMstOldId = state.lastDate = state.lastDenno = state.lastDfhId = 0;
    state.partyCode.clear();
    state.partyName.clear();
    state.partyName1.clear();
    state.ownCustomerBlock = true;
    state.resumeEda = 0;
  }
}

void FirstRows(PrintState& state) {
  if (state.header.is_record_exist())
    state.header.first();
  if (state.body.is_record_exist())
    state.body.first();
}

void ThreeStatementPage(const Run& run) {
  PrintState& state = run.state;
  state.header = MakePageLayout(PageLayout::Header);
  // Each statement takes one header row and one body row. With four statements, page 1 holds three
  // and page 2 one; the fourth is loaded before page 1 ends and waits in mirror.
  while (state.bodyCount < 3) {
    state.header.addnew();
    BuildPageHeader(state);
    BeginStatementPage(run, true);
    ++state.headerCount;
    WriteClosingBodyRow(state);
    ++state.bodyCount;
    if (!LoadNextStatement(run)) {
      // Forms 5 and 8 lie within the range that prints copies, so SH_Hikae alone tells whether a
      // copy is still due. Ending the run here in that case would make MakeNextPage refuse the
      // copy.
      if (ConditionFlag(state, "SH_Hikae") == 1)
        state.endAfterCopy = true;
      else
        state.endOfPage = com::VARIANT_TRUE;
      break;
    }
  }
  FirstRows(state);
}

// Goes back to the line the run passed over; false when there is none.
bool ResumeLines(PrintState& state) {
  if (state.resumeEda == 0)
    return false;
  for (state.detail.first(); !state.detail.is_eof(); state.detail.next()) {
    if (Long(*state.detail.get(), "NSstEda") == state.resumeEda)
      break;
  }
  // Cleared so that the return happens once; the next time the lines run out, the statement is
  // finished.
  state.resumeEda = 0;
  return true;
}

void CustomerTotals(const Run& run, int32_t customer) {
  PrintState& state = run.state;
  BuildAddressedCoverColumns(state, run.call.userContext, state.ownCustomerBlock ? 1 : 0, customer);
}

int32_t OwnCustomer(const PrintState& state) {
  return Long(*state.mirror.get(), "NSstNMstOcdOldID");
}

// Next means the cursor has moved and the new line must be examined afresh. PageEnd leaves the
// cursor on a customer heading, which then opens the next page.
enum class Step { Next, PageEnd };

// One step of the customer-block mode on the line at the cursor; nothing done when the line is to
// be printed.
std::optional<Step> CustomerBlockStep(const Run& run) {
  PrintState& state = run.state;
  const int16_t kind = LineKind(state);
  const bool firstLine = state.statementPage == 1 && state.bodyCount == 0;
  if (kind == kCustomerHeading) {
    // The statement has no line of its own customer, so its first page gets that customer's totals
    // and goes straight to the separator. The heading passed over is kept in resumeEda for a later
    // page.
    if (state.detailFound == 0 && firstLine) {
      state.ownCustomerBlock = true;
      CustomerTotals(run, OwnCustomer(state));
      state.ownCustomerBlock = false;
      state.resumeEda = Long(*state.detail.get(), "NSstEda");
      SkipToSeparatorLine(state);
      return Step::Next;
    }
    if (!firstLine && state.ownCustomerBlock) {
      state.ownCustomerBlock = false;
      state.resumeEda = Long(*state.detail.get(), "NSstEda");
      SkipToSeparatorLine(state);
      return Step::Next;
    }
    if (!firstLine && state.bodyCount > 0)
      return Step::PageEnd;
    const int32_t customer = Long(*state.detail.get(), "NSstNMstOldID");
    state.ownCustomerBlock = customer == OwnCustomer(state);
    CustomerTotals(run, customer);
    state.detail.next();
    return Step::Next;
  }
  const bool closing = kind == 16 || kind == 17 || kind == 18 || kind == 19 || kind == 21;
  // With no line to go back to and another customer's block current, the closing lines were
  // already printed after the own block. While resumeEda is set they are being printed for the
  // first time, so they must not be dropped.
  if (closing && state.resumeEda == 0 && !state.ownCustomerBlock) {
    state.detail.next();
    return Step::Next;
  }
  return std::nullopt;
}

// Whether the line at the cursor adds two rows (the heading of the rate table on a slip form).
bool TwoRowLine(const PrintState& state) {
  const int16_t form = Form(state);
  if (form == 0 || form == 3 || form == 6)
    return false;
  return LineKind(state) == 21 && Trimmed(*state.detail.get(), "NSstMei") == kRateTableHeading;
}

void PrintLine(PrintState& state) {
  const int16_t form = Form(state);
  if (form == 0 || form == 3 || form == 6)
    BuildBodyRow(state);
  else
    WriteDetailBodyRow(state);
  ++state.bodyCount;
  state.detail.next();
}

void LineLoop(const Run& run) {
  PrintState& state = run.state;
  const bool blocks = CustomerBlocks(state);
  for (;;) {
    // Tested before the end of the lines, so a statement whose last line fills the page leaves
    // here without newStatementPending; PageEnd settles that case.
    if (state.bodyCount >= state.maxBodyCount)
      return;
    if (state.detail.is_eof()) {
      if (!ResumeLines(state))
        state.newStatementPending = true;
      return;
    }
    if (blocks) {
      const std::optional<Step> step = CustomerBlockStep(run);
      if (step == Step::PageEnd)
        return;
      if (step == Step::Next)
        continue;
    }
    // With 20 rows allowed and 19 used, 19 + 2 exceeds 20 and the line moves to the next page. An
    // empty page takes it regardless, or a limit of 1 would never let the run advance.
    if (state.bodyCount > 0 && TwoRowLine(state) && state.bodyCount + 2 > state.maxBodyCount)
      return;
    PrintLine(state);
  }
}

void PageEnd(const Run& run) {
  PrintState& state = run.state;
  FirstRows(state);
  // Catches a statement that ended exactly at the foot of the page, which would otherwise get a
  // further page without lines. If LineLoop has already gone back to resumeEda, the cursor is on a
  // line again and the statement goes on.
  if (!state.newStatementPending) {
    if (state.detail.is_eof()) {
      if (!ResumeLines(state))
        state.newStatementPending = true;
    } else if (CustomerBlocks(state) && LineKind(state) == kSeparator && state.resumeEda == 0 &&
               !state.ownCustomerBlock) {
      // Only closing lines that were printed earlier remain, so another page would stay empty.
      state.newStatementPending = true;
    }
  }
  if (state.newStatementPending && !LoadNextStatement(run)) {
    if (PrintsCopies(state))
      state.endAfterCopy = true;
    else
      state.endOfPage = com::VARIANT_TRUE;
  }
}

void OneStatementPage(const Run& run) {
  PrintState& state = run.state;
  // The single header row made by StartStatementRun serves all pages of these forms; its fields
  // are overwritten, not added anew.
  state.header.first();
  BeginStatementPage(run, state.newStatementPending);
  // Cleared only after BeginStatementPage has read it; from here on it means that this page
  // finishes the statement.
  state.newStatementPending = false;
  state.headerCount = 1;
  if (Form(state) == 2) {
    WriteClosingBodyRow(state);
    state.bodyCount = 1;
    state.newStatementPending = true;
  } else if (state.hasBodyLines == 0) {
    AddBlankBodyRow(state);
    state.bodyCount = 1;
    state.newStatementPending = true;
  } else {
    LineLoop(run);
  }
  PageEnd(run);
}

void CopyPage(PrintState& state) {
  // The copy reuses the header and body records of the main page as they stand. They cannot be
  // rebuilt here, since mirror and detail may already hold the next statement.
  for (state.header.first(); !state.header.is_eof(); state.header.next()) {
    state.header.set_value("PrNHikae", Variant("【控】"));
    state.header.update();
  }
  state.header.first();
  ++state.currentPage;
  state.beginOfPage = com::VARIANT_FALSE;
  state.copyPending = false;
  if (state.endAfterCopy)
    state.endOfPage = com::VARIANT_TRUE;
}

// A page of the form-engine output: the statement's header and one body builder by form. A
// statement over several pages keeps its number; the output prints no copies.
void FormEnginePage(const Run& run) {
  PrintState& state = run.state;
  state.header = MakePageLayout(PageLayout::FormHeader);
  state.body = MakePageLayout(PageLayout::FormBody);
  state.header.addnew();
  BeginStatementPage(run, state.newStatementPending);
  state.newStatementPending = false;
  state.headerCount = 1;
  bool done = true;
  switch (Form(state)) {
    case 0:
    case 3:
    case 6:
      done = BuildSlipDetailRows(state, run.call.userContext);
      break;
    case 1:
    case 4:
    case 7:
      done = MakeSlipSummaryBody(state, run.call.userContext);
      break;
    default:
      WriteSlipTaxSummaryRow(state);
      state.bodyCount = 1;
      break;
  }
  FirstRows(state);
  // A builder that answers false has more rows to print, so the same statement stays loaded and
  // the next page continues it under its number.
  state.newStatementPending = done;
  if (done && !LoadNextStatement(run))
    state.endOfPage = com::VARIANT_TRUE;
}

}  // namespace

void StartStatementRun(PrintState& state, const StatementCall& call, const std::string& caller) {
  if (!state.maker) {
    state.maker =
        CreateOutside<nuvnsstmaking::INUVONSstMaking>(nuvnsstmaking::kClsidNUVONSstMaking);
    Use(state.maker);
  }
  const int16_t kind = state.IsBilling() ? 2 : 0;
  CheckComResult(state.maker->CreateNSstDitlEx(kind, 0, state.condition.get()));
  state.mirror.init();
  state.detail.init();
  FetchNextStatement(state);
  if (!state.mirror.is_record_exist() || NextParty(state, call, caller) == 0) {
    state.endOfPage = com::VARIANT_TRUE;
    return;
  }
  // Three-statement forms and the form engine make a new header record for each page instead.
  if (!ThreeStatementForm(state) && !FormEngine(state)) {
    state.header = MakePageLayout(PageLayout::Header);
    state.header.addnew();
    BuildPageHeader(state);
    state.header.update();
  }
  LoadRunSettings(state, call.userContext);
  state.endAfterCopy = false;
  // Makes page 1 start the statement loaded above, which gives it its number and sets its page to
  // 1.
  state.newStatementPending = true;
  CheckComResult(MakeNextPage(state, call, caller));
}

com::HRESULT MakeNextPage(PrintState& state, const StatementCall& call, const std::string& caller) {
  // Also applies to the call from StartStatementRun, so endOfPage must be FALSE when a run starts.
  if (state.endOfPage != com::VARIANT_FALSE)
    return com::E_FAIL;
  const Run run{state, call, caller};
  if (FormEngine(state)) {
    ++state.currentPage;
    state.beginOfPage = state.currentPage == 1 ? com::VARIANT_TRUE : com::VARIANT_FALSE;
    state.headerCount = 0;
    state.bodyCount = 0;
    FormEnginePage(run);
    return com::S_OK;
  }
  if (PrintsCopies(state) && state.copyPending) {
    CopyPage(state);
    return com::S_OK;
  }
  ++state.currentPage;
  state.beginOfPage = state.currentPage == 1 ? com::VARIANT_TRUE : com::VARIANT_FALSE;
  // Set after every main page, but acted on only where copies are printed; CopyPage clears it, so
  // main pages and copies alternate.
  state.copyPending = true;
  state.headerCount = 0;
  state.bodyCount = 0;
  state.body = MakePageLayout(PageLayout::Body);
  if (ThreeStatementForm(state))
    ThreeStatementPage(run);
  else
    OneStatementPage(run);
  return com::S_OK;
}

}  // namespace nsst
