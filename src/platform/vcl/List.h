/*
 * Wraps a std::vector with checked indexes that raise EListError. The capacity reported is a
 * number of its own, kept beside the vector: additions pass through Grow, which raises it by fixed
 * steps. Entries are held by value, so removing a pointer does not free what it points to.
 */
#pragma once
// TList: a list of pointers that may hold nil entries (Pack removes them).

#include "platform/vcl/Exceptions.h"
#include "platform/vcl/Object.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vcl {

[[noreturn]] void RaiseListIndexError(int index);

template <class T = void*>
class TList : public TObject {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    int Capacity() const { return capacity_; }
    void SetCapacity(int capacity)
    {
        if (capacity < Count())
            throw EListError("List capacity out of bounds (" + std::to_string(capacity) + ")");
        // Capacity() reports this number; reserve does not shrink the vector's memory when it is
        // lowered.
        capacity_ = capacity;
        items_.reserve(static_cast<size_t>(capacity));
    }

    T Items(int index) const { return items_[Checked(index)]; }
    void SetItems(int index, T item) { items_[Checked(index)] = item; }
    T First() const { return Items(0); }
    // On an empty list this asks for index -1 and so raises the index error.
    T Last() const { return Items(Count() - 1); }

    int Add(T item)
    {
        Grow();
        items_.push_back(item);
        return Count() - 1;
    }
    void Insert(int index, T item)
    {
        // An index equal to Count() is allowed and appends.
        if (index < 0 || index > Count())
            RaiseListIndexError(index);
        Grow();
        items_.insert(items_.begin() + index, item);
    }
    void Delete(int index) { items_.erase(items_.begin() + Checked(index)); }
    // Removes the first occurrence; its former index, or -1.
    int Remove(T item)
    {
        int index = IndexOf(item);
        if (index >= 0)
            Delete(index);
        return index;
    }
    int IndexOf(T item) const
    {
        auto it = std::find(items_.begin(), items_.end(), item);
        return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
    }
    void Exchange(int a, int b) { std::swap(items_[Checked(a)], items_[Checked(b)]); }
    // The target counts in the list after the removal: with A, B, C, Move(0, 2) gives B, C, A. The
    // item is copied first because Delete drops it.
    void Move(int from, int to)
    {
        T item = Items(from);
        Delete(from);
        Insert(to, item);
    }
    // Removes every nil entry.
    void Pack() { items_.erase(std::remove(items_.begin(), items_.end(), T{}), items_.end()); }
    void Clear()
    {
        items_.clear();
        // Growth starts from 0 again, though the vector may keep its memory.
        capacity_ = 0;
    }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    size_t Checked(int index) const
    {
        if (index < 0 || index >= Count())
            RaiseListIndexError(index);
        return static_cast<size_t>(index);
    }
    // From an empty list the capacity runs 4, 8, 12, 28, 44, 60, 76, then 95, as 76 / 4 is 19.
    void Grow()
    {
        if (Count() < capacity_)
            return;
        // The class library's growth: by 4, 8, 16, then a quarter.
        int delta = capacity_ > 64 ? capacity_ / 4 : capacity_ > 8 ? 16 : 4;
        SetCapacity(capacity_ + delta);
    }

    std::vector<T> items_;
    int capacity_ = 0;
};

} // namespace vcl
