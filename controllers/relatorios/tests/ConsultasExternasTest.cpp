// The external lookups of the report filters (a recording bridge stand-in):
// each member opens the lookup of its kind and hands back what the user
// chose; the movements summary's addressee opens the client lookup only for
// "Cliente" and answers the chosen code as a number, 0 when none was chosen.
#include <controllers/relatorios/cCtrlListagemMovimentacoes.h>
#include <controllers/relatorios/cCtrlRelEmissaoDuplicata.h>
#include <controllers/testing/FalsosControladores.h>

#include <mappers/testing/MapeadoresTest.h>

#include <domain/financeiro/cDPPortador.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

class ConsultasExternas : public MapeadoresTest {
protected:
    // A fixture member, so gtest builds a new one for each test and the user's choice has to be
    // set again in each test body.
    Falsos falsos;
};

TEST_F(ConsultasExternas, EachMemberOpensItsKind) {
    // Set once for the whole table: the four lookups below all have to answer 41, so a choice is
    // not used up by the first lookup that reads it.
    falsos.Escolhe("41", "MARIA");
    cCtrlRelEmissaoDuplicata duplicata;
    cCtrlListagemMovimentacoes movimentacoes;
    const struct {
        const char* membro;
        // Wrapped in a function because the members answer differently: three hand back an object
        // whose Codigo is read here, while BuscarProduto's answer is used as it comes.
        std::function<std::string()> abre;  // the code handed back
        eConsultaCadastroNet tipo;
    } casos[] = {
        {"ConsultarPessoaCliente", [&] { return duplicata.ConsultarPessoaCliente()->Codigo; },
         eConsultaCadastroNet::Cliente},
        {"ConsultarConsultaTipoDocumento", [&] { return duplicata.ConsultarConsultaTipoDocumento()->Codigo; },
         eConsultaCadastroNet::TipoDocumento},
        {"ConsultarPortador", [&] { return duplicata.ConsultarPortador()->Codigo; }, eConsultaCadastroNet::Portador},
        {"BuscarProduto", [&] { return movimentacoes.BuscarProduto(); }, eConsultaCadastroNet::produto},
    };
    for (const auto& c : casos) {
        // Forgets the previous row's lookup. Without it the second row would find Cliente and
        // TipoDocumento recorded and fail against its single expected kind.
        falsos->consultas.clear();
        EXPECT_EQ(c.abre(), "41") << c.membro;
        EXPECT_EQ(falsos->consultas, std::vector<eConsultaCadastroNet>{c.tipo}) << c.membro;
    }
    EXPECT_TRUE(caixas->Boxes().empty());
}

struct CasoDestinatario {
    const char* nome;
    const char* tipo;
    const char* escolhido;  // nullptr: the user left the lookup
    eConsultaCadastroNet consulta;
    // The answer as a number: the chosen text "41" has to come back as 41.
    int32_t codigo;
};

class Destinatario : public ConsultasExternas, public ::testing::WithParamInterface<CasoDestinatario> {};

TEST_P(Destinatario, ClientOnlyForCliente) {
    const auto& c = GetParam();
    // With nullptr no choice is set at all, which differs from the row that chooses an empty code.
    // Both must end in 0.
    if (c.escolhido) falsos.Escolhe(c.escolhido, "X");
    std::string tipo = c.tipo;
    EXPECT_EQ(cCtrlListagemMovimentacoes().BuscarDestinatario(tipo), c.codigo);
    // The lookup is recorded even when the user leaves it, so the two rows that answer 0 still
    // expect one Cliente entry here.
    EXPECT_EQ(falsos->consultas, std::vector<eConsultaCadastroNet>{c.consulta});
    EXPECT_TRUE(caixas->Boxes().empty());
}

// The type is matched exactly: "cliente" in lower case and the empty text both open the supplier
// lookup, so that lookup is the fallback and not a match on "Fornecedor".
INSTANTIATE_TEST_SUITE_P(
    Casos, Destinatario,
    ::testing::Values(CasoDestinatario{"Client", "Cliente", "41", eConsultaCadastroNet::Cliente, 41},
                      CasoDestinatario{"Supplier", "Fornecedor", "77", eConsultaCadastroNet::Fornecedor, 77},
                      CasoDestinatario{"EmptyTextIsSupplier", "", "77", eConsultaCadastroNet::Fornecedor, 77},
                      CasoDestinatario{"LowerCaseIsSupplier", "cliente", "77", eConsultaCadastroNet::Fornecedor, 77},
                      CasoDestinatario{"NothingChosen", "Cliente", "", eConsultaCadastroNet::Cliente, 0},
                      CasoDestinatario{"LookupLeft", "Cliente", nullptr, eConsultaCadastroNet::Cliente, 0}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ConsultasExternas, SummaryPrintoutGoesToTheBridgeWithItsPeriod) {
    auto movimentacoes = std::make_shared<rt::Collection>();
    movimentacoes->Add(rt::Variant(std::string("linha")));
    std::string inicial = "01/03/2024", final_ = "31/03/2024";
    cCtrlListagemMovimentacoes().Imprimir(inicial, final_, movimentacoes);
    EXPECT_EQ(falsos->impressoes, std::vector<std::string>{"01/03/2024..31/03/2024:1"});
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(ConsultasExternas, UnknownCarrierCodeIsNothingWithoutAMessage) {
    // The table is emptied first, so 5 is the one code that exists and the 9 below is a
    // well-formed code with no row.
    Db().Exec("DELETE FROM banco; INSERT INTO banco (codigo, nome) VALUES (5, 'Caixa Loja')");
    cCtrlRelEmissaoDuplicata ctrl;
    for (const char* codigo : {"9", "", "0", "abc"}) {
        std::string texto = codigo;
        EXPECT_EQ(ctrl.ObterTipoPortador(texto), nullptr) << codigo;
    }
    // The counterpart of the loop: a code that exists does bring its row, so the nulls above come
    // from the codes and not from a lookup that finds nothing.
    std::string cinco = "5";
    auto portador = ctrl.ObterTipoPortador(cinco);
    ASSERT_TRUE(portador);
    EXPECT_EQ(portador->NomeBanco, "Caixa Loja");
    EXPECT_TRUE(caixas->Boxes().empty());
}

}  // namespace
