// Draws a page of a print image by its form (FormDescription.h): the form's paper mapped to scale
// onto the context's page (its printable part for a printer), the page elements once, the header
// elements once for each header row in its panel, then the body rows in the form's table. Every
// value is fitted to its box as TextFitting.h says, and can be reported.
#pragma once

#include <string>
#include <vector>

#include "platform/components/screens/FormDescription.h"
#include "platform/components/screens/OutputImagePages.h"
#include "platform/components/screens/TextFitting.h"
#include "platform/ui/Dc.h"

namespace components {

class FormDrawer {
 public:
  // `form` must outlive the drawer; `title` is the run's title ("@title").
  FormDrawer(const FormDescription& form, std::string title)
      : form_(form), title_(std::move(title)) {}

  // Draws `page` onto the whole page of `dc`; each text drawn is added to `report` when given.
  void Draw(ui::CDC& dc, const PrintedPage& page, std::vector<DrawnBox>* report) const;

 private:
  const FormDescription& form_;
  std::string title_;
};

}  // namespace components
