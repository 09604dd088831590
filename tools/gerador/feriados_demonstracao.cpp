// Brazil's national holidays for the demonstration database's calendar.
#include "feriados_demonstracao.h"

#include "apoio_gerador.h"

#include <sqlite3.h>

namespace {

using namespace gerador;

// The fixed national holidays, written in the year 2000 (a fixed holiday counts on its month
// and day in every year).
struct FeriadoFixo {
    int mesDia;
    const char *nome;
};
const FeriadoFixo kFixos[] = {
    {101, "CONFRATERNIZAÇÃO UNIVERSAL"},
    {421, "TIRADENTES"},
    {501, "DIA DO TRABALHO"},
    {907, "INDEPENDÊNCIA DO BRASIL"},
    {1012, "NOSSA SENHORA APARECIDA"},
    {1102, "FINADOS"},
    {1115, "PROCLAMAÇÃO DA REPÚBLICA"},
    {1120, "DIA DA CONSCIÊNCIA NEGRA"},
    {1225, "NATAL"},
};
constexpr int kAnoFixos = 2000;

const char kInsere[] =
    "INSERT OR IGNORE INTO FERIADOS (I_FERIADOS, I_TIPO_FERIADO, PONTO_FACULTATIVO, DESCRICAO)"
    " VALUES (?, ?, ?, ?)";

// Easter Sunday of the year (the Gregorian computus), as YYYYMMDD.
int Pascoa(int ano) {
    int a = ano % 19, b = ano / 100, c = ano % 100, d = b / 4, e = b % 4;
    int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
    int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
    int m = (a + 11 * h + 22 * l) / 451;
    int mes = (h + l - 7 * m + 114) / 31, dia = (h + l - 7 * m + 114) % 31 + 1;
    return ano * 10000 + mes * 100 + dia;
}

}  // namespace

bool GeraFeriados(sqlite3 *db, int anoIni, int anoFim, std::string *erro) {
    Insercao ins(db, kInsere);
    if (!ins.erro().empty()) {
        *erro = ins.erro();
        return false;
    }
    const std::string fixo = "F", movel = "M", opcional = "N", sim = "S", nao = "N";
    for (const FeriadoFixo &f : kFixos) {
        std::string nome = f.nome;
        if (!ins.Executa({TextoData(kAnoFixos * 10000 + f.mesDia), fixo, nao, nome})) {
            *erro = ins.erro();
            return false;
        }
    }
    const std::string carnaval = "CARNAVAL", paixao = "PAIXÃO DE CRISTO", corpus = "CORPUS CHRISTI";
    for (int ano = anoIni; ano <= anoFim; ++ano) {
        int pascoa = Pascoa(ano);
        bool ok = ins.Executa({TextoData(SomaDias(pascoa, -48)), opcional, sim, carnaval}) &&
                  ins.Executa({TextoData(SomaDias(pascoa, -47)), opcional, sim, carnaval}) &&
                  ins.Executa({TextoData(SomaDias(pascoa, -2)), movel, nao, paixao}) &&
                  ins.Executa({TextoData(SomaDias(pascoa, 60)), opcional, sim, corpus});
        if (!ok) {
            *erro = ins.erro();
            return false;
        }
    }
    return true;
}
