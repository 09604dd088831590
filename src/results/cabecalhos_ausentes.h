// What a run knows of the calculation headers (DADOS_CALC) of its own processing, so that the
// purge before an employee's calculation is left out where it could find no header: the
// processing had none when the run first purged, and the run has written none for that
// employee since. Only this run's GravaDadosCalc writes headers of its processing while its
// loop runs, besides a nested run (a loop started inside it, the automatic termination of a
// temporary contract), after which the knowledge is dropped. Deleted headers only make it
// more true. Held per run: one bit per employee code up to kMaiorCodigoCabecalho (at most
// 256 KiB; 6 KiB for codes up to 50,000); a larger code is always purged.
#ifndef TRIVENA_RESULTS_CABECALHOS_AUSENTES_H
#define TRIVENA_RESULTS_CABECALHOS_AUSENTES_H

#include <cstdint>
#include <vector>

struct ContextoCalculo;

constexpr int kMaiorCodigoCabecalho = (1 << 21) - 1;

struct CabecalhosDaExecucao {
    enum Estado { kNaoLido, kSemCabecalhos, kComCabecalhos };
    Estado estado = kNaoLido;
    unsigned long laco = 0;          // the loops started when the processing was read
    std::vector<uint64_t> gravados;  // a bit per employee code whose header the run wrote
};

// Counts an employee loop started (any run, nested ones too).
void ContaLacoIniciado();

// True when the run's processing can hold no header of employee codFunc: the purge of that
// header would find none. A failed read of the processing is never an answer (false).
bool SemCabecalhoDoFuncionario(ContextoCalculo *ctx, int codFunc);

// Notes that the run writes the header of employee codFunc of its processing.
void MarcaCabecalhoGravado(ContextoCalculo *ctx, int codFunc);

#endif
