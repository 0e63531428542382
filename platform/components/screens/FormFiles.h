// The print forms of a site (FormDescription.h): one file a form in the site's forms folder,
// <NUVO_HOME>/Forms/<program id>-<format id>.json, which nuvo-host setup fills from the forms
// the build ships (platform/components/screens/forms). Formats that print as the form of another
// format, by design, are named in the folder's one table, formats.json: {"<program id>":
// {"<format id>": "<form file without .json>"}}; a format's own file wins over the table. A
// format with neither prints as the plain table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/components/screens/FormDescription.h"

namespace components {

class FormFiles {
 public:
  // The site's forms folder (not created).
  static std::string Folder();

  // The form of format `format` of `programId`: its own file, else the form the format table
  // names; nullopt when the site has neither. Throws FormError for a file that cannot be read,
  // that is no form, or whose own file names another program or format than its name, and for a
  // table that cannot be read or names no form file of the folder. REQUIRES: a program id of
  // letters, digits, "_" and "-".
  static std::optional<FormDescription> Find(const std::string& programId, int32_t format);

  // The form in file `path`, the forms it extends read from the same folder. Throws FormError.
  static FormDescription Load(const std::string& path);

  // The format table's file name.
  static constexpr const char* kFormatTable = "formats.json";
};

}  // namespace components
