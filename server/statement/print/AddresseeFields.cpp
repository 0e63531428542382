/*
 * Copies a party's name, address and contact data from its master row, and the statement's amounts
 * from state.mirror, into the current row of state.header. BuildStatementStartFields takes the
 * party from the statement row, while BuildAddressedCoverColumns gets it from its caller; both go
 * through BuildAddressFields. Customers and suppliers share that path, told apart by the master
 * that is read and by its column prefix. The code here adds no header row, so one must be current
 * beforehand, and only BuildAddressedCoverColumns stores it.
 */
#include "server/statement/print/AddresseeFields.h"

#include <string_view>

#include "platform/ado/Recordset.h"
#include "server/statement/common/FieldReading.h"
#include "server/statement/common/PartyMasters.h"
#include "server/statement/common/StatementCall.h"
#include "server/statement/making/StatementText.h"
#include "server/statement/print/Honorifics.h"
#include "server/statement/print/PageHeader.h"

namespace nsst {
namespace {

using com::Currency;
using com::Variant;

constexpr size_t kOneLineWidth = 40;

// A 2-byte master value; 0 for a column the master does not keep.
int16_t MasterFlag(const ado::Recordset& master, const std::string& column) {
  // A master without the column reads as 0, so AddresseeOf then takes its joined-name branch.
  return master.FieldIndex(column) >= 0 ? Flag(master, column) : int16_t{0};
}

// The addressee's name lines and the contact line; Null where none is printed.
struct Addressee {
  Variant line1;
  Variant line2;
  Variant contact;
};

// `p` is the column prefix of the master. Names set apart are the raw column values, whereas a
// joined name is built from trimmed parts.
Addressee AddresseeOf(const PrintState& state, const ado::Recordset& m, const std::string& p) {
  Addressee a;
  const auto apart = [&] {
    a.line1 = m.GetValue(p + "PersonLastName");
    a.line2 = m.GetValue(p + "Person1stName");
  };
  if (MasterFlag(m, p + "MatchPersonality") == 2) {
    apart();
  } else {
    const std::string joined =
        Trimmed(m, p + "PersonLastName") + " " + Trimmed(m, p + "Person1stName");
    if (DisplayWidth(joined) <= kOneLineWidth) {
      a.line1 = Variant(joined);
      a.line2 = Variant::Null();
    } else {
      apart();
    }
  }
  a.contact = ConditionFlag(state, "SH_Inji6") == 1
                  ? Variant(Trimmed(m, p + "MatchEmpPersonLastName") + " " +
                            Trimmed(m, p + "MatchEmpPerson1stName"))
                  : Variant::Null();
  return a;
}

// Turns Null and Empty into empty text, the form in which HonorificKind is given a line that is
// not printed.
std::string TextOrNothing(const Variant& value) {
  return value.IsNull() || value.IsEmpty() ? std::string() : value.ToText();
}

// A telephone or fax number with its title; both Null without a number.
void WriteNumber(PrintState& state, const ado::Recordset& m, const std::string& column,
                 std::string_view field, std::string_view titleField, std::string_view title) {
  const bool slipRows = ConditionFlag(state, "SH_Out") == kFormEngineOutput;
  const bool present = DisplayWidth(Trimmed(m, column)) != 0;
  // Blanks alone count as no number, but a number that is present is copied as stored, untrimmed.
  SetHeaderValue(state, field, present ? m.GetValue(column) : Variant::Null());
  if (!slipRows)
    SetHeaderValue(state, titleField, present ? Variant(std::string(title)) : Variant::Null());
}

}  // namespace

void BuildAddressFields(PrintState& state, const std::string& userContext, int32_t partyOldId) {
  const bool customers = state.IsBilling();
  const ado::RecordsetPtr master = ReadPartyMaster(userContext, customers, partyOldId,
                                                   ToLong(*state.condition.get(), "SH_Kikan_End"));
  // Only the address block is skipped here; the callers go on to write the page number, company
  // lines or cover totals.
  if (!master)
    return;
  const ado::Recordset& m = *master;
  // Only the source prefix changes with the party; the header fields keep their PrNTmsm names for
  // suppliers too.
  const std::string p = customers ? "NTmsm" : "NRmsm";
  SetHeaderValue(state, "PrNTmsmCode", m.GetValue(p + (customers ? "Tcd" : "Rcd")));
  SetHeaderValue(state, "PrNZipCode1", m.GetValue(p + "ZipCode"));
  SetHeaderValue(
      state, "PrStreetAddress",
      Variant(Trimmed(m, p + "Adoj") + Trimmed(m, p + "Tav") + Trimmed(m, p + "Address")));
  SetHeaderValue(state, "PrBuildingAddress", m.GetValue(p + "Building"));
  const Addressee a = AddresseeOf(state, m, p);
  SetHeaderValue(state, "PrKeisyoAtena1", a.line1);
  SetHeaderValue(state, "PrKeisyoAtena2", a.line2);
  SetHeaderValue(state, "PrKeisyoAtena3", a.contact);
  // Read once because it decides both the honorific text and, below, its kind.
  const int16_t honorific = ConditionFlag(state, "SH_Inji7");
  SetHeaderValue(state, "PrKeisyoString",
                 honorific == 1 ? m.GetValue(p + "Keisyo") : Variant::Null());
  const bool slipRows = ConditionFlag(state, "SH_Out") == kFormEngineOutput;
  if (!slipRows) {
    SetHeaderValue(state, "PrKeisyoType",
                   Variant(HonorificKind(TextOrNothing(a.line1), TextOrNothing(a.line2),
                                         TextOrNothing(a.contact), honorific)));
  }
  WriteNumber(state, m, p + "Tel", "PrTel", "PrNColTitle1", "TEL");
  WriteNumber(state, m, p + "Fax", "PrFax", "PrNColTitle2", "FAX");
  if (slipRows) {
    SetHeaderValue(state, "PrNTmsmHasu", m.GetValue(p + "Hasu"));
    SetHeaderValue(state, "PrNTmsmTax", m.GetValue(p + "Tax"));
  }
}

void BuildStatementStartFields(PrintState& state, const std::string& userContext) {
  const ado::Recordset& mirror = *state.mirror.get();
  BuildAddressFields(state, userContext, ToLong(mirror, "NSstNMstOcdOldID"));
  SetHeaderValue(state, "PrPage", Variant(state.statementNumber));
  if (state.IsBilling() && ConditionFlag(state, "SH_Shamei") == 1) {
    // The statement's own set; none for 0.
    const int32_t set = Flag(mirror, "NSstJisya");
    WriteCompanyTexts(state,
                      set != 0 ? std::optional{std::pair{kBillingTexts, set}} : std::nullopt);
  }
}

void WriteCoverTotals(PrintState& state, bool shown) {
  const Variant null = Variant::Null();
  if (!shown) {
    for (const char* field :
         {"PrNColTitle3", "PrNColTitle5", "PrNKingaku1", "PrNKingaku2", "PrNKingaku3",
          "PrNKingaku4", "PrNKingaku5", "PrNKingaku6", "PrCounts"}) {
      SetHeaderValue(state, field, null);
    }
    return;
  }
  const ado::Recordset& mirror = *state.mirror.get();
  if (ConditionFlag(state, "SH_Inji0") == 1) {
    const bool adjusted = ToAmount(mirror, "NSstNebiki") != Currency();
    SetHeaderValue(state, "PrNColTitle3", adjusted ? Variant(kAdjustmentTitle) : null);
    SetHeaderValue(state, "PrNKingaku1", mirror.GetValue("NSstSei"));
    SetHeaderValue(state, "PrNKingaku2", mirror.GetValue("NSstNyu"));
    SetHeaderValue(state, "PrNKingaku3", adjusted ? mirror.GetValue("NSstNebiki") : null);
    SetHeaderValue(state, "PrNKingaku4", mirror.GetValue("NSstKuri"));
  } else {
    // The adjustment title belongs to these amounts, so it is cleared together with them.
    for (const char* field :
         {"PrNColTitle3", "PrNKingaku1", "PrNKingaku2", "PrNKingaku3", "PrNKingaku4"}) {
      SetHeaderValue(state, field, null);
    }
  }
  SetHeaderValue(state, "PrNKingaku5", mirror.GetValue("NSstKomi"));
  if (state.IsBilling())
    SetHeaderValue(state, "PrNColTitle5", Variant(kBillingSalesTitle));
  // With sales of 5000 and a new balance of 12000, SH_Kagami 0 gives 12000 here; other values give
  // 5000, the same amount as in PrNKingaku5.
  SetHeaderValue(state, "PrNKingaku6",
                 ConditionFlag(state, "SH_Kagami") == 0 ? mirror.GetValue("NSstZan")
                                                        : mirror.GetValue("NSstKomi"));
  const int16_t paper = ConditionFlag(state, "SH_Yosi");
  SetHeaderValue(state, "PrCounts",
                 paper == 2 || paper == 5 || paper == 8 ? mirror.GetValue("NSstDen") : null);
}

void BuildAddressedCoverColumns(PrintState& state, const std::string& userContext, int32_t fill,
                                int32_t partyOldId) {
  BuildAddressFields(state, userContext, partyOldId);
  WriteCoverTotals(state, fill != 0);
  // One store after both writers, since neither of them updates the row itself.
  state.header.update();
}

}  // namespace nsst
