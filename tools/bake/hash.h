// Stamp hashing for the baker.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace bake {

// 64-bit FNV-1a. A stamp only has to notice that something changed, it does not
// have to stand up to an attacker, so a small fast hash is enough. Every field is
// added with its length in front, so "ab" + "c" and "a" + "bc" hash apart.
class Hasher {
public:
    void add(std::string_view text);
    void add(std::int64_t number);
    std::uint64_t value() const { return state_; }
    std::string hex() const;

private:
    void raw(const void* data, std::size_t size);
    std::uint64_t state_ = 0xcbf29ce484222325ull;
};

}  // namespace bake
