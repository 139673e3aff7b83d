/*
 * Keeps a set of enumerators as bits of one 32-bit word, so that membership, union, difference and
 * comparison are plain integer operations.
 */
#pragma once
// A small set of enumerators, as the class library's set types
// ([fsBold, fsItalic], [ssShift, ssCtrl], [csLoading]).

#include <cstdint>
#include <initializer_list>

namespace vcl {

template <class E>
class Set {
public:
    constexpr Set() = default;
    // Not explicit, so a single enumerator can be passed where a set is expected.
    constexpr Set(E e) : bits_(Bit(e)) {}
    constexpr Set(std::initializer_list<E> items)
    {
        for (E e : items)
            bits_ |= Bit(e);
    }

    constexpr bool Contains(E e) const { return (bits_ & Bit(e)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr Set& Include(E e) { bits_ |= Bit(e); return *this; }
    constexpr Set& Exclude(E e) { bits_ &= ~Bit(e); return *this; }
    constexpr uint32_t Bits() const { return bits_; }
    static constexpr Set FromBits(uint32_t bits) { Set s; s.bits_ = bits; return s; }

    // The operators read as set arithmetic: + joins, - takes out, * keeps what both have.
    friend constexpr Set operator+(Set a, Set b) { return FromBits(a.bits_ | b.bits_); }
    friend constexpr Set operator-(Set a, Set b) { return FromBits(a.bits_ & ~b.bits_); }
    friend constexpr Set operator*(Set a, Set b) { return FromBits(a.bits_ & b.bits_); }
    constexpr Set& operator+=(Set b) { bits_ |= b.bits_; return *this; }
    constexpr Set& operator-=(Set b) { bits_ &= ~b.bits_; return *this; }
    friend constexpr bool operator==(Set, Set) = default;

private:
    // The enumerator's value is the bit number, so value 3 gives 8. It must lie in 0..31, as a
    // wider shift is undefined.
    static constexpr uint32_t Bit(E e) { return uint32_t{1} << static_cast<unsigned>(e); }
    uint32_t bits_ = 0;
};

} // namespace vcl
