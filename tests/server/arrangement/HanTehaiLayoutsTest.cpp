// The recordsets the arrangement slip server makes, field by field: what its clients and the
// order slip server receive and the stored header row it writes, each field's name, type and
// size in order, every one updatable and nullable.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "platform/com/ComPtr.h"
#include "server/arrangement/common/ArrangementCall.h"
#include "server/arrangement/common/HanTehaiLayouts.h"
#include "server/arrangement/read/HanTehaiR.h"
#include "support/LayoutText.h"

namespace {

using namespace nuvhantehai;
using layouttext::Described;
using layouttext::Listed;

// The header clients read, refresh and send (HanTehaiResult).
constexpr std::string_view kHeader = R"(
  HanTehaiResult i, HanTehaiID i, HanTehaiDkbn s, HanTehaiYmd1 i, HanTehaiYmd2 i,
  HanTehaiDenno i, HanTehaiTanOldID i, HanTehaiEmployeeCode w13, HanTehaiMatch2PersonName w61,
  HanTehaiBmnOldID i, HanTehaiSoshikiCode w6, HanTehaiSoshikiName w40, HanTehaiPj1ID i,
  HanTehaiPj1Code w16, HanTehaiPj1Name w40, HanTehaiPj2ID i, HanTehaiPj2Code w16,
  HanTehaiPj2Name w40, HanTehaiPj3ID i, HanTehaiPj3Code w16, HanTehaiPj3Name w40,
  HanTehaiNSmsmOldID i, HanTehaiNsmsmScd w13, HanTehaiMei w40, HanTehaiSKeta s,
  HanTehaiNEmsSoOldID i, HanTehaiNEmsCode w5, HanTehaiSuryo c, HanTehaiTani w4,
  HanTehaiRuikei c, HanTehaiInputDate i, HanTehaiInputUserID w32, HanTehaiUpdateTime ts,
  HanTehaiProgramClass w5, HanTehaiVendorType s, HanTehaiCheckDate i, HanTehaiCheckUserID w32,
  HanTehaiInt1 i, HanTehaiInt2 i, HanTehaiInt3 i, HanTehaiInt4 i, HanTehaiInt5 i,
  HanTehaiMoney1 c, HanTehaiMoney2 c, HanTehaiMoney3 c, HanTehaiMoney4 c, HanTehaiMoney5 c,
  HanTehaiChar1 w64, HanTehaiChar2 w128, HanTehaiChar3 w256
)";
// The material lines (HanTehaidNJuchID).
constexpr std::string_view kDetail = R"(
  HanTehaidNJuchID i, HanTehaidNJucdID i, HanTehaidYmd1 i, HanTehaidYmd2 i, HanTehaidDenno i,
  HanTehaidEda s, HanTehaidNSmsmOldID i, HanTehaidNSmsmScd w13, HanTehaidMei w40,
  HanTehaidSketa s, HanTehaidNEmsSoOldID i, HanTehaidNEmsCode w5, HanTehaidIri s,
  HanTehaidTani w4, HanTehaidSuryo c, HanTehaidSuryo2 c, HanTehaidSuryo3 c, HanTehaidKomi s,
  HanTehaidTax s, HanTehaidTanka c, HanTehaidTketa s, HanTehaidHyo c, HanTehaidLink1OldID i,
  HanTehaidNRmsmRcd w13, HanTehaidMatchPersonLastName w40, HanTehaidMatchPerson1stName w20,
  HanTehaidUpdateJournalNum s, HanTehaidDenku s, HanTehaidRuikei c, HanTehaidNJuchTax s
)";
// The purchase-order header handed to the order slip server: its own layout, so that a text
// copied from a stored order (NJuchTanmei, NJuchTekmei, NJuchChar1 ...) fits as stored.
constexpr std::string_view kOrderHeader = R"(
  NJuchResult i, NJuchID i, NJuchDkbn s, NJuchDenku s, NJuchKamoku s, NJuchYmd1 i, NJuchYmd2 i,
  NJuchDenno i, NJuchLink1OldID i, NJuchNTmsmTcd w13, NJuchMatchPersonLastName w40,
  NJuchMatchPerson1stName w20, NJuchContactZipCode w8, NJuchContactAddress1 w70,
  NJuchContactTav w40, NJuchContactTel w51, NJuchContactFax w51, NJuchContactEMail w50,
  NJuchNTmsmKeisyo w6, NJuchNTmsmBno s, NJuchNTmsmKake s, NJuchNTmsmKan s, NJuchNTmsmHasu s,
  NJuchNTmsmOcdOldID i, NJuchNTmsmOcd w13, NJuchNMithID i, NJuchNMithDenno i, NJuchTanmei w30,
  NJuchTanOldID i, NJuchEmployeeCode w13, NJuchMatch2PersonName w61, NJuchBmnOldID i,
  NJuchSoshikiCode w6, NJuchSoshikiName w40, NJuchTekOldID i, NJuchCykOldID i,
  NJuchNTmsm3Tcd w13, NJuchMatch3PersonLastName w40, NJuchMatch3Person1stName w20,
  NJuchTekmei w38, NJuchKingaku1 c, NJuchKingaku2 c, NJuchKingaku3 c, NJuchKingaku4 c,
  NJuchFusenFlag s, NJuchInputDate i, NJuchInputUserID w36, NJuchUpdateTime ts,
  NJuchProgramClass w6, NJuchTax s, NJuchMark s, NJuchPj2ID i, NJuchPj2Code w16,
  NJuchPj2Name w40, NJuchPj3ID i, NJuchPj3Code w16, NJuchPj3Name w40, NJuchInt1 i, NJuchInt2 i,
  NJuchInt3 i, NJuchInt4 i, NJuchInt5 i, NJuchMoney1 c, NJuchMoney2 c, NJuchMoney3 c,
  NJuchMoney4 c, NJuchMoney5 c, NJuchChar1 w65, NJuchChar2 w65, NJuchChar3 w65,
  NJuchVendorType s, NJuchConditionClass s, NJuchCheckDate i, NJuchCheckUserID w34,
  NJuchCloseDate i, NJuchCloseUserID w34, NJuchMotoDenpYmd i
)";
// Its one line, in the order slip server's own layout as well (NJucdBiko, NJucdFusenString).
constexpr std::string_view kOrderLine = R"(
  NJucdID i, NJucdNHedID i, NJucdDkbn s, NJucdEda s, NJucdMkbn s, NJucdConditionClass s,
  NJucdNSmsmOldID i, NJucdNSmsmScd w13, NJucdNSmsmZkbn s, NJucdNSmsmKomi s,
  NJucdNSmsmReducedTaxHan s, NJucdNSmsmReducedTaxShi s, NJucdMei w40, NJucdKikaku w36,
  NJucdColor w7, NJucdSize w7, NJucdNEmsSoOldID i, NJucdNEmsCode w5, NJucdIri s, NJucdHako s,
  NJucdSuryo c, NJucdSuryo2 c, NJucdSuryo3 c, NJucdTani w8, NJucdTanka c, NJucdKingaku c,
  NJucdGentan c, NJucdGenka c, NJucdBaitan c, NJucdBaika c, NJucdHyo c, NJucdHyo2 c,
  NJucdArari c, NJucdTketa s, NJucdSketa s, NJucdTax s, NJucdKomi s, NJucdTaxRate c,
  NJucdTaxRateShi c, NJucdTaxCode w4, NJucdTaxCodeKbn s, NJucdSotozei c, NJucdUchizei c,
  NJucdHasu c, NJucdBiko w24, NJucdMark s, NJucdLinkID i, NJucdZan c, NJucdJHZan c,
  NJucdRuikei c, NJucdHaraiRuikei c, NJucdSumiFlg s, NJucdSumiFlgType s, NJucdFusenFlag s,
  NJucdFusenString w32, NJucdInputDate i, NJucdUpdateTime ts, NJucdProgramClass w8,
  NJucdVendorType s, NJucdPj1ID i, NJucdPj1Code w16, NJucdPj1Name w40, NJucdPj2ID i,
  NJucdPj2Code w16, NJucdPj2Name w40, NJucdPj3ID i, NJucdPj3Code w16, NJucdPj3Name w40,
  NJucdSItem1 c, NJucdSItem2 c, NJucdSItem3 c, NJucdUItem1 c, NJucdUItem2 c, NJucdUItem3 c,
  NJucdInt1 i, NJucdInt2 i, NJucdInt3 i, NJucdInt4 i, NJucdInt5 i, NJucdMoney1 c,
  NJucdMoney2 c, NJucdMoney3 c, NJucdMoney4 c, NJucdMoney5 c, NJucdChar1 w64, NJucdChar2 w128,
  NJucdChar3 w256, NJucdHanExphID i
)";
// The approval's business result.
constexpr std::string_view kBusinessResult = R"(
  HResult i, Message w1024
)";
// The stored header row the writer is given (the HanTehai table).
constexpr std::string_view kStoredHeader = R"(
  HanTehaiID i, HanTehaiDkbn s, HanTehaiYmd1 i, HanTehaiYmd2 i, HanTehaiDenno i,
  HanTehaiTanOldID i, HanTehaiBmnOldID i, HanTehaiPj1ID i, HanTehaiPj2ID i, HanTehaiPj3ID i,
  HanTehaiNSmsmOldID i, HanTehaiMei v40, HanTehaiSKeta s, HanTehaiNEmsSoOldID i,
  HanTehaiSuryo c, HanTehaiTani v4, HanTehaiRuikei c, HanTehaiInputDate i,
  HanTehaiInputUserID v32, HanTehaiUpdateTime dt, HanTehaiProgramClass v5,
  HanTehaiVendorType s, HanTehaiCheckDate i, HanTehaiCheckUserID v32, HanTehaiInt1 i,
  HanTehaiInt2 i, HanTehaiInt3 i, HanTehaiInt4 i, HanTehaiInt5 i, HanTehaiMoney1 c,
  HanTehaiMoney2 c, HanTehaiMoney3 c, HanTehaiMoney4 c, HanTehaiMoney5 c, HanTehaiChar1 v64,
  HanTehaiChar2 v128, HanTehaiChar3 v256
)";

// One table drives the check: a maker's recordset is turned into text by Described, the constant
// that spells out its layout goes through Listed, and the two results must be equal. A field
// added, dropped, renamed, moved or resized in a maker therefore needs the same edit in its
// constant above. The constants are wrapped over several indented lines for reading, which is why
// they pass through Listed and are not compared raw.
TEST(ArrangementLayouts, EveryRecordsetHasItsFieldsInOrder) {
  // A named local, not a temporary in the braces below, so that it lives until the test ends.
  // Locals are destroyed in reverse order: call goes first, then reader, then this string, so
  // whatever call refers to outlives it.
  const std::string context;
  // The makers need a call, and a call needs a server object; a reader made directly will do, with
  // no front or class registration involved. This pointer holds the reference that keeps the
  // object alive while call is in use.
  const com::ComPtr<CHanTehaiR> reader = com::MakeObject<CHanTehaiR>();
  // The same call serves all six makers, the stored header's among them, although that row is for
  // the writer.
  const ArrangementCall call{context, *reader};
  // Each row pairs a maker with its own constant. The two header layouts share most field names
  // but are not interchangeable: kHeader begins with HanTehaiResult and has HanTehaiUpdateTime as
  // ts, while kStoredHeader begins with HanTehaiID and has it as dt. A new recordset needs a
  // constant above and a row here.
  const struct {
    // Used for the failure trace only; no check depends on it.
    const char* name;
    // A common signature lets the loop call each maker in the same way; one that needed more than
    // the call would have to be wrapped in a lambda here.
    std::function<ado::RecordsetPtr(const ArrangementCall&)> make;
    // A view, not a copy: the constants are string literals, which last as long as the program.
    std::string_view fields;
  } cases[] = {
      {"header", MakeHeaderRecordset, kHeader},
      {"detail", MakeDetailRecordset, kDetail},
      {"order header", MakeOrderHeaderRecordset, kOrderHeader},
      {"order line", MakeOrderLineRecordset, kOrderLine},
      {"business result", MakeBusinessResultRecordset, kBusinessResult},
      {"stored header", MakeStoredHeaderRecordset, kStoredHeader},
  };
  // By reference, as a copy of the row would copy its std::function too.
  for (const auto& c : cases) {
    // The trace ends with the iteration, so a failure is reported under its own case's name alone.
    SCOPED_TRACE(c.name);
    // Made afresh for each case.
    const ado::RecordsetPtr rows = c.make(call);
    // Stops the test, since the lines below dereference the pointer. A null from "detail", the
    // second row, would leave the four cases after it unchecked.
    ASSERT_TRUE(rows);
    // A maker gives the layout alone; adding rows is left to whoever asked for it.
    EXPECT_EQ(rows->RecordCount(), 0);
    // An EXPECT, so a mismatch doesn't hide the later cases: were NJuchTanmei made 40 wide instead
    // of 30, "order header" would fail and "order line" would still be compared.
    EXPECT_EQ(Described(*rows), Listed(c.fields));
  }
}

}  // namespace
