#pragma once
// Event<Args...>: handlers called synchronously, in subscription order.
// A handler may subscribe or unsubscribe (itself or another) while the event is raised:
// a handler removed during a raise is not called after its removal; one added during a raise
// is first called on the next raise.
//
// An event is raised only by its owner: the owner keeps the Event private and hands listeners a
// Sink<Args...>, its subscribe-only face (`Platform::Sink<bool> Unlocked() { return _unlocked; }`).
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Pool.h"

namespace Platform {

// Token of one subscription; 0 is "none".
struct Subscription {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(Subscription a, Subscription b) { return a.id == b.id; }
};

namespace Detail {
// What a Connection needs to undo a subscription without knowing the event's arguments.
struct EventCore {
  virtual ~EventCore() = default;
  virtual void Remove(Subscription token) = 0;
};
}  // namespace Detail

// Unsubscribes when destroyed or Reset(). Safe when the event is gone first.
class Connection {
public:
  Connection() = default;
  Connection(std::weak_ptr<Detail::EventCore> core, Subscription token) : _core(std::move(core)), _token(token) {}
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  Connection(Connection&& other) noexcept : _core(std::move(other._core)), _token(other._token) { other._token = {}; }
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      Reset();
      _core = std::move(other._core);
      _token = other._token;
      other._token = {};
    }
    return *this;
  }
  ~Connection() { Reset(); }

  void Reset() {
    if (_token) {
      if (auto core = _core.lock()) core->Remove(_token);
    }
    _core.reset();
    _token = {};
  }
  bool Connected() const { return _token && !_core.expired(); }

private:
  std::weak_ptr<Detail::EventCore> _core;
  Subscription _token;
};

template <class... Args>
class Event {
public:
  using Handler = std::function<void(Args...)>;

  // The handler lists come from the pools (platform/core/Pool.h): events are made with every object
  // (a guest brings a dozen), and making one should not reach the heap once the pools are warm.
  Event() : _core(std::allocate_shared<Core>(Detail::PoolAllocator<Core>{})) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  Subscription Subscribe(Handler handler) { return _core->Add(std::move(handler)); }
  void Unsubscribe(Subscription token) { _core->Remove(token); }
  Connection Connect(Handler handler) {
    Subscription token = _core->Add(std::move(handler));
    return Connection(std::weak_ptr<Detail::EventCore>(_core), token);
  }

  // Raises the event. The event may be destroyed by a handler: the raise stops cleanly then.
  void Invoke(Args... args) {
    std::shared_ptr<Core> keep = _core;
    keep->Raise(args...);
  }

  int HandlerCount() const { return _core->Count(); }
  bool Empty() const { return _core->Count() == 0; }
  void Clear() { _core->ClearAll(); }

private:
  struct Slot {
    std::uint64_t id;
    Handler handler;
  };

  struct Core final : Detail::EventCore {
    std::vector<Slot, Detail::PoolAllocator<Slot>> slots;
    std::vector<Slot, Detail::PoolAllocator<Slot>> added;  // subscribed during a raise; joins `slots` when the raise ends
    std::uint64_t nextId = 1;
    int raising = 0;
    bool removedDuringRaise = false;

    Subscription Add(Handler handler) {
      if (!handler) return {};
      Subscription token{nextId++};
      // While a raise walks `slots`, the vector must not move: park the newcomer.
      (raising > 0 ? added : slots).push_back(Slot{token.id, std::move(handler)});
      return token;
    }

    void Remove(Subscription token) override {
      if (!token) return;
      for (std::size_t i = 0; i < added.size(); ++i) {
        if (added[i].id == token.id) {
          added.erase(added.begin() + static_cast<std::ptrdiff_t>(i));
          return;
        }
      }
      for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].id != token.id) continue;
        if (raising > 0) {
          // The handler may be running right now: keep it alive, mark it, compact afterwards.
          slots[i].id = 0;
          removedDuringRaise = true;
        } else {
          slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return;
      }
    }

    void ClearAll() {
      added.clear();
      if (raising > 0) {
        for (Slot& slot : slots) slot.id = 0;
        removedDuringRaise = true;
      } else {
        slots.clear();
      }
    }

    int Count() const {
      int count = static_cast<int>(added.size());
      for (const Slot& slot : slots)
        if (slot.id != 0) ++count;
      return count;
    }

    void EndRaise() {
      if (--raising > 0) return;
      if (removedDuringRaise) {
        std::erase_if(slots, [](const Slot& slot) { return slot.id == 0; });
        removedDuringRaise = false;
      }
      if (!added.empty()) {
        for (Slot& slot : added) slots.push_back(std::move(slot));
        added.clear();
      }
    }

    void Raise(Args&... args) {
      ++raising;
      struct Guard {
        Core& core;
        ~Guard() { core.EndRaise(); }
      } guard{*this};
      const std::size_t end = slots.size();
      for (std::size_t i = 0; i < end; ++i) {
        if (slots[i].id == 0) continue;
        slots[i].handler(args...);
      }
    }
  };

  std::shared_ptr<Core> _core;
};

// The subscribe-only face of an Event: listeners subscribe and unsubscribe through it; raising
// stays with whoever holds the Event. A Sink refers to its event and lives no longer than it.
template <class... Args>
class Sink {
public:
  using Handler = typename Event<Args...>::Handler;

  Sink(Event<Args...>& event) : _event(&event) {}  // NOLINT: an owner returns its event as its sink

  Subscription Subscribe(Handler handler) const { return _event->Subscribe(std::move(handler)); }
  void Unsubscribe(Subscription token) const { _event->Unsubscribe(token); }
  Connection Connect(Handler handler) const { return _event->Connect(std::move(handler)); }
  int HandlerCount() const { return _event->HandlerCount(); }

private:
  Event<Args...>* _event;
};

}  // namespace Platform
