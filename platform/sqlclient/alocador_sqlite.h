// SQLite's memory allocator for this process: small blocks kept on free lists by size class,
// one set of lists per thread.
//
// This SQLite has no lookaside memory, so every statement takes and gives back its cursors,
// records and trigger frames from the allocator: some 370 blocks for each employee of a
// payroll run. The C library's allocator sends most of them through its slow paths (more than
// a handful of one size at a time); these lists take a block back and hand it out again in a
// few instructions.
//
// Bound: a thread keeps at most kGuardadoMaximo bytes of free blocks on its lists (beyond
// that a block goes back to the C library), and gives them all back when it ends.
#pragma once

#include <sqlite3.h>

#include <cstddef>

constexpr size_t kGuardadoMaximo = 4u << 20;

// The allocator's methods, as SQLite takes them (SQLITE_CONFIG_MALLOC).
const sqlite3_mem_methods &MetodosAlocadorSqlite();

// Installs the allocator in SQLite. SQLite takes it only before it starts, so this runs when
// the program loads; if SQLite has already started (another part of the host process opened a
// database first) it keeps its own allocator and the answer is not SQLITE_OK.
int InstalaAlocadorSqlite();
