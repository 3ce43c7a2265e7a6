// The registration display's members of the country, quick person,
// commission, controlled-product licence and traceability layout screens,
// as one table: the screen each opens, modal or modeless (a modeless one
// brought forward when asked again), what it hands the screen and what it
// answers.
#include <screens/registration/tests/TelasCadastroTest.h>

#include <domain/comissao/cDPComissaoFuncaoParticipante.h>
#include <domain/comissao/cDPComissaoGrupoParticipante.h>
#include <domain/pessoas/cDPPessoa.h>
#include <screens/registration/frame/cDisplayCadastros.h>
#include <screens/registration/produtos/cadastro_cliente_licenca_pf_produtos.h>
#include <screens/registration/comissoes/cadastro_comissao_definicao.h>
#include <screens/registration/produtos/cadastro_layout_importacao_rastreabilidade.h>
#include <screens/registration/pessoas/cadastro_pais.h>
#include <screens/registration/pessoas/frm_cadastro_rapido_pessoa.h>
#include <domain/cadastros/cDPLicencaProdutoPF.h>

#include <rt/Currency.h>
#include <ui/Input.h>

#include <functional>
#include <string>

namespace {

// Runs display members through one table, each row carrying the call to make and the texts to
// expect. The call turns the member's answer into text, so members that return nothing, a flag or
// a record compare in the same way. For a modal row a handler is registered first, and it reads
// and closes the screen while the member is still waiting; for a modeless row the screen is looked
// up by its caption after the call. SetUp supplies the one licence the table needs.
class DisplayCadastrosRegistrosMenoresTest : public TelasCadastroTest {
protected:
    void SetUp() override {
        TelasCadastroTest::SetUp();
        // One licence, number 1 of customer 40000, with no product row: the licence member's row
        // expects the message for an empty list and reads the 1 back from the screen.
        Db().Exec("TRUNCATE tb_cliente_licenca_pf_produtos, tb_cliente_licenca_pf; "
                  "INSERT INTO tb_cliente_licenca_pf (pk_codigo, fk_cliente, licenca_pf) VALUES (1, 40000, 'PF-1')");
    }
    void TearDown() override {
        // Both modeless screens of the table are released before the base fixture is taken down; a
        // further modeless row needs its screen added here.
        ui::ReleaseDefaultInstance<cadastro_pais>();
        ui::ReleaseDefaultInstance<cadastro_layout_importacao_rastreabilidade>();
        TelasCadastroTest::TearDown();
    }
};

TEST_F(DisplayCadastrosRegistrosMenoresTest, EachMemberOpensItsScreenHandsItsArgumentsAndAnswers) {
    struct Membro {
        const char* membro;
        const char* tela;
        const char* legenda;
        bool modal;
        std::function<std::string(cDisplayCadastros&)> chama;  // what the member answers
        const char* resposta;
        // May be empty: the loop tests it before calling, since calling an empty std::function
        // throws, and then compares an empty text with an empty esperado.
        std::function<std::string(ui::Form&)> entregue;  // what the modal screen was handed
        const char* esperado;
    };
    auto pessoa = std::make_shared<cDPPessoa>();
    pessoa->TipoDefPessoa = eTipoDefinicaoPessoa::Fornecedor;
    const Membro membros[] = {
        {"CadastroPais", "cadastro_pais", "Cadastro de País", false,
         [](cDisplayCadastros& d) {
             d.CadastroPais();
             return std::string();
         },
         "", {}, ""},
        {"CadastroRapidoPessoa", "frm_cadastro_rapido_pessoa", "Cadastro de pessoa", true,
         [&](cDisplayCadastros& d) {
             // A copy of the pointer goes in, so the comparison with pessoa afterwards shows
             // whether the member put another object in its place.
             auto p = pessoa;
             const bool r = d.CadastroRapidoPessoa(p);
             return std::string(r ? "true" : "false") + (p == pessoa ? ", a mesma pessoa" : ", outra pessoa");
         },
         "false, a mesma pessoa",
         [](ui::Form& f) {
             return std::string(static_cast<frm_cadastro_rapido_pessoa&>(f).uoptFornecedor.Value() ? "Fornecedor" : "");
         },
         "Fornecedor"},
        {"CadastroComissaoFuncaoParticipantes", "cadastro_comissao_funcao_participante",
         "Cadastro de função do participante", true,
         [](cDisplayCadastros& d) {
             // Closed without saving anything, the screen still yields a record, with
             // Identificador 0; a null answer would read "nada".
             auto f = d.CadastroComissaoFuncaoParticipantes();
             return f ? "função " + std::to_string(f->Identificador) : std::string("nada");
         },
         "função 0", {}, ""},
        {"CadastroComissaoGrupoParticipante", "cadastro_comissao_grupo_participante",
         "Cadastro de Grupo de Participante", true,
         [](cDisplayCadastros& d) {
             auto g = d.CadastroComissaoGrupoParticipante();
             return g ? "grupo " + std::to_string(g->Identificador) : std::string("nada");
         },
         "grupo 0", {}, ""},
        {"CadastroComissaoDefinicao", "cadastro_comissao_definicao", "Cadastro de definição das comissões", true,
         [](cDisplayCadastros& d) {
             int32_t diferenciada = 9;
             rt::Currency geral = rt::Currency::FromDouble(2.5);
             d.CadastroComissaoDefinicao(diferenciada, geral);
             return std::string();
         },
         "",
         [](ui::Form& f) {
             auto& t = static_cast<cadastro_comissao_definicao&>(f);
             return std::to_string(t.lngIdComissaoDiferenciada) + " " + t.curPercComissaoGeral.ToString();
         },
         "9 2.5"},
        {"cadastroLicencaProdutoPF", "cadastro_cliente_licenca_pf_produtos", "Relação de Produtos Por Licença PF",
         true,
         [this](cDisplayCadastros& d) {
             int32_t cliente = 40000;
             std::string licenca = "PF-1", razao = "QUIMICA SUL LTDA";
             caixas->ExpectMsgBox();  // a licence without products says so
             return std::string(d.cadastroLicencaProdutoPF(cliente, licenca, razao) ? "true" : "false");
         },
         "true",
         [](ui::Form& f) {
             auto& t = static_cast<cadastro_cliente_licenca_pf_produtos&>(f);
             // Customer, licence and name are what the call passed. The 1 was not passed: it is
             // the pk_codigo of the row from SetUp, so the screen has to find the licence from the
             // other values.
             return t.txt_codigoCliente.Text() + " " + t.txt_clienteLicencaPF.Text() + " " + t.txt_nomeCliente.Text() +
                    " licença " + std::to_string(t.IdLicenca());
         },
         "40000 PF-1 QUIMICA SUL LTDA licença 1"},
        {"CadastroLayoutImportacaoRastreabilidade", "cadastro_layout_importacao_rastreabilidade",
         "Cadastro Layout de importação de rastreabilidade", false,
         [](cDisplayCadastros& d) {
             d.CadastroLayoutImportacaoRastreabilidade();
             return std::string();
         },
         "", {}, ""},
    };
    cDisplayCadastros display;
    for (const Membro& m : membros) {
        SCOPED_TRACE(m.membro);
        caixas->Clear();
        if (m.modal) {
            std::string legenda, entregue;
            // Must come before the call, which does not return until the handler has closed the
            // window. Caption and handed values are copied to locals because they are compared
            // after the screen has closed.
            telas->ExpectModal(m.tela, [&](ui::Form& f) {
                legenda = f.Caption();
                if (m.entregue) entregue = m.entregue(f);
                ui::user::CloseWindow(f);
            });
            EXPECT_EQ(m.chama(display), m.resposta);
            EXPECT_EQ(legenda, m.legenda);
            EXPECT_EQ(entregue, m.esperado);
            EXPECT_TRUE(ui::OpenForms("Fenrow").empty());
            continue;
        }
        EXPECT_EQ(m.chama(display), m.resposta);
        ui::Form* tela = ui::FindOpenForm(m.legenda);
        ASSERT_TRUE(tela);
        // Another window takes the front, so tela can be the active form again only if the second
        // call raised it.
        auto outra = ui::New<outra_janela>();
        outra->Show(ui::Modality::Modeless);
        m.chama(display);
        EXPECT_EQ(ui::ActiveForm(), tela);
        // The screen and outra_janela; a second copy of the screen would make it 3.
        EXPECT_EQ(ui::OpenForms("Fenrow").size(), 2u);
        // Both go before the next row, as a modal row expects no open form at all.
        outra->Unload();
        tela->Unload();
    }
}

}  // namespace
