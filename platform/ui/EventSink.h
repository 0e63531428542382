// Events of the maker's controls. A control raises an event by its number (the event's dispatch
// id) with typed arguments; the window the control lies on answers it from its event sink map,
// keyed by the control's id and the event's number, as the screens' event tables were:
//
//   OnEvent<ui::GridEvents::CellChanged>(19000, &CJ6360View::OnCellChanged);
//
// An event type names its number and its argument types once (ControlEvent<Id, Args...>), so a
// handler whose arguments do not fit does not compile. Every handler answers a BOOL, as the
// screens' handlers do; what the answer means is the event's.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <typeinfo>
#include <utility>

namespace ui {

template <int32_t Id, class... Args>
struct ControlEvent {
  static constexpr int32_t kId = Id;
  using Handler = std::function<bool(Args...)>;
};

class EventSinkMap {
 public:
  template <class Event>
  void Add(int32_t controlId, typename Event::Handler handler) {
    entries_[{controlId, Event::kId}] =
        Entry{&typeid(Event), std::make_shared<typename Event::Handler>(std::move(handler))};
  }
  void Remove(int32_t controlId, int32_t eventId) { entries_.erase({controlId, eventId}); }

  // Runs the handler of event `Event` of control `controlId`: nullopt when there is none, else
  // the handler's answer. A handler registered for the event number with other arguments (an
  // edit's event on a grid's id) is a screen's mistake: it is reported on stderr and not run.
  template <class Event, class... A>
  std::optional<bool> Fire(int32_t controlId, A&&... args) const {
    const auto it = entries_.find({controlId, Event::kId});
    if (it == entries_.end())
      return std::nullopt;
    if (*it->second.type != typeid(Event)) {
      std::fprintf(stderr, "event %d of control %d: the handler takes other arguments\n",
                   static_cast<int>(Event::kId), static_cast<int>(controlId));
      return std::nullopt;
    }
    // Held while it runs: the handler may replace the entry.
    const auto handler = std::static_pointer_cast<typename Event::Handler>(it->second.handler);
    return (*handler)(std::forward<A>(args)...);
  }

 private:
  struct Entry {
    const std::type_info* type;
    std::shared_ptr<void> handler;
  };
  std::map<std::pair<int32_t, int32_t>, Entry> entries_;
};

}  // namespace ui
