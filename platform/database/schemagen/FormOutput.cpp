/*
 * Builds the header of one screen namespace, giving each form a struct, a VisitFields template and
 * a struct of member pointers. FormsText writes the frame and calls FormText for the forms of that
 * namespace. FormText asks the table for the form's members once and uses that list for all three
 * parts, so they agree on columns and order. FormNamespaces tells the caller which namespaces to
 * ask for.
 */
#include "platform/database/schemagen/FormOutput.h"

#include <algorithm>
#include <cctype>

#include "platform/database/schemagen/OutputFile.h"
#include "platform/database/schemagen/RecordOutput.h"

namespace schemagen {
namespace {

// The block is one larger than the declared length unless `fixed` sets it: nvarchar(20) gives
// FixedText<21>. It is worked out for any column, but MemberDeclaration uses it for texts only.
std::string Member(const SourceColumn& column) {
  const int32_t block = column.fixedBlock != 0 ? column.fixedBlock : column.type.size + 1;
  return MemberDeclaration(column, "slipkit::FixedText<" + std::to_string(block) + ">");
}

// The prefix a record's columns share: its first column's capitals and the small letters after
// them (NDf of NDfID, NJuch of NJuchKingaku1); the first letter alone when no small letter
// follows (H of HID).
std::string ColumnPrefix(const std::string& first) {
  // The cast is needed because std::isupper is undefined for negative char values.
  const auto upper = [&](size_t i) { return std::isupper(static_cast<unsigned char>(first[i])); };
  size_t capitals = 0;
  while (capitals < first.size() && upper(capitals))
    ++capitals;
  // Anything but a capital is passed over here, digits and underscores included, so A1B gives the
  // prefix A1. For NJuchKingaku1, `capitals` is 2 and `end` stops at 5, before the K.
  size_t end = capitals;
  while (end < first.size() && !upper(end))
    ++end;
  return first.substr(0, end == capitals ? 1 : end);
}

// Member pointers under the column names less the prefix, so a kit piece reads and writes the same
// column of every screen's record; a column outside the prefix is left out.
std::string BindingText(const SourceForm& form, const std::vector<const SourceColumn*>& members) {
  // A form may except every column of its table; front() below needs at least one member.
  if (members.empty())
    return "";
  const std::string prefix = ColumnPrefix(members.front()->name);
  std::string out =
      "\n// The columns of " + form.name + " by their names after \"" + prefix + "\".\n";
  out += "struct " + form.name + "Columns {\n  using Record = " + form.name + ";\n";
  for (const SourceColumn* column : members) {
    const std::string& name = column->name;
    // The prefix must be followed by a capital. With the prefix NDf, NDfID is bound as ID, while
    // NDfhDkbn is left out because a small h follows. It also means that the shortened name starts
    // with a letter and so is a valid identifier.
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        !std::isupper(static_cast<unsigned char>(name[prefix.size()])))
      continue;
    out += "  static constexpr auto " + name.substr(prefix.size()) + " = &" + form.name +
           "::" + name + ";\n";
  }
  return out + "};\n";
}

std::string FormText(const SourceTable& table, const SourceForm& form) {
  std::string out = "\n";
  for (const std::string& line : form.comment)
    out += "// " + CommentText(line) + "\n";
  out += "// Columns of " + table.name + ".\n";
  out += "struct " + form.name + " {\n";
  const std::vector<const SourceColumn*> members = table.Members(form);
  for (const SourceColumn* column : members) {
    out += "  " + Member(*column);
    if (!column->comment.empty())
      out += "  // " + CommentText(column->comment);
    out += "\n";
  }
  out += "\n  friend bool operator==(const " + form.name + "&, const " + form.name +
         "&) = default;\n};\n\n";
  out += "// The fields of " + form.name + " by their column names, in column order.\n";
  out += "template <class Record, class Visitor>\n";
  // Forms of one namespace each get a VisitFields template with the same parameters. This
  // constraint tells them apart and admits the record both const and changeable.
  out += "  requires std::same_as<std::remove_const_t<Record>, " + form.name + ">\n";
  out += "void VisitFields(Record& r, Visitor&& visit) {\n";
  for (const SourceColumn* column : members)
    out += "  visit(\"" + column->name + "\", r." + column->name + ");\n";
  out += "}\n";
  return out + BindingText(form, members);
}

}  // namespace

std::vector<std::string> FormNamespaces(const SchemaSource& source) {
  std::vector<std::string> names;
  for (const SourceTable& table : source.tables) {
    for (const SourceForm& form : table.forms) {
      // A linear search keeps the order of first appearance, which a set would lose.
      if (std::find(names.begin(), names.end(), form.ns) == names.end())
        names.push_back(form.ns);
    }
  }
  return names;
}

// A namespace that no form names gives a header with an empty namespace block.
std::string FormsText(const SchemaSource& source, const std::string& ns) {
  std::string out = GeneratedBanner("The slip records of the screen namespace " + ns + ".");
  out += "#pragma once\n\n#include <concepts>\n#include <cstdint>\n#include <type_traits>\n\n";
  out += "#include \"client/slipkit/FixedText.h\"\n#include \"platform/com/Currency.h\"\n";
  out += "\nnamespace " + ns + " {\n";
  for (const SourceTable& table : source.tables) {
    for (const SourceForm& form : table.forms) {
      if (form.ns == ns)
        out += FormText(table, form);
    }
  }
  out += "\n}  // namespace " + ns + "\n";
  return out;
}

}  // namespace schemagen
