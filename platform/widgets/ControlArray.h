#pragma once
// Controls of one kind that share a name and are told apart by an index from 0.
// Elements are only ever appended: a new element takes the next index.
#include <functional>
#include <vector>

namespace platform {

template <typename T>
class ControlArray {
public:
    using element_type = T;

    // The element with that index, or null when there is none.
    T* operator()(int index) const
    {
        return index >= 0 && index < int(elements_.size()) ? elements_[size_t(index)] : nullptr;
    }
    int Count() const { return int(elements_.size()); }
    int UBound() const { return Count() - 1; }

    // Registers an element under the next free index and answers that index.
    int Append(T* element)
    {
        elements_.push_back(element);
        return int(elements_.size()) - 1;
    }
    // Designed elements can be created out of index order.
    void Place(int index, T* element)
    {
        if (int(elements_.size()) <= index) elements_.resize(size_t(index + 1), nullptr);
        elements_[size_t(index)] = element;
    }

    // Builds an element at run time from the array's designed defaults.
    std::function<T*()> NewElement;

    auto begin() const { return elements_.begin(); }
    auto end() const { return elements_.end(); }

private:
    std::vector<T*> elements_;
};

} // namespace platform
