// Helpers of the statement server's tests: a fresh home with the schema, both modules and the
// caller "tanaka"; parties, balances and slips written straight into the tables (current or
// archived) from small descriptions that the tests' model reads too; the statement condition
// record; the making object created by ProgID.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Variant.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/TableWriter.h"
#include "server/statement/NuvNSstMakingInterfaces.h"
#include "support/SiteFixture.h"

namespace statement_test {

using com::Currency;
using com::HRESULT;
using com::Variant;

using Texts = std::vector<std::string>;

// A 2-byte value (VT_I2), as the layouts keep their flags.
inline Variant Short(int16_t v) {
  // The parameter type does the work: a plain literal is an int and would otherwise make a 4-byte
  // value.
  return Variant(v);
}

// A field's value as text; empty for Null and Empty.
inline std::string TextOf(const Variant& v) {
  // Null, Empty and an empty text all give the same result here, so a check that must tell them
  // apart has to look at the Variant itself.
  return v.IsNull() || v.IsEmpty() ? std::string() : v.ToText();
}

inline Currency Cy(const char* text) {
  // Amounts and rates are written as decimal text, so that a figure such as 0.08 does not pass
  // through binary floating point.
  return Currency::Text(text);
}

// The end date of a version that is still valid. Dates are yyyymmdd integers, so a later date is
// also the larger number.
inline constexpr int32_t kOpen = 99991231;

// Writes one row of a catalogue table with the values given (ids as given).
inline void Insert(std::string_view table,
                   std::span<const std::pair<std::string_view, Variant>> values) {
  const auto& catalogue = database::SchemaCatalogue::Instance();
  // The empty recordset brings the table's columns, so a caller names just those it wants to set.
  ado::RecordsetPtr row = catalogue.EmptyRecordset(table);
  row->AddNew();
  for (const auto& [column, value] : values)
    row->SetValue(column, value);
  row->Update();
  // Ids::Keep stores the ids as given. The tests rely on this, because slips, lines and parties
  // refer to one another by ids chosen beforehand.
  database::TableWriter(nuvo_test::SiteFixture::session(), catalogue.Table(table))
      .Insert(*row, database::TableWriter::Ids::Keep);
}
// A braced list does not convert to the span of the overload above, so this one accepts it and
// passes on a view. The span owns nothing; the list lives until the call has returned, which is
// long enough.
inline void Insert(std::string_view table,
                   std::initializer_list<std::pair<std::string_view, Variant>> values) {
  Insert(table, std::span(values.begin(), values.size()));
}

// A version of a customer (NTmsm) or supplier (NRmsm).
struct Party {
  // Chooses both the table and the prefix of its columns, NTmsm or NRmsm.
  bool customer;
  // The id belongs to one version, while oldId is shared by the versions of the same party.
  // Balances and slips refer to a party by oldId, so they hold across a change of version.
  int32_t id;
  int32_t oldId;
  const char* code;
  int32_t billing;  // the billing (paying) party's OldID
  int16_t closingDay;
  int16_t taxMethod;
  int16_t fractionRule;
  const char* name;
  // The period goes into the plain and the Real date columns alike. To describe a change of master
  // data, insert two parties with the same oldId, different ids and adjoining periods.
  int32_t from = 20190401;
  int32_t to = kOpen;
};

inline void InsertParty(const Party& p) {
  const std::string t = p.customer ? "NTmsm" : "NRmsm";
  // Each call returns a temporary string, and the list below holds mere views of it. The
  // temporaries last until the end of the full Insert statement; a list kept in a variable for
  // later use would point to destroyed strings.
  const auto c = [&](const char* suffix) { return t + suffix; };
  Insert(t, {{c("ID"), Variant(p.id)},
             {c("OldID"), Variant(p.oldId)},
             {c(p.customer ? "TcdID" : "RcdID"), Variant(p.oldId)},
             {c(p.customer ? "Tcd" : "Rcd"), Variant(p.code)},
             {c("OcdOldID"), Variant(p.billing)},
             {c("Smb"), Variant(p.closingDay)},
             {c("Tax"), Variant(p.taxMethod)},
             {c("Hasu"), Variant(p.fractionRule)},
             {c("Keisyo"), Variant("御中")},
             {c("Kai1"), Variant(int16_t{1})},
             {c("Kaik"), Variant(Cy("25"))},
             {c("PersonLastName"), Variant(p.name)},
             {c("Person1stName"), Variant("")},
             {c("ZipCode"), Variant("100-0001")},
             {c("Address"), Variant("東京都千代田区1-1")},
             {c("Tel"), Variant("03-0000-0000")},
             {c("StartDate"), Variant(p.from)},
             {c("EndDate"), Variant(p.to)},
             {c("RealStartDate"), Variant(p.from)},
             {c("RealEndDate"), Variant(p.to)}});
  // Only the customer master keeps a match personality.
  if (p.customer) {
    // This follows the insert because the row must exist first, and it stays out of the list above
    // because that list serves both tables. The condition on the id confines it to the version
    // just written.
    nuvo_test::SiteFixture::session().Execute(
        "UPDATE NTmsm SET NTmsmMatchPersonality = 1 WHERE NTmsmID = " + std::to_string(p.id));
  }
}

// The party is given by its OldID, not by the id of one version, and the date is a yyyymmdd
// integer.
inline void InsertBalance(int16_t side, int32_t party, int32_t date, const char* zan1,
                          const char* zan2 = "0") {
  Insert("NZan", {{"NZanDkbn", Variant(side)},
                  {"NZanMstOldID", Variant(party)},
                  {"NZanDate", Variant(date)},
                  {"NZanZan1", Variant(Cy(zan1))},
                  {"NZanZan2", Variant(Cy(zan2))}});
}

// A line of a slip: goods (mkbn 0) or others, a tax line (mkbn 7), or a receipt line (ku).
struct Line {
  // The fields are set by designated initialisers in the helpers below, so their order matters.
  // The texts are plain pointers, not copies; string literals are the simple way to keep them
  // valid until the slip is inserted.
  int16_t mkbn = 0;
  int16_t tax = 1;  // 0: no tax
  int16_t komi = 0;
  const char* rate = "0";
  const char* code = "00";
  const char* amount = "0";
  const char* uchizei = "0";
  const char* sotozei = "0";
  const char* hasu = "0";
  const char* baitan = "0";
  int16_t ku = 0;
  int32_t due = 0;  // NDfNJucdID: a bill's due date
};

// Tax is not contained in the amount, and the tax columns stay 0; the tax of such goods is
// described by a separate TaxLine.
inline Line Goods(const char* rate, const char* code, const char* amount) {
  return Line{.rate = rate, .code = code, .amount = amount};
}
// The amount already contains the tax: a price of 1080 at 0.08 is passed as "1080" with the tax
// "80".
inline Line Included(const char* rate, const char* code, const char* amount, const char* tax) {
  return Line{.komi = 1, .rate = rate, .code = code, .amount = amount, .uchizei = tax};
}
// The rate stays 0 and the code 00, which together with tax 0 mark the line as untaxed.
inline Line TaxFree(const char* amount) {
  return Line{.tax = 0, .amount = amount};
}
// The tax goes into NDfSotozei and the line's own amount stays 0, so adding up the amounts of a
// slip's lines does not count the tax.
inline Line TaxLine(const char* rate, const char* code, const char* tax, const char* fraction) {
  return Line{.mkbn = 7, .rate = rate, .code = code, .sotozei = tax, .hasu = fraction};
}
// The same tax is stored in NDfUchizei and NDfBaitan, while NDfSotozei stays 0, as the goods'
// prices already include it.
inline Line IncludedTaxLine(const char* rate, const char* code, const char* tax) {
  return Line{.mkbn = 7, .komi = 1, .rate = rate, .code = code, .uchizei = tax, .baitan = tax};
}
// The due date matters for bills; other receipts leave it 0.
inline Line Receipt(int16_t ku, const char* amount, int32_t due = 0) {
  return Line{.tax = 0, .amount = amount, .ku = ku, .due = due};
}

struct Slip {
  // Serves as id, OldID and slip number at once, so a number seen on a statement leads straight
  // back to the slip in the test.
  int32_t id;
  int16_t kind;  // 50 sales, 60 receipt, 10 purchase, 20 payment
  int32_t party;
  int32_t sold;    // NDfhYmd1
  int32_t billed;  // NDfhYmd2
  // The totals are stored as given and not worked out from the lines, so a test must keep both in
  // agreement itself.
  const char* amount;
  const char* tax = "0";
  const char* included = "0";
  std::vector<Line> lines = {};
  int16_t denku = 0;
  int16_t taxMethod = 1;
  int16_t account = 0;
  int16_t conditionClass = 1;
  bool archived = false;
  // A null pointer stores Null and "" stores an empty text, so both forms of a slip without a memo
  // can be set up.
  const char* memo = nullptr;  // NDfhTekmei; none stored when null
  int32_t destination = 0;     // NDfhCykOldID
};

inline void InsertSlip(const Slip& s) {
  // The archive tables have their own names but the same column names, so one list of values
  // serves both.
  const std::string header = s.archived ? "OldNDfh" : "NDfh";
  const std::string line = s.archived ? "OldNDf" : "NDf";
  Insert(header, {{"NDfhID", Variant(s.id)},
                  {"NDfhOldID", Variant(s.id)},
                  {"NDfhDkbn", Variant(s.kind)},
                  {"NDfhDenku", Variant(s.denku)},
                  {"NDfhDenno", Variant(s.id)},
                  {"NDfhKamoku", Variant(s.account)},
                  {"NDfhYmd1", Variant(s.sold)},
                  {"NDfhYmd2", Variant(s.billed)},
                  {"NDfhLink1OldID", Variant(s.party)},
                  {"NDfhKingaku1", Variant(Cy(s.amount))},
                  {"NDfhKingaku2", Variant(Cy(s.tax))},
                  {"NDfhKingaku3", Variant(Cy(s.included))},
                  {"NDfhTax", Variant(s.taxMethod)},
                  {"NDfhConditionClass", Variant(s.conditionClass)},
                  {"NDfhCykOldID", Variant(s.destination)},
                  {"NDfhTekmei", s.memo != nullptr ? Variant(s.memo) : Variant::Null()}});
  int16_t number = 0;  // the sales slip server numbers a slip's lines from 0
  for (const Line& l : s.lines) {
    // With slip 12 the lines get the ids 1200, 1201 and so on, distinct between slips as long as a
    // slip has at most 100 lines. The list is evaluated from left to right, so this id uses the
    // number before number++ further down raises it for the next line.
    Insert(line, {{"NDfID", Variant(s.id * 100 + number)},
                  {"NDfDkbn", Variant(s.kind)},
                  {"NDfNHedID", Variant(s.id)},
                  {"NDfEda", Variant(number++)},
                  {"NDfMkbn", Variant(l.mkbn)},
                  {"NDfTax", Variant(l.tax)},
                  {"NDfKomi", Variant(l.komi)},
                  {"NDfKu", Variant(l.ku)},
                  {"NDfTaxRate", Variant(Cy(l.rate))},
                  {"NDfTaxCode", Variant(l.code)},
                  {"NDfKingaku", Variant(Cy(l.amount))},
                  {"NDfUchizei", Variant(Cy(l.uchizei))},
                  {"NDfSotozei", Variant(Cy(l.sotozei))},
                  {"NDfArari", Variant(Cy("0"))},
                  {"NDfHasu", Variant(Cy(l.hasu))},
                  {"NDfBaitan", Variant(Cy(l.baitan))},
                  {"NDfNJucdID", Variant(l.due)},
                  {"NDfConditionClass", Variant(int16_t{1})}});
  }
}

// The statement conditions of a run, each field typed as a client sends it.
struct Condition {
  // The defaults describe one whole month, April 2024; a test changes just the conditions it is
  // about.
  int32_t start = 20240401;
  int32_t end = 20240430;
  int16_t closingDay = 31;
  std::string codeFrom;
  std::string codeTo;
  int32_t billingParty = 0;
  int16_t keitai = 0;
  int16_t out = 1;
  int16_t only = 0;
  int16_t paper = 0;
  int16_t bunrui = 0;
  int16_t inji3 = 0;
  // Further fields, each typed by its value (2- or 4-byte integer, text, currency).
  std::vector<std::pair<std::string, Variant>> extra = {};

  // The record as a client sends it: the fields above, every further print condition as a
  // 2-byte 0 (SH_Kaisi a 4-byte 1, the texts empty), then `extra` over them.
  ado::RecordsetPtr Record() const {
    std::vector<std::pair<std::string, Variant>> values = {{"SH_Kikan_Start", Variant(start)},
                                                           {"SH_Kikan_End", Variant(end)},
                                                           {"SH_Smb", Variant(closingDay)},
                                                           {"SH_Code_Start", Variant(codeFrom)},
                                                           {"SH_Code_End", Variant(codeTo)},
                                                           {"SH_Ocd_OldID", Variant(billingParty)},
                                                           {"SH_Keitai", Variant(keitai)},
                                                           {"SH_Out", Variant(out)},
                                                           {"SH_Only", Variant(only)},
                                                           {"SH_Yosi", Variant(paper)},
                                                           {"SH_Bunrui", Variant(bunrui)},
                                                           {"SH_Inji3", Variant(inji3)},
                                                           {"SH_Kaisi", Variant(int32_t{1})},
                                                           {"SH_Program", Variant("J7420")},
                                                           {"SH_User", Variant("")},
                                                           {"sh_identity", Variant("")},
                                                           {"sh_vendortype", Variant(int16_t{0})}};
    for (const char* flag :
         {"SH_Inji0", "SH_Inji1", "SH_Inji2", "SH_Inji4", "SH_Inji5", "SH_Inji6", "SH_Inji7",
          "SH_Inji8", "SH_Inji9", "SH_Inji10", "SH_Inji11", "SH_Jyoken1", "SH_Jyoken2",
          "SH_Jyoken3", "SH_Kagami", "SH_Hikae", "SH_Page", "SH_Shamei"}) {
      // The flags must be 2-byte values, because TypeOf derives the column type from the value and
      // a plain 0 would make a 4-byte field.
      values.emplace_back(flag, Variant(int16_t{0}));
    }
    for (const char* text : {"SH_Coment_1", "SH_Coment_2", "SH_Coment_3"})
      values.emplace_back(text, Variant(""));
    // A name already present has its value replaced in place, so the record does not get the field
    // twice; an unknown name is appended. Names are compared with their letter case, and if
    // `extra` repeats a name, the last value wins.
    for (const auto& [name, value] : extra) {
      bool replaced = false;
      for (auto& [known, old] : values) {
        if (known == name) {
          old = value;
          replaced = true;
        }
      }
      if (!replaced)
        values.emplace_back(name, value);
    }
    // The fields are built after the overrides, so a replaced value also decides the type of its
    // column.
    std::vector<ado::FieldInfo> fields;
    for (const auto& [name, value] : values)
      fields.push_back(database::SchemaCatalogue::Field(name, TypeOf(name, value)));
    ado::RecordsetPtr record = ado::MakeRecordset(fields);
    record->AddNew();
    for (const auto& [name, value] : values)
      record->SetValue(name, value);
    record->Update();
    return record;
  }

 private:
  // A field's type follows its value's; the code range is a text of 13.
  static database::ColumnType TypeOf(const std::string& name, const Variant& value) {
    // The code range is decided by name, since its value is a text like the others and would
    // otherwise become a column of 64.
    if (name == "SH_Code_Start" || name == "SH_Code_End")
      return database::ColumnType::NVarChar(13);
    switch (value.vt()) {
      case com::VT_I2:
        return database::ColumnType::SmallInt();
      case com::VT_I4:
        return database::ColumnType::Int();
      case com::VT_CY:
        return database::ColumnType::Money();
      // Texts end up here, and so does a value of a type not listed above, Null included.
      default:
        return database::ColumnType::NVarChar(64);
    }
  }
};

// The Insert helpers reach the database through the static session of SiteFixture, so they are
// free functions, but they need a test running on this fixture. A derived SetUp has to call this
// class's SetUp before it inserts anything.
class StatementTest : public nuvo_test::SiteFixture {
 protected:
  StatementTest()
      : SiteFixture(nuvo_test::Site{
            .modules = {NUVO_COMPONENTS_MODULE_PATH, NUVO_SCREENCOMPONENTS_MODULE_PATH,
                        NUVO_NDFREGIST_MODULE_PATH, NUVO_NSSTMAKING_MODULE_PATH},
            .caller = "tanaka"}) {}

  // The object is created through its ProgID, the way a client gets it, so the tests also depend
  // on the module's registration.
  static com::ComPtr<nuvnsstmaking::INUVONSstMaking> Making() {
    return Create<nuvnsstmaking::INUVONSstMaking>(nuvnsstmaking::kProgIdNUVONSstMaking);
  }
};

}  // namespace statement_test
