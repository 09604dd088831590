// The month's days of an employee, as one table of scenarios: each employee of the fixture
// has the rows of one scenario, is read by the run's own selection on a context built and set
// up as a run does, and CarregaDadosFuncionario must give the expected result and exactly
// the expected non-zero counters.
#include "apoio_mes.h"
#include "calculation/dados_mes/dados_funcionario.h"
#include "common/datas.h"
#include "common/estado_processo.h"
#include "db/comandos.h"
#include "fixture_funcionarios.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Absence types: type 100 + c has class c.
std::string Afast(const char *ini, const char *fim, int classe, const char *req = nullptr,
                  const char *comunic = nullptr) {
    // A null argument becomes SQL NULL and leaves the column unset, so an absence with no last day
    // is still open. Other text is quoted as it comes, without escaping, so the arguments must be
    // plain literals with no apostrophe.
    auto opc = [](const char *t) { return t ? "'" + std::string(t) + "'" : std::string("NULL"); };
    // The type number is 100 plus the class, so class 6 is written as type 106. SetUp must have
    // inserted the types 101 to 121 before these rows are used.
    return "INSERT INTO AFASTAMENTOS (I_ENTIDADES, I_FUNCIONARIOS, DT_AFASTAMENTO, I_TIPOS_AFAST,"
           " DT_ULTIMO_DIA, REQ_BENEF, COMP_COMUNIC) VALUES (1, @, '" +
           std::string(ini) + "', " + std::to_string(100 + classe) + ", " + opc(fim) + ", " +
           opc(req) + ", " + opc(comunic) + ");";
}
// A null devolucao is a transfer still in force. In the scenarios onus 1 is "without burden" for
// both directions, while "with burden" is 2 for a lent employee ('C') and 3 for a received one
// ('R'). The values go in by position, so they must follow the column order of the table.
std::string Transf(int num, char tipo, const char *ini, const char *devolucao, int onus) {
    return "INSERT INTO TRANSFERENCIAS VALUES (1, @, " + std::to_string(num) + ", '" +
           std::string(1, tipo) + "', '" + ini + "', " +
           (devolucao ? "'" + std::string(devolucao) + "'" : std::string("NULL")) + ", " +
           std::to_string(onus) + ");";
}
// Both instants are at 08:00, and the day of return is not a certificate day: from the 4th to the
// 7th counts 3 days. A null retorno runs to the end of the month, so from March 25th it counts 7
// days, the 31st included.
std::string Atestado(const char *ini, const char *retorno) {
    return "INSERT INTO ATESTADOS VALUES (1, @, '" + std::string(ini) + " 08:00:00.000', " +
           (retorno ? "'" + std::string(retorno) + " 08:00:00.000'" : std::string("NULL")) + ");";
}
// A vacation in the database, of the acquisition period 1 (created with it).
std::string FeriasBanco(int num, const char *ini, const char *fim) {
    // OR IGNORE lets one scenario store several vacations, or have the period already, without a
    // second insert of period 1 failing. The period goes first because the vacation row refers to
    // it by number.
    return "INSERT OR IGNORE INTO PERIODOS (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS, DT_AQUIS_INI,"
           " DT_AQUIS_FIN) VALUES (1, @, 1, '2023-01-01', '2023-12-31');"
           "INSERT INTO FERIAS (I_ENTIDADES, I_FUNCIONARIOS, I_FERIAS, I_PERIODOS, DT_GOZO_INI,"
           " DT_GOZO_FIN) VALUES (1, @, " +
           std::to_string(num) + ", 1, '" + ini + "', '" + fim + "');";
}
// A null cancelamento leaves the termination in force. With a date, the employee counts again from
// that day on.
std::string RescisaoBanco(const char *dia, const char *cancelamento) {
    return "INSERT INTO RESCISOES (I_ENTIDADES, I_FUNCIONARIOS, I_RESCISOES, I_MOTIVOS_RESC,"
           " DT_RESCISAO, DT_CANC_RESC) VALUES (1, @, 1, 1, '" +
           std::string(dia) + "', " +
           (cancelamento ? "'" + std::string(cancelamento) + "'" : std::string("NULL")) + ");";
}

// Rows inserted without the schema's checks.
std::string SemVerificacao(const std::string &sql) {
    return "PRAGMA ignore_check_constraints = ON;" + sql + "PRAGMA ignore_check_constraints = OFF;";
}

// A collective vacation of the acquisition period 2023-10-01 to 2024-09-30, calculated in
// 2024-03, and that period in the database.
EntradaFerias Coletiva(int ini, int fin) {
    // The two last dates are the acquisition period and must stay equal to those of
    // PeriodoColetivo, so that the vacation of the run and the stored period describe the same
    // right.
    EntradaFerias f = Ferias(ini, fin, 20240301, 20231001, 20240930);
    f.coletiva = 1;
    return f;
}
// This is a plain insert of period 1 and not an INSERT OR IGNORE, so it must not be joined in one
// scenario with FeriasBanco, which creates the same period number with other dates.
std::string PeriodoColetivo() {
    return "INSERT INTO PERIODOS (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS, DT_AQUIS_INI,"
           " DT_AQUIS_FIN) VALUES (1, @, 1, '2023-10-01', '2024-09-30');";
}

// One scenario: the employee, the run, the rows and what is expected. The setters return the
// object itself, so that a scenario is written as one chained expression. Since run may point at
// the members resc and fer, a copied scenario still points into the object it was copied from, and
// ConfereCenarios must set those pointers again before the run is used.
struct Cenario {
    // An empty esperado means that every counter is zero when resultado is 1; when resultado is 0
    // it is not compared.
    std::string nome, esperado;  // the non-zero counters, in the record's order
    // The value CarregaDadosFuncionario must return: 1 when the employee is to be calculated, 0
    // when the employee is skipped.
    int resultado = 1;
    // Early enough to leave the months of 2023 and 2024 whole. The scenarios of 2001 must set an
    // earlier admission.
    std::string admissao = "2020-01-02";
    char categoria = 'M';
    RunMes run;
    EntradaRescisao resc{};
    EntradaFerias fer{};
    std::string linhas;  // the scenario's rows; @ stands for the employee's code

    Cenario(const char *n, const char *e) : nome(n), esperado(e) {}
    // An admission inside the month counts calendar days from that day on: March 10th gives 31 -
    // 10 + 1 = 22, and February 10th of 2024 gives 29 - 10 + 1 = 20.
    Cenario &Admissao(const char *d) {
        admissao = d;
        return *this;
    }
    // The default 'M' closes a full month at 30 days whatever its length. 'D' and 'H' follow the
    // calendar, giving 31 in March and 29 in February of 2024.
    Cenario &Categoria(char c) {
        categoria = c;
        return *this;
    }
    // The competence is the first day of the month written as yyyymmdd. A scenario that doesn't
    // set it uses the default of RunMes, and its rows are dated around March 2024.
    Cenario &Competencia(int c) {
        run.competencia = c;
        return *this;
    }
    // The type can change the outcome for the same rows. A retirement begun on March 15th skips
    // the employee in the default run, but in a 13th-salary run it gives 14 days worked and 16
    // retired, 30 in all.
    Cenario &Tipo(int t) {
        run.tipoProc = t;
        return *this;
    }
    Cenario &Modo(int m) {
        run.modoExec = m;
        return *this;
    }
    // With MODO_PROV_SOMENTE a stored termination dated on the first day of the competence doesn't
    // take the employee out, and the month still counts 30 days.
    Cenario &ModoProvisao(int m) {
        run.modoProvisao = m;
        return *this;
    }
    // In the virtual payroll these days split only the expected counters: 10 days give
    // diasferiasprevistos=10 and diastrabprevistos=20, while diastrab stays at 30 and the stored
    // vacation from the 21st adds nothing to diasferias.
    Cenario &GozoPrevisto(int d) {
        run.diasGozoMes = d;
        return *this;
    }
    // The last day counts only when it was worked: a termination on the 15th gives 15 days, or 14
    // with 'N'. On the 1st that is 1 day or none. A retirement that keeps the bond fills the rest
    // of the month with diasaposent, so the 20th gives 20 + 10.
    Cenario &Resc(const EntradaRescisao &r) {
        resc = r;
        // The pointer refers to this object's own copy and not to the argument, which is usually a
        // temporary. Its being non-null also marks that the run has a termination.
        run.rescisao = &resc;
        return *this;
    }
    Cenario &Fer(const EntradaFerias &f) {
        fer = f;
        run.ferias = &fer;
        return *this;
    }
    Cenario &Linhas(const std::string &sql) {
        // Rows are appended, unlike the other setters, which replace. Each block must end with a
        // semicolon so that the next one can follow it.
        linhas += sql;
        return *this;
    }
    Cenario &Pula() {
        // A skipped employee has no counters to compare, so these scenarios pass an empty expected
        // text.
        resultado = 0;
        return *this;
    }
};

// Turns the record into one line of text, so that a comparison also catches a counter that should
// have stayed at zero. The order of campos, then dtAfast by class, then suspferfimcpt, is the
// order in which the expected texts must be written.
std::string Contadores(const DadosMesFuncionario &m) {
    const std::pair<const char *, int> campos[] = {
        {"diastrab", m.diastrab},
        {"diastrabprevistos", m.diastrabprevistos},
        {"afasdirinteg", m.afasdirinteg},
        {"afasacidtrab", m.afasacidtrab},
        {"afasacidtrabemp", m.afasacidtrabemp},
        {"afasservmil", m.afasservmil},
        {"afaslicmat", m.afaslicmat},
        {"afasauxdoenc", m.afasauxdoenc},
        {"afasauxdoencemp", m.afasauxdoencemp},
        {"afaslicsvenc", m.afaslicsvenc},
        {"afasprorroglicmat", m.afasprorroglicmat},
        {"afasprorroglicmatlei11770", m.afasprorroglicmatlei11770},
        {"afasaborto", m.afasaborto},
        {"afasadocaoate1", m.afasadocaoate1},
        {"afasadocao1ate4", m.afasadocao1ate4},
        {"afasadocao4ate8", m.afasadocao4ate8},
        {"diasaposent", m.diasaposent},
        {"diasferias", m.diasferias},
        {"diasferiasprevistos", m.diasferiasprevistos},
        {"cedidocomonus", m.cedidocomonus},
        {"cedidosemonus", m.cedidosemonus},
        {"diasatestado", m.diasatestado},
        {"diasfercol", m.diasfercol},
        {"recebidosemonus", m.recebidosemonus},
        {"pagtoauxmat", m.pagtoauxmat},
        {"cptcomunic", m.cptcomunic}};
    std::string s;
    // The space goes before every item but the first, so the text has none at either end and can
    // be compared exactly.
    auto junta = [&](const std::string &t) { s += (s.empty() ? "" : " ") + t; };
    for (const auto &c : campos)
        if (c.second != 0) junta(std::string(c.first) + "=" + std::to_string(c.second));
    // The index is the absence class, and the value is the first day of the absence inside the
    // month: an absence of class 6 begun on February 20th shows dtAfast[6]=20240301.
    for (int i = 0; i < kClassesAfast; ++i)
        if (m.dtAfast[i] != 0)
            junta("dtAfast[" + std::to_string(i) + "]=" + std::to_string(m.dtAfast[i]));
    // 'N' is the resting value of this flag, so it is what zero is for the counters and is left
    // out.
    if (m.suspferfimcpt != 'N') junta(std::string("suspferfimcpt=") + m.suspferfimcpt);
    return s;
}

// The days of a month-paid employee normally close at 30. Leave from the 5th to the 14th is 10
// days and leaves 20. Leave from March 20th onward counts 11 and leaves 19, so the 31st is not
// counted; leave begun on the 31st counts no day but still fills dtAfast. A vacation from the 20th
// does count its 12 calendar days and leaves 18. Overlapping absences are added up row by row: 10
// + 11 = 21, leaving 9. Certificates never lower diastrab here.
std::vector<Cenario> Cenarios() {
    // The collective vacations divide the enjoyed days between diasferias, up to the right, and
    // diasfercol, the excess. March 11th to 30th is 20 days: 12 + 8. Four days of the period
    // enjoyed before take four from the right: 8 + 12. Begun on February 26th, four days fell in
    // February, so March has 16 days, 8 + 8, and 14 are worked. A termination cancelled on March
    // 10th gives 30 - 9 = 21 days, and not the 22 calendar days of an admission on that date.
    std::vector<Cenario> c = {
        // The month and the 30-day rule.
        Cenario("a 31-day month", "diastrab=30"),
        Cenario("February of a leap year", "diastrab=30").Competencia(20240201),
        Cenario("February of a common year", "diastrab=30").Competencia(20230201),
        Cenario("a day-paid employee counts calendar days", "diastrab=31").Categoria('D'),
        Cenario("an hour-paid employee in February", "diastrab=29")
            .Categoria('H')
            .Competencia(20240201),
        Cenario("admission on the 10th: no 30-day rule", "diastrab=22").Admissao("2024-03-10"),
        Cenario("admission on the 10th of February", "diastrab=20")
            .Admissao("2024-02-10")
            .Competencia(20240201),
        Cenario("a day-paid employee admitted on the 10th", "diastrab=22")
            .Categoria('D')
            .Admissao("2024-03-10"),
        // Terminations.
        Cenario("termination on the 15th, day not worked", "diastrab=14")
            .Resc(Rescisao(20240315, 'N')),
        Cenario("termination on the 15th, day worked", "diastrab=15").Resc(Rescisao(20240315)),
        Cenario("termination on the month's last day", "diastrab=30").Resc(Rescisao(20240331)),
        Cenario("termination in February of a common year", "diastrab=15")
            .Competencia(20230201)
            .Resc(Rescisao(20230215)),
        Cenario("termination on the counted start, day worked", "diastrab=1")
            .Resc(Rescisao(20240301)),
        Cenario("termination on the counted start, day not worked", "")
            .Resc(Rescisao(20240301, 'N')),
        Cenario("retirement keeping the bond on the counted start", "diastrab=1 diasaposent=29")
            .Resc(Rescisao(20240301, 'S', 1)),
        Cenario("retirement keeping the bond on the 20th", "diastrab=20 diasaposent=10")
            .Resc(Rescisao(20240320, 'S', 1)),
        Cenario("an uncancelled termination before the month", "")
            .Pula()
            .Linhas(RescisaoBanco("2024-02-10", nullptr)),
        Cenario("a termination cancelled on the 10th", "diastrab=21")
            .Linhas(RescisaoBanco("2024-02-10", "2024-03-10")),
        Cenario("provisions only: a termination on the competence's first day", "diastrab=30")
            .ModoProvisao(MODO_PROV_SOMENTE)
            .Linhas(RescisaoBanco("2024-03-01", nullptr)),
        Cenario("an absence of class 8 in the month", "")
            .Pula()
            .Linhas(Afast("2024-03-15", nullptr, 8)),
        // Vacations.
        Cenario("vacation run from the 20th into the next month", "diastrab=18 diasferias=12")
            .Fer(Ferias(20240320, 20240410, 20240301))
            .Tipo(TIPO_PROC_FERIAS),
        Cenario("the same vacation seen by the monthly payroll", "diastrab=18 diasferias=12")
            .Linhas(FeriasBanco(1, "2024-03-20", "2024-04-10")),
        Cenario("the next month of that vacation", "diastrab=20 diasferias=10")
            .Competencia(20240401)
            .Linhas(FeriasBanco(1, "2024-03-20", "2024-04-10")),
        Cenario("vacation the whole month", "diasferias=30")
            .Linhas(FeriasBanco(1, "2024-02-20", "2024-04-10")),
        Cenario("vacation run the whole month", "diasferias=30")
            .Fer(Ferias(20240225, 20240405, 20240301)),
        Cenario("vacation run after another vacation of the month", "diastrab=10 diasferias=20")
            .Fer([] {
                // March 11th to 31st is 21 calendar days, but 20 are expected, which with the 10
                // days before them close the month at 30. The days of the stored vacation stay in
                // diastrab.
                EntradaFerias f = Ferias(20240311, 20240409, 20240301);
                // The stored vacation has number 1, so the one of the run takes number 2 to be
                // told apart from it.
                f.ferias = 2;
                return f;
            }())
            .Linhas(FeriasBanco(1, "2024-03-01", "2024-03-10")),
        Cenario("a vacation whose end comes before its start enjoys nothing", "diastrab=30")
            .Fer(Ferias(20240320, 20240310, 20240301)),
        Cenario("collective vacation beyond the proportional right",
                "diastrab=10 diasferias=12 diasfercol=8")
            .Fer(Coletiva(20240311, 20240330)),
        Cenario("collective vacation after days of its period enjoyed before",
                "diastrab=10 diasferias=8 diasfercol=12")
            .Fer(Coletiva(20240311, 20240330))
            .Linhas(PeriodoColetivo() +
                    "INSERT INTO PERIODOS_FERIAS VALUES (1, @, 1, 1, 2, '2023-12-20', 4);"),
        Cenario("collective vacation begun in a month processed before",
                "diastrab=14 diasferias=8 diasfercol=8")
            .Fer(Coletiva(20240226, 20240316))
            .Linhas(PeriodoColetivo() +
                    "INSERT INTO FERIAS (I_ENTIDADES, I_FUNCIONARIOS, I_FERIAS, I_PERIODOS,"
                    " DT_GOZO_INI, DT_GOZO_FIN) VALUES (1, @, 1, 1, '2024-02-26', '2024-03-16');"
                    "INSERT INTO FERIAS_PROC VALUES (1, @, 1, 80, '2024-02-01', 1, 1);"),
        Cenario("a virtual payroll with expected vacation days",
                "diastrab=30 diastrabprevistos=20 diasferiasprevistos=10")
            .Modo(MODO_EXEC_FOLHA_VIRTUAL)
            .GozoPrevisto(10)
            .Linhas(FeriasBanco(1, "2024-03-21", "2024-04-10")),
        // Absences.
        Cenario("sickness aid from the 5th to the 14th",
                "diastrab=20 afasauxdoenc=10 dtAfast[6]=20240305")
            .Linhas(Afast("2024-03-05", "2024-03-14", 6)),
        Cenario("sickness aid from the 20th into the next month",
                "diastrab=19 afasauxdoenc=11 dtAfast[6]=20240320")
            .Linhas(Afast("2024-03-20", "2024-04-15", 6)),
        Cenario("sickness aid begun the month before",
                "diastrab=20 afasauxdoenc=10 dtAfast[6]=20240301")
            .Linhas(Afast("2024-02-20", "2024-03-10", 6)),
        Cenario("sickness aid the whole month", "afasauxdoenc=30 dtAfast[6]=20240301")
            .Linhas(Afast("2024-02-10", "2024-04-30", 6)),
        Cenario("sickness aid in February of a common year",
                "diastrab=20 afasauxdoenc=10 dtAfast[6]=20230205")
            .Competencia(20230201)
            .Linhas(Afast("2023-02-05", "2023-02-14", 6)),
        Cenario("an open sickness aid suspends the acquisition period",
                "diastrab=19 afasauxdoenc=11 dtAfast[6]=20240320 suspferfimcpt=S")
            .Linhas(Afast("2024-03-20", nullptr, 6) +
                    "INSERT INTO PERIODOS (I_ENTIDADES, I_FUNCIONARIOS, I_PERIODOS, DT_AQUIS_INI,"
                    " DT_AQUIS_FIN) VALUES (1, @, 1, '2024-01-02', '2025-01-01');"),
        Cenario("overlapping absences count each row",
                "diastrab=9 afasauxdoenc=21 dtAfast[6]=20240305 dtAfast[12]=20240310")
            .Linhas(Afast("2024-03-05", "2024-03-14", 6) + Afast("2024-03-10", "2024-03-20", 12)),
        Cenario("an absence inside the one in force, ended before the month, counts nothing",
                "diastrab=20 afasauxdoenc=10 dtAfast[6]=20240301")
            .Linhas(Afast("2024-02-10", "2024-03-10", 6) + Afast("2024-02-15", "2024-02-20", 7)),
        // Rows the schema refuses, found all the same in a database loaded around it.
        Cenario("an absence ending before it starts counts nothing", "diastrab=30")
            .Linhas(SemVerificacao(Afast("2024-03-14", "2024-03-05", 6))),
        Cenario("a stored vacation ending before it starts counts nothing", "diastrab=30")
            .Linhas(SemVerificacao(FeriasBanco(1, "2024-03-20", "2024-03-10"))),
        Cenario("a retirement begun in the month", "")
            .Pula()
            .Linhas(Afast("2024-03-15", nullptr, 9)),
        Cenario("a retirement begun before the month", "diasaposent=30 dtAfast[9]=20240301")
            .Linhas(Afast("2023-01-01", nullptr, 9)),
        Cenario("a retirement begun in the month of a 13th-salary run",
                "diastrab=14 diasaposent=16 dtAfast[9]=20240315")
            .Tipo(TIPO_PROC_ADIANT_13)
            .Linhas(Afast("2024-03-15", nullptr, 9)),
        // Maternity.
        Cenario("maternity leave from the 10th in 2024",
                "diastrab=9 afaslicmat=21 pagtoauxmat=2 cptcomunic=202404 dtAfast[5]=20240310")
            .Linhas(Afast("2024-03-10", "2024-07-07", 5, "N", "2024-04-01")),
        Cenario("maternity leave from 2001-03-10, communicated after the competence",
                "diastrab=9 afaslicmat=21 pagtoauxmat=1 cptcomunic=200105 dtAfast[5]=20010310")
            .Admissao("1998-01-05")
            .Competencia(20010301)
            .Linhas(Afast("2001-03-10", "2001-07-07", 5, "N", "2001-05-01")),
        Cenario("maternity leave from 2001-03-10 with the benefit requested",
                "diastrab=9 afaslicmat=21 pagtoauxmat=1 dtAfast[5]=20010310")
            .Admissao("1998-01-05")
            .Competencia(20010301)
            .Linhas(Afast("2001-03-10", "2001-07-07", 5, "S", "2001-02-01")),
        Cenario("maternity leave from 2001-03-10, communicated before",
                "diastrab=9 afaslicmat=21 pagtoauxmat=2 cptcomunic=200102 dtAfast[5]=20010310")
            .Admissao("1998-01-05")
            .Competencia(20010301)
            .Linhas(Afast("2001-03-10", "2001-07-07", 5, "N", "2001-02-01")),
        Cenario("a maternity extension in force the whole month",
                "afasprorroglicmat=30 pagtoauxmat=2 cptcomunic=190001 dtAfast[16]=20240301")
            .Linhas(Afast("2024-02-15", "2024-04-30", 16, "N")),
        // Transfers and certificates.
        Cenario("lent with burden the whole month", "cedidocomonus=30")
            .Linhas(Transf(1, 'C', "2024-01-01", nullptr, 2)),
        Cenario("lent with burden until the 15th", "diastrab=15 cedidocomonus=15")
            .Linhas(Transf(1, 'C', "2024-01-01", "2024-03-15", 2)),
        Cenario("lent without burden from the 11th", "diastrab=10 cedidosemonus=20")
            .Linhas(Transf(1, 'C', "2024-03-11", nullptr, 1)),
        Cenario("lent without burden, less the vacation inside the window",
                "diastrab=10 diasferias=5 cedidosemonus=15")
            .Linhas(Transf(1, 'C', "2024-03-11", nullptr, 1) +
                    FeriasBanco(1, "2024-03-12", "2024-03-16")),
        Cenario("received without burden in a monthly run", "recebidosemonus=30")
            .Linhas(Transf(1, 'R', "2024-01-01", nullptr, 1)),
        Cenario("received without burden in a 13th-salary run", "")
            .Pula()
            .Tipo(TIPO_PROC_ADIANT_13)
            .Linhas(Transf(1, 'R', "2024-01-01", nullptr, 1)),
        Cenario("received with burden is not counted", "diastrab=30")
            .Linhas(Transf(1, 'R', "2024-01-01", nullptr, 3)),
        Cenario("medical certificate from the 4th, back on the 7th", "diastrab=30 diasatestado=3")
            .Linhas(Atestado("2024-03-04", "2024-03-07")),
        Cenario("medical certificate not returned", "diastrab=30 diasatestado=7")
            .Linhas(Atestado("2024-03-25", nullptr)),
        // Rows ending on the day before the month or on its first day.
        Cenario("an absence ended the day before the month", "diastrab=30")
            .Linhas(Afast("2024-02-10", "2024-02-29", 6)),
        Cenario("an absence ended on the month's first day",
                "diastrab=29 afasauxdoenc=1 dtAfast[6]=20240301")
            .Linhas(Afast("2024-02-10", "2024-03-01", 6)),
        Cenario("a termination cancelled on the month's first day", "diastrab=30")
            .Linhas(RescisaoBanco("2024-02-10", "2024-03-01")),
        Cenario("a termination cancelled on the month's second day", "diastrab=29")
            .Linhas(RescisaoBanco("2024-02-10", "2024-03-02")),
        Cenario("a transfer returned the day before the month", "diastrab=30")
            .Linhas(Transf(1, 'C', "2024-01-01", "2024-02-29", 2)),
        Cenario("a transfer returned on the month's first day", "diastrab=29 cedidocomonus=1")
            .Linhas(Transf(1, 'C', "2024-01-01", "2024-03-01", 2)),
        Cenario("a certificate whose return is the month's first day", "diastrab=30")
            .Linhas(Atestado("2024-02-27", "2024-03-01")),
        Cenario("a certificate whose return is the month's second day",
                "diastrab=30 diasatestado=1")
            .Linhas(Atestado("2024-02-27", "2024-03-02")),
        Cenario("a stored vacation ended the day before the month", "diastrab=30")
            .Linhas(FeriasBanco(1, "2024-02-10", "2024-02-29")),
        Cenario("a stored vacation ended on the month's first day", "diastrab=29 diasferias=1")
            .Linhas(FeriasBanco(1, "2024-02-10", "2024-03-01")),
        Cenario("an absence begun on the month's last day", "diastrab=30 dtAfast[6]=20240331")
            .Linhas(Afast("2024-03-31", nullptr, 6)),
    };
    // The leave counter of every class, from the 5th to the 14th.
    const std::pair<int, const char *> classes[] = {
        {2, "afasdirinteg"},     {3, "afasacidtrab"},     {4, "afasservmil"},
        {7, "afaslicsvenc"},     {10, "afasacidtrabemp"}, {11, "afasacidtrab"},
        {12, "afasauxdoenc"},    {13, "afasacidtrabemp"}, {14, "afasauxdoencemp"},
        {15, "afasauxdoencemp"}, {17, "afasaborto"},      {18, "afasadocaoate1"},
        {19, "afasadocao1ate4"}, {20, "afasadocao4ate8"}, {21, "afasprorroglicmatlei11770"}};
    // The same ten days are tried for each class, so only the counter and the dtAfast index
    // differ. Several classes share a counter: 3 and 11 both fill afasacidtrab, and 10 and 13 both
    // fill afasacidtrabemp. Classes 5, 6, 8, 9 and 16 have scenarios of their own in the table
    // above.
    for (const auto &k : classes) {
        std::string nome = "class " + std::to_string(k.first) + " from the 5th to the 14th";
        // 30 - 10 leaves 20 days worked. Classes 17 to 21 also set pagtoauxmat to 2.
        std::string esperado = "diastrab=20 " + std::string(k.second) + "=10" +
                               (k.first == 17 || k.first >= 18 ? " pagtoauxmat=2" : "") +
                               " dtAfast[" + std::to_string(k.first) + "]=20240305";
        // The constructor copies both texts into strings, so the local ones may end with each turn
        // of the loop.
        c.push_back(Cenario(nome.c_str(), esperado.c_str())
                        .Linhas(Afast("2024-03-05", "2024-03-14", k.first)));
    }
    return c;
}

// Replaces every @ wherever it stands, inside quotes too, so the rows can't hold a literal @. For
// code 7, "VALUES (1, @, 1" becomes "VALUES (1, 7, 1".
std::string ComCodigo(const std::string &sql, int codigo) {
    std::string s;
    for (char ch : sql) s += ch == '@' ? std::to_string(codigo) : std::string(1, ch);
    return s;
}

// Holds the database and the catalogue rows that the scenarios refer to. GoogleTest builds a new
// fixture object for each test, so both passes over the scenarios can use the same employee codes
// from 1 on.
class DiasMes : public ::testing::Test {
protected:
    void SetUp() override {
        // The process state is shared by all the tests of the program, so it is cleared before the
        // database is filled and again in TearDown.
        ReiniciaEstadoProcesso();
        InsereBaseMes(&banco);
        // One insert with many rows: the text starts with class 1, the loop appends classes 2 to
        // 21, and the semicolon added below closes it.
        std::string tipos = "INSERT INTO TIPOS_AFAST (I_TIPOS_AFAST, CLASSIF) VALUES (101, 1)";
        for (int c = 2; c <= 21; ++c)
            tipos += ", (" + std::to_string(100 + c) + ", " + std::to_string(c) + ")";
        // Fixed catalogue rows. Termination reason 1 is the one RescisaoBanco uses, and 106 in
        // SUSP_FERIAS is the type of class 6, which the scenario expecting suspferfimcpt=S relies
        // on.
        banco.Executa(tipos +
                      ";"
                      "INSERT INTO MOTIVOS_RESC (I_MOTIVOS_RESC, DISPENSADOS) VALUES (1, '1');"
                      "INSERT INTO MOTIVOS_APOS VALUES (1, 'S'), (2, 'N');"
                      "INSERT INTO CONFIG_FERIAS VALUES (1, 30, 12, 12, 'P', 'N');"
                      "INSERT INTO SUSP_FERIAS VALUES (1, 106);"
                      "INSERT INTO CONFIG_FERIAS_SUSP VALUES (1, 1);");
    }
    void TearDown() override { ReiniciaEstadoProcesso(); }
    BancoTeste banco;
};

// Every scenario on a context of its own. With porEmpregado the run's set of employees with
// rows of the month-days tables is not used (a run too small for it), so every employee is
// probed; else the run's count of employees (the fixture's) keeps it, and the employees
// without rows are not probed.
void ConfereCenarios(BancoTeste &banco, bool porEmpregado) {
    // Works in two passes: the employees and rows of all scenarios go in first, and only then is
    // each one calculated. The set read by a run thus sees employees with and without rows side by
    // side, and a scenario must not depend on being alone in the database.
    std::vector<Cenario> cenarios = Cenarios();
    for (size_t i = 0; i < cenarios.size(); ++i) {
        const Cenario &k = cenarios[i];
        FuncionarioTeste f;
        // Codes start at 1 and follow the position in the list. The second loop finds the employee
        // by the same sum.
        f.codigo = static_cast<int>(i) + 1;
        f.dtAdmissao = k.admissao;
        f.categoria = k.categoria;
        InsereFuncionario(banco, f);
        // The closing SELECT 1 gives the scenarios without rows a statement to execute; for the
        // others it follows their last semicolon.
        banco.Executa(ComCodigo(k.linhas, f.codigo) + "SELECT 1");
    }
    banco.Executa(
        "INSERT OR IGNORE INTO CARGOS_COMPL (I_ENTIDADES, I_CARGOS, I_CONFIG_FERIAS,"
        " I_CONFIG_FERIAS_SUBST) VALUES (1, 1, 1, 1)");
    ASSERT_TRUE(banco.Conecta());
    // Collects the message boxes shown from here on. The loop at the end reports each one as a
    // failure, since no scenario is expected to show any.
    CapturaCaixas caixas;
    for (size_t i = 0; i < cenarios.size(); ++i) {
        Cenario k = cenarios[i];
        // All scenarios share the same check lines, so the name is what tells which one failed.
        SCOPED_TRACE(k.nome);
        // Declared inside the loop so that nothing cached for one employee, the set included,
        // reaches the next scenario.
        ContextoTeste c;
        // The copied pointers still refer to the object the scenario was built in, so here they
        // only tell whether there is a termination or a vacation. They are turned to the members
        // of k, which lives until the end of this turn.
        if (k.run.rescisao) k.run.rescisao = &k.resc;
        if (k.run.ferias) k.run.ferias = &k.fer;
        ContextoCalculo *ctx = PreparaRun(c, k.run);
        ASSERT_TRUE(ctx) << gMsgUltErro;
        // Must come after PreparaRun, which sets up the context, and before the first employee is
        // loaded, when the set would be read.
        if (porEmpregado) ctx->totalFunc = 0;
        ASSERT_TRUE(LeFuncionario(ctx, static_cast<int>(i) + 1)) << gMsgUltErro;
        EXPECT_EQ(k.resultado, CarregaDadosFuncionario(ctx));
        // A skipped employee is checked by the result alone.
        if (k.resultado == 1) {
            EXPECT_EQ(k.esperado, Contadores(*ctx->stDadosMes));
        }
        // Runs of vacation and termination count no employees: they never keep the set.
        if (!porEmpregado && ctx->totalFunc >= kMinimoFuncChaves &&
            VerificaData(ctx->competencia)) {
            // Checked after the load because the set is read during it, and for skipped employees
            // too. Without this check the pass could probe everyone and still give the right
            // counters.
            EXPECT_EQ(ChavesTabela::GUARDADA, ctx->stDadosMes->comOcorrencias.estado);
        }
    }
    for (const CaixaVista &cx : caixas.caixas) ADD_FAILURE() << cx.titulo << ": " << cx.texto;
}

// Both passes compare with the same expected texts, so using the set and probing each employee
// must give equal results.
TEST_F(DiasMes, Scenarios) {
    ConfereCenarios(banco, false);
}

TEST_F(DiasMes, ScenariosWithEveryEmployeeProbed) {
    ConfereCenarios(banco, true);
}

// The run's set of employees with rows of the month-days tables is read at its first employee.
// The provisions run prepares employees again after the payroll wrote their vacations or
// terminations, so it probes every one of them.
TEST_F(DiasMes, TheProvisionsRunProbesEveryEmployee) {
    // Neither employee has rows of absences, vacations or the like, so the set read at the first
    // one doesn't contain the second.
    for (int codigo : {1, 2}) {
        FuncionarioTeste f;
        f.codigo = codigo;
        InsereFuncionario(banco, f);
    }
    ASSERT_TRUE(banco.Conecta());
    ContextoTeste c;
    ContextoCalculo *ctx = PreparaRun(c, RunMes());
    ASSERT_TRUE(ctx) << gMsgUltErro;
    // Raises the count to the exact minimum, because two employees alone need not reach it and the
    // set would then not be kept.
    ctx->totalFunc = kMinimoFuncChaves;
    ASSERT_TRUE(LeFuncionario(ctx, 1)) << gMsgUltErro;
    EXPECT_EQ(1, CarregaDadosFuncionario(ctx));
    EXPECT_EQ("diastrab=30", Contadores(*ctx->stDadosMes));
    EXPECT_EQ(ChavesTabela::GUARDADA, ctx->stDadosMes->comOcorrencias.estado);
    // written after the set was read, for an employee who had no row then
    ASSERT_EQ(1, SqlExecuta(ComCodigo(Afast("2024-03-05", "2024-03-14", 6), 2).c_str()));
    // The context and its kept set are the same as before; only this flag changes. If the set were
    // still obeyed, employee 2 would pass for one without rows and give diastrab=30.
    ctx->emProvisao = 1;
    ASSERT_TRUE(LeFuncionario(ctx, 2)) << gMsgUltErro;
    EXPECT_EQ(1, CarregaDadosFuncionario(ctx));
    // The absence from the 5th to the 14th is 10 days, which leaves 20 and proves that the new row
    // was read.
    EXPECT_EQ("diastrab=20 afasauxdoenc=10 dtAfast[6]=20240305", Contadores(*ctx->stDadosMes));
}

}  // namespace
