// The print forms the build ships, and the plain table of a format without one: each form drawn
// with the largest values its fields allow, every row kind and every element it shows only at
// times; nothing is cut (the text read back from the PDF file equals what was drawn, and a number
// equals its value); form files that cannot be used are refused with what is wrong.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/SiteSetup.h"
#include "platform/components/screens/FormFiles.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/ui/Printing.h"
#include "tests/platform/components/screens/FormPrinting.h"
#include "tests/platform/components/screens/ScreenSite.h"

namespace {

using com::Currency;
using com::Variant;
using components::FieldRef;
using components::FormDescription;
using components::FormTest;
using components::FormTests;
using components::PrintedPage;
using components::PrintedRecord;
using components::TextPart;
using components::ValueKind;

// The widest values of the model: an amount of eleven digits (a statement's sums; slips hold
// ten) with its sign, quantities and prices with every decimal a currency keeps, the widest day,
// slip numbers of eight digits, statement numbers of six (they wrap after 999999), a slip count
// of a 2-byte field, and texts of as many full-width letters as their field holds.
const Currency kAmount = Currency::Text("-99999999999");
const Currency kQuantity = Currency::Text("-99999999.9999");
const Currency kPrice = Currency::Text("-999999999.9999");
constexpr int32_t kPrintFormsDate = 20991231;
constexpr int16_t kDecimals = 4;
const std::map<std::string, int32_t> kNumbers = {
    {"PrNDenno", 99999999}, {"PrPage", 999999}, {"PrNPage2", 999}};
constexpr int16_t kCount = 32767;

// How a form shows each field: its kinds, the names it gives codes, and the fields that hold
// the decimals of others.
struct FieldUse {
  std::set<ValueKind> kinds;
  std::map<std::string, std::string> names;
};
using Uses = std::map<std::string, FieldUse>;  // "header.X" / "body.X" -> use

std::string FieldKey(const FieldRef& f, bool inBody) {
  const bool body =
      f.record == FieldRef::Record::kBody || (f.record == FieldRef::Record::kOwn && inBody);
  return (body ? "body." : "header.") + f.name;
}

void Note(const std::vector<TextPart>& parts, bool inBody, Uses& uses) {
  for (const TextPart& p : parts) {
    if (p.field && p.field->record != FieldRef::Record::kPage &&
        p.field->record != FieldRef::Record::kTitle) {
      FieldUse& use = uses[FieldKey(*p.field, inBody)];
      use.kinds.insert(p.kind);
      use.names.insert(p.names.begin(), p.names.end());
    }
    if (p.decimalsField)
      uses[FieldKey(*p.decimalsField, inBody)].kinds.insert(ValueKind::kCount);
  }
}

Uses UsesOf(const FormDescription& form) {
  Uses uses;
  for (const auto* elements : {&form.page, &form.header}) {
    for (const auto& e : *elements) {
      Note(e.parts, false, uses);
      for (const auto& cell : e.cells)
        Note(cell.parts, false, uses);
    }
  }
  if (form.body) {
    for (const auto& kind : form.body->kinds) {
      for (const auto& cell : kind.cells)
        Note(cell.parts, true, uses);
    }
  }
  return uses;
}

// A record of `layout` with `rows` rows of the largest values the form shows in it.
class Largest {
 public:
  Largest(const std::string& layout, const std::string& prefix, const Uses& uses)
      : prefix_(prefix), uses_(uses) {
    ado::RecordsetPtr empty;
    EXPECT_EQ(nuvschema::MakeEmptyRecordset(layout, empty), com::S_OK) << layout;
    for (int32_t f = 0; f < empty->FieldCount(); ++f)
      fields_.push_back(empty->Field(f));
  }

  std::vector<Variant> Row(std::vector<std::string>& faults) const {
    std::vector<Variant> row;
    for (const ado::FieldInfo& field : fields_)
      row.push_back(ValueOf(field, faults));
    return row;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const ado::FieldInfo& field : fields_)
      names.push_back(field.name);
    return names;
  }
  // The value that makes `test` hold, typed as the layout types the field; nullopt where the
  // largest value does (a value is present).
  std::optional<Variant> Holding(const FormTest& test) const {
    for (const ado::FieldInfo& field : fields_) {
      if (field.name != test.field.name)
        continue;
      switch (test.kind) {
        case FormTest::Kind::kPresent:
          return std::nullopt;
        case FormTest::Kind::kAbsent:
          return Variant::Null();
        case FormTest::Kind::kNotIn:
          return Typed(field, "-32000");
        case FormTest::Kind::kIn:
          return Typed(field, test.values.front());
      }
    }
    return std::nullopt;
  }

 private:
  static Variant Typed(const ado::FieldInfo& field, const std::string& text) {
    switch (field.type) {
      case ado::adSmallInt:
        return Variant(static_cast<int16_t>(std::stoi(text)));
      case ado::adInteger:
        return Variant(static_cast<int32_t>(std::stoi(text)));
      case ado::adCurrency:
        return Variant(Currency::Text(text));
      default:
        return Variant(text);
    }
  }

  Variant ValueOf(const ado::FieldInfo& field, std::vector<std::string>& faults) const {
    const auto found = uses_.find(prefix_ + field.name);
    if (found == uses_.end())
      return Variant::Null();
    const FieldUse& use = found->second;
    const bool text = field.type == ado::adWChar || field.type == ado::adVarWChar;
    if (!text && use.kinds.contains(ValueKind::kText) && use.names.empty())
      faults.push_back(field.name + " holds a number but is shown as a text, which may be cut");
    if (!use.names.empty()) {
      // The code whose name is the longest.
      std::string code = use.names.begin()->first;
      for (const auto& [value, name] : use.names) {
        if (name.size() > use.names.at(code).size())
          code = value;
      }
      return Typed(field, code);
    }
    if (text)
      return Variant(Wide(field.definedSize));
    const ValueKind kind = *use.kinds.begin();
    switch (kind) {
      case ValueKind::kDate:
        return Variant(kPrintFormsDate);
      case ValueKind::kCount:
        return field.type == ado::adSmallInt
                   ? Variant(field.name.ends_with("Keta") ? kDecimals : kCount)
                   : Variant(int32_t{kCount});
      case ValueKind::kNumber: {
        const auto n = kNumbers.find(field.name);
        return Variant(n != kNumbers.end() ? n->second : int32_t{999999999});
      }
      case ValueKind::kQuantity:
        return Variant(field.name == "PrNTanka" ? kPrice : kQuantity);
      case ValueKind::kPercent:
        return Variant(Currency::Text("0.105"));
      default:
        return Variant(kAmount);
    }
  }

  static std::string Wide(int32_t characters) {
    std::string text;
    for (int32_t i = 0; i < characters; ++i)
      text += "Ｗ";
    return text;
  }

  std::string prefix_;
  const Uses& uses_;
  std::vector<ado::FieldInfo> fields_;
};

// The pages of `form` with its largest values: one page for each element drawn only at times
// (its tests made to hold), then the body rows of every kind, and of every part a kind draws only
// at times, as many pages as they take.
std::vector<PrintedPage> LargestPages(const FormDescription& form,
                                      std::vector<std::string>& faults) {
  const bool engine = form.format >= components::kFormEngineFormats;
  const Uses uses = UsesOf(form);
  const Largest header(engine ? "PrFormHeader" : "PrBodyCount", "header.", uses);
  const Largest body(engine ? "PrFormBody" : "PrLockFlg", "body.", uses);
  const size_t panels = form.panels.size();
  PrintedPage base;
  base.formatId = form.format;
  base.headerRecord.names = header.Names();
  base.bodyRecord.names = body.Names();
  for (size_t p = 0; p < panels; ++p) {
    base.headerRecord.rows.push_back(header.Row(faults));
    if (!form.body)
      base.bodyRecord.rows.push_back(body.Row(faults));
  }
  // The value each test of `tests` needs, by record and field.
  using Needs = std::map<std::pair<bool, std::string>, Variant>;
  const auto needs = [&](const FormTests& tests, bool inBody) {
    Needs wanted;
    for (const FormTest& t : tests) {
      const bool bodyField = t.field.record == FieldRef::Record::kBody ||
                             (t.field.record == FieldRef::Record::kOwn && inBody);
      if (const auto holding = (bodyField ? body : header).Holding(t))
        wanted[{bodyField, t.field.name}] = *holding;
    }
    return wanted;
  };
  const auto apply = [](std::vector<Variant>& row, const PrintedRecord& record, const Needs& wanted,
                        bool bodyRecord) {
    for (const auto& [key, value] : wanted) {
      if (const int32_t f = record.Find(key.second); key.first == bodyRecord && f >= 0)
        row[static_cast<size_t>(f)] = value;
    }
  };
  // The elements drawn only at times, each on a page where its tests hold; tests that do not
  // need one field to be two things share a page.
  std::vector<Needs> variants;
  for (const auto* elements : {&form.page, &form.header}) {
    for (const auto& e : *elements) {
      std::vector<FormTests> tests{e.when};
      for (const auto& part : e.parts)
        tests.push_back(part.when);
      for (const auto& cell : e.cells) {
        tests.push_back(cell.when);
        for (const auto& part : cell.parts)
          tests.push_back(part.when);
      }
      for (const FormTests& t : tests) {
        const Needs wanted = needs(t, false);
        if (wanted.empty())
          continue;
        const auto fits = [&](const Needs& page) {
          return std::all_of(wanted.begin(), wanted.end(), [&](const auto& need) {
            const auto other = page.find(need.first);
            return other == page.end() || other->second == need.second;
          });
        };
        const auto shared = std::find_if(variants.begin(), variants.end(), fits);
        if (shared == variants.end()) {
          variants.push_back(wanted);
        } else {
          shared->insert(wanted.begin(), wanted.end());
        }
      }
    }
  }
  // The body rows of every kind, and of every part a kind shows only at times, on the first
  // page and as many more as they take.
  std::vector<std::vector<Variant>> rows;
  if (form.body) {
    for (const auto& kind : form.body->kinds) {
      std::vector<FormTests> tests{{}};
      for (const auto& cell : kind.cells) {
        for (const auto& part : cell.parts) {
          if (!part.when.empty())
            tests.push_back(part.when);
        }
      }
      for (const FormTests& t : tests) {
        std::vector<Variant> row = body.Row(faults);
        apply(row, base.bodyRecord, needs(kind.when, true), true);
        apply(row, base.bodyRecord, needs(t, true), true);
        rows.push_back(std::move(row));
      }
    }
  }
  std::vector<PrintedPage> pages;
  const size_t perPage = static_cast<size_t>(form.BodyRows());
  for (size_t first = 0; first == 0 || first < rows.size(); first += perPage) {
    PrintedPage page = base;
    page.bodyRecord.rows.assign(
        rows.begin() + static_cast<ptrdiff_t>(std::min(rows.size(), first)),
        rows.begin() + static_cast<ptrdiff_t>(std::min(rows.size(), first + perPage)));
    if (!form.body)
      page.bodyRecord.rows = base.bodyRecord.rows;
    pages.push_back(std::move(page));
  }
  for (const Needs& wanted : variants) {
    PrintedPage page = base;
    for (auto& row : page.headerRecord.rows)
      apply(row, page.headerRecord, wanted, false);
    for (auto& row : page.bodyRecord.rows)
      apply(row, page.bodyRecord, wanted, true);
    pages.push_back(std::move(page));
  }
  return pages;
}

class PrintFormsTest : public nuvo_test::ScreenSite {
 protected:
  void SetUp() override {
    ScreenSite::SetUp();
    host::InstallPrintForms(NUVO_SHIPPED_MODULE_DIR);
  }

  static std::vector<std::string> ShippedForms() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(components::FormFiles::Folder())) {
      if (entry.path().filename() != components::FormFiles::kFormatTable)
        files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
  }
};

TEST_F(PrintFormsTest, EveryFormHoldsTheLargestValuesItsFieldsAllow) {
  std::map<std::string, std::vector<PrintedPage>> byProgram;
  std::vector<std::string> faults;
  for (const std::string& file : ShippedForms()) {
    const FormDescription form = components::FormFiles::Load(file);
    SCOPED_TRACE(file);
    const auto found = components::FormFiles::Find(form.program, form.format);
    ASSERT_TRUE(found.has_value()) << "a form is found by its program and format";
    std::vector<PrintedPage> pages = LargestPages(form, faults);
    for (PrintedPage& page : pages) {
      page.number = static_cast<int32_t>(byProgram[form.program].size()) + 1;
      byProgram[form.program].push_back(std::move(page));
    }
  }
  EXPECT_EQ(byProgram.size(), 12u)
      << "billing and payment statements, the three detail lists, the sales and shipment slips' "
         "notes, the three checklists, the order screen's check lists and purchase-order forms";
  for (const auto& [program, pages] : byProgram) {
    SCOPED_TRACE(program);
    const forms_test::PrintedRun run = forms_test::PrintPages(
        pages, program, OutputFile("forms-largest-" + program + ".pdf"), "請求書");
    EXPECT_FALSE(run.boxes.empty());
    for (const std::string& fault : forms_test::BoxFaults(run))
      faults.push_back(program + " " + fault);
    // For a person: the first page of a billing statement at its widest.
    if (program == "J7420")
      forms_test::SavePictures(run.pdf, "forms-largest-" + program, 1, 1);
  }
  for (const std::string& fault : faults)
    ADD_FAILURE() << fault;
}

// Every amount a shipped form shows is shown as money (with its separators), whatever the image
// gives it as: a field named as an amount, a tax, a total or a price is never a plain text.
TEST_F(PrintFormsTest, EveryMoneyFieldOfEveryFormIsShownAsMoney) {
  const std::vector<std::string> money{"Kingaku",    "Zeigaku", "Sotozei", "Uchizei",
                                       "Zeinuki",    "金額",    "税額",    "合計",
                                       "課税対象額", "Tanka",   "単価"};
  const auto check = [&](const std::vector<TextPart>& parts, const std::string& where) {
    for (const TextPart& p : parts) {
      if (!p.field)
        continue;
      const bool amount = std::any_of(money.begin(), money.end(), [&](const std::string& m) {
        return p.field->name.find(m) != std::string::npos;
      });
      if (amount && p.kind != ValueKind::kMoney && p.kind != ValueKind::kQuantity)
        ADD_FAILURE() << where << ": " << p.field->name << " is not shown as money";
    }
  };
  for (const std::string& file : ShippedForms()) {
    const FormDescription form = components::FormFiles::Load(file);
    for (const auto* elements : {&form.page, &form.header}) {
      for (const auto& e : *elements) {
        check(e.parts, file);
        for (const auto& cell : e.cells)
          check(cell.parts, file);
      }
    }
    if (form.body) {
      for (const auto& kind : form.body->kinds) {
        for (const auto& cell : kind.cells)
          check(cell.parts, file);
      }
    }
  }
}

// A format without a form is drawn as the plain table of its fields: the statement's own fields
// at their widest, 41 in the header and 26 columns, every value whole.
TEST_F(PrintFormsTest, APlainTableCutsNoValue) {
  std::vector<std::string> faults;
  const FormDescription form =
      components::FormFiles::Load(components::FormFiles::Folder() + "/J7420-0.json");
  std::vector<PrintedPage> pages = LargestPages(form, faults);
  pages.resize(1);
  pages[0].formatId = 9;  // no form
  pages[0].number = 1;
  const auto& body = pages[0].bodyRecord;
  for (const auto& row : body.rows) {
    std::vector<std::string> texts;
    for (const Variant& v : row)
      texts.push_back(components::PrintedText(v));
    pages[0].rows.push_back(texts);
  }
  pages[0].columns = body.names;
  for (size_t f = 0; f < pages[0].headerRecord.names.size(); ++f) {
    pages[0].header.emplace_back(pages[0].headerRecord.names[f],
                                 components::PrintedText(pages[0].headerRecord.rows[0][f]));
  }
  const forms_test::PrintedRun run =
      forms_test::PrintPages(pages, "J7420", OutputFile("plain-table-largest.pdf"), "請求書");
  EXPECT_GT(run.boxes.size(), 26u * 2);
  for (const std::string& fault : forms_test::BoxFaults(run))
    faults.push_back(fault);
  for (const std::string& fault : faults)
    ADD_FAILURE() << fault;
  forms_test::SavePictures(run.pdf, "plain-table-largest", 1, 1);
}

// A statement's addressee of 40 letters is broken onto two lines of its box, at a size a person
// reads (not drawn on one line at about 6 points beside the building line above it).
TEST_F(PrintFormsTest, ALongAddresseeIsBrokenOntoTwoLinesBeforeItIsDrawnSmaller) {
  std::string addressee;
  for (int i = 0; i < 40; ++i)
    addressee += "宛";
  PrintedPage page;
  page.number = 1;
  page.formatId = 0;
  page.headerRecord.names = {"PrKeisyoAtena1", "PrBuildingAddress"};
  page.headerRecord.rows = {
      {Variant(addressee), Variant("東京都千代田区千代田一丁目一番一号 ヌーボビル")}};
  const forms_test::PrintedRun run =
      forms_test::PrintPages({page}, "J7420", OutputFile("statement-long-addressee.pdf"), "請求書");
  for (const std::string& fault : forms_test::BoxFaults(run))
    ADD_FAILURE() << fault;
  std::vector<components::DrawnBox> lines;
  for (const components::DrawnBox& box : run.boxes) {
    if (box.source == "PrKeisyoAtena1")
      lines.push_back(box);
  }
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].drawn + lines[1].drawn, addressee);
  const int32_t eightPoints = 8 * ui::CPrintDC::kPrintDpi / 72;
  for (const components::DrawnBox& line : lines)
    EXPECT_GE(line.pixels, eightPoints) << line.drawn;
  forms_test::SavePictures(run.pdf, "statement-long-addressee", 1, 1);
}

// A statement's party without telephone and fax numbers shows no bare "TEL" and "FAX" captions.
TEST_F(PrintFormsTest, AnEmptyTelephoneShowsNoCaption) {
  for (const int32_t format : {0, 5}) {
    SCOPED_TRACE(format);
    PrintedPage page;
    page.number = 1;
    page.formatId = format;
    page.headerRecord.names = {"PrNColTitle1", "PrNColTitle2", "PrTel", "PrFax"};
    page.headerRecord.rows = {{Variant("TEL"), Variant("FAX"), Variant::Null(), Variant("")}};
    const forms_test::PrintedRun run =
        forms_test::PrintPages({page}, "J7420", OutputFile("statement-no-telephone.pdf"), "請求書");
    for (const components::DrawnBox& box : run.boxes) {
      EXPECT_TRUE(box.source != "PrNColTitle1" && box.source != "PrNColTitle2")
          << "the caption \"" << box.drawn << "\" is drawn";
    }
  }
}

// A format the format table names prints as the form it names; a table naming no form file of
// the folder ends the run with what is wrong, and a format's own file wins over the table.
TEST_F(PrintFormsTest, TheFormatTableNamesTheFormAFormatPrintsAs) {
  struct Case {
    const char* table;
    com::HRESULT result;
    int32_t rows;
    const char* fault;
  };
  const Case cases[] = {
      {R"({"J7420": {"9": "J7420-3"}})", com::S_OK, 46, ""},
      {R"({"J7420": {"9": "../Forms/J7420-3"}})", com::E_FAIL, 0,
       "formats.json: J7420 9 names no form file of the forms folder"},
      {R"({"J7420": {"9": "J7420-77"}})", com::E_FAIL, 0, "J7420-77.json: no such form file"},
      {R"(["J7420"])", com::E_FAIL, 0, "the format table is no JSON object"},
  };
  const std::string table = components::FormFiles::Folder() + "/formats.json";
  auto engine = Create<components::IPrintSetup>(components::kClsidPrintSetup);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    std::ofstream(table) << c.table;
    ASSERT_EQ(engine->Prepare(nullptr, "J7420", 11), com::S_OK);
    int32_t rows = -1;
    EXPECT_EQ(engine->GetBodyRows(1, 9, "請求書", nullptr, &rows), c.result);
    EXPECT_EQ(rows, c.rows);
    if (c.result != com::S_OK) {
      EXPECT_NE(LastError().find(c.fault), std::string::npos) << LastError();
    }
  }
  // The table names a form for format 0, which has its own.
  std::ofstream(table) << R"({"J7420": {"0": "J7420-3"}})";
  ASSERT_EQ(engine->Prepare(nullptr, "J7420", 11), com::S_OK);
  int32_t rows = 0;
  ASSERT_EQ(engine->GetBodyRows(1, 0, "請求書", nullptr, &rows), com::S_OK);
  EXPECT_EQ(rows, 33);
}

// A form file the engine cannot use ends the run with what is wrong, naming the file.
TEST_F(PrintFormsTest, AFormFileThatCannotBeUsedEndsTheRunWithItsFault) {
  struct Case {
    const char* form;
    const char* fault;
  };
  const Case cases[] = {
      {R"({"program": "J7420", "format": 9,)", "J7420-9.json: line 1: "},
      {R"({"program": "J7420", "format": 9, "extends": "J7420-77"})",
       "J7420-77.json: no such form file"},
      {R"({"program": "J7420", "format": 9, "extends": "J7420-9"})", "in a circle"},
      {R"({"program": "J7420", "format": 9, "extends": "../Forms/J7420-0"})",
       "\"extends\" names a form file of the forms folder"},
      {R"({"program": "J7420", "format": 9, "extends": "J7420-0", "set": {"stamp": {}}})",
       "\"set\" names no element of the form: \"stamp\""},
      {R"({"program": "J7420", "format": 3, "extends": "J7420-0"})",
       "J7420-9.json: the file holds the form of format 3 of \"J7420\""},
      {R"({"program": "J7420", "format": 9, "paper": [210, 297],
           "header": [{"field": "PrNKingaku1", "as": "yen", "box": [0, 0, 10, 5]}]})",
       "header[0]: \"as\" is no kind of value: \"yen\""},
      {R"({"program": "J7420", "format": 9, "paper": [210, 297],
           "header": [{"field": "PrNKingaku1", "box": [0, 0, 10]}]})",
       "header[0]: \"box\" must be 4 numbers"},
  };
  auto engine = Create<components::IPrintSetup>(components::kClsidPrintSetup);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    std::ofstream(components::FormFiles::Folder() + "/J7420-9.json") << c.form;
    ASSERT_EQ(engine->Prepare(nullptr, "J7420", 11), com::S_OK);
    int32_t rows = -1;
    EXPECT_EQ(engine->GetBodyRows(1, 9, "請求書", nullptr, &rows), com::E_FAIL);
    const std::string error = LastError();
    EXPECT_NE(error.find("The print form cannot be used: "), std::string::npos) << error;
    EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    EXPECT_EQ(rows, 0);
  }
  std::filesystem::remove(components::FormFiles::Folder() + "/J7420-9.json");
  ASSERT_EQ(engine->Prepare(nullptr, "J7420", 11), com::S_OK);
  int32_t rows = 0;
  EXPECT_EQ(engine->GetBodyRows(1, 9, "請求書", nullptr, &rows), com::S_OK) << "the plain table";
}

}  // namespace
