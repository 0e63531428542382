// The whole JSON object of a form file (FormDescription.h): its own keys over those of the form it
// extends, that form's own over the one it extends, and so on; with the changes its "set" makes to
// elements by id and the elements its "add" puts after the other form's.
#pragma once

#include <QJsonObject>

#include <string>

#include "platform/components/screens/FormDescription.h"

namespace components {

// The form of `json`, the text of form file `file`. Throws FormError naming the file and what is
// wrong: a text that is no JSON object (with its line), a form it extends that `readForm` cannot
// give or whose name could leave the forms folder, forms that extend each other in a circle, a
// "set" naming no element of the form.
QJsonObject WholeForm(const std::string& json, const std::string& file,
                      const FormDescription::FormReader& readForm);

}  // namespace components
