// nuvo_schema_generator OUTPUT-FOLDER DATA-FILE...
//
// Reads the schema data files in order and writes the generated code under
// OUTPUT-FOLDER/schemagen (see SchemaSource.h for the data, the *Output.h files for what each
// generated file holds). A file whose text is unchanged is left untouched. Exit status 1 with the
// data file and line on stderr when the data has a mistake.
#include <exception>
#include <filesystem>
#include <iostream>
#include <vector>

#include "platform/database/schemagen/CatalogueOutput.h"
#include "platform/database/schemagen/ColumnListOutput.h"
#include "platform/database/schemagen/FieldTableOutput.h"
#include "platform/database/schemagen/FormOutput.h"
#include "platform/database/schemagen/OutputFile.h"
#include "platform/database/schemagen/RecordOutput.h"
#include "platform/database/schemagen/SchemaSource.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: nuvo_schema_generator OUTPUT-FOLDER DATA-FILE...\n";
    return 2;
  }
  try {
    const std::vector<std::filesystem::path> files(argv + 2, argv + argc);
    const schemagen::SchemaSource source = schemagen::ReadSchemaSource(files);
    const std::filesystem::path out = std::filesystem::path(argv[1]) / "schemagen";
    schemagen::WriteIfChanged(out / "SchemaData.cpp", schemagen::CatalogueDataText(source));
    schemagen::WriteIfChanged(out / "TableNumbers.h", schemagen::TableNumbersText(source));
    for (const std::string& group : source.groups) {
      schemagen::WriteIfChanged(out / "records" / (group + ".h"),
                                schemagen::RecordsText(source, group));
      schemagen::WriteIfChanged(out / "columns" / (group + ".h"),
                                schemagen::ColumnListsText(source, group));
    }
    schemagen::WriteIfChanged(out / "RecordMembers.h", schemagen::RecordMembersText(source));
    // The screens' slip records hold the client kit's texts: they go beside schemagen/, in
    // slipforms/, which the client's layers own.
    for (const std::string& ns : schemagen::FormNamespaces(source))
      schemagen::WriteIfChanged(std::filesystem::path(argv[1]) / "slipforms" / (ns + ".h"),
                                schemagen::FormsText(source, ns));
    schemagen::WriteIfChanged(out / "FieldTables.h", schemagen::FieldTableDeclarationsText(source));
    schemagen::WriteIfChanged(out / "FieldTables.inc",
                              schemagen::FieldTableDefinitionsText(source));
  } catch (const std::exception& e) {
    std::cerr << "nuvo_schema_generator: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
