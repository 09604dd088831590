// A set of small non-negative positions (employee codes, or their distance from the lowest
// one) as a bitmap of 64-bit words that grows as positions are set.
#ifndef TRIVENA_COMMON_BITS_CODIGOS_H
#define TRIVENA_COMMON_BITS_CODIGOS_H

#include <cstddef>
#include <cstdint>
#include <vector>

inline void LigaBit(std::vector<uint64_t> *bits, size_t pos) {
    const size_t palavra = pos / 64;
    if (palavra >= bits->size()) bits->resize(palavra + 1, 0);
    (*bits)[palavra] |= uint64_t{1} << (pos % 64);
}

// false for a position beyond the words held.
inline bool BitLigado(const std::vector<uint64_t> &bits, size_t pos) {
    const size_t palavra = pos / 64;
    return palavra < bits.size() && (bits[palavra] >> (pos % 64) & 1u);
}

#endif
