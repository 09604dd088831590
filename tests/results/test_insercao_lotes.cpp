// The INSERTs of several rows of the result writers: the texts of each size and the walk of
// the rows by statements.
#include "results/insercao_lotes.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// The rows go in in order, 16 at a time and the rest in one statement, and the walk stops at
// the first statement that fails.
TEST(InsercaoLotes, TheRowsGoInInOrderSixteenAtATimeThenTheRest) {
    struct Caso {
        size_t total;
        std::vector<std::pair<size_t, int>> esperados;  // first row, rows
    };
    const Caso casos[] = {
        {0, {}},
        {1, {{0, 1}}},
        {7, {{0, 7}}},
        {16, {{0, 16}}},
        {17, {{0, 16}, {16, 1}}},
        {35, {{0, 16}, {16, 16}, {32, 3}}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.total);
        std::vector<std::pair<size_t, int>> vistos;
        EXPECT_EQ(1, GravaPorLotes(c.total, [&](size_t i, int n) {
                      vistos.emplace_back(i, n);
                      return 1;
                  }));
        EXPECT_EQ(c.esperados, vistos);
    }
    int chamadas = 0;
    EXPECT_EQ(0, GravaPorLotes(40, [&](size_t, int) { return ++chamadas < 2 ? 1 : 0; }));
    EXPECT_EQ(2, chamadas);
}

TEST(InsercaoLotes, EachTextHoldsItsRowsWithTheKeyAndTheirOwnNames) {
    const TextosLote textos =
        MontaTextosLote("INSERT INTO T (A, B, C) VALUES ", ":k", {":b", ":c"});
    for (int n = 1; n <= kLoteMaximo; ++n) {
        SCOPED_TRACE(n);
        std::string esperado = "INSERT INTO T (A, B, C) VALUES ";
        for (int i = 0; i < n; ++i)
            esperado += std::string(i ? ", " : "") + "(:k, :b" + std::to_string(i) + ", :c" +
                        std::to_string(i) + ")";
        EXPECT_EQ(esperado, textos[n]);
    }
}

}  // namespace
