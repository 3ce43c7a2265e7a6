/*
 * Supplies the choices of the tax code pickers through one function that turns a table number into
 * a list of codes with descriptions. Four of the lists are literals built afresh at each request,
 * while the CFOP list joins a fixed set of codes to descriptions looked up through cUtlGeral and
 * is kept after its first use. A number without a list gets an empty one. Callers reach all of
 * this through Fonte, as the list builders are private to this unit.
 */
#include <screens/registration/tributacao/CodigosFiscais.h>

#include <core/cUtlGeral.h>

#include <string>
#include <vector>

namespace codigos_fiscais {

namespace {

std::vector<ui::CodeEntry> Origens() {
    return {{"0", "Nacional"},
            {"1", "Estrangeira - importação direta"},
            {"2", "Estrangeira - adquirida no mercado interno"},
            {"3", "Nacional, conteúdo de importação acima de 40%"},
            {"4", "Nacional, produção conforme processos produtivos básicos"},
            {"5", "Nacional, conteúdo de importação até 40%"},
            {"6", "Estrangeira - importação direta, sem similar nacional"},
            {"7", "Estrangeira - mercado interno, sem similar nacional"},
            {"8", "Nacional, conteúdo de importação acima de 70%"}};
}

// Two-digit codes are CST values and three-digit ones are CSOSN values, so one picker serves both
// regimes. The codes are text: "00" needs its zeros, and the length tells "90" from "900".
std::vector<ui::CodeEntry> SituacoesICMS() {
    return {{"00", "Tributada integralmente"},
            {"10", "Tributada e com cobrança do ICMS por substituição tributária"},
            {"20", "Com redução de base de cálculo"},
            {"30", "Isenta ou não tributada e com cobrança do ICMS por substituição tributária"},
            {"40", "Isenta"},
            {"41", "Não tributada"},
            {"50", "Suspensão"},
            {"51", "Diferimento"},
            {"60", "ICMS cobrado anteriormente por substituição tributária"},
            {"70", "Com redução de base de cálculo e cobrança do ICMS por substituição tributária"},
            {"90", "Outras"},
            {"101", "Tributada pelo Simples Nacional com permissão de crédito"},
            {"102", "Tributada pelo Simples Nacional sem permissão de crédito"},
            {"103", "Isenção do ICMS no Simples Nacional para faixa de receita bruta"},
            {"201", "Simples Nacional com permissão de crédito e com cobrança do ICMS por ST"},
            {"202", "Simples Nacional sem permissão de crédito e com cobrança do ICMS por ST"},
            {"203", "Isenção no Simples Nacional para faixa de receita bruta e com cobrança do ICMS por ST"},
            {"300", "Imune"},
            {"400", "Não tributada pelo Simples Nacional"},
            {"500", "ICMS cobrado anteriormente por ST ou por antecipação"},
            {"900", "Outros"}};
}

// The PIS and COFINS pickers are given the same table number, so an entry added here appears in
// both.
std::vector<ui::CodeEntry> SituacoesPISCOFINS() {
    return {{"01", "Operação tributável com alíquota básica"},
            {"02", "Operação tributável com alíquota diferenciada"},
            {"03", "Operação tributável com alíquota por unidade de medida de produto"},
            {"04", "Operação tributável monofásica - revenda a alíquota zero"},
            {"05", "Operação tributável por substituição tributária"},
            {"06", "Operação tributável a alíquota zero"},
            {"07", "Operação isenta da contribuição"},
            {"08", "Operação sem incidência da contribuição"},
            {"09", "Operação com suspensão da contribuição"},
            {"49", "Outras operações de saída"},
            {"50", "Operação com direito a crédito - receita tributada no mercado interno"},
            {"70", "Operação de aquisição sem direito a crédito"},
            {"98", "Outras operações de entrada"},
            {"99", "Outras operações"}};
}

// Codes up to 49 are entries and the others exits, 50 apart: 02 is an exempt entry and 52 an
// exempt exit.
std::vector<ui::CodeEntry> SituacoesIPI() {
    return {{"00", "Entrada com recuperação de crédito"},
            {"01", "Entrada tributada com alíquota zero"},
            {"02", "Entrada isenta"},
            {"03", "Entrada não tributada"},
            {"04", "Entrada imune"},
            {"05", "Entrada com suspensão"},
            {"49", "Outras entradas"},
            {"50", "Saída tributada"},
            {"51", "Saída tributada com alíquota zero"},
            {"52", "Saída isenta"},
            {"53", "Saída não tributada"},
            {"54", "Saída imune"},
            {"55", "Saída com suspensão"},
            {"99", "Outras saídas"}};
}

// The CFOPs a store invoices with most; any other is typed.
std::vector<ui::CodeEntry> CFOPs() {
    // The first digit gives direction and reach: 1 and 2 are entries, 5 and 6 exits, with 2 and 6
    // crossing a state border. The order here is the order of the list.
    static const char* const kCodigos[] = {"1102", "1202", "1403", "1411", "2102", "2202", "2403", "2411",
                                           "5101", "5102", "5202", "5405", "5411", "5910", "5915", "5929",
                                           "6101", "6102", "6108", "6202", "6403", "6404", "6411", "6910"};
    // Read once: the pickers ask their list again at every showing.
    static const std::vector<ui::CodeEntry> lista = [] {
        // The first request makes 24 lookups, one per code, and later ones make none, so a
        // description changed while the program runs is not seen until it restarts. If a lookup
        // throws, the list stays unbuilt and the next request tries again.
        cUtlGeral utl;
        std::vector<ui::CodeEntry> r;
        for (const char* c : kCodigos) r.push_back({c, utl.ObtenhaDescricaodaCFOP(c)});
        return r;
    }();
    // Returned by value, so a caller cannot alter the kept list.
    return lista;
}

}  // namespace

// The returned function captures nothing, so a picker can hold it for as long as it likes.
ui::CodeSource Fonte() {
    return [](int tabela) -> std::vector<ui::CodeEntry> {
        switch (tabela) {
        case kOrigem: return Origens();
        case kSituacaoICMS: return SituacoesICMS();
        case kSituacaoPISCOFINS: return SituacoesPISCOFINS();
        case kSituacaoIPI: return SituacoesIPI();
        case kCFOP: return CFOPs();
        // A number without a case, such as the 0 the revenue-nature picker starts with, gives an
        // empty list and no error.
        default: return {};
        }
    };
}

}  // namespace codigos_fiscais
