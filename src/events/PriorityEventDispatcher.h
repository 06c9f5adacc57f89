// Keyed publish/subscribe: handlers registered per key, called in ascending priority.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "events/EventHandler.h"
#include "events/PriorityList.h"

/// `K` is the key, `T` the data, `C` the key equality (`Equals(x, y)`, `GetHashCode(k)`,
/// constructible without arguments). The key needs a text form `ToString(key)` found by
/// argument-dependent lookup, for the duplicate warning.
///
/// The registrations live in one map per combination of type arguments, shared by every
/// dispatcher object of it; constructing a dispatcher object starts that map afresh.
/// Single-threaded: everything runs on the main thread, re-entrant use from a handler
/// included.
template <class K, class T, class C>
class PriorityEventDispatcher {
  public:
    using Handler = EventHandler<K, T>;

    PriorityEventDispatcher() { NameToEvent() = Map(0, KeyHash{C{}}, KeyEqual{C{}}); }
    PriorityEventDispatcher(const PriorityEventDispatcher&) = delete;
    PriorityEventDispatcher& operator=(const PriorityEventDispatcher&) = delete;

    /// Registers the handler for the key, unless an equal one is already registered for
    /// that key (a warning then, and the first priority stays). An empty handler is an
    /// error in the caller: it is logged and nothing is registered.
    void AddListener(K key, const Handler& handler, int32_t priority) {
        if (handler.Empty()) {
            std::string text = AddListenerText(key, "empty handler");
            text += " refused";
            engine::Log::Error(text);
            return;
        }
        PriorityList<Listener>& list = NameToEvent()[key];
        if (list.Exists(HandledBy(handler))) {
            std::string text = AddListenerText(key, handler.ToString());
            text += " already added";
            engine::Log::Warning(text);
            return;
        }
        list.Add(Listener(handler, priority));
    }

    /// Removes every registration of an equal handler under the key. The key's list
    /// stays, even when left empty.
    void RemoveListener(K key, const Handler& handler) {
        Map& map = NameToEvent();
        if (const auto found = map.find(key); found != map.end()) {
            found->second.RemoveAll(HandledBy(handler));
        }
    }

    /// Drops every key.
    void RemoveAllListeners() { NameToEvent().clear(); }

    /// Calls the key's handlers with (key, data), lowest priority first. The walk runs over
    /// a copy of the list, so handlers may add, remove and dispatch freely: an added
    /// listener is called from the next dispatch on, a removed one still in this one. An
    /// exception from a handler ends the dispatch and passes out; nothing is unregistered.
    void Dispatch(K key, const T& data) {
        if (paused) {
            return;
        }
        const Map& map = NameToEvent();
        const auto found = map.find(key);
        if (found == map.end()) {
            return;
        }
        const PriorityList<Listener> snapshot = found->second.Copy();
        for (const Listener& listener : snapshot) {
            listener.Handler()(key, data);
        }
    }

    /// While true, Dispatch drops events (they are not queued).
    bool Paused() const { return paused; }
    void SetPaused(bool value) { paused = value; }

    /// Self-test of PriorityList: 100 listeners at priorities drawn from [0, 200), a
    /// consistency line after each insertion and the final order at the end.
    static void Test() {
        PriorityList<Listener> list;
        bool consistent = true;
        for (int i = 0; i < 100; ++i) {
            list.Add(Listener(Handler(), engine::Random::Range(0, 200)));
            if (consistent) {
                consistent = list.CheckConsistent();
            }
            std::string line = "Consistent ? ";
            line += BoolText(list.CheckConsistent());
            engine::Log::Info(line);
        }
        std::string summary(BoolText(consistent));
        summary += " - ";
        summary += list.ToString();
        engine::Log::Info(summary);
    }

  private:
    /// One registration. Its equality looks at the handler only, never the priority.
    class Listener {
      public:
        Listener(EventHandler<K, T> handler, int32_t priority)
            : priority(priority), handler(std::move(handler)) {}

        int32_t Priority() const { return priority; }
        void SetPriority(int32_t value) { priority = value; }
        const EventHandler<K, T>& Handler() const { return handler; }

        bool Equals(const Listener& other) const { return handler == other.handler; }
        std::string ToString() const {
            std::string text = "[Listener: Priority=";
            text += std::to_string(priority);
            text += ']';
            return text;
        }
        /// This priority minus the other's, wrapping like a 32-bit subtraction; callers
        /// use only the sign, so priorities must stay far from the limits.
        int CompareTo(const Listener& other) const {
            return static_cast<int32_t>(static_cast<uint32_t>(priority) -
                                        static_cast<uint32_t>(other.priority));
        }

      private:
        int32_t priority;
        EventHandler<K, T> handler;
    };

    struct KeyHash {
        C comparer;
        std::size_t operator()(const K& key) const {
            return static_cast<std::size_t>(comparer.GetHashCode(key));
        }
    };
    struct KeyEqual {
        C comparer;
        bool operator()(const K& x, const K& y) const { return comparer.Equals(x, y); }
    };
    using Map = std::unordered_map<K, PriorityList<Listener>, KeyHash, KeyEqual>;

    /// The class-wide map from key to its listeners.
    static Map& NameToEvent() {
        static Map nameToEvent(0, KeyHash{C{}}, KeyEqual{C{}});
        return nameToEvent;
    }

    static auto HandledBy(const Handler& handler) {
        return [&handler](const Listener& listener) { return listener.Handler() == handler; };
    }

    /// "PriorityEventDispatcher::AddListener : (key, handler)", the start of its reports.
    static std::string AddListenerText(const K& key, std::string_view handlerText) {
        std::string text = "PriorityEventDispatcher::AddListener : (";
        text += ToString(key);
        text += ", ";
        text += handlerText;
        text += ')';
        return text;
    }

    static std::string_view BoolText(bool value) { return value ? "True" : "False"; }

    bool paused = false;
};
