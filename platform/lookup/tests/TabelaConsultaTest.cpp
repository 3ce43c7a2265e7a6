/*
 * Checks the state and CFOP lookups: a table is selected first, then texts are looked up in it,
 * and a text with no entry gives an empty string instead of an error. State names and two-letter
 * abbreviations must reach the same code whatever their case, accents or outer blanks.
 */
#include <gtest/gtest.h>

#include <set>

#include "lookup/TabelaConsulta.h"

namespace {

std::string Estado(const std::string& nome) {
    lookup::TabelaArquivo t;
    t.SelecionaTabela(lookup::kTabelaEstados);
    return t.Consulta(nome);
}

TEST(TabelaConsulta, CodigosIbgeDosEstados) {
    EXPECT_EQ(Estado("São Paulo"), "35");
    EXPECT_EQ(Estado("SAO PAULO"), "35");
    EXPECT_EQ(Estado("sp"), "35");
    EXPECT_EQ(Estado("Espírito Santo"), "32");
    EXPECT_EQ(Estado("Distrito Federal"), "53");
    EXPECT_EQ(Estado("Rondônia"), "11");
    EXPECT_EQ(Estado(" Mato Grosso "), "51");
    // "Mato Grosso" is the start of this name, so the pair 51 and 50 shows that the whole name
    // decides.
    EXPECT_EQ(Estado("Mato Grosso do Sul"), "50");
    EXPECT_EQ(Estado("Exterior"), "");
    EXPECT_EQ(Estado(""), "");
}

TEST(TabelaConsulta, TodasAs27UnidadesTemCodigoDistinto) {
    std::set<std::string> codigos;
    for (const char* uf : {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MT", "MS", "PA",
                           "PB", "PE", "PI", "PR", "RJ", "RO", "RN", "RR", "RS", "SC", "SE", "SP", "TO"}) {
        auto c = Estado(uf);
        EXPECT_EQ(c.size(), 2u) << uf;
        codigos.insert(c);
    }
    // The set drops repeats, so 27 entries mean that no two states share a code.
    EXPECT_EQ(codigos.size(), 27u);
}

TEST(TabelaConsulta, DescricaoDaCfopComOuSemPonto) {
    lookup::TabelaArquivo t;
    t.SelecionaTabela(lookup::kTabelaCFOP);
    EXPECT_EQ(t.Consulta("5102"), "Venda de mercadoria adquirida ou recebida de terceiros");
    EXPECT_EQ(t.Consulta("5.102"), "Venda de mercadoria adquirida ou recebida de terceiros");
    EXPECT_EQ(t.Consulta("9999"), "");
    // Selecting an unknown table must pass quietly; the error is expected from the query.
    t.SelecionaTabela(99);
    EXPECT_ANY_THROW(t.Consulta("5102"));
}

}  // namespace
