// Test support: the minimal employee of the fixtures.
#include "fixture_funcionarios.h"

#include "common/textos.h"

namespace {

// A text as an SQL literal, its quotes doubled.
std::string TextoSql(const std::string &texto) {
    std::string r = "'";
    for (char c : texto) {
        if (c == '\'') r += '\'';
        r += c;
    }
    return r + "'";
}

std::string Num(int v) {
    return std::to_string(v);
}
std::string Num(double v) {
    return FormataDecimal(v, 6);
}
std::string Char(char c) {
    return TextoSql(std::string(1, c));
}
std::string Opcional(const std::string &t) {
    return t.empty() ? "NULL" : TextoSql(t);
}

}  // namespace

void InsereFuncionario(BancoTeste &banco, const FuncionarioTeste &f) {
    std::string e = Num(f.entidade), c = Num(f.codigo), p = Num(f.pessoa ? f.pessoa : f.codigo);
    std::string quando =
        TextoSql(f.dtHistorico.empty() ? f.dtAdmissao + " 00:00:00.000" : f.dtHistorico);
    std::string chave = e + ", " + c + ", " + quando;
    std::string sql =
        "INSERT OR IGNORE INTO ENTIDADES (I_ENTIDADES, I_ENTIDADES_PRINC) VALUES (" + e + ", " + e +
        ");"
        "INSERT OR IGNORE INTO VINCULOS (I_VINCULOS, CATEGORIA_SEFIP, TIPO_VINCULO) VALUES (" +
        Num(f.vinculo) +
        ", 1, '1');"
        "INSERT OR IGNORE INTO TIPOS_CARGOS (I_TIPOS_CARGOS, CLASSIF) VALUES (1, '1');"
        "INSERT OR IGNORE INTO CARGOS (I_ENTIDADES, I_CARGOS, I_TIPOS_CARGOS) VALUES (" +
        e + ", " + Num(f.cargo) +
        ", 1);"
        "INSERT OR IGNORE INTO PESSOAS (I_PESSOAS, NOME) VALUES (" +
        p + ", " + TextoSql(f.nome) +
        ");"
        "INSERT OR IGNORE INTO PESSOAS_FISICAS (I_PESSOAS, DT_NASCIMENTO, SEXO) VALUES (" +
        p + ", " + Opcional(f.dtNascimento) + ", " + Char(f.sexo) +
        ");"
        "INSERT OR IGNORE INTO PESSOAS_FIS_COMPL (I_PESSOAS) VALUES (" +
        p +
        ");"
        "INSERT INTO FUNCIONARIOS (I_ENTIDADES, I_FUNCIONARIOS, I_PESSOAS, DT_ADMISSAO, DT_BASE,"
        " TIPO_FUNC, CONSELHEIRO_TUTELAR) VALUES (" +
        e + ", " + c + ", " + p + ", " + TextoSql(f.dtAdmissao) + ", " + TextoSql(f.dtAdmissao) +
        ", " + Char(f.tipoFunc) + ", " + Char(f.conselheiroTutelar) +
        ");"
        "INSERT INTO HIST_FUNCIONARIOS (I_ENTIDADES, I_FUNCIONARIOS, DT_ALTERACOES, OPTANTE_FGTS,"
        " CATEGORIA, PREV_FEDERAL, PREV_ESTADUAL, FUNDO_ASS, FUNDO_PREV, FUNDO_FINANC, FORMA_PAGTO,"
        " I_VINCULOS, I_GRUPOS, I_CONFIG_ORGAN, I_ORGANOGRAMAS, OCORRENCIA_SEFIP, FUNC_PRINC) "
        "VALUES (" +
        chave + ", " + Char(f.optanteFgts) + ", " + Char(f.categoria) +
        ", 'S', 'N', 'N', 'N', 'N', 'C', " + Num(f.vinculo) + ", 1, 1, '0101', 0, " +
        (f.funcPrinc ? Num(f.funcPrinc) : std::string("NULL")) +
        ");"
        "INSERT INTO HIST_SALARIAIS (I_ENTIDADES, I_FUNCIONARIOS, DT_ALTERACOES, SALARIO, "
        "HORAS_MES)"
        " VALUES (" +
        chave + ", " + Num(f.salario) + ", " +
        (f.horasMes > 0 ? Num(f.horasMes) : std::string("NULL")) +
        ");"
        "INSERT INTO HIST_CARGOS (I_ENTIDADES, I_FUNCIONARIOS, DT_ALTERACOES, I_CARGOS) VALUES (" +
        chave + ", " + Num(f.cargo) + ");";
    banco.Executa(sql);
}

void InsereFuncionarios(BancoTeste &banco, std::initializer_list<int> codigos,
                        FuncionarioTeste modelo) {
    for (int codigo : codigos) {
        modelo.codigo = codigo;
        InsereFuncionario(banco, modelo);
    }
}

void InsereContratosMultiplos(BancoTeste &banco) {
    for (int c : {10, 11, 12, 13, 20}) {
        FuncionarioTeste f;
        f.codigo = c;
        f.funcPrinc = c == 11 || c == 12 ? 10 : c == 13 ? 20 : 0;
        InsereFuncionario(banco, f);
    }
}

void InsereHistSalarial(BancoTeste &banco, int entidade, int codigo, const std::string &instante,
                        double salario) {
    banco.Executa(
        "INSERT INTO HIST_SALARIAIS (I_ENTIDADES, I_FUNCIONARIOS, DT_ALTERACOES, SALARIO)"
        " VALUES (" +
        Num(entidade) + ", " + Num(codigo) + ", " + TextoSql(instante) + ", " + Num(salario) + ")");
}

void InsereHistCargo(BancoTeste &banco, int entidade, int codigo, const std::string &instante,
                     int cargo) {
    banco.Executa("INSERT OR IGNORE INTO CARGOS (I_ENTIDADES, I_CARGOS, I_TIPOS_CARGOS) VALUES (" +
                  Num(entidade) + ", " + Num(cargo) +
                  ", 1);"
                  "INSERT INTO HIST_CARGOS (I_ENTIDADES, I_FUNCIONARIOS, DT_ALTERACOES, I_CARGOS)"
                  " VALUES (" +
                  Num(entidade) + ", " + Num(codigo) + ", " + TextoSql(instante) + ", " +
                  Num(cargo) + ")");
}

void InsereMarcas(BancoTeste &banco, const std::string &dia,
                  std::initializer_list<const char *> horas) {
    int seq = 0;
    for (const char *h : horas)
        banco.Executa(
            "INSERT INTO APURACOES_MARC (I_ENTIDADES, I_FUNCIONARIOS, DT_APURACAO,"
            " I_SEQUENCIAL, DT_MARCACAO, HORA_APURACAO, HORA_APROX) VALUES (1, 10, '" +
            dia + "', " + std::to_string(++seq) + ", '" + dia + "', '" + h + ":00.000', '" + h +
            ":00.000')");
}
