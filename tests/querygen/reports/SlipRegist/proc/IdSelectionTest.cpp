// Selection of whole slips by id, through the processing methods (nType 0).
#include "querygen/reports/SlipRegist/proc/IdSelection.h"

#include <gtest/gtest.h>

#include <string>

#include "ConditionRow.h"
#include "ProcTexts.h"
#include "querygen/reports/SlipRegist/proc/SlipProcQueries.h"

namespace {

using namespace qproc_test;

// Pins the statements that nType 0 writes to select slips by id, for sales, orders, estimates and
// shipments. WithId swaps one id field in an otherwise neutral row, type included, because the
// type matters: only a nonzero integer adds an id condition. The tests compare whole texts or look
// for the one clause they are about.
ado::RecordsetPtr WithId(const char* field, com::Variant id) {
  return AllFields().Set(field, std::move(id)).Build();
}

TEST(IdSelection, WholeTextsOfEveryFamily) {
  const std::string njucOrder = "ORDER BY NJuchYmd1, NJuchDenno, NJuchID, NJucdEda ";
  struct Row {
    const char* name;
    std::string text;
    std::string expected;
  };
  // All texts are produced while the table is filled, so an exception in one call ends the test
  // before any comparison. Kind 86 is written as 85 and its id is compared with HanTehaiID, not
  // NJuchID. For sales the conditions go inside the archive union and the sort clause follows it;
  // kind 70 also restricts the lines to NDfDkbn = 71.
  const Row rows[] = {
      {"order received, kind 80, id 517",
       qproc::SetNJucGetProcCondition(80, 0, WithId("sh_njuchid", int32_t{517})),
       "SELECT NJUCH.*, NJUCD.* FROM NJuch NJUCH INNER JOIN NJucd NJUCD ON  ( NJuchID = "
       "NJucdNHedID ) AND ( NJuchConditionClass = 1 ) AND ( NJuchDkbn = 80 ) AND ( NJuchID = 517 "
       ") ORDER BY NJuchYmd1, NJuchDenno, NJuchID, NJucdEda "},
      {"estimate, kind 1, id 9",
       qproc::SetNMitGetProcCondition(1, 0, WithId("sh_nmithid", int32_t{9})),
       kNMitHead + "AND ( NMithConditionClass = 1 ) AND ( NMithDkbn = 1 ) AND ( NMithID = 9 ) " +
           "ORDER BY NMithYmd1, NMithDenno, NMithID, NMitdEda "},
      {"shipment, kind 1, id 12",
       qproc::SetNSykGetProcCondition(1, 0, WithId("sh_nsykhid", int32_t{12})),
       kNSykHeadLineOrder + "AND ( NSykhConditionClass = 1 ) AND ( NSykhDkbn = 1 ) AND ( " +
           "NSykhID = 12 ) ORDER BY NSykhYmd1, NSykhDenno, NSykhID, NSykdEdaEx, " +
           "NSykdTaxCodeRight DESC "},
      {"arrangement purchase orders, kind 86, arrangement slip 33",
       qproc::SetNJucGetProcCondition(86, 0, WithId("sh_njuchid", int32_t{33})),
       kNJucByArrangementHead + "AND ( NJuchConditionClass = 1 ) AND ( NJuchDkbn = 85 ) AND ( " +
           "HanTehaiID = 33 ) " + njucOrder},
      {"sales, kind 50, id 517",
       qproc::SetNDfGetProcCondition(50, 0, WithId("sh_ndfhid", int32_t{517})),
       ArchiveUnion(
           NDfHeadLineOrder() +
           "WHERE ( NDfhConditionClass = 1 ) AND ( NDfhDkbn = 50 ) AND ( NDfhID = 517 ) ") +
           "ORDER BY NDfhYmd1, NDfhDenno, NDfhOldID, NDfEdaEx, NDfTaxCodeRight DESC"},
      {"sales, kind 70: the issuing lines",
       qproc::SetNDfGetProcCondition(70, 0, WithId("sh_ndfhid", int32_t{0})),
       ArchiveUnion(
           NDfHeadLineOrder() +
           "WHERE ( NDfhConditionClass = 1 ) AND ( NDfhDkbn = 70 ) AND ( NDfDkbn = 71 ) ") +
           "ORDER BY NDfhYmd1, NDfhDenno, NDfhOldID, NDfEdaEx, NDfTaxCodeRight DESC"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.text, row.expected);
  }
}

TEST(IdSelection, NoIntegerIdSelectsEverySlipOfTheKind) {
  // Zero, the text "517", the floating-point 517.0, Null and an empty variant all count as no id.
  // None raises an error; the statement just keeps its class and kind conditions.
  for (const com::Variant& id : {com::Variant(int32_t{0}), com::Variant("517"), com::Variant(517.0),
                                 com::Variant::Null(), com::Variant()}) {
    EXPECT_EQ(qproc::SetNJucGetProcCondition(85, 0, WithId("sh_njuchid", id)),
              kNJucHead + "AND ( NJuchConditionClass = 1 ) AND ( NJuchDkbn = 85 ) " +
                  "ORDER BY NJuchYmd1, NJuchDenno, NJuchID, NJucdEda ");
  }
  // For kind 86 the join through the arrangement stays even when no id narrows it.
  EXPECT_EQ(qproc::SetNJucGetProcCondition(86, 0, WithId("sh_njuchid", int32_t{0})),
            kNJucByArrangementHead + "AND ( NJuchConditionClass = 1 ) AND ( NJuchDkbn = 85 ) " +
                "ORDER BY NJuchYmd1, NJuchDenno, NJuchID, NJucdEda ");
}

TEST(IdSelection, IdsAndKindsAreSignedDecimals) {
  // A 2-byte id is accepted like a 4-byte one, and -1 is a real id because only zero means none.
  // The kind is written with its sign too.
  const std::string text =
      qproc::SetNJucGetProcCondition(-80, 0, WithId("sh_njuchid", int16_t{-1}));
  EXPECT_NE(text.find("AND ( NJuchDkbn = -80 ) AND ( NJuchID = -1 ) "), std::string::npos);
  EXPECT_NE(qproc::SetNMitGetProcCondition(1, 0, WithId("sh_nmithid", int32_t{2147483647}))
                .find("AND ( NMithID = 2147483647 ) "),
            std::string::npos);
}

// The row holds a single field, so reading any other one would throw. The estimate method looks
// for sh_nmithid and fails on the same row.
TEST(IdSelection, ReadsOnlyItsIdField) {
  ConditionRow onlyId;
  onlyId.Num("sh_ndfhid", 5);
  EXPECT_NE(qproc::SetNDfGetProcCondition(10, 0, onlyId.Build()).find("AND ( NDfhID = 5 ) "),
            std::string::npos);
  EXPECT_THROW(qproc::SetNMitGetProcCondition(1, 0, onlyId.Build()), com::ComError);
}

TEST(IdSelection, KindEightySixNeverStandsInTheText) {
  // The id is 7 so that the digits 86 could only come from the kind.
  const std::string text = qproc::SetNJucGetProcCondition(86, 0, WithId("sh_njuchid", 7));
  EXPECT_EQ(text.find("86"), std::string::npos);
}

}  // namespace
