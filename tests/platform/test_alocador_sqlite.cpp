// SQLite's allocator of free lists by size class: what SQLite is promised of every block, the
// reuse of a block given back, and blocks that change threads.
#include "sqlclient/alocador_sqlite.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace {

const sqlite3_mem_methods &M() {
    return MetodosAlocadorSqlite();
}

void Preenche(void *p, int n, unsigned char semente) {
    auto *b = static_cast<unsigned char *>(p);
    for (int i = 0; i < n; ++i) b[i] = static_cast<unsigned char>(semente + i);
}

bool Confere(const void *p, int n, unsigned char semente) {
    const auto *b = static_cast<const unsigned char *>(p);
    for (int i = 0; i < n; ++i)
        if (b[i] != static_cast<unsigned char>(semente + i)) return false;
    return true;
}

TEST(AlocadorSqlite, SqliteAllocatesThroughIt) {
    sqlite3 *db = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(":memory:", &db));  // SQLite has started
    void *p = sqlite3_malloc(100);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(static_cast<sqlite3_uint64>(M().xRoundup(100)),
              sqlite3_msize(p));  // 112: a size only these classes give
    sqlite3_free(p);
    sqlite3_close(db);
}

// Sizes at and beside the edges of the classes, a page of the page cache, and past the last
// class (straight to the C library): each block holds what its size says, and a block grown
// or shrunk keeps its bytes.
TEST(AlocadorSqlite, EveryBlockHoldsItsSizeAndKeepsItsBytesWhenResized) {
    const int tamanhos[] = {1, 15, 16, 17, 1000, 1024, 1025, 4296, 16383, 16384, 16385, 100000};
    for (int n : tamanhos) {
        SCOPED_TRACE(n);
        int r = M().xRoundup(n);
        ASSERT_GE(r, n);
        void *p = M().xMalloc(r);
        ASSERT_NE(nullptr, p);
        EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(p) % 16);
        EXPECT_EQ(r, M().xSize(p));
        Preenche(p, r, 7);
        for (int novo : {n * 3 + 5, n / 2 + 1}) {
            int antes = M().xSize(p);
            p = M().xRealloc(p, novo);
            ASSERT_NE(nullptr, p);
            EXPECT_GE(M().xSize(p), novo);
            EXPECT_TRUE(Confere(p, std::min(antes, novo), 7));
            Preenche(p, novo, 7);
        }
        M().xFree(p);
    }
}

// On a thread of its own, whose lists start empty.
TEST(AlocadorSqlite, ABlockGivenBackIsHandedOutAgainForItsClass) {
    std::thread([] {
        void *p = M().xMalloc(200);
        M().xFree(p);
        void *q = M().xMalloc(199);  // same class
        EXPECT_EQ(p, q);
        void *r = M().xMalloc(600);  // another class: another block
        EXPECT_NE(q, r);
        M().xFree(q);
        M().xFree(r);
    }).join();
}

// A block taken on one thread and given back on another joins that thread's lists; each
// thread gives its lists back when it ends.
TEST(AlocadorSqlite, BlocksGivenBackOnAnotherThreadServeThatThread) {
    std::vector<void *> blocos;
    std::thread([&] {
        for (int i = 0; i < 2000; ++i) {
            void *p = M().xMalloc(M().xRoundup(48 + i % 700));
            Preenche(p, 48, static_cast<unsigned char>(i));
            blocos.push_back(p);
        }
    }).join();
    std::thread([&] {
        for (size_t i = 0; i < blocos.size(); ++i) {
            EXPECT_TRUE(Confere(blocos[i], 48, static_cast<unsigned char>(i)));
            M().xFree(blocos[i]);
        }
        for (int i = 0; i < 2000; ++i) {
            void *p = M().xMalloc(48 + i % 700);
            Preenche(p, 48 + i % 700, 1);
            M().xFree(p);
        }
    }).join();
}

}  // namespace
