// Puts a value into a vector at an index, moving what follows up by one: for the sorted lists the
// engine keeps. vector::insert, and rotate after a push_back, come to near a kilobyte of code per
// element type in the phone build; this is a push_back and a move.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>

namespace engine {

template <class Vector, class T>
void InsertAt(Vector& v, std::size_t index, T value) {
    v.push_back(value);
    std::move_backward(v.begin() + static_cast<std::ptrdiff_t>(index), v.end() - 1, v.end());
    v[index] = std::move(value);
}

}  // namespace engine
