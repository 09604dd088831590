// The 13th-salary avos of the employee through DBF_GETAVOS13, with the per-employee cache of
// the month data (avos13Mes, avos13Resc and one slot per absence switch; -1 empty), emptied
// for each employee. The months with the month before are counted here, without the database,
// when no absence can count.
#include "calculation/avos13.h"

#include "calculation/contexto.h"
#include "calculation/dados_mes/chaves_tabelas.h"
#include "common/datas.h"
#include "db/comandos.h"
#include "server/avos_13_salario.h"

#include <bitset>

namespace {

const char kSqlAvos13[] =
    "SELECT IFNULL(VIZIVARI.DBF_GETAVOS13(:b_entidade, :b_codfunc, :b_data, :b_res, "
    ":b_desconsideraAfastamentos), 0) FROM VIZIVARI.DUMMY";

// The months that earned an avo, bit k - 1 for month k, of the same count.
const char kSqlMesesAvos13[] =
    "SELECT IFNULL(VIZIVARI.DBF_GETAVOS13MESES(:b_entidade, :b_codfunc, :b_data, :b_res, "
    ":b_desconsideraAfastamentos), 0) FROM VIZIVARI.DUMMY";

// The entity's employees with an absence row.
const char kSqlComAfastamentos[] =
    "SELECT DISTINCT I_FUNCIONARIOS FROM VIZIVARI.AFASTAMENTOS WHERE I_ENTIDADES = :b_entidade"
    " ORDER BY I_FUNCIONARIOS LIMIT :b_limite";

constexpr int kVazio = -1;

int Conta(unsigned meses) {
    return static_cast<int>(std::bitset<12>(meses).count());
}

char Flag(char c) {
    return c == 'S' ? 'S' : 'N';
}

int &Slot(DadosMesFuncionario *m, char desconsidera) {
    return desconsidera == 'S' ? m->avos13S : m->avos13N;
}

// The day the avos are counted to, and whether it is a termination's.
int DataAvos(const ContextoCalculo *ctx, int mes, char semResc, char *res) {
    const CopiaEntradaRescisao &r = *ctx->stResc->dadres;
    if (r.rescisao != 0 && semResc == 'N') {
        *res = 'S';
        bool primeiroDoAno = r.dt_rescisao % 10000 == 101;
        return r.trab_dia_resc == 'S' || primeiroDoAno ? r.dt_rescisao
                                                       : SomaDias(r.dt_rescisao, -1);
    }
    *res = 'N';
    return MontaData(ctx->anoProc, mes, 99);
}

// The months DBF_GETAVOS13MESES would answer, counted here when no absence can count: the
// absences are disregarded, or the employee has no absence row. The admission is the
// employee's own, read with him. False when the database is to be asked.
bool MesesSemAusencias(ContextoCalculo *ctx, int data, char desconsidera, unsigned *meses) {
    const int admissao = ctx->stFun->dt_admissao;
    if (!VerificaData(data) || !VerificaData(admissao)) return false;
    if (desconsidera != 'S' && !FuncionarioSemAfastamentos(ctx)) return false;
    *meses = MesesAvos13SemAusencias(admissao, data);
    return true;
}

}  // namespace

bool FuncionarioSemAfastamentos(ContextoCalculo *ctx) {
    return SemLinhaNaTabela(ctx, &ctx->stDadosMes->comAfastamentos, kSqlComAfastamentos,
                            ctx->stFun->i_funcionarios);
}

int RetornaAvos13(ContextoCalculo *ctx, int mes, char desconsideraAfast, char semResc) {
    if (mes < 1 || mes > 12) return 0;
    desconsideraAfast = Flag(desconsideraAfast);
    semResc = Flag(semResc);
    DadosMesFuncionario *m = ctx->stDadosMes.get();
    const bool mesmaChave = m->avos13Mes == mes && m->avos13Resc == semResc;
    if (mesmaChave && Slot(m, desconsideraAfast) != kVazio) return Slot(m, desconsideraAfast);
    char res = 'N';
    const int data = DataAvos(ctx, mes, semResc, &res);
    int avos = 0;
    if (!SqlSeleciona(kSqlAvos13,
                      {ctx->entidade, ctx->stFun->i_funcionarios, ConverteDataStr(data),
                       Entrada::Caractere(res), Entrada::Caractere(desconsideraAfast)},
                      {&avos}))
        return 0;
    if (!mesmaChave) m->avos13N = m->avos13S = kVazio;
    Slot(m, desconsideraAfast) = avos;
    m->avos13Mes = mes;
    m->avos13Resc = semResc;
    return avos;
}

bool RetornaAvos13ComAnterior(ContextoCalculo *ctx, int mes, char desconsideraAfast, char semResc,
                              int *atual, int *anterior) {
    if (mes < 1 || mes > 12) return false;
    char res = 'N';
    const int data = DataAvos(ctx, mes, Flag(semResc), &res);
    // The months before the day's month count alike to its day and to their own last day
    // only in the same year.
    if (data / 10000 != ctx->anoProc || data / 100 % 100 != mes) return false;
    int meses = 0;
    *atual = *anterior = 0;
    unsigned bits = 0;
    if (!MesesSemAusencias(ctx, data, Flag(desconsideraAfast), &bits)) {
        if (!SqlSeleciona(kSqlMesesAvos13,
                          {ctx->entidade, ctx->stFun->i_funcionarios, ConverteDataStr(data),
                           Entrada::Caractere(res), Entrada::Caractere(Flag(desconsideraAfast))},
                          {&meses}))
            return true;
        bits = static_cast<unsigned>(meses);
    }
    *atual = Conta(bits);
    *anterior = Conta(bits & ((1u << (mes - 1)) - 1));
    return true;
}
