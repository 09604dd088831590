// Where a text cannot change: the constant texts of the code, never a text built at run time.
#include "sqlclient/texto_imutavel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

const char kConstante[] = "SELECT 1 FROM DUMMY";

TEST(TextoImutavel, ConstantTextsAreAndBuiltTextsAreNot) {
    EXPECT_TRUE(TextoImutavel(kConstante));
    EXPECT_TRUE(TextoImutavel("SELECT 2 FROM DUMMY"));
    std::string montado = std::string(kConstante) + " WHERE 1 = 1";  // on the heap
    EXPECT_FALSE(TextoImutavel(montado.c_str()));
    char local[32];
    std::strcpy(local, "SELECT 3");
    EXPECT_FALSE(TextoImutavel(local));
    static char global[32] = "SELECT 4";  // writable storage
    EXPECT_FALSE(TextoImutavel(global));
    auto alocado = std::make_unique<char[]>(16);
    EXPECT_FALSE(TextoImutavel(alocado.get()));
}

}  // namespace
