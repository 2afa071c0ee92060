// Random picks from a sequence and the on-screen size of a layout rectangle. Every draw comes
// from the engine's uniform random source; nothing is kept between calls.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace engine {
class RectTransform;
}

namespace game {

// One pick of a sample without repeats: a uniform position over what is left in [first, last),
// taken out with the rest kept in order; `last` moves back by one. Every random sample in the
// game draws through this, so samples made in fixed storage draw the same as lazy ones.
template <class It>
std::iter_value_t<It> TakeRandom(It first, It& last) {
    const It at = first + engine::Random::Range(0, static_cast<int>(last - first));
    std::iter_value_t<It> taken = std::move(*at);
    last = std::move(at + 1, last, at);
    return taken;
}

// A lazily drawn sample of a sequence: each enumeration (each begin()) draws anew, one element
// per step, without repeats. An enumeration cannot start over: Reset() refuses.
template <class T>
class RandomDraw {
public:
    class Enumerator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        Enumerator() = default;  // the end
        const T& operator*() const { return *_state->current; }
        const T* operator->() const { return &*_state->current; }
        Enumerator& operator++() {
            Advance();
            return *this;
        }
        void operator++(int) { Advance(); }
        bool operator==(const Enumerator& other) const { return !_state == !other._state; }
        [[noreturn]] void Reset() const { RandomDraw::RefuseReset(); }

    private:
        friend class RandomDraw;
        struct State {
            std::vector<T> working;
            int remaining = 0;
            std::optional<T> current;
        };
        explicit Enumerator(std::shared_ptr<State> state) : _state(std::move(state)) { Advance(); }
        void Advance() {
            if (!_state) return;
            if (_state->remaining <= 0 || _state->working.empty()) {
                _state.reset();
                return;
            }
            --_state->remaining;
            auto last = _state->working.end();
            _state->current.emplace(TakeRandom(_state->working.begin(), last));
            _state->working.erase(last, _state->working.end());
        }
        std::shared_ptr<State> _state;
    };

    // count < 0: the whole source, in random order.
    RandomDraw(std::vector<T> source, int count)
        : _source(std::make_shared<const std::vector<T>>(std::move(source))), _count(count) {}

    Enumerator begin() const {
        const int size = static_cast<int>(_source->size());
        const int count = _count < 0 ? size : _count;
        if (count > size)
            throw engine::OutOfRangeError("GetRandom: " + std::to_string(count) + " picks asked of a sequence of " +
                                          std::to_string(size));
        if (count == 0) return Enumerator();
        auto state = std::make_shared<typename Enumerator::State>();
        state->working = *_source;
        state->remaining = count;
        return Enumerator(std::move(state));
    }
    Enumerator end() const { return Enumerator(); }
    // One enumeration, kept.
    std::vector<T> ToVector() const { return std::vector<T>(begin(), end()); }
    [[noreturn]] void Reset() const { RefuseReset(); }

private:
    [[noreturn]] static void RefuseReset() {
        throw engine::NotSupportedError("a random draw cannot start over; enumerate it again for a new draw");
    }
    std::shared_ptr<const std::vector<T>> _source;
    int _count;
};

class Extensions {
public:
    template <class Seq>
    using ElementOf = std::decay_t<decltype(*std::begin(std::declval<const Seq&>()))>;

    // A uniform pick; `index` (when given) receives its position. An empty sequence is refused.
    template <class Seq>
    static ElementOf<Seq> GetRandom(const Seq& enumerable, int* index) {
        if constexpr (requires { enumerable.size(); enumerable[0]; }) {
            // Indexable: the same draw without copying the sequence.
            if (enumerable.size() == 0) throw engine::OutOfRangeError("GetRandom: the sequence is empty");
            const int at = engine::Random::Range(0, static_cast<int>(enumerable.size()));
            if (index) *index = at;
            return enumerable[static_cast<size_t>(at)];
        }
        std::vector<ElementOf<Seq>> list(std::begin(enumerable), std::end(enumerable));
        if (list.empty()) throw engine::OutOfRangeError("GetRandom: the sequence is empty");
        const int at = engine::Random::Range(0, static_cast<int>(list.size()));
        if (index) *index = at;
        return std::move(list[static_cast<size_t>(at)]);
    }
    template <class Seq>
    static ElementOf<Seq> GetRandom(const Seq& enumerable) {
        return GetRandom(enumerable, static_cast<int*>(nullptr));
    }
    // `count` distinct positions in random order, drawn anew on each enumeration; none for a
    // count of 0 or less. A count above the sequence's length is refused when enumerated.
    template <class Seq>
    static RandomDraw<ElementOf<Seq>> GetRandom(const Seq& enumerable, int count) {
        return RandomDraw<ElementOf<Seq>>(Copy(enumerable), count < 0 ? 0 : count);
    }
    // A random ordering of the whole sequence, drawn anew on each enumeration.
    template <class Seq>
    static RandomDraw<ElementOf<Seq>> Randomize(const Seq& enumerable) {
        return RandomDraw<ElementOf<Seq>>(Copy(enumerable), -1);
    }

    // Width and height of the rectangle as distances between its world corners (pixels for an
    // interface drawn over the screen).
    static engine::Vector2 GetSizeInScreenSpace(const engine::RectTransform& rectTransform);

private:
    template <class Seq>
    static std::vector<ElementOf<Seq>> Copy(const Seq& enumerable) {
        return std::vector<ElementOf<Seq>>(std::begin(enumerable), std::end(enumerable));
    }
};

}  // namespace game
