// The movement display over stub screens: each member's screen, modality,
// open-screen test and instance policy; what the members hand over and read
// back; the closing of every screen of the library.
#include "TelasMovimentoTest.h"

#include <screens/movement/FacesTelas.h>
#include <screens/movement/TelasMovimento.h>
#include <screens/movement/cDisplayMovimentos.h>

#include <core/cCondicao.h>
#include <domain/compras/dtoTelaAnaliseCompras.h>
#include <domain/documentos/cDPVendaItem.h>
#include <domain/email/dtoDadosEnvioEmail.h>
#include <domain/fiscal/cDPFunRural.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/produtos/cDPSelecaoEnderecoEstoque.h>

#include <email/Remetente.h>

#include <dlg/Dialogs.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A screen with nothing handed to it.
template <class Face = face::TelaMovimento>
std::shared_ptr<ui::Form> Stub(const char* formulario, const char* legenda) {
    // Only the plain face takes a name and a caption. Any other face is default-constructed and
    // the arguments are ignored, which is why its rows pass empty strings and why its caption has
    // to come from the face itself. The choice must be made at compile time, since an ordinary if
    // would need both constructors on every face.
    if constexpr (std::is_same_v<Face, face::TelaMovimento>)
        return ui::New<face::TelaMovimento>(formulario, legenda);
    else
        return ui::New<Face>();
}

// One row per member of the display. The form name is the key for the replaced factory, the modal
// script and the count of open windows; the caption is compared with what a modal screen shows.
// When testeAberta holds a caption, the member must refuse to open while a window with that
// caption is open.
struct Membro {
    const char* nome;
    const char* formulario;
    const char* legenda;
    const char* testeAberta;  // nullptr: none
    bool modal;
    bool nova;  // a fresh screen per call (else the kept one)
    std::function<std::shared_ptr<ui::Form>()> stub;
    std::function<void(cDisplayMovimentos&)> chama;
};

// The expected behaviour of the display as a table, which two tests walk through. A new member
// that opens a screen needs a row here to be covered by either of them. The table is returned by
// value, and the range-for of the callers keeps it alive until their loop ends.
std::vector<Membro> Membros() {
    // Captured as a maker and not as an object, so every call of a row works on a product of its
    // own.
    auto produto = [] {
        auto p = std::make_shared<cDPProduto>();
        p->Codigo = "P1";
        p->Descricao = "ARROZ";
        return p;
    };
    using D = cDisplayMovimentos;
    return {
        {"AnaliseDeCompras", "frm_analise_compras", "Análise de produtos para compra", nullptr, false, true,
         [] { return Stub("frm_analise_compras", "Análise de produtos para compra"); },
         [](D& d) { d.AnaliseDeCompras(); }},
        {"PedidoMercadoria", "movimento_pedido_mercadoria", "Pedido Compra de Mercadoria", nullptr, false, true,
         [] { return Stub<face::movimento_pedido_mercadoria>("", ""); }, [](D& d) { d.PedidoMercadoria(); }},
        {"ConsultaPedidoMercadoria", "frm_manutencao_pedidos_compras", "Manutenção Pedidos de Compras",
         "Manutenção Pedidos de Compras", false, true,
         [] { return Stub("frm_manutencao_pedidos_compras", "Manutenção Pedidos de Compras"); },
         [](D& d) { d.ConsultaPedidoMercadoria(); }},
        {"ProcessamentoEstoque", "processamento_estoque", "Processamento de Estoque", "Processamento de Estoque",
         false, true, [] { return Stub("processamento_estoque", "Processamento de Estoque"); },
         [](D& d) { d.ProcessamentoEstoque(); }},
        {"EncerramentoInventario", "frm_encerramento_inventario", "Manutenção de Inventário",
         "Manutenção de Inventário", false, true,
         [] { return Stub("frm_encerramento_inventario", "Manutenção de Inventário"); },
         [](D& d) { d.EncerramentoInventario(); }},
        {"EnvioEmail", "frm_email", "Envio de email", "Envio de email", true, true,
         [] { return Stub<face::frm_email>("", ""); },
         [](D& d) { d.EnvioEmail(std::make_shared<dtoDadosEnvioEmail>()); }},
        {"ParticipantesVenda", "frm_participantesvenda", "Participantes da venda", nullptr, true, true,
         [] { return Stub<face::frm_participantesvenda>("", ""); },
         [](D& d) {
             // The pointer stays empty: the row checks how the screen is opened, not what it is
             // given.
             std::shared_ptr<cDPParticipantesVenda> p;
             d.ParticipantesVenda(p);
         }},
        {"ChamaTelaDadosLoteporProduto", "frm_loteporproduto", "Detalhes do Lote por Produto", nullptr, true, false,
         [] { return Stub<face::frm_loteporproduto>("", ""); },
         [](D& d) { d.ChamaTelaDadosLoteporProduto("P1", "ARROZ", "7", "A"); }},
        {"ChamaTelaPedidoCompraAberto", "frm_consultapedidoscompraemaberto", "Pedido de Compra Pendentes", nullptr,
         true, false, [] { return Stub<face::frm_consultapedidoscompraemaberto>("", ""); },
         [produto](D& d) {
             // Product and company only satisfy the signature here;
             // PendingOrdersScreenIsFilledInItsOrder checks what the screen does with them.
             auto p = produto();
             auto e = std::make_shared<cDPEmpresas>();
             d.ChamaTelaPedidoCompraAberto(p, e);
         }},
        {"selecaoUndCodBarras", "frm_selecaoUndSecundaria", "Seleção de Unidade Secundária do  Produto", nullptr,
         true, true, [] { return Stub<face::frm_selecaoUndSecundaria>("", ""); },
         [](D& d) {
             auto c = std::make_shared<rt::Collection>();
             d.selecaoUndCodBarras(c);
         }},
        {"movimentoConsumo", "frm_consultaMovimentoConsumo", "Consulta Movimentação Consumo Próprio",
         "Movimento Produtos Consumo", false, true,
         [] { return Stub("frm_consultaMovimentoConsumo", "Consulta Movimentação Consumo Próprio"); },
         [](D& d) { d.movimentoConsumo(); }},
        {"ChamaTelaAlteraFinanceiroReceber", "frm_alteraFinanceiroReceber", "Alteração de Títulos",
         "Alteração de Títulos", false, true,
         [] { return Stub("frm_alteraFinanceiroReceber", "Alteração de Títulos"); },
         [](D& d) { d.ChamaTelaAlteraFinanceiroReceber(); }},
        {"ChamaTelaConsultaSaldoEnderecoEstoque", "frm_consulta_saldo_endereco_estoque",
         "Manutenção de Estoque por Endereço", nullptr, false, false,
         [] { return Stub("frm_consulta_saldo_endereco_estoque", "Manutenção de Estoque por Endereço"); },
         [](D& d) { d.ChamaTelaConsultaSaldoEnderecoEstoque(); }},
        {"ChamaTelaSelecaoEnderecoEstoque", "frm_selecao_endereco_estoque", "Selecione o Endereço de estoque",
         "Selecione o Endereço de estoque", true, true,
         [] { return Stub<face::frm_selecao_endereco_estoque>("", ""); },
         [](D& d) {
             std::shared_ptr<cDPSelecaoEnderecoEstoque> s;
             d.ChamaTelaSelecaoEnderecoEstoque(s);
         }},
        {"ChamaTelaConsultaMovEnderecoEstoque", "frm_consulta_mov_end_estoque", "Movimentação - Endereço de Estoque",
         nullptr, false, false,
         [] { return Stub("frm_consulta_mov_end_estoque", "Movimentação - Endereço de Estoque"); },
         [](D& d) { d.ChamaTelaConsultaMovEnderecoEstoque(); }},
        {"ChamaTelaResumoFunRural", "frm_resumo_funrural", "Resumo do FunRural", nullptr, true, false,
         [] { return Stub<face::frm_resumo_funrural>("", ""); },
         [](D& d) {
             std::shared_ptr<cDPFunRural> f;
             d.ChamaTelaResumoFunRural(f);
         }},
        {"ChamaTelaSaldoEnderecoEstoque", "frm_saldo_endereco_estoque", "Saldo - Endereço de Estoque",
         "Saldo - Endereço de Estoque", true, true, [] { return Stub<face::frm_saldo_endereco_estoque>("", ""); },
         [produto](D& d) {
             auto p = produto();
             d.ChamaTelaSaldoEnderecoEstoque(p);
         }},
        {"ChamaTelaProcessaSaldoEnderecoEstoque", "frm_processa_endereco_estoque",
         "Processamento do endereço de estoque", "Processamento do endereço de estoque", true, true,
         [] { return Stub("frm_processa_endereco_estoque", "Processamento do endereço de estoque"); },
         [](D& d) { d.ChamaTelaProcessaSaldoEnderecoEstoque(); }},
        {"ChamaTelaFechamentoCaixaConciliado", "frm_fechamento_caixa_conciliado", "Fechamento de Caixa Conciliado",
         nullptr, false, false,
         [] { return Stub("frm_fechamento_caixa_conciliado", "Fechamento de Caixa Conciliado"); },
         [](D& d) { d.ChamaTelaFechamentoCaixaConciliado(); }},
        {"ChamaTelaTransEspecieCaixa", "frm_trans_especies_caixa", "Transferência de Espécies do Caixa", nullptr,
         false, false, [] { return Stub("frm_trans_especies_caixa", "Transferência de Espécies do Caixa"); },
         [](D& d) { d.ChamaTelaTransEspecieCaixa(); }},
        {"ChamaTelaImportarMovimentoCaixaFilial", "frm_importaMovimentoCaixaFilial", "Importar Movimento Financeiro",
         nullptr, false, false,
         [] { return Stub("frm_importaMovimentoCaixaFilial", "Importar Movimento Financeiro"); },
         [](D& d) { d.ChamaTelaImportarMovimentoCaixaFilial(); }},
        {"ChamaTelaFechamentoContabil", "frm_fechamento_contabil", "Fechamento Contabil", nullptr, false, false,
         [] { return Stub("frm_fechamento_contabil", "Fechamento Contabil"); },
         [](D& d) { d.ChamaTelaFechamentoContabil(); }},
        {"ChamaTelaParcelamentoBaixaPagar", "frm_parcelamentoBaixaPagar", "Parcelamento a pagar", nullptr, true, true,
         [] { return Stub<face::frm_parcelamentoBaixaPagar>("", ""); },
         [](D& d) {
             std::shared_ptr<dtoParcelamentoBaixaPagar> p;
             d.ChamaTelaParcelamentoBaixaPagar(p);
         }},
        {"ChamaTelaMovimentoMetaVendas", "MovimentoMetaVendas", "Movimento Meta de Vendas", nullptr, false, false,
         [] { return Stub("MovimentoMetaVendas", "Movimento Meta de Vendas"); },
         [](D& d) { d.ChamaTelaMovimentoMetaVendas(); }},
        {"ChamaTelaMovimentoComissaoParticipantes", "movimento_comissao_participantes",
         "Movimento comissão dos participantes", nullptr, false, false,
         [] { return Stub("movimento_comissao_participantes", "Movimento comissão dos participantes"); },
         [](D& d) { d.ChamaTelaMovimentoComissaoParticipantes(); }},
        {"ChamaTelaManutencaoComissaoParticipantes", "Movimento_comissao_manutencao", "Manutenção das comissões",
         nullptr, true, true, [] { return Stub<face::Movimento_comissao_manutencao>("", ""); },
         [](D& d) {
             std::shared_ptr<cDPVendaItem> i;
             bool avulso = true;
             d.ChamaTelaManutencaoComissaoParticipantes(i, avulso);
         }},
        {"ChamaTelaResumoMovimento", "frm_resumo_movimento", "Resumo do Movimento", nullptr, true, false,
         [] { return Stub<face::frm_resumo_movimento>("", ""); },
         [](D& d) {
             int32_t s = 9;
             std::string t = "E";
             d.ChamaTelaResumoMovimento(s, t);
         }},
        {"ChamaTelaOportunidadeDesconto", "frm_oportunidade_desconto", "Oportunidade de desconto!", nullptr, true,
         true, [] { return Stub<face::frm_oportunidade_desconto>("", ""); },
         [](D& d) {
             // Four zero amounts are enough to open the dialog; the values handed over and read
             // back are checked in ResultsAreReadAfterTheDialogClosed.
             rt::Currency a, b, c, e;
             d.ChamaTelaOportunidadeDesconto(a, b, c, e);
         }},
        {"ChamaTelaOportunidadeDescontoTotalDaVenda", "frm_oportunidade_desconto", "Oportunidade de desconto!",
         nullptr, true, true, [] { return Stub<face::frm_oportunidade_desconto>("", ""); },
         [](D& d) {
             // Same form name as the row before, reached through the other member, so both rows
             // replace the same factory, each in its own turn.
             rt::Currency a, b, c;
             d.ChamaTelaOportunidadeDescontoTotalDaVenda(a, b, c);
         }},
    };
}

class cDisplayMovimentosTest : public TelasMovimentoTest {
protected:
    // The factory of a kind replaced by one that counts what it built.
    struct Contagem {
        // Weak pointers, so that counting does not keep a screen alive: the size tells how many
        // were built, and lock() tells whether someone else still holds one.
        std::vector<std::weak_ptr<ui::Form>> feitas;
    };
    // The stub maker is copied into the factory and the count is shared with the test, so the
    // factory does not depend on the row it was made from. It records a screen at the moment it is
    // built, even if that screen is never shown.
    std::unique_ptr<telas_movimento::TrocaTela> Troca(const Membro& m, std::shared_ptr<Contagem> contagem) {
        return std::make_unique<telas_movimento::TrocaTela>(m.formulario, [stub = m.stub, contagem] {
            auto t = stub();
            contagem->feitas.push_back(t);
            return t;
        });
    }
    // Counts open windows and not built ones; compared with Contagem, it exposes a screen that was
    // built without being shown.
    static int Abertas(const char* formulario) {
        int n = 0;
        for (ui::Form* f : ui::OpenForms("Holvex"))
            if (f->FormName() == formulario) ++n;
        return n;
    }

    // Both calls of a member go through this one display, as they would in a running program.
    cDisplayMovimentos display;
};

// Two calls of each member: a modal screen shows and is closed by the user
// each time; a modeless one stays open. A fresh screen per call, or the one
// kept; a second call while a screen with the test's caption is open shows
// the test's box and opens nothing.
TEST_F(cDisplayMovimentosTest, EachMemberOpensItsScreenWithItsModalityAndInstance) {
    for (const Membro& m : Membros()) {
        SCOPED_TRACE(m.nome);
        auto contagem = std::make_shared<Contagem>();
        // Held in a local for the whole turn, so both calls find the counting factory. It has to
        // be in place before the first call, because a kept screen is built only then.
        auto troca = Troca(m, contagem);
        // A second call is refused only if the first one left a window with the tested caption
        // open. Modal screens are closed by then, so their test finds nothing. movimentoConsumo
        // tests for "Movimento Produtos Consumo", which is not its own caption, so its second call
        // opens a second window.
        const bool recusaSegunda = !m.modal && m.testeAberta && std::string(m.testeAberta) == m.legenda;
        for (int vez = 0; vez < 2; ++vez) {
            // A script serves one showing, so a modal row queues one in each pass, and the script
            // must unload the form or the member would not return.
            if (m.modal)
                telas->ExpectModal(m.formulario, [&](ui::Form& f) {
                    // The comparison is exact, down to the two spaces in the caption of
                    // frm_selecaoUndSecundaria.
                    EXPECT_EQ(f.Caption(), m.legenda);
                    EXPECT_TRUE(f.IsShownModally());
                    f.Unload();
                });
            if (vez == 1 && recusaSegunda) caixas->ExpectMsgBox();
            // Another window in front, to see the kept screen come back to it.
            auto outra = ui::New<face::TelaMovimento>("outra", "Outra");
            // Shown only for modeless rows, and before the call, so that the member's screen has
            // to come forward over a window that is already active.
            if (!m.modal) outra->Show();
            m.chama(display);
            outra->Unload();
        }
        // Three outcomes: refused the second time, 1 build; a fresh screen per call, 2; a kept
        // screen, 1. A refused row also has nova set, so the refusal has to be looked at first.
        const size_t esperadas = recusaSegunda ? 1 : m.nova ? 2 : 1;
        EXPECT_EQ(contagem->feitas.size(), esperadas);
        if (!m.modal) {
            // Modeless screens stay open after the call, so two fresh ones are two windows, while
            // a kept or refused one is a single window.
            EXPECT_EQ(Abertas(m.formulario), static_cast<int>(esperadas));
            // ASSERT and not EXPECT, because back() on an empty vector is undefined and the next
            // lines go on to use the screen.
            ASSERT_FALSE(contagem->feitas.empty());
            auto ultima = contagem->feitas.back().lock();
            // The local shared pointers ended with the stub's call, so the lock succeeds only if
            // the screen is held elsewhere, as an open window must be.
            ASSERT_TRUE(ultima);
            if (!m.nova) {
                EXPECT_EQ(ultima.get(), ui::ActiveForm()) << "the kept screen is brought to the front";
            }
        }
        if (recusaSegunda) {
            ASSERT_EQ(caixas->Boxes().size(), 1u);
            EXPECT_EQ(caixas->LastBox().prompt, "Tela já se encontra aberta");
        } else {
            // All other rows stay silent, including modal members with a caption test, whose first
            // showing was closed before the second call.
            EXPECT_TRUE(caixas->Boxes().empty());
        }
        // The next row needs a clean start: a box left in the list would upset its count of
        // exactly one or none, and a window left open could be found by its caption test.
        caixas->Clear();
        ui::CloseForms("Holvex");
    }
}

// The open-screen test of every member that has one: with a window of that
// caption open (of any library), the box and no screen; the consumption
// search is refused while the consumption entry screen is open.
TEST_F(cDisplayMovimentosTest, AnOpenScreenOfTheTestedCaptionStopsTheMember) {
    for (const Membro& m : Membros()) {
        if (!m.testeAberta) continue;
        SCOPED_TRACE(m.nome);
        auto contagem = std::make_shared<Contagem>();
        auto troca = Troca(m, contagem);
        // A plain form of another library whose caption alone matches: the test under check must
        // go by caption, not by form name, type or library.
        auto aberta = ui::New<ui::Form>("aberta", "Outra");
        // The caption tested for, which is not always the member's own: for movimentoConsumo it is
        // that of the consumption entry screen.
        aberta->SetCaption(m.testeAberta);
        aberta->Show();
        caixas->ExpectMsgBox();
        m.chama(display);
        // The refusal comes before the factory is asked, so no screen is built and then thrown
        // away. No modal script is queued for the modal rows either, as none of them may get that
        // far.
        EXPECT_TRUE(contagem->feitas.empty());
        EXPECT_EQ(caixas->LastBox().prompt, "Tela já se encontra aberta");
        aberta->Unload();
        caixas->Clear();
    }
}

TEST_F(cDisplayMovimentosTest, AMemberWhoseScreenIsNotBuiltSaysSoAndAnswersNothing) {
    // An empty factory makes the form count as not built. The member then shows a box that ends
    // with the form name given here, and returns an empty answer instead of failing.
    telas_movimento::TrocaTela semTela("frm_selecaoUndSecundaria", nullptr);
    caixas->ExpectMsgBox();
    auto colecao = std::make_shared<rt::Collection>();
    EXPECT_EQ(display.selecaoUndCodBarras(colecao), "");
    EXPECT_EQ(caixas->LastBox().prompt,
              "Esta tela ainda não está disponível nesta versão do sistema (frm_selecaoUndSecundaria).");
}

TEST_F(cDisplayMovimentosTest, NoMailSenderOpensNoMailDialog) {
    // The factory counts its calls, so the test can tell that the dialog was never built, not
    // merely that it was never shown.
    int feitas = 0;
    telas_movimento::TrocaTela troca("frm_email", [&] {
        ++feitas;
        return ui::New<face::frm_email>();
    });
    // This factory yields an empty sender for whatever kind it is asked for, which is the
    // condition EnvioEmail meets before it would build its dialog.
    email::DefineFabrica([](uint8_t) { return std::shared_ptr<email::IRemetente>(); });
    caixas->ExpectMsgBox();
    display.EnvioEmail(std::make_shared<dtoDadosEnvioEmail>());
    // Taken back right after the call, because the setting is made through a free function and
    // does not end with this test's locals.
    email::DefineFabrica(nullptr);
    EXPECT_EQ(feitas, 0);
    EXPECT_EQ(caixas->LastBox().prompt, "Arquivo cdosys.dll não localizado no system32");
    EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbInformation);  // the information box of icon code 0
}

// The batch screen gets the third argument as its status and the fourth as
// its sequence; the kept dialog shows the values of the last call.
TEST_F(cDisplayMovimentosTest, BatchScreenTakesItsLastTwoArgumentsCrosswise) {
    telas_movimento::TrocaTela troca("frm_loteporproduto", [] { return ui::New<face::frm_loteporproduto>(); });
    // Two passes, because this screen is kept between calls: the second shows that P2 replaces
    // what the first call left in the same fields.
    for (const char* codigo : {"P1", "P2"}) {
        telas->ExpectModal<face::frm_loteporproduto>("frm_loteporproduto", [&](face::frm_loteporproduto& t) {
            EXPECT_EQ(t.strCodProduto, codigo);
            EXPECT_EQ(t.lbl_descricao.Caption(), std::string("ARROZ ") + codigo);
            EXPECT_EQ(t.strStatus, "terceiro");
            EXPECT_EQ(t.strSequencia, "quarto");
            t.Unload();
        });
        // Words in place of real values for the last two arguments make a swap visible: "terceiro"
        // must arrive as the status and "quarto" as the sequence.
        display.ChamaTelaDadosLoteporProduto(codigo, std::string("ARROZ ") + codigo, "terceiro", "quarto");
    }
}

// The pending-orders screen loads when its label is first touched and then
// finds the company already in its request; the condition comes after, on
// the item's product.
class PedidosPendentesRegistrados : public face::frm_consultapedidoscompraemaberto {
public:
    // Both start at values the test does not expect, -1 against 7 and true against false, so a
    // Form_Load that never ran cannot pass for a correct one.
    int32_t empresaNaCarga = -1;
    bool condicaoNaCarga = true;

protected:
    void Form_Load() override {
        // Copies the state at the moment of loading. The request object goes on changing
        // afterwards, so reading it at the end could not show what was already there when the
        // screen loaded.
        empresaNaCarga = dtoTelaAnalise->DPMovimentacao()->Empresa()->Codigo;
        condicaoNaCarga = static_cast<bool>(dtoTelaAnalise->Condicao);
    }
};

TEST_F(cDisplayMovimentosTest, PendingOrdersScreenIsFilledInItsOrder) {
    // Kept outside the factory so the test can still read the screen after the modal call has
    // ended and the form is unloaded.
    std::shared_ptr<PedidosPendentesRegistrados> tela;
    telas_movimento::TrocaTela troca("frm_consultapedidoscompraemaberto", [&] {
        tela = ui::New<PedidosPendentesRegistrados>();
        return tela;
    });
    auto produto = std::make_shared<cDPProduto>();
    produto->Codigo = "P1";
    produto->Descricao = "ARROZ";
    auto loja = std::make_shared<cDPEmpresas>();
    // Company 7 differs from the logged-in company 3, so finding 7 proves that the argument was
    // used and not the session's company.
    loja->Codigo = 7;
    telas->ExpectModal<PedidosPendentesRegistrados>("frm_consultapedidoscompraemaberto",
                                                    [](PedidosPendentesRegistrados& t) {
                                                        EXPECT_EQ(t.lbl_descricao.Caption(), "P1 - ARROZ");
                                                        t.Unload();
                                                    });
    display.ChamaTelaPedidoCompraAberto(produto, loja);
    ASSERT_TRUE(tela);
    EXPECT_EQ(tela->empresaNaCarga, 7);
    // Taken with the check below, this fixes the order: no condition while loading, one present at
    // the end. A condition set before the label is touched would already be seen by Form_Load.
    EXPECT_FALSE(tela->condicaoNaCarga);
    ASSERT_TRUE(tela->dtoTelaAnalise->Condicao);
    // The condition filters the item's product column by the code of the product handed in, "P1",
    // and not by its description.
    EXPECT_EQ(tela->dtoTelaAnalise->Condicao->Coluna(), "IM.fk_produto");
    EXPECT_EQ(tela->dtoTelaAnalise->Condicao->Valor(), "P1");
}

// What the dialogs leave when they close is what the members answer.
TEST_F(cDisplayMovimentosTest, ResultsAreReadAfterTheDialogClosed) {
    // Every factory used below is replaced before the first call. Each builds the bare face, whose
    // public fields the scripts read and fill as a user's choices would.
    telas_movimento::TrocaTela desconto("frm_oportunidade_desconto",
                                        [] { return ui::New<face::frm_oportunidade_desconto>(); });
    telas_movimento::TrocaTela unidade("frm_selecaoUndSecundaria",
                                       [] { return ui::New<face::frm_selecaoUndSecundaria>(); });
    telas_movimento::TrocaTela endereco("frm_selecao_endereco_estoque",
                                        [] { return ui::New<face::frm_selecao_endereco_estoque>(); });
    telas_movimento::TrocaTela funrural("frm_resumo_funrural", [] { return ui::New<face::frm_resumo_funrural>(); });
    telas_movimento::TrocaTela comissao("Movimento_comissao_manutencao",
                                        [] { return ui::New<face::Movimento_comissao_manutencao>(); });

    // Takes cents and scales them by 100, since the raw value counts ten-thousandths: 1050 cents
    // become raw 105000, which is 10,50.
    const auto reais = [](int64_t centavos) { return rt::Currency::FromRaw(centavos * 100); };
    // The total-of-sale mode hands a current quantity of 0, whatever the
    // quantity mode handed before.
    telas->ExpectModal<face::frm_oportunidade_desconto>(
        "frm_oportunidade_desconto", [&](face::frm_oportunidade_desconto& t) {
            EXPECT_EQ(t.curQuantidadeAtual, reais(300));
            EXPECT_EQ(t.curValorUnitario, reais(1050));
            // The script leaves its choice in the form and unloads it; the member must read the
            // field after that, so 9,99 arriving below shows that the value outlives the closing.
            t.curValorSelecionado = reais(999);
            t.Unload();
        });
    rt::Currency q = reais(300), v = reais(1050), d = reais(100), p = reais(500);
    EXPECT_EQ(display.ChamaTelaOportunidadeDesconto(q, v, d, p), reais(999));
    telas->ExpectModal<face::frm_oportunidade_desconto>(
        "frm_oportunidade_desconto", [&](face::frm_oportunidade_desconto& t) {
            // This script belongs to the next item-mode call, not to the total mode. It is queued
            // together with the one below, and the two are used up in the order they were queued.
            t.curQuantidadeAtual = reais(7);  // as if a screen kept it
            t.Unload();
        });
    // A fresh screen each time: a kept one would still show the 7.
    telas->ExpectModal<face::frm_oportunidade_desconto>(
        "frm_oportunidade_desconto", [&](face::frm_oportunidade_desconto& t) {
            EXPECT_EQ(t.curQuantidadeAtual, rt::Currency());
            EXPECT_EQ(t.curTotalDaVenda, reais(20000));
            EXPECT_EQ(t.curDefinicaoNoDesconto, reais(100));
            EXPECT_EQ(t.curPercentualDesconto, reais(500));
            t.curValorSelecionado = reais(19000);
            t.Unload();
        });
    // The script chose nothing before closing, so the untouched selection comes back as zero; the
    // 9,99 of the earlier call must not reappear.
    EXPECT_EQ(display.ChamaTelaOportunidadeDesconto(q, v, d, p), rt::Currency());
    rt::Currency total = reais(20000);
    // The threshold and percentage keep their meaning from item mode, 1,00 and 5,00, while the
    // total of 200,00 travels in a field of its own.
    EXPECT_EQ(display.ChamaTelaOportunidadeDescontoTotalDaVenda(total, d, p), reais(19000));

    telas->ExpectModal<face::frm_selecaoUndSecundaria>("frm_selecaoUndSecundaria",
                                                       [](face::frm_selecaoUndSecundaria& t) {
                                                           t.strCodigoUNSec = "789";
                                                           t.Unload();
                                                       });
    auto unidades = std::make_shared<rt::Collection>();
    EXPECT_EQ(display.selecaoUndCodBarras(unidades), "789");

    // A second object, separate from the one handed in, so that the pointer comparison after the
    // call can tell which of the two came back.
    auto escolhido = std::make_shared<cDPSelecaoEnderecoEstoque>();
    telas->ExpectModal<face::frm_selecao_endereco_estoque>(
        "frm_selecao_endereco_estoque", [&](face::frm_selecao_endereco_estoque& t) {
            EXPECT_TRUE(t.dpSelecaoEnderecoEstoque);
            t.dpSelecaoEnderecoEstoque = escolhido;
            t.Unload();
        });
    auto selecao = std::make_shared<cDPSelecaoEnderecoEstoque>();
    display.ChamaTelaSelecaoEnderecoEstoque(selecao);
    // This member answers through its argument: the caller's own pointer now refers to the object
    // the dialog left behind.
    EXPECT_EQ(selecao, escolhido);

    auto resumo = std::make_shared<cDPFunRural>();
    telas->ExpectModal<face::frm_resumo_funrural>("frm_resumo_funrural", [&](face::frm_resumo_funrural& t) {
        t.cDPFunRural = resumo;
        t.Unload();
    });
    std::shared_ptr<cDPFunRural> dado = std::make_shared<cDPFunRural>();
    // Here the answer is the return value, and it is the object the script put into the form, not
    // the one passed in.
    EXPECT_EQ(display.ChamaTelaResumoFunRural(dado), resumo);

    auto item = std::make_shared<cDPVendaItem>();
    telas->ExpectModal<face::Movimento_comissao_manutencao>(
        "Movimento_comissao_manutencao", [&](face::Movimento_comissao_manutencao& t) {
            EXPECT_EQ(t.DPItem, item);
            EXPECT_TRUE(t.bolAvulso);
            t.Unload();
        });
    bool avulso = true;
    // The script does not replace the item, so the same object goes in and comes back.
    EXPECT_EQ(display.ChamaTelaManutencaoComissaoParticipantes(item, avulso), item);
}

// Three open screens, the middle one refusing: each asked once, newest
// first; the refusing one stays open; another library's screen is left.
class TelaQueConta : public face::TelaMovimento {
public:
    // One name serves as form name and caption. The list is held by reference and shared by all
    // the forms of the test, which is what puts their questions into a single order.
    TelaQueConta(const char* nome, std::vector<std::string>& perguntas, bool recusa)
        : TelaMovimento(nome, nome), perguntas_(perguntas), recusa_(recusa) {}

protected:
    // The name is noted before the refusal, so a screen that declines is counted too. A Cancel
    // other than zero keeps the form loaded.
    void Form_QueryUnload(int& Cancel, int) override {
        perguntas_.push_back(FormName());
        if (recusa_) Cancel = 1;
    }

private:
    std::vector<std::string>& perguntas_;
    bool recusa_;
};

TEST_F(cDisplayMovimentosTest, FechaTelasAsksEachScreenOnceNewestFirst) {
    std::vector<std::string> perguntas;
    auto a = ui::New<TelaQueConta>("primeira", perguntas, false);
    auto b = ui::New<TelaQueConta>("segunda", perguntas, true);
    auto c = ui::New<TelaQueConta>("terceira", perguntas, false);
    // Not a counting form and of another library, so it neither adds to the list nor may be
    // closed.
    auto alheia = ui::New<ui::Form>("alheia", "Fenrow");
    // The foreign window is shown between the second and the third screen, so FechaTelas has to
    // step over it in the middle of its walk. The list type is spelled out because the pointers
    // have different types and need a common one.
    for (auto* f : std::initializer_list<ui::Form*>{a.get(), b.get(), alheia.get(), c.get()}) f->Show();
    display.FechaTelas();
    // Each name appears once and "primeira" is still reached after "segunda" refused: a refusal
    // neither ends the walk nor brings a second question.
    EXPECT_EQ(perguntas, (std::vector<std::string>{"terceira", "segunda", "primeira"}));
    EXPECT_FALSE(a->IsLoaded());
    EXPECT_TRUE(b->IsLoaded());
    EXPECT_FALSE(c->IsLoaded());
    EXPECT_TRUE(alheia->IsLoaded());
}

} // namespace
