#pragma once
// The items an engine pass visits every frame, kept in a stable order (by a key that grows with creation, the
// instance id) as they are switched on and off, so that a frame costs what is listed, not what exists.
//
// A pass (`ForEach`) may add and remove items: a removed item is not visited once removed; an item added
// during the pass is first visited by the next pass, unless it takes back the place it had when the pass
// began. Adding twice or removing what is not listed does nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

template <class T>
class FrameList {
public:
    void Add(T& item, std::uint64_t key) {
        auto it = Find(items_, key);
        if (it != items_.end() && it->key == key) {
            it->item = &item;  // back in the place it had
            return;
        }
        if (passes_ > 0) {
            auto p = Find(pending_, key);
            if (p == pending_.end() || p->key != key) pending_.insert(p, Entry{key, &item});
            return;
        }
        items_.insert(it, Entry{key, &item});
    }

    void Remove(std::uint64_t key) {
        auto it = Find(items_, key);
        if (it != items_.end() && it->key == key) {
            if (passes_ > 0) {
                it->item = nullptr;
                holes_ = true;
            } else {
                items_.erase(it);
            }
            return;
        }
        auto p = Find(pending_, key);
        if (p != pending_.end() && p->key == key) pending_.erase(p);
    }

    bool Contains(std::uint64_t key) const {
        auto it = Find(items_, key);
        if (it != items_.end() && it->key == key) return it->item != nullptr;
        auto p = Find(pending_, key);
        return p != pending_.end() && p->key == key;
    }

    template <class F>
    void ForEach(F&& fn) {
        Pass pass(*this);
        const std::size_t count = items_.size();
        for (std::size_t i = 0; i < count; ++i)
            if (T* item = items_[i].item) fn(*item);
    }

    // Listed items, in order (for the rare reader outside a pass that wants them all at once).
    std::vector<T*> Snapshot() const {
        std::vector<T*> out;
        out.reserve(items_.size() + pending_.size());
        for (const Entry& e : items_)
            if (e.item) out.push_back(e.item);
        for (const Entry& e : pending_) out.push_back(e.item);
        return out;
    }

    std::size_t size() const {
        std::size_t n = pending_.size();
        for (const Entry& e : items_) n += e.item != nullptr;
        return n;
    }
    bool empty() const { return size() == 0; }

private:
    struct Entry {
        std::uint64_t key;
        T* item;
    };
    struct Pass {
        explicit Pass(FrameList& l) : list(l) { ++list.passes_; }
        ~Pass() {
            if (--list.passes_ == 0) list.Settle();
        }
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        FrameList& list;
    };

    static auto Find(std::vector<Entry>& v, std::uint64_t key) {
        return std::lower_bound(v.begin(), v.end(), key, [](const Entry& e, std::uint64_t k) { return e.key < k; });
    }
    static auto Find(const std::vector<Entry>& v, std::uint64_t key) {
        return std::lower_bound(v.begin(), v.end(), key, [](const Entry& e, std::uint64_t k) { return e.key < k; });
    }

    void Settle() {
        if (holes_) {
            std::erase_if(items_, [](const Entry& e) { return e.item == nullptr; });
            holes_ = false;
        }
        if (pending_.empty()) return;
        const auto middle = static_cast<std::ptrdiff_t>(items_.size());
        items_.insert(items_.end(), pending_.begin(), pending_.end());
        pending_.clear();
        std::inplace_merge(items_.begin(), items_.begin() + middle, items_.end(),
                           [](const Entry& a, const Entry& b) { return a.key < b.key; });
    }

    std::vector<Entry> items_;    // sorted by key; removed during a pass: null until it ends
    std::vector<Entry> pending_;  // added during a pass, sorted by key
    int passes_ = 0;
    bool holes_ = false;
};

}  // namespace engine
