// "Gerar": the eighteen rules that turn the choices into a report kind, the
// title and layout of each, the filter and header objects handed over, the
// product-group request of kind 18, a new mapper for every run, the modal
// preview shown in the wait state, and the runs that show nothing.
#include "FinanceiroTest.h"

#include <reports/financeiro/arSubFinanceiroReceberGrupoProdutos.h>
#include <reports/financeiro/cLayoutFinanceiro.h>
#include <reports/financeiro/frm_relatorios_financeiro.h>

#include <domain/financeiro/dtoRelFinanceiro.h>

#include <report/Viewer.h>
#include <ui/Input.h>

namespace {

// Each test starts from an open screen with March 2024 typed in and the scripted mapper
// registered. Runs go through the real button, so a test reads the results from the preview, from
// the screen itself and from the calls the script recorded.
class GerarRelatorio : public FinanceiroTest {
protected:
    void SetUp() override {
        FinanceiroTest::SetUp();
        UsaMapaRoteirizado();
        // The base SetUp puts a fresh script in place, so the result has to be set after it. The
        // row's total of 105 is what the preview prints as "105,00", the text Gera looks for.
        MapaFinanceiroRoteirizado::Atual().resultado = Resultado({Titulo("MERCADO SILVA LTDA", "D1", 100, 5, 0, 105)});
        tela = ui::New<frm_relatorios_financeiro>();
        tela->Show();
        tela->udpFIDataInicial.SetText("01/03/2024");
        tela->udpFIDataFinal.SetText("31/03/2024");
    }
    void TearDown() override {
        // The pointer is still null if SetUp stopped before the screen was made, and a test may
        // already have unloaded it. The unload comes before the base TearDown, while the fixture
        // the screen runs on is still up.
        if (tela && tela->IsLoaded()) tela->Unload();
        FinanceiroTest::TearDown();
    }

    // What the preview showed, read while it was open.
    struct Mostrado {
        std::string layout;
        std::string titulo;
        // Stays -1 for a layout that is not a cLayoutFinanceiro, as with kind 18. No row of the
        // table expects -1, so a value that was not read cannot pass for a real one.
        int16_t eRelatorio = -1;
        bool saldoImpresso = false;  // the row's balance 105,00 on page 1
        std::string tipoPeriodo;
        std::string periodo;
        std::string versao;
        // This default and the next are the opposite of what the rule table expects, so its checks
        // fail if the preview never opens.
        bool telaHabilitada = true;
        bool aguardeVisivel = false;
    };
    // Runs the report once and returns what its preview held. The handler is queued before the
    // click because the modal opens inside it; the handler fills m by reference, and the click
    // returns once the form is closed.
    Mostrado Gera() {
        Mostrado m;
        telas->ExpectModal("Visualizador", [&](ui::Form& f) {
            // A cast to a reference throws if the form is not the viewer, whereas the pointer
            // casts below give null and so choose between the two kinds of layout.
            auto& v = dynamic_cast<rpt::Viewer&>(f);
            m.layout = v.Layout()->Name;
            m.telaHabilitada = tela->Enabled();
            m.aguardeVisivel = tela->ugbAguarde.Visible();
            if (auto* l = dynamic_cast<cLayoutFinanceiro*>(v.Layout().get())) {
                m.titulo = l->DPRelatorio->Relatorio;
                m.periodo = l->DPRelatorio->Periodo;
                m.versao = l->DPRelatorio->Versao;
                m.eRelatorio = l->eRelatorio;
                // The match is on an item's whole text, and the flag stays true once one item on
                // the first page has matched.
                for (const auto& item : v.Doc().Page(0).Items) m.saldoImpresso |= item.Text == "105,00";
                m.tipoPeriodo = l->strTipoPeriodo;
            } else if (auto* g = dynamic_cast<arSubFinanceiroReceberGrupoProdutos*>(v.Layout().get())) {
                m.titulo = g->dtoRelatorio->Relatorio;
            }
            // Closing comes last, since the layout and the document above are read through the
            // open viewer.
            f.Unload();
        });
        ui::user::Click(tela->ubFIGerar);
        return m;
    }
    std::shared_ptr<frm_relatorios_financeiro> tela;
};

// One screen runs all the rows in turn, so each row starts from the choices the one before it
// left. There are nineteen rows for eighteen kinds, because kind 13 serves both receivables and
// payables and differs there in title and in the mapper method called.
TEST_F(GerarRelatorio, EachRuleGivesItsKindTitleAndLayout) {
    struct Caso {
        int modo;
        const char* tipo;
        const char* referencia;
        int16_t relatorio;
        const char* titulo;
        const char* layout;
    };
    const Caso casos[] = {
        {1, "Analítico", "Geral", 1, "Contas a Receber - Analítico", "arFinanceiroGenerico"},
        {1, "Sintético", "Data", 5, "Contas a Receber por Data - Sintetico", "arSubFinanceiroReceberDataSintetico"},
        {1, "Analítico", "Data", 2, "Contas a Receber por Data - Analítico", "arSubFinanceiroReceberDataAnalitico"},
        {1, "Sintético", "Cliente", 6, "Contas a Receber por Cliente - Sintetico",
         "arSubFinanceiroReceberClienteSintetico"},
        {1, "Analítico", "Cliente", 3, "Contas a Receber por Cliente - Analítico",
         "arSubFinanceiroReceberClienteAnalitico"},
        {1, "Analítico", "Ponto Locação", 4, "Contas a Receber por Ponto de Locação - Analítico",
         "arSubFinanceiroReceberLocacaoAnalitico"},
        {1, "Sintético", "Ponto Locação", 7, "Contas a Receber por Ponto de Locação - Sintetico",
         "arSubFinanceiroReceberLocacaoSintetico"},
        {1, "Analítico", "Grupo de Produtos", 18, "Financeiro a receber por grupo de produtos - Analítico",
         "arSubFinanceiroReceberGrupoProdutos"},
        {2, "Analítico", "Geral", 8, "Contas a Pagar - Analítico", "arFinanceiroGenerico"},
        {2, "Sintético", "Data", 10, "Contas a Pagar por Data - Sintetico", "arSubFinanceiroReceberDataSintetico"},
        {2, "Analítico", "Data", 9, "Contas a Pagar por Data - Analítico", "arSubFinanceiroReceberDataAnalitico"},
        {2, "Sintético", "Fornecedor", 12, "Contas a Pagar por Fornecedor - Sintetico",
         "arSubFinanceiroReceberClienteSintetico"},
        {2, "Analítico", "Fornecedor", 11, "Contas a Pagar por Fornecedor - Analítico",
         "arSubFinanceiroReceberClienteAnalitico"},
        {2, "Sintético", "Transportadora", 15, "Contas a Pagar por Transportadora - Sintetico",
         "arSubFinanceiroReceberClienteSintetico"},
        {2, "Analítico", "Transportadora", 14, "Contas a Pagar por Transportadora - Analítico",
         "arSubFinanceiroReceberClienteAnalitico"},
        {2, "Sintético", "Funcionário", 17, "Contas a Pagar por Funcionário - Sintetico",
         "arSubFinanceiroReceberClienteSintetico"},
        {2, "Analítico", "Funcionário", 16, "Contas a Pagar por Funcionário - Analítico",
         "arSubFinanceiroReceberClienteAnalitico"},
        {1, "Sintético", "Tipo Documento", 13, "Contas a Receber por Tipo Documento - Sintetico",
         "arSubFinanceiroReceberTipoDocSintetico"},
        {2, "Sintético", "Tipo Documento", 13, "Contas a Pagar por Tipo Documento - Sintetico",
         "arSubFinanceiroReceberTipoDocSintetico"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        // The dates are typed again after a change of mode, so the period check below does not
        // depend on what the switch leaves in those boxes.
        if (tela->Modo() != c.modo) {
            ui::user::Click(c.modo == 1 ? tela->ubFITitulosReceber : tela->ubFITitulosPagar);
            tela->udpFIDataInicial.SetText("01/03/2024");
            tela->udpFIDataFinal.SetText("31/03/2024");
        }
        ui::user::ChooseItem(tela->ucbFIReferencia, c.referencia);
        // The reference is chosen first because the type box may then be closed to choice. In that
        // case the screen itself must already show the row's type, which the next check proves.
        if (tela->ucbFITipo.Enabled()) ui::user::ChooseItem(tela->ucbFITipo, c.tipo);
        EXPECT_EQ(tela->ucbFITipo.Text(), c.tipo);
        // The script counts mappers across all rows, so each run is measured against the count
        // just before it.
        const int antes = MapaFinanceiroRoteirizado::Atual().mapasCriados;
        const Mostrado m = Gera();
        EXPECT_EQ(tela->TipoRelatorio(), c.relatorio);
        EXPECT_EQ(m.layout, c.layout);
        EXPECT_EQ(m.titulo, c.titulo);
        EXPECT_EQ(MapaFinanceiroRoteirizado::Atual().mapasCriados, antes + 1) << "a new mapper per run";
        EXPECT_FALSE(m.telaHabilitada);
        EXPECT_TRUE(m.aguardeVisivel);
        EXPECT_TRUE(tela->Enabled());
        EXPECT_FALSE(tela->ugbAguarde.Visible());
        // Kind 18 goes to another mapper method and another layout family, from which Gera reads
        // only the title. The checks after this one would find the defaults of Mostrado.
        if (c.relatorio == 18) {
            EXPECT_EQ(MapaFinanceiroRoteirizado::Atual().chamadas.back(), "PorGrupoProdutos");
            continue;
        }
        EXPECT_EQ(MapaFinanceiroRoteirizado::Atual().chamadas.back(), c.modo == 1 ? "Receber" : "Pagar");
        EXPECT_EQ(m.periodo, "01/03/2024 A 31/03/2024");
        EXPECT_EQ(m.versao, "Pendentes");
        // The screen reports kind 13, but its layout receives 0; for the other kinds here the two
        // numbers agree, such as 5 on the screen and 5 in the layout.
        EXPECT_EQ(m.eRelatorio, c.relatorio == 13 ? 0 : c.relatorio);
        EXPECT_TRUE(m.saldoImpresso);
        // Only the general reports, kinds 1 and 8, hand the period type to their layout; the
        // others leave it empty.
        EXPECT_EQ(m.tipoPeriodo, c.relatorio == 1 || c.relatorio == 8 ? "Vencimento" : "");
    }
}

TEST_F(GerarRelatorio, TheFilterObjectCarriesTheChoicesAndTheScreensOwnLists) {
    ui::user::ChooseItem(tela->ucbFIReferencia, "Cliente");
    ui::user::ChooseItem(tela->ucbFICondicaoTitulo, "Baixados");
    ui::user::ChooseItem(tela->ucbFIPeriodo, "Baixa");
    ui::user::Click(tela->chkFIdadospagamento);
    ui::user::Click(tela->chkFIapenasvenda);
    ui::user::ChooseItem(tela->ucbFIRelacaoPontoLocacao, "Ativa");
    ui::user::ChooseItem(tela->ucbFIPesquisarPor, "Cliente");
    ui::user::ChooseItem(tela->ucbFICampo, "Código");
    ui::user::Focus(tela->utxtFICondicao);
    ui::user::Type(tela->utxtFICondicao, "12");
    // Return goes to the form, not to the text box, and runs the search. Code 12 matches one of
    // the three registered clients, which is why the list later counts 1.
    ui::user::PressKey(*tela, ui::vbKeyReturn);
    Gera();
    const auto f = MapaFinanceiroRoteirizado::Atual().filtros.back();
    EXPECT_TRUE(f->Receber);
    EXPECT_EQ(f->Visualizacao, "Analítico");
    // The filter's tipo holds the reference choice, while the type choice "Analítico" travels in
    // Visualizacao.
    EXPECT_EQ(f->tipo, "Cliente");
    EXPECT_EQ(f->Status, "Baixados");
    EXPECT_EQ(f->Periodo, "Baixa");
    EXPECT_EQ(f->Inicial, "01/03/2024");
    EXPECT_EQ(f->Final, "31/03/2024");
    EXPECT_EQ(f->Consulta, eConsultaCadastro::ConsultaCliente);
    EXPECT_EQ(f->Clientes(), tela->Lista("Clientes")) << "the screen's own list, not a copy";
    EXPECT_EQ(f->Clientes()->Count(), 1);
    EXPECT_TRUE(f->DadosPagamento);
    EXPECT_FALSE(f->Observacao);
    EXPECT_TRUE(f->ApenasVendas);
    EXPECT_FALSE(f->PesquisaNormal);
    EXPECT_EQ(f->RelacaoPontoLocacao, "Ativa");
    EXPECT_FALSE(f->JuntarDataProrrogado);
    EXPECT_FALSE(f->ApenasFornecedores);
    // The next run gets a new filter object over the same lists.
    Gera();
    // Since f still holds the first filter, its address cannot be reused, so different pointers do
    // mean different objects.
    EXPECT_NE(MapaFinanceiroRoteirizado::Atual().filtros.back(), f);
    EXPECT_EQ(MapaFinanceiroRoteirizado::Atual().filtros.back()->Clientes(), f->Clientes());
}

TEST_F(GerarRelatorio, KindEighteenHandsItsOwnRequest) {
    std::shared_ptr<dtoRelFinanceiro> pedido;
    std::shared_ptr<LinhasRelatorio> linhas;
    bool impressa = false;
    // Only the lines of this helper request are used: title D1 is worth 100, of which 60 falls to
    // BEBIDAS. The dates and status checked below come from the screen's own request.
    MapaFinanceiroRoteirizado::Atual().grupos = PedidoGrupoProdutos({{"01 - BEBIDAS", "D1", "ANA", 60, 100}})->Itens();
    ui::user::ChooseItem(tela->ucbFIReferencia, "Grupo de Produtos");
    telas->ExpectModal("Visualizador", [&](ui::Form& f) {
        auto& v = dynamic_cast<rpt::Viewer&>(f);
        auto& layout = dynamic_cast<arSubFinanceiroReceberGrupoProdutos&>(*v.Layout());
        // The shared pointers keep the request and the rows alive after the viewer is unloaded, so
        // they can be checked outside the handler.
        pedido = layout.dtoRelatorio;
        linhas = layout.linhas;
        for (const auto& item : v.Doc().Page(0).Items) impressa |= item.Text == "ANA";
        f.Unload();
    });
    ui::user::Click(tela->ubFIGerar);
    ASSERT_NE(pedido, nullptr);
    EXPECT_EQ(pedido->Relatorio, "Financeiro a receber por grupo de produtos - Analítico");
    EXPECT_EQ(pedido->DataInicio, rt::DateSerial(2024, 3, 1));
    EXPECT_EQ(pedido->DataFinal, rt::DateSerial(2024, 3, 31));
    // The request carries 1 here, not the screen's kind number 18.
    EXPECT_EQ(pedido->TipoRelatorio, 1);
    EXPECT_EQ(pedido->Status, "Pendentes");
    // The rows are the mapper's stream, walked as the layout printed them.
    ASSERT_NE(linhas, nullptr);
    EXPECT_EQ(linhas->Count(), 1);
    EXPECT_TRUE(impressa);
    // Pointer equality: the request refers to the very filter the mapper was called with.
    EXPECT_EQ(pedido->DPFiltros, MapaFinanceiroRoteirizado::Atual().filtros.back());
}

TEST_F(GerarRelatorio, AFailingMapperLeavesTheScreenEnabledAndShowsNoPreview) {
    // The script still records a call when it fails, and then answers null. The exact list below
    // therefore proves one attempt and no retry.
    MapaFinanceiroRoteirizado::Atual().falha = true;
    caixas->ExpectInputBox("");
    ui::user::Click(tela->ubFIGerar);
    EXPECT_EQ(MapaFinanceiroRoteirizado::Atual().chamadas, std::vector<std::string>{"Receber"});
    // Only the part naming the origin is matched, so the rest of the error text may change freely.
    EXPECT_NE(caixas->LastBox().prompt.find("Origem: frm_relatorios_financeiro - GerarRelatorio"), std::string::npos)
        << caixas->LastBox().prompt;
    EXPECT_TRUE(tela->Enabled());
    EXPECT_FALSE(tela->ugbAguarde.Visible());
    EXPECT_EQ(ui::FindOpenForm("Visualizador"), nullptr);
}

TEST_F(GerarRelatorio, RefusalsCallNothing) {
    // Bad dates: the date check's message, no mapper.
    tela->udpFIDataInicial.SetText("01/04/2024");
    caixas->ExpectMsgBox();
    ui::user::Click(tela->ubFIGerar);
    EXPECT_EQ(caixas->LastBox().prompt, "Data inicial deve ser menor que Data final!");
    // With the valid date back, the next refusal can come only from the choice of type.
    tela->udpFIDataInicial.SetText("01/03/2024");

    // A synthetic report by product group names no kind, whatever ran before.
    ui::user::ChooseItem(tela->ucbFIReferencia, "Data");
    // A successful run of kind 2 sets the baseline: after the refusal the screen must still report
    // 2, and the number of mapper calls must not have grown.
    Gera();
    ASSERT_EQ(tela->TipoRelatorio(), 2);
    const auto chamadas = MapaFinanceiroRoteirizado::Atual().chamadas.size();
    ui::user::ChooseItem(tela->ucbFIReferencia, "Grupo de Produtos");
    ui::user::ChooseItem(tela->ucbFITipo, "Sintético");
    caixas->ExpectMsgBox();
    ui::user::Click(tela->ubFIGerar);
    EXPECT_EQ(caixas->LastBox().prompt,
              "O relatório por Grupo de Produtos é apenas Analítico. Escolha o Tipo \"Analítico\".");
    EXPECT_EQ(MapaFinanceiroRoteirizado::Atual().chamadas.size(), chamadas);
    EXPECT_EQ(tela->TipoRelatorio(), 2);
    EXPECT_TRUE(tela->Enabled());
}

} // namespace
