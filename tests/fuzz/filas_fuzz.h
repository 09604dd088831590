// The fuzz targets' reading of their input as stored queue texts.
#ifndef TRIVENA_TESTS_FUZZ_FILAS_FUZZ_H
#define TRIVENA_TESTS_FUZZ_FILAS_FUZZ_H

#include <string>

// The bytes cut into five texts at the byte 0x01; the texts past the last 0x01 stay empty.
inline void CortaEmFilas(const std::string &texto, std::string (&partes)[5]) {
    size_t p = 0;
    for (int i = 0; i < 5; ++i) {
        size_t q = texto.find('\x01', p);
        partes[i] = texto.substr(p, q == std::string::npos ? std::string::npos : q - p);
        if (q == std::string::npos) break;
        p = q + 1;
    }
}

#endif
