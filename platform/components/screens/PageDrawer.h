// The plain page drawer of the print engine: a page of a print image laid out as a titled
// table. From the top: the run's title, centred, and its condition text; the header record's
// fields as "name: value" in two columns; the body rows as a ruled table under the body
// record's field names; the page number at the foot ("- 2 / 3 -" where the pages of the
// document are counted). Every text keeps to its cell without being
// cut: a number is drawn smaller, a text smaller and then with an ellipsis (TextFitting.h).
//
// Sizes follow the context's resolution (points of text on any device), so one page looks the
// same on the screen and on paper.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/components/screens/OutputImagePages.h"
#include "platform/components/screens/TextFitting.h"
#include "platform/ui/Dc.h"

namespace components {

class PageDrawer {
 public:
  PageDrawer(std::string title, std::string conditionText)
      : title_(std::move(title)), conditionText_(std::move(conditionText)) {}

  // Draws `page` into `area` (device units) of `dc`, whose resolution is `dpi`; each text drawn
  // is added to `report` when given.
  void Draw(ui::CDC& dc, const ui::CRect& area, int32_t dpi, const PrintedPage& page,
            std::vector<DrawnBox>* report = nullptr) const;

  // The body rows that fit under a header of `headerFields` fields on a page of `area`.
  static int32_t BodyRowsFitting(const ui::CRect& area, int32_t dpi, int32_t headerFields);

 private:
  std::string title_;
  std::string conditionText_;
};

}  // namespace components
