// Whether a text lies in a read-only segment of the object that holds this code.
#include "sqlclient/texto_imutavel.h"

#include <link.h>

#include <cstdint>
#include <vector>

namespace {

struct Faixa {
    uintptr_t inicio, fim;
};

// Marks the object: its address lies in the object's code.
void Marca() {}

bool Contem(const dl_phdr_info *info, uintptr_t endereco) {
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr) &s = info->dlpi_phdr[i];
        uintptr_t inicio = info->dlpi_addr + s.p_vaddr;
        if (s.p_type == PT_LOAD && endereco >= inicio && endereco < inicio + s.p_memsz) return true;
    }
    return false;
}

int Examina(dl_phdr_info *info, size_t, void *dados) {
    auto *faixas = static_cast<std::vector<Faixa> *>(dados);
    if (!Contem(info, reinterpret_cast<uintptr_t>(&Marca))) return 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr) &s = info->dlpi_phdr[i];
        if (s.p_type != PT_LOAD || (s.p_flags & PF_W)) continue;
        uintptr_t inicio = info->dlpi_addr + s.p_vaddr;
        faixas->push_back({inicio, inicio + s.p_memsz});
    }
    return 1;  // found: stop
}

std::vector<Faixa> FaixasSomenteLeitura() {
    std::vector<Faixa> faixas;
    dl_iterate_phdr(Examina, &faixas);
    return faixas;
}

}  // namespace

bool TextoImutavel(const char *texto) {
    static const std::vector<Faixa> kFaixas = FaixasSomenteLeitura();
    const auto p = reinterpret_cast<uintptr_t>(texto);
    for (const Faixa &f : kFaixas)
        if (p >= f.inicio && p < f.fim) return true;
    return false;
}
