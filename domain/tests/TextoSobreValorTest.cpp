// Text properties kept as another type: codes kept as whole numbers, the
// count's Alteracao kept as a boolean, and two names of one quantity.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <rt/Error.h>

#include <domain/caixa/cDPFechamentoCaixaConciliado.h>
#include <domain/estoque/cDPBalanco.h>
#include <domain/estoque/cDPFiltrosEstoque.h>
#include <domain/producao/cDPPrevisaoInsumos.h>
#include <domain/relatorios/dtoRelatorioPessoa.h>

namespace {

// One text property under test: writes the text, reads it back.
struct Propriedade {
    const char* nome;
    std::function<void(const std::string&)> escreve;
    std::function<std::string()> le;
};

struct Caso {
    const char* propriedade;
    std::string texto;
    std::string lido;  // what reads back; the earlier value when erro is set
    int32_t erro;
};

cDPFechamentoCaixaConciliado fechamento;
cDPFiltrosEstoque filtros;
dtoRelatorioPessoa pessoa;
cDPBalanco balanco;

Propriedade Achar(const std::string& nome) {
    if (nome == "CodigoEspecie")
        return {"CodigoEspecie", [](const std::string& t) { fechamento.CodigoEspecie(t); },
                [] { return fechamento.CodigoEspecie(); }};
    if (nome == "Empresa")
        return {"Empresa", [](const std::string& t) { filtros.Empresa(t); }, [] { return filtros.Empresa(); }};
    if (nome == "CodigogrupoPersonalizado")
        return {"CodigogrupoPersonalizado", [](const std::string& t) { pessoa.CodigogrupoPersonalizado(t); },
                [] { return pessoa.CodigogrupoPersonalizado(); }};
    return {"Alteracao", [](const std::string& t) { balanco.Alteracao(t); }, [] { return balanco.Alteracao(); }};
}

class TextoSobreValor : public ::testing::TestWithParam<Caso> {};

}  // namespace

TEST_P(TextoSobreValor, ReadsBackTheStoredValuesTextAndABadTextRaisesAndKeepsTheEarlierValue) {
    const Caso& caso = GetParam();
    Propriedade p = Achar(caso.propriedade);
    p.escreve(caso.propriedade == std::string("Alteracao") ? "True" : "3");  // the earlier value
    int32_t erro = 0;
    try {
        p.escreve(caso.texto);
    } catch (const rt::Error& e) {
        erro = e.Number();
    }
    EXPECT_EQ(erro, caso.erro);
    EXPECT_EQ(p.le(), caso.lido);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TextoSobreValor,
    ::testing::Values(Caso{"CodigoEspecie", "01", "1", 0}, Caso{"CodigoEspecie", "-12", "-12", 0},
                      Caso{"CodigoEspecie", "dinheiro", "3", rt::errnum::TypeMismatch},
                      Caso{"CodigoEspecie", "", "3", rt::errnum::TypeMismatch},
                      Caso{"CodigoEspecie", "2147483648", "3", rt::errnum::Overflow},
                      Caso{"Empresa", "7", "7", 0}, Caso{"Empresa", "07", "7", 0},
                      Caso{"Empresa", "32767", "32767", 0},
                      Caso{"Empresa", "32768", "3", rt::errnum::Overflow},
                      Caso{"Empresa", "loja", "3", rt::errnum::TypeMismatch},
                      Caso{"CodigogrupoPersonalizado", "0012", "12", 0},
                      Caso{"CodigogrupoPersonalizado", "2147483647", "2147483647", 0},
                      Caso{"CodigogrupoPersonalizado", "", "3", rt::errnum::TypeMismatch},
                      Caso{"CodigogrupoPersonalizado", "99999999999", "3", rt::errnum::Overflow},
                      Caso{"Alteracao", "False", "False", 0}, Caso{"Alteracao", "0", "False", 0},
                      Caso{"Alteracao", "-1", "True", 0}, Caso{"Alteracao", "false", "False", 0},
                      Caso{"Alteracao", "sim", "True", rt::errnum::TypeMismatch},
                      Caso{"Alteracao", "", "True", rt::errnum::TypeMismatch}),
    [](const ::testing::TestParamInfo<Caso>& info) {
        return std::string(info.param.propriedade) + "_" + std::to_string(info.index);
    });

TEST(QtdNecessaria, BothNamesReadAndWriteOneStoredQuantity) {
    cDPPrevisaoInsumos previsao;
    previsao.QuantidadeNecessaria(rt::Currency(5));
    EXPECT_EQ(previsao.QtdNecessaria(), rt::Currency(5));
    previsao.QtdNecessaria(rt::Currency(7));
    EXPECT_EQ(previsao.QuantidadeNecessaria(), rt::Currency(7));
}
