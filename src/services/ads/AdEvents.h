#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Morvane::Zandrel {

// Ends its listener's subscription when it goes (or on Disconnect); harmless after the event was cleared.
class AdConnection {
public:
    AdConnection() = default;
    AdConnection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    AdConnection(AdConnection&& o) noexcept : disconnect_(std::exchange(o.disconnect_, {})) {}
    AdConnection& operator=(AdConnection&& o) noexcept {
        if (this != &o) {
            Disconnect();
            disconnect_ = std::exchange(o.disconnect_, {});
        }
        return *this;
    }
    AdConnection(const AdConnection&) = delete;
    AdConnection& operator=(const AdConnection&) = delete;
    ~AdConnection() { Disconnect(); }
    void Disconnect() {
        if (auto d = std::exchange(disconnect_, {})) d();
    }

private:
    std::function<void()> disconnect_;
};

// A multicast callback whose listener list can be taken as it is now: the ads manager raises some events
// at the end of the frame with the listeners they had when the ad reported.
template <class... A> class AdMulticast {
public:
    using Listener = std::function<void(A...)>;

    [[nodiscard]] AdConnection Connect(Listener listener) {
        const auto id = ++slots_->nextId;
        slots_->entries.push_back({id, std::move(listener)});
        return AdConnection([weak = std::weak_ptr<Slots>(slots_), id] {
            if (auto slots = weak.lock()) std::erase_if(slots->entries, [id](auto& e) { return e.id == id; });
        });
    }
    void Clear() { slots_->entries.clear(); }
    bool Empty() const { return slots_->entries.empty(); }
    std::size_t Count() const { return slots_->entries.size(); }
    std::vector<Listener> Snapshot() const {
        std::vector<Listener> out;
        out.reserve(slots_->entries.size());
        for (const auto& e : slots_->entries)
            out.push_back(e.listener);
        return out;
    }
    // Every listener of now, even one that a listener removes meanwhile.
    void operator()(A... args) const {
        for (const auto& listener : Snapshot())
            listener(args...);
    }

private:
    struct Entry {
        std::uint64_t id;
        Listener listener;
    };
    struct Slots {
        std::uint64_t nextId = 0;
        std::vector<Entry> entries;
    };
    std::shared_ptr<Slots> slots_ = std::make_shared<Slots>();
};

} // namespace Morvane::Zandrel
