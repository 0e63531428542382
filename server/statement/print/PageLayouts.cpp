#include "server/statement/print/PageLayouts.h"

#include <array>
#include <cstddef>

#include "platform/schema/EmptyLayouts.h"
#include "server/framework/ComFailure.h"

namespace nsst {
namespace {

using nuvschema::FieldDefinition;

constexpr FieldDefinition Short(std::string_view name) {
  return {name, 2};
}
constexpr FieldDefinition Long(std::string_view name) {
  return {name, 4};
}
constexpr FieldDefinition Money(std::string_view name) {
  return {name, 8};
}
constexpr FieldDefinition Text(std::string_view name, int32_t characters) {
  return {name, characters, ado::adFldUpdatable | ado::adFldIsNullable, ado::adWChar};
}

constexpr FieldDefinition kHeader[] = {
    Long("PrBodyCount"),
    Text("PrMyCompName", 40),
    Text("PrNTmsmCode", 13),
    Text("PrNKeitai", 10),
    Text("PrNHikae", 20),
    Text("PrNZipCode1", 8),
    Text("PrStreetAddress", 128),
    Text("PrBuildingAddress", 40),
    Text("PrKeisyoAtena1", 40),
    Text("PrKeisyoAtena2", 20),
    Text("PrKeisyoAtena3", 128),
    Text("PrKeisyoString", 6),
    Short("PrKeisyoType"),
    Text("PrNColTitle1", 20),
    Text("PrTel", 51),
    Text("PrNColTitle2", 20),
    Text("PrFax", 51),
    Long("PrPage"),
    Long("PrNPage2"),
    Long("PrNDate1"),
    Text("PrNSmb", 10),
    Text("PrNMyCompName1", 44),
    Text("PrNMyCompName2", 44),
    Text("PrNMyCompName3", 44),
    Text("PrNMyCompName4", 44),
    Text("PrNMyCompName5", 44),
    Text("PrNMyCompName6", 44),
    Text("PrNMyCompName7", 44),
    Text("PrNMyCompName8", 44),
    Text("PrNMyCompName9", 44),
    Text("PrNComment1", 38),
    Text("PrNColTitle3", 20),
    Money("PrNKingaku1"),
    Money("PrNKingaku2"),
    Money("PrNKingaku3"),
    Money("PrNKingaku4"),
    Money("PrNKingaku5"),
    Money("PrNKingaku6"),
    Short("PrCounts"),
    Text("PrNColTitle4", 20),
    Text("PrNColTitle5", 20),
};

constexpr FieldDefinition kBody[] = {
    Short("PrLockFlg"),        Long("PrBodyType"),        Text("PrNTmsmCode", 13),
    Text("PrNTmsmName1", 128), Text("PrNTmsmName2", 128), Long("PrNDate1"),
    Long("PrNDenno"),          Text("PrNSmsmCode", 13),   Text("PrNSmsmName", 40),
    Short("PrSuryoKeta"),      Money("PrNSuryo"),         Text("PrNTani", 4),
    Short("PrTankaKeta"),      Money("PrNTanka"),         Money("PrNKingaku1"),
    Text("PrNSign1", 10),      Text("PrNColTitle1", 40),  Text("PrNChokuName", 128),
    Long("PrNTegatabi"),       Money("PrTax0"),           Text("PrNTekmei", 40),
    Text("PrNKu", 20),         Text("PrNComment1", 128),  Text("PrNComment2", 38),
    Short("PrFixTextFlg"),     Text("PrNTaxRate", 8),
};

constexpr FieldDefinition kFormHeader[] = {
    Long("PrBodyCount"),
    Text("PrMyCompName", 40),
    Text("PrNTmsmCode", 13),
    Short("PrNKeitai"),
    Text("PrNHikae", 20),
    Text("PrNZipCode1", 8),
    Text("PrStreetAddress", 128),
    Text("PrBuildingAddress", 40),
    Text("PrKeisyoAtena1", 40),
    Text("PrKeisyoAtena2", 20),
    Text("PrKeisyoAtena3", 128),
    Text("PrKeisyoString", 6),
    Text("PrTel", 51),
    Text("PrFax", 51),
    Long("PrPage"),
    Long("PrNDate1"),
    Text("PrNSmb", 10),
    Text("PrNMyCompName1", 44),
    Text("PrNMyCompName2", 44),
    Text("PrNMyCompName3", 44),
    Text("PrNMyCompName4", 44),
    Text("PrNMyCompName5", 44),
    Text("PrNMyCompName6", 44),
    Text("PrNMyCompName7", 44),
    Text("PrNMyCompName8", 44),
    Text("PrNMyCompName9", 44),
    Text("PrNComment1", 38),
    Text("PrNComment2", 38),
    Money("PrNKingaku1"),
    Money("PrNKingaku2"),
    Money("PrNKingaku3"),
    Money("PrNKingaku4"),
    Money("PrNKingaku5"),
    Money("PrNKingaku6"),
    Money("PrNKingaku7"),
    Money("PrNKingaku8"),
    Money("PrNKingaku9"),
    Money("PrNKingaku10"),
    Money("PrNKingaku11"),
    Short("PrCounts"),
    Short("PrNTmsmHasu"),
    Short("PrNTmsmTax"),
    Text("PrNColTitle4", 20),
    Text("PrNColTitle11", 40),
    Text("PrNColTitle12", 40),
    Text("PrNColTitle13", 40),
    Text("PrNColTitle14", 40),
    Text("PrNColTitle15", 40),
};

constexpr FieldDefinition kFormBody[] = {
    Short("PrLockFlg"),
    Long("PrBodyType"),
    Text("PrNTmsmCode", 13),
    Text("PrNTmsmName2", 128),
    Long("PrNDate1"),
    Long("PrNDate2"),
    Long("PrNDenno"),
    Short("PrNSmsmMkbn"),
    Text("PrNSmsmCode", 13),
    Text("PrNSmsmName", 40),
    Short("PrNSmsmTax"),
    Short("PrNSmsmKomi"),
    Money("PrTaxRate"),
    Text("PrNSmsmKikaku", 36),
    Text("PrNSmsmColor", 7),
    Text("PrNSmsmSize", 5),
    Short("PrSuryoKeta"),
    Money("PrNSuryo"),
    Text("PrNTani", 4),
    Short("PrTankaKeta"),
    Money("PrNTanka"),
    Money("PrNKingaku1"),
    Money("PrNKingaku2"),
    Money("PrNKingaku3"),
    Money("PrNKingaku4"),
    Money("PrNKingaku5"),
    Text("PrNChokuName", 128),
    Long("PrNTegatabi"),
    Money("PrTax0"),
    Money("PrTax1"),
    Text("PrNTekmei", 40),
    Short("PrNKu"),
    Text("PrNBiko", 20),
    Money("PrSItem1"),
    Money("PrSItem2"),
    Money("PrSItem3"),
    Money("PrUItem1"),
    Money("PrUItem2"),
    Money("PrUItem3"),
    Short("PrNSItem1Keta"),
    Short("PrNSItem2Keta"),
    Short("PrNSItem3Keta"),
    Short("PrNUItem1Keta"),
    Short("PrNUItem2Keta"),
    Short("PrNUItem3Keta"),
    Text("PrPj1Code", 16),
    Text("PrPj1Name", 40),
    Text("PrPj2Code", 16),
    Text("PrPj2Name", 40),
    Text("PrPj3Code", 16),
    Text("PrPj3Name", 40),
    Long("PrReserveHInt1"),
    Long("PrReserveHInt2"),
    Long("PrReserveHInt3"),
    Long("PrReserveHInt4"),
    Long("PrReserveHInt5"),
    Money("PrReserveHMoney1"),
    Money("PrReserveHMoney2"),
    Money("PrReserveHMoney3"),
    Money("PrReserveHMoney4"),
    Money("PrReserveHMoney5"),
    Text("PrReserveHChar1", 64),
    Text("PrReserveHChar2", 128),
    Text("PrReserveHChar3", 256),
    Long("PrReserveInt1"),
    Long("PrReserveInt2"),
    Long("PrReserveInt3"),
    Long("PrReserveInt4"),
    Long("PrReserveInt5"),
    Money("PrReserveMoney1"),
    Money("PrReserveMoney2"),
    Money("PrReserveMoney3"),
    Money("PrReserveMoney4"),
    Money("PrReserveMoney5"),
    Text("PrReserveChar1", 64),
    Text("PrReserveChar2", 128),
    Text("PrReserveChar3", 256),
    Long("PrNCheckDate"),
    Text("PrNCheckUserID", 32),
    Text("PrNColTitle4", 20),
    Short("PrNTaxFlg"),
    Text("PrNColTitle11", 40),
    Text("PrNColTitle12", 40),
    Text("PrNColTitle13", 40),
    Text("PrNColTitle14", 40),
    Text("PrNColTitle15", 40),
};

static_assert(std::size(kHeader) == 41 && std::size(kBody) == 26);
static_assert(std::size(kFormHeader) == 48 && std::size(kFormBody) == 86);

// The statement output's body fields: the page body's, but PrLockFlg (its first).
constexpr auto kStatementFields = [] {
  std::array<std::string_view, std::size(kBody) - 1> names{};
  for (size_t i = 1; i < std::size(kBody); ++i)
    names[i - 1] = kBody[i].name;
  return names;
}();
static_assert(kBody[0].name == "PrLockFlg" && kStatementFields.back() == "PrNTaxRate");

constexpr std::string_view kSlipDetailFields[] = {
    "PrBodyType",
    "PrNTmsmCode",
    "PrNTmsmName2",
    "PrNDate1",
    "PrNDenno",
    "PrNSmsmMkbn",
    "PrNSmsmCode",
    "PrNSmsmName",
    "PrNSmsmTax",
    "PrNSmsmKomi",
    "PrNSmsmKikaku",
    "PrNSmsmColor",
    "PrNSmsmSize",
    "PrSuryoKeta",
    "PrNSuryo",
    "PrNTani",
    "PrTankaKeta",
    "PrNTanka",
    "PrNKingaku1",
    "PrNKingaku2",
    "PrNKingaku3",
    "PrNKingaku4",
    "PrNKingaku5",
    "PrNChokuName",
    "PrNTegatabi",
    "PrTax0",
    "PrTax1",
    "PrNTekmei",
    "PrNKu",
    "PrReserveHInt1",
    "PrReserveHInt2",
    "PrReserveHInt3",
    "PrReserveHInt4",
    "PrReserveHInt5",
    "PrReserveHMoney1",
    "PrReserveHMoney2",
    "PrReserveHMoney3",
    "PrReserveHMoney4",
    "PrReserveHMoney5",
    "PrReserveHChar1",
    "PrReserveHChar2",
    "PrReserveHChar3",
    "PrReserveInt1",
    "PrReserveInt2",
    "PrReserveInt3",
    "PrReserveInt4",
    "PrReserveInt5",
    "PrReserveMoney1",
    "PrReserveMoney2",
    "PrReserveMoney3",
    "PrReserveMoney4",
    "PrReserveMoney5",
    "PrReserveChar1",
    "PrReserveChar2",
    "PrReserveChar3",
    "PrNCheckDate",
    "PrNCheckUserID",
};

std::span<const FieldDefinition> FieldsOf(PageLayout layout) {
  switch (layout) {
    case PageLayout::Header:
      return kHeader;
    case PageLayout::Body:
      return kBody;
    case PageLayout::FormHeader:
      return kFormHeader;
    case PageLayout::FormBody:
      return kFormBody;
  }
  return kBody;
}

}  // namespace

ado::RecordsetPtr MakePageLayout(PageLayout layout) {
  ado::RecordsetPtr made;
  framework::CheckComResult(nuvschema::MakeRecordsetFromDefinition(FieldsOf(layout), made));
  return made;
}

std::span<const std::string_view> StatementBodyFields() {
  return kStatementFields;
}

std::span<const std::string_view> SlipDetailBodyFields() {
  return kSlipDetailFields;
}

}  // namespace nsst
