// The print forms of a site (FormDescription.h): one file a form in the site's forms folder,
// <NUVO_HOME>/Forms/<program id>-<format id>.json, which nuvo-host setup fills from the forms
// the build ships (platform/components/screens/forms). A format without a file prints as the
// plain table.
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

  // The form of format `format` of `programId`, nullopt when the site has none. Throws FormError
  // for a file that cannot be read, that is no form, or that names another program or format
  // than its name. REQUIRES: a program id of letters, digits, "_" and "-".
  static std::optional<FormDescription> Find(const std::string& programId, int32_t format);

  // The form in file `path`, the forms it extends read from the same folder. Throws FormError.
  static FormDescription Load(const std::string& path);
};

}  // namespace components
