// The exact-text search of the list controls (a combo box's list, a list box): the items after
// `startAfter`, wrapping round to it, each looked at once whatever `startAfter` is (-1 starts at
// the first item); a text matches when it equals the wanted one but for case.
#pragma once

#include <QString>

namespace ui::detail {

// The index of the first match, or -1 when no item matches. `textAt(i)` is item i's text.
template <class TextAt>
int FindItemTextExact(int count, int startAfter, const QString& wanted, TextAt textAt) {
  for (int step = 1; step <= count; ++step) {
    const int i = ((startAfter + step) % count + count) % count;
    if (textAt(i).compare(wanted, Qt::CaseInsensitive) == 0)
      return i;
  }
  return -1;
}

}  // namespace ui::detail
