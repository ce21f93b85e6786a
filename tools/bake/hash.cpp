/*
 * Feeds bytes into a 64-bit FNV-1a state one at a time: numbers go in as eight little-endian
 * bytes, text as its length and then its bytes, and hex prints the state.
 */
#include "hash.h"

#include <array>

namespace bake {

void Hasher::raw(const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::uint64_t h = state_;
    for (std::size_t i = 0; i < size; ++i) {
        // XOR first, then multiply by the FNV prime; the product wraps modulo 2^64.
        h ^= bytes[i];
        h *= 0x100000001b3ull;
    }
    state_ = h;
}

void Hasher::add(std::int64_t number)
{
    // Fixed little-endian layout, so stamps are the same on every machine.
    std::array<unsigned char, 8> b{};
    for (int i = 0; i < 8; ++i) b[i] = static_cast<unsigned char>(static_cast<std::uint64_t>(number) >> (8 * i));
    raw(b.data(), b.size());
}

void Hasher::add(std::string_view text)
{
    add(static_cast<std::int64_t>(text.size()));
    raw(text.data(), text.size());
}

std::string Hasher::hex() const
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string s(16, '0');
    // Most significant digit first, zero-padded: a state of 0x1f prints as 000000000000001f.
    for (int i = 0; i < 16; ++i) s[15 - i] = digits[(state_ >> (4 * i)) & 15];
    return s;
}

}  // namespace bake
