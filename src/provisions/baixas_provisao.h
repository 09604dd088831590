// The write-offs of the current employee's provisions by what his processing paid: the 13th
// salary by part and the advance, with their events, the 13th-salary charges and the opening
// balance of the advances paid before the provisions started; vacation by acquisition
// period, part and kind of payment, with their events, and the vacation charges of a vacation
// processing. Each 1 (also when nothing was due), or 0 when a write failed.
#ifndef TRIVENA_PROVISIONS_BAIXAS_PROVISAO_H
#define TRIVENA_PROVISIONS_BAIXAS_PROVISAO_H

struct ContextoCalculo;

// A charge the write-offs settle: the base it is computed on, the class of its charge event and
// its TIPO_BASE in the charges' rows.
struct EncargoBaixa {
    int base;
    int classeEncargo;
    int tipoBase;
};

int GravaBaixasProv13(ContextoCalculo *ctx, char naoProv13);
int GravaBaixasEncargos13(ContextoCalculo *ctx, double perc_prevfed, double perc_prevest,
                          double perc_pmun, double perc_assist, double perc_ffinanc,
                          double perc_inss);
int GravaSaldoIniProv13(ContextoCalculo *ctx);
int GravaBaixasProvFerias(ContextoCalculo *ctx, char naoProvFerias);
int GravaBaixasEncargosFerias(ContextoCalculo *ctx, double perc_prevfed, double perc_prevest,
                              double perc_pmun, double perc_assist, double perc_ffinanc,
                              double perc_inss);

#endif
