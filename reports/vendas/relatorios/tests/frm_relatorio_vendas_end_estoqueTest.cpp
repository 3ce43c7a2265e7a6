// Sales by stock address with a stand-in for the bridge: the three lookups
// found and not found on the real database, an empty code opening the
// external lookup (and its cancel), a stock-address code that is not a
// number, "Datas inválidas!" calling nothing, and the five texts handed over
// (empty when not chosen). Opened modal from the sales report screen.
#include "VendasRelatoriosTest.h"

#include <reports/vendas/relatorios/frm_relatorio_vendas_end_estoque.h>
#include <reports/vendas/relatorios/frm_relatorios_vendas.h>

#include <com/Registry.h>
#include <domain/interfaces/cIChamadorPontoNet.h>
#include <domain/resultados/cDPRetornoConsultaCadastro.h>

#include <rt/Date.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <optional>

namespace {

using Strings = std::vector<std::string>;

// Answers every lookup from `escolha` and records each call in order, so a test sets the answer
// before it presses a key and reads the calls afterwards.
class PonteEnderecoEstoque : public cIChamadorPontoNet {
public:
    std::shared_ptr<cDPRetornoConsultaCadastro> ConsultarCadastro(eConsultaCadastroNet& eTipo) override {
        consultas.push_back(static_cast<int>(eTipo));
        auto r = std::make_shared<cDPRetornoConsultaCadastro>();
        // Without a choice the result is still an object, with its code and description left as
        // constructed; this plays the user's cancel.
        if (escolha) {
            r->Codigo = escolha->first;
            r->Descricao = escolha->second;
        }
        return r;
    }
    void ImprimirVendasPorEnderecoEstoque(std::string& inicial, std::string& final_, std::string& cliente,
                                          std::string& produto, std::string& endereco) override {
        // The texts arrive by reference, so they are copied here and stay as they were at the
        // moment of the call, whatever the screen does to its own strings later.
        impressoes.push_back({inicial, final_, cliente, produto, endereco});
    }
    std::vector<int> consultas;
    std::optional<std::pair<std::string, std::string>> escolha;
    std::vector<Strings> impressoes;
};

class VendasEnderecoEstoque : public VendasRelatoriosTest {
protected:
    void SetUp() override {
        VendasRelatoriosTest::SetUp();
        // The tables are emptied first, so 12, P1 and 5 are the only codes that exist and 99, XX
        // and 77 are sure to miss.
        Db().Exec(
            "DELETE FROM cliente; DELETE FROM produto; DELETE FROM grupo; DELETE FROM estoque; "
            "DELETE FROM tb_endereco_estoque; "
            "INSERT INTO cliente (codigo, razao_social, nome_fantasia, inativo, empresa) VALUES "
            "(12, 'MERCADO SILVA LTDA', 'MERCADO', 0, 3); "
            "INSERT INTO grupo (codigo, nome, empresa) VALUES ('01', 'FERRAGENS', 3); "
            "INSERT INTO produto (codigo, descricao, codigo_grupo) VALUES ('P1', 'PARAFUSO', '01'); "
            "INSERT INTO estoque (codigo_do_produto, empresa, quantidade) VALUES ('P1', 3, 1); "
            "INSERT INTO tb_endereco_estoque (pk_endereco_estoque, descricao, fk_empresa) VALUES (5, 'RUA A', 3)");
        tela = ui::New<frm_relatorio_vendas_end_estoque>();
        tela->Show();
    }
    void TearDown() override {
        // A test may have closed the screen already, as the Escape one does, and the pointer is
        // null if the setup stopped before creating it.
        if (tela && tela->IsLoaded()) tela->Unload();
        VendasRelatoriosTest::TearDown();
    }
    // A code typed and Enter pressed in its box.
    void Enter(ui::TextBox& caixa, const char* texto) {
        // The old text is cleared before typing, so the new code replaces it instead of joining
        // it. With an empty `texto` nothing is typed and Enter falls on an empty box, the case
        // that opens the external lookup.
        ui::user::Focus(caixa);
        caixa.SetText("");
        if (*texto) ui::user::Type(caixa, texto);
        ui::user::PressKey(*tela, ui::vbKeyReturn);
    }

    // Fixes today at 15/03/2024, the date the tests expect in the date boxes of a fresh or
    // restored screen.
    rt::ScopedClock relogio{rt::DateFromParts(2024, 3, 15, 10, 0, 0)};
    std::shared_ptr<PonteEnderecoEstoque> ponte = std::make_shared<PonteEnderecoEstoque>();
    // The factory returns the same object on each creation, so what the screen calls is what the
    // test inspects. It must stay declared after `ponte`, since members are initialised in
    // declaration order and the capture copies that pointer.
    com::ScopedClassRegistration registro{"Nubrel.cChamadorDotNet", [p = ponte] { return rt::ObjectPtr(p); }};
    std::shared_ptr<frm_relatorio_vendas_end_estoque> tela;
};

TEST_F(VendasEnderecoEstoque, LookupsFoundAndNotFound) {
    EXPECT_EQ(tela->Caption(), "Vendas por Endereço de Estoque");
    EXPECT_EQ(tela->udpDataInicial.Text(), "15/03/2024");
    EXPECT_TRUE(tela->utxtNomeCliente.Locked());
    struct Caso {
        // Pointers to members let one loop drive all the lookups; they are bound to the screen of
        // the running test inside the loop.
        ui::TextBox frm_relatorio_vendas_end_estoque::*codigo;
        ui::TextBox frm_relatorio_vendas_end_estoque::*nome;
        const char* achado;
        const char* descricao;
        const char* ausente;
        const char* mensagem;
    };
    using T = frm_relatorio_vendas_end_estoque;
    const Caso casos[] = {
        {&T::utxtCodigoCliente, &T::utxtNomeCliente, "12", "MERCADO SILVA LTDA", "99", "Cliente não encontrado!"},
        {&T::utxtCodigoProduto, &T::utxtDescricaoProduto, "P1", "PARAFUSO", "XX", "Produto não encontrado!"},
        {&T::utxtCodigoEnderecoEstoque, &T::utxtDescricaoEnderecoEstoque, "5", "RUA A", "77",
         "Endereço de Estoque não encontrado!"},
        // A code that is no number finds nothing, as an unknown one.
        {&T::utxtCodigoEnderecoEstoque, &T::utxtDescricaoEnderecoEstoque, "5", "RUA A", "A1",
         "Endereço de Estoque não encontrado!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ausente);
        ui::TextBox& codigo = (*tela).*(c.codigo);
        ui::TextBox& nome = (*tela).*(c.nome);
        Enter(codigo, c.achado);
        EXPECT_EQ(codigo.Text(), c.achado);
        EXPECT_EQ(nome.Text(), c.descricao);
        // Announced between the two entries, because only the unknown code brings a message. The
        // found code before it also fills both boxes, so the empty texts checked below prove they
        // were cleared.
        caixas->ExpectMsgBox();
        Enter(codigo, c.ausente);
        EXPECT_EQ(caixas->LastBox().prompt, c.mensagem);
        EXPECT_EQ(codigo.Text(), "");
        EXPECT_EQ(nome.Text(), "");
    }
    // Known or unknown, a typed code is looked up without the bridge.
    EXPECT_TRUE(ponte->consultas.empty());
    // Leaving a client code that is not a number only clears the name.
    Enter(tela->utxtCodigoCliente, "12");
    // The box needs the focus again before it can lose it: the text is set with no Enter, and
    // moving to another box is what triggers the check.
    ui::user::Focus(tela->utxtCodigoCliente);
    tela->utxtCodigoCliente.SetText("abc");
    ui::user::Focus(tela->utxtCodigoEnderecoEstoque);
    EXPECT_EQ(tela->utxtNomeCliente.Text(), "");
}

TEST_F(VendasEnderecoEstoque, AnEmptyCodeOpensTheExternalLookup) {
    ponte->escolha = {"12", "MERCADO SILVA LTDA"};
    Enter(tela->utxtCodigoCliente, "");
    EXPECT_EQ(tela->utxtCodigoCliente.Text(), "12");
    EXPECT_EQ(tela->utxtNomeCliente.Text(), "MERCADO SILVA LTDA");
    ponte->escolha = {"5", "RUA A"};
    Enter(tela->utxtCodigoEnderecoEstoque, "");
    EXPECT_EQ(tela->utxtDescricaoEnderecoEstoque.Text(), "RUA A");
    // Cancelled: both boxes empty.
    ponte->escolha.reset();
    Enter(tela->utxtCodigoProduto, "");
    EXPECT_EQ(tela->utxtCodigoProduto.Text(), "");
    EXPECT_EQ(tela->utxtDescricaoProduto.Text(), "");
    // One entry for each of the three Enters above, in their order, the cancelled one included.
    EXPECT_EQ(ponte->consultas, (std::vector<int>{5, 24, 16}));
}

TEST_F(VendasEnderecoEstoque, GenerateHandsTheFiveTextsOrRefusesTheDates) {
    // The end date is still 15/03/2024, so a start on the 20th turns the period around.
    tela->udpDataInicial.SetText("20/03/2024");
    caixas->ExpectMsgBox();
    ui::user::Click(tela->ubGerar);
    EXPECT_EQ(caixas->LastBox().prompt, "Datas inválidas!");
    EXPECT_TRUE(ponte->impressoes.empty());

    tela->udpDataInicial.SetText("01/03/2024");
    ui::user::Click(tela->ubGerar);
    Enter(tela->utxtCodigoCliente, "12");
    Enter(tela->utxtCodigoEnderecoEstoque, "5");
    ui::user::Click(tela->ubGerar);
    // Comparing the whole list also proves there were just two calls. The first has no filter
    // chosen; the second carries the codes, not the names, and leaves the product empty between
    // client and address.
    EXPECT_EQ(ponte->impressoes, (std::vector<Strings>{{"01/03/2024", "15/03/2024", "", "", ""},
                                                       {"01/03/2024", "15/03/2024", "12", "", "5"}}));
    EXPECT_TRUE(tela->IsLoaded()) << "the screen stays open";

    ui::user::Click(tela->ubRestaurarPadrao);
    EXPECT_EQ(tela->utxtCodigoCliente.Text(), "");
    EXPECT_EQ(tela->udpDataInicial.Text(), "15/03/2024");
    ui::user::Focus(tela->utxtCodigoProduto);
    ui::user::PressKey(*tela, ui::vbKeyEscape);
    EXPECT_FALSE(tela->IsLoaded());
}

TEST_F(VendasEnderecoEstoque, TheSalesScreenOpensItModal) {
    auto vendas = ui::New<frm_relatorios_vendas>();
    vendas->Show();
    std::string legenda;
    // The handler is set before the click because the modal form runs inside it. The caption is
    // copied out before the unload, and would stay empty if the form never opened.
    telas->ExpectModal("Vendas por Endereço de Estoque", [&](ui::Form& f) {
        legenda = f.Caption();
        f.Unload();
    });
    ui::user::Click(vendas->ubVendasEnderecoEstoque);
    EXPECT_EQ(legenda, "Vendas por Endereço de Estoque");
    // The fixture's teardown unloads only `tela`, so this screen is closed here.
    vendas->Unload();
}

} // namespace
