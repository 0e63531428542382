// Draws a page of a print image by its form (FormDescription.h): the form's paper mapped to scale
// onto the context's page (its printable part for a printer), the page elements once, the header
// elements once for each header row in its panel, then the body rows in the form's table. Every
// value is fitted to its box as TextFitting.h says, and can be reported.
#pragma once

#include <functional>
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

  // Sets each page's documentPages: the pages of a run fall into documents, the next one
  // starting where the format changes or a field of the form's "document" list does (the
  // first header row's); `formOf` answers the form of a format, null for none.
  using FormOf = std::function<const FormDescription*(int32_t format)>;
  static void CountDocumentPages(std::vector<PrintedPage>& pages, const FormOf& formOf);

 private:
  const FormDescription& form_;
  std::string title_;
};

}  // namespace components
