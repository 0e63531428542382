// The sales slip screen's delivery notes (J6360) as a clerk issues them, by keys alone.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "clerk/ClerkRoad.h"

namespace clerk {
namespace {

class DeliveryNoteRoad : public ClerkRoad {};

TEST_F(DeliveryNoteRoad, Explore) {
  Open("J6360", Field("伝　区"));
  Key("alt+o h", Where{});
  FocusState s = desk().Look();
  std::cerr << s.Describe() << "\n";
  for (const char* k : {"alt+g", "Down", "space", "alt+b", "alt+f", "alt+d", "End", "Home", "Down", "Tab"}) {
    s = Key(k, Where{});
    std::cerr << "---- " << k << "\n" << s.Describe() << "\n";
  }
}

}  // namespace
}  // namespace clerk
