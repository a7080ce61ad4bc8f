// Handler lists for the game's events: handlers run in the order they were added, and adding or
// removing swaps in a new immutable list by compare-and-swap, so a dispatch that is running keeps
// the list it started with. A handler that throws is logged as an error and the next one still runs.
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/system/log.h"

namespace qs {

// The empty argument every game event carries.
struct EventArgs {};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // `owner` identifies the handler for `remove`; a behaviour passes itself.
    void add(const void* owner, Handler handler) {
        update([&](List& list) { list.push_back({owner, std::move(handler)}); });
    }

    // Removes the handler added last by `owner`; nothing happens when there is none.
    void remove(const void* owner) {
        update([&](List& list) {
            for (auto it = list.rbegin(); it != list.rend(); ++it) {
                if (it->owner == owner) {
                    list.erase(std::next(it).base());
                    return;
                }
            }
        });
    }

    bool empty() const { return snapshot()->empty(); }

    void raise(Args... args) const {
        auto list = snapshot();
        for (const Entry& entry : *list) {
            try {
                entry.handler(args...);
            } catch (const std::exception& error) {
                log_error(std::string("event handler failed: ") + error.what());
            } catch (...) {
                log_error("event handler failed");
            }
        }
    }

private:
    struct Entry {
        const void* owner;
        Handler handler;
    };
    using List = std::vector<Entry>;

    std::shared_ptr<const List> snapshot() const { return std::atomic_load(&list_); }

    template <class Change>
    void update(Change change) {
        auto seen = snapshot();
        for (;;) {
            auto next = std::make_shared<List>(*seen);
            change(*next);
            std::shared_ptr<const List> replacement = std::move(next);
            if (std::atomic_compare_exchange_weak(&list_, &seen, replacement)) return;
        }
    }

    std::shared_ptr<const List> list_ = std::make_shared<const List>();
};

}  // namespace qs
