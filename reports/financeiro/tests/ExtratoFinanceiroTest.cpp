// The statement per person: the layout's row rules on hand-built titles
// (one table: open "P", partly paid "PA" and settled "B" titles, overdue or
// not, credit or not, with and without "Não Somar Pgto com Chq."), the
// detail rules with a stand-in financial mapper for the payment lines
// (payables for a supplier), and the screen on the real database: its
// refusals, its three searches (the rental point through a stand-in
// component) and a client's P, PA and B titles worked out by hand.
#include <reports/tests/RelatoriosTest.h>

#include <reports/financeiro/ar_ExtratoFinanceiro.h>
#include <reports/financeiro/lst_extratopessoa.h>

#include <com/Dispatch.h>
#include <core/cUtlGeral.h>
#include <com/Registry.h>
#include <domain/cadastros/cDPPontoLocacao.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/financeiro/cDPFinanceiro.h>
#include <domain/financeiro/dtoExtratoFinanceiro.h>
#include <domain/interfaces/cIDisplayRelatorios.h>
#include <domain/interfaces/cIMapFinanceiro.h>

#include <report/Document.h>
#include <report/Viewer.h>
#include <rt/Date.h>
#include <testsupport/TwoStores.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Textos = std::vector<std::string>;

// The payment lines of a title: one cheque line for every title asked
// about, and which side each question was on.
class MapaPagamentos : public cIMapFinanceiro {
public:
    struct Pedido {
        int32_t id;
        int32_t empresa;
        bool receber;
    };
    static std::vector<Pedido>& Pedidos() {
        static std::vector<Pedido> p;
        return p;
    }
    std::shared_ptr<rt::Collection> ObtemDadosPagamento(int32_t id, int32_t empresa, rt::Date,
                                                        bool& receber) override {
        Pedidos().push_back({id, empresa, receber});
        auto linha = std::make_shared<cDPFinanceiro>();
        linha->NumeroDuplicata = "CHQ-" + std::to_string(id);
        linha->ValorPago = rt::Currency(72);
        auto c = std::make_shared<rt::Collection>();
        c->Add(rt::Variant(rt::ObjectPtr(linha)), rt::Variant("1"));
        return c;
    }
};

class ExtratoFinanceiro : public RelatoriosTest {
protected:
    void SetUp() override {
        RelatoriosTest::SetUp();
        MapaPagamentos::Pedidos().clear();
        Db().Exec(
            "DELETE FROM cadastro_cidades; DELETE FROM cliente; DELETE FROM fornecedor; DELETE FROM tipo_documento; DELETE FROM banco; DELETE FROM duplicata_receber; DELETE FROM duplicatas_baixadas; DELETE FROM contas_apagar; DELETE FROM contas_pagas; "
            "INSERT INTO cadastro_cidades (codigo, cidade, estado) VALUES (10, 'LONDRINA', 'PR'); "
            "INSERT INTO cliente (codigo, razao_social, nome_fantasia, cgc, endereco, bairro, codigo_cidade) VALUES "
            "(41, 'MARIA DAVILA', 'ATELIE MARIA', '12345678901', 'RUA A, 1', 'CENTRO', 10); "
            "INSERT INTO fornecedor (codigo, razao_social) VALUES (77, 'ATACADO SUL'); "
            "INSERT INTO tipo_documento (codigo, descricao, tipo) VALUES (2, '02-DUPLICATA', 5), (12, '12-CREDITO', 4); "
            "INSERT INTO banco (codigo, nome) VALUES (1, 'CAIXA LOJA'); "
            "INSERT INTO empresas (codigo, nome) VALUES (3, 'LOJA TESTE LTDA')");
        parametros->TipoCalcJuros = eTipoJuros::Simples;
        parametros->PercJurosFinan(3);  // a month: 0,1 % a day
    }
    // A title of client 41 due on that day of March 2024 (today is the 15th).
    std::shared_ptr<cDPFinanceiro> Titulo(const char* tipo, eTipoStatusTitFin situacao, int dia, double valor,
                                          double pago, double saldo, bool credito = false) {
        auto t = std::make_shared<cDPFinanceiro>();
        t->Impresso = tipo;
        t->SituacaoTit = situacao;
        t->DataProrrogado = rt::DateSerial(2024, 3, dia);
        t->DataEntrada = rt::DateSerial(2024, 2, 1);
        t->ValorVencimento = rt::Currency::FromDouble(valor);
        t->ValorPago = rt::Currency::FromDouble(pago);
        t->Saldo = rt::Currency::FromDouble(saldo);
        t->NumeroDuplicata = "D-" + std::to_string(++numero_);
        t->IDFinanceiro = numero_;
        t->DPEmpresa()->Codigo = 3;
        t->DPTipoDocumento()->Sigla = credito ? "CR" : "DP";
        t->DPTipoDocumento()->tipo = credito ? TipoDocumento::Credito : TipoDocumento::Boleto;
        t->DPPessoa()->Codigo = 41;
        t->DPPessoa()->TipoDefPessoa = eTipoDefinicaoPessoa::Cliente;
        return t;
    }
    std::shared_ptr<dtoExtratoFinanceiro> Pedido(std::initializer_list<std::shared_ptr<cDPFinanceiro>> titulos) {
        auto dto = std::make_shared<dtoExtratoFinanceiro>();
        dto->DPParamSistema = parametros;
        dto->Receber = true;
        int32_t n = 0;
        for (const auto& t : titulos) dto->colTitulos()->Add(rt::Variant(rt::ObjectPtr(t)), rt::Variant(std::to_string(++n)));
        return dto;
    }
    static rpt::Page Pagina(const std::shared_ptr<dtoExtratoFinanceiro>& dto) {
        auto layout = rpt::New<ar_ExtratoFinanceiro>();
        layout->dtoTelaExtratoFin = dto;
        return rpt::Run(*layout).Page(0);
    }
    // The colour of each line, read from its "Valor".
    static std::vector<int32_t> Cores(const rpt::Page& p) {
        std::vector<int32_t> r;
        for (const rpt::Item& it : p.Items)
            if (it.Control == "Valor" && it.Band == rpt::SectionKind::Detail) r.push_back(it.Font.Color);
        return r;
    }

    rt::ScopedClock relogio{rt::DateFromParts(2024, 3, 15, 9, 0, 0)};
    std::shared_ptr<cDPParametrosSistema> parametros = std::make_shared<cDPParametrosSistema>();
    int32_t numero_ = 0;
};

TEST_F(ExtratoFinanceiro, TheRowRulesAsOneTable) {
    using S = eTipoStatusTitFin;
    auto pagoComCheque = Titulo("PA", S::BaixadosParcialmente, 5, 100, 40, 60);
    pagoComCheque->LiquidacaoTitulos = 2;
    auto baixado = Titulo("B", S::Baixados, 1, 70, 72, 0);
    baixado->ValorDosJuros = rt::Currency(2);
    baixado->Descontados = 1;
    baixado->ValorDesconto = rt::Currency(1);
    auto creditoPerdido = Titulo("B", S::Baixados, 1, 30, 30, 0, true);
    creditoPerdido->Perdidos = "D";
    auto dto = Pedido({
        Titulo("P", S::Pendentes, 5, 100, 0, 100),                    // overdue 10 days: 1,00 interest
        Titulo("P", S::Pendentes, 25, 50, 0, 50),                     // not yet due
        Titulo("PA", S::BaixadosParcialmente, 25, 80, 30, 50),        // partly paid, not yet due
        pagoComCheque,                                                // partly paid by cheque, overdue
        Titulo("P", S::Pendentes, 25, 20, 0, 20, true),               // a credit
        baixado,                                                      // settled, discounted
        creditoPerdido,                                               // a lost credit, settled
    });
    dto->NaoSomaPgtoChq = true;
    const rpt::Page p = Pagina(dto);
    EXPECT_EQ(p.Texts("lbl_tiporelatorio"), Textos{"Relatório Extrato Financeiro"});
    EXPECT_EQ(p.Texts("Razao"), Textos{"MARIA DAVILA"});
    EXPECT_EQ(p.Texts("Cidade"), Textos{"LONDRINA"});
    EXPECT_EQ(p.Texts("Valor"), (Textos{"100,00", "50,00", "80,00", "100,00", "-20,00", "70,00", "-30,00"}));
    EXPECT_EQ(p.Texts("Juros"), (Textos{"1,00", "0,00", "0,00", "0,60", "0,00", "2,00", "0,00"}));
    EXPECT_EQ(p.Texts("ValorMov"), (Textos{"101,00", "50,00", "-30,00", "-40,00", "-20,00", "-72,00", "30,00"}));
    EXPECT_EQ(p.Texts("Saldo"), (Textos{"100,00", "150,00", "200,00", "260,00", "240,00", "240,00", "240,00"}));
    EXPECT_EQ(p.Texts("OrigemTitulo"), (Textos{"", "", "", "L", "", "D", "DV"}));
    const int32_t V = ar_ExtratoFinanceiro::Vermelho, G = ar_ExtratoFinanceiro::Verde;
    EXPECT_EQ(Cores(p), (std::vector<int32_t>{V, 0, 0, V, G, 0, V}));
    EXPECT_EQ(p.Texts("txtTotalVencidas"), Textos{"160,00"});
    EXPECT_EQ(p.Texts("txtTotalVencer"), Textos{"80,00"});
    EXPECT_EQ(p.Texts("txtTotalValor"), Textos{"350,00"});
    EXPECT_EQ(p.Texts("txtTotalJuros"), Textos{"3,60"});
    EXPECT_EQ(p.Texts("txtTotalDesconto"), Textos{"1,00"});
    // The cheque-paid 40,00 is left out of the settled total.
    EXPECT_EQ(p.Texts("txtTotalValorBaixado"), Textos{"72,00"});

    // Without the option the cheque payment counts.
    auto comCheque = Titulo("PA", S::BaixadosParcialmente, 5, 100, 40, 60);
    comCheque->LiquidacaoTitulos = 2;
    EXPECT_EQ(Pagina(Pedido({comCheque})).Texts("txtTotalValorBaixado"), Textos{"40,00"});
    EXPECT_TRUE(caixas->Boxes().empty());
}

// A client without a city (nor postcode) prints nothing after "Cidade:",
// "Estado....:" and "CEP:", not the 0 its missing city was read as.
TEST_F(ExtratoFinanceiro, AClientWithoutCityPrintsTheAddressFieldsEmpty) {
    Db().Exec("UPDATE cliente SET codigo_cidade = NULL WHERE codigo = 41");
    const rpt::Page p = Pagina(Pedido({Titulo("P", eTipoStatusTitFin::Pendentes, 25, 50, 0, 50)}));
    EXPECT_EQ(p.Texts("Razao"), Textos{"MARIA DAVILA"});
    for (const char* campo : {"Cidade", "Estado", "CEP"}) {
        const Textos t = p.Texts(campo);
        EXPECT_TRUE(t.empty() || t == Textos{""}) << campo << ": " << (t.empty() ? "" : t.front());
    }
}

TEST_F(ExtratoFinanceiro, TheDetailRulesAndThePaymentLinesOfTheRequestsSide) {
    com::ScopedClassRegistration mapa{"Jarnel.cMapFinanceiro",
                                      [] { return rt::ObjectPtr(std::make_shared<MapaPagamentos>()); }};
    using S = eTipoStatusTitFin;
    struct Caso {
        bool observacao, dadosPgto;
        const char* obsDoTitulo;
        bool linhaObs, pagamentos;
    } casos[] = {
        {false, false, "PAGO NO CAIXA", false, false}, {true, false, "PAGO NO CAIXA", true, false},
        {false, true, "PAGO NO CAIXA", false, true},   {true, true, "PAGO NO CAIXA", true, true},
        {true, false, "", false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.observacao ? "obs " : "") + (c.dadosPgto ? "pgto " : "") + c.obsDoTitulo);
        MapaPagamentos::Pedidos().clear();
        auto aberto = Titulo("P", S::Pendentes, 25, 50, 0, 50);
        aberto->Observacoes = "NUNCA IMPRESSA";
        auto baixado = Titulo("B", S::Baixados, 1, 70, 72, 0);
        baixado->Observacoes = c.obsDoTitulo;
        auto dto = Pedido({aberto, baixado});
        dto->ComObservacao = c.observacao;
        dto->Comdadospgto = c.dadosPgto;
        const rpt::Page p = Pagina(dto);
        EXPECT_EQ(p.Texts("Observacao"), c.linhaObs ? Textos{"PAGO NO CAIXA"} : Textos{});
        EXPECT_EQ(p.Texts("txtNumeroTitulo").size(), c.pagamentos ? 1u : 0u);
        EXPECT_EQ(MapaPagamentos::Pedidos().size(), c.pagamentos ? 1u : 0u);
        if (c.linhaObs && c.pagamentos) {
            int obs = 0, pgto = 0;
            for (const rpt::Item& it : p.Items) {
                if (it.Control == "Observacao") obs = it.Top;
                if (it.Control == "txtNumeroTitulo") pgto = it.Top;
            }
            EXPECT_LT(obs, pgto);
        }
    }
    // A supplier's statement reads the payment lines of payables, of the
    // title's own store (the statement lists the higher stores' too).
    MapaPagamentos::Pedidos().clear();
    auto baixado = Titulo("B", S::Baixados, 1, 70, 72, 0);
    baixado->DPEmpresa()->Codigo = 4;
    auto dto = Pedido({baixado});
    dto->Receber = false;
    dto->Comdadospgto = true;
    Pagina(dto);
    ASSERT_EQ(MapaPagamentos::Pedidos().size(), 1u);
    EXPECT_FALSE(MapaPagamentos::Pedidos()[0].receber);
    EXPECT_EQ(MapaPagamentos::Pedidos()[0].id, baixado->IDFinanceiro);
    EXPECT_EQ(MapaPagamentos::Pedidos()[0].empresa, 4);
}

// The rental-point component as the tests stand it in: point 9 exists.
class PontoLocacaoFalso : public rt::Object, public com::Dispatch {
public:
    PontoLocacaoFalso() {
        DispatchMember("BuscaDPPontoLocacao", [](std::vector<rt::Variant>& args) {
            RequireArgumentCount(args, 1);
            auto ponto = args[0].AsObject<cDPPontoLocacao>();
            if (!ponto || ponto->Identificador != 9) return rt::Variant(false);
            ponto->Descricao = "QUIOSQUE SHOPPING";
            return rt::Variant(true);
        });
    }
};

class TelaExtrato : public ExtratoFinanceiro {
protected:
    lst_extratopessoa& Abre() {
        display->ChamaTelaExtratoFinanceiro();
        auto* t = dynamic_cast<lst_extratopessoa*>(ui::FindOpenForm("Extrato Financeiro por Pessoa"));
        EXPECT_NE(t, nullptr);
        return *t;
    }
    static void Digita(lst_extratopessoa& t, ui::TextBox& caixa, const std::string& texto) {
        ui::user::Focus(caixa);
        caixa.SetText(texto);
        ui::user::PressKey(t, ui::vbKeyReturn);
    }
    static void Imprimir(lst_extratopessoa& t) { ui::user::ClickButton(t.Toolbar1, "Imprimir"); }
    // The screen opened, client 41 typed and "Imprimir": the preview (none: nullptr).
    rpt::Viewer* ImprimeCliente41(std::function<void(lst_extratopessoa&)> antes = {}) {
        auto& t = Abre();
        Digita(t, t.txt_codigopessoa, "41");
        if (antes) antes(t);
        Imprimir(t);
        return Previa();
    }
    static rpt::Viewer* Previa() {
        for (ui::Form* f : ui::OpenForms())
            if (auto* v = dynamic_cast<rpt::Viewer*>(f)) return v;
        return nullptr;
    }
    // Client 41's titles in store 3: 45 open, 46 partly settled (460), and
    // the settlement 470 of a title 47 no longer open.
    void TitulosDoCliente41() {
        Db().Exec(
            "INSERT INTO duplicata_receber (empresa, numero_do_documento, tipo_de_documento, codigo_do_cliente, "
            "codigo_portador, nome_portador, vendedor, data_de_entrada, numero_da_duplicata, data_do_vencimento, "
            "data_prorrogado, valor_do_vencimento, saldo, numero_da_nf, serie_nf, observacoes, descontados) VALUES "
            "(3, 45, 2, 41, 1, 'CAIXA LOJA', 8, '2024-02-01', 'D-45', '2024-03-05', '2024-03-05', 100, 100, 1, '1', '', 0), "
            "(3, 46, 2, 41, 1, 'CAIXA LOJA', 8, '2024-02-02', 'D-46', '2024-03-25', '2024-03-25', 100, 60, 2, '1', '', 0); "
            "INSERT INTO duplicatas_baixadas (empresa, numero_do_documento, tipo_de_documento, codigo_do_cliente, "
            "codigo_portador, nome_portador, vendedor, numero_da_duplicata, data_do_vencimento, valor_do_vencimento, saldo, "
            "numero_nf, serie_nf, observacoes, descontados, data_do_pagamento, valor_pago, valor_dos_juros, desconto, "
            "seq_duplicata_receber) VALUES "
            "(3, 460, 2, 41, 1, 'CAIXA LOJA', 8, 'B-46', '2024-03-25', 100, 0, 2, '1', '', 0, '2024-02-10', 40, 0, 0, 46), "
            "(3, 470, 2, 41, 1, 'CAIXA LOJA', 8, 'B-47', '2024-02-01', 80, 0, 3, '1', '', 0, '2024-02-03', 82, 2, 0, 47); "
            "DELETE FROM funcionario; INSERT INTO funcionario (codigo, nome) VALUES (8, 'RUI VENDAS')");
    }
    std::shared_ptr<cIDisplayRelatorios> display =
        com::CreateObjectAs<cIDisplayRelatorios>("Gastiq.cDisplaydeRelatorios");
};

TEST_F(TelaExtrato, RefusalsAndTheThreeSearches) {
    auto& t = Abre();
    EXPECT_EQ(t.cbo_tipopessoa.Text(), "Cliente");
    EXPECT_EQ(t.cbo_tipopessoa.ItemData(2), 4);
    EXPECT_EQ(t.txt_codigopessoa.Text(), "0");

    caixas->ExpectMsgBox();
    Imprimir(t);
    EXPECT_EQ(caixas->LastBox().prompt, "Informe o código da pessoa válido!");
    EXPECT_EQ(Previa(), nullptr);

    // Letters never reach the code box.
    t.txt_codigopessoa.SetFocus();
    t.txt_codigopessoa.SetText("");
    ui::user::Type(t.txt_codigopessoa, "4a1");
    EXPECT_EQ(t.txt_codigopessoa.Text(), "41");
    ui::user::PressKey(t, ui::vbKeyReturn);
    EXPECT_EQ(t.lbl_nomepessoa.Caption(), "MARIA DAVILA");

    Digita(t, t.txt_codportador, "1");
    EXPECT_EQ(t.lbl_nomeportador.Caption(), "CAIXA LOJA");

    // The rental point: without the component that search alone fails.
    caixas->ExpectInputBox("");
    Digita(t, t.txt_codpontolocacao, "9");
    EXPECT_NE(caixas->LastBox().prompt.find("txt_codpontolocacao_KeyPress"), std::string::npos);
    EXPECT_EQ(t.lbl_nomepontolocacao.Text(), "");
    {
        com::ScopedClassRegistration ponto{"Quorvel.cCtrlClientePonto",
                                           [] { return rt::ObjectPtr(std::make_shared<PontoLocacaoFalso>()); }};
        Digita(t, t.txt_codpontolocacao, "9");
        EXPECT_EQ(t.lbl_nomepontolocacao.Text(), "QUIOSQUE SHOPPING");
    }

    // A carrier is refused at the search and at the print.
    t.cbo_tipopessoa.SetListIndex(2);
    EXPECT_EQ(t.txt_codigopessoa.Text(), "0");
    caixas->ExpectMsgBox();
    Digita(t, t.txt_codigopessoa, "41");
    EXPECT_EQ(caixas->LastBox().prompt, "Relatório para essa definição de pessoa ainda não disponibilizado!");
    EXPECT_EQ(t.lbl_nomepessoa.Caption(), "");
    caixas->ExpectMsgBox();
    Imprimir(t);
    EXPECT_EQ(caixas->LastBox().prompt, "Relatório para essa definição de pessoa ainda não disponibilizado!");
    EXPECT_EQ(Previa(), nullptr);
}

// A code too large for its column is refused by its box's name, the focus
// back on it, at its search (Enter) and at the print: no lookup, no error
// report, no preview.
TEST_F(TelaExtrato, ACodePast32BitsIsRefusedByItsBoxAtTheSearchAndThePrint) {
    auto& t = Abre();
    Digita(t, t.txt_codigopessoa, "41");
    ASSERT_EQ(t.lbl_nomepessoa.Caption(), "MARIA DAVILA");
    const std::pair<ui::TextBox*, const char*> caixasDeCodigo[] = {
        {&t.txt_codigopessoa, "Pessoa"}, {&t.txt_codportador, "Portador"}, {&t.txt_codpontolocacao, "Ponto Locação"}};
    for (auto [caixa, nome] : caixasDeCodigo) {
        SCOPED_TRACE(nome);
        const std::string mensagem = std::string(nome) + ": valor maior que o permitido (máximo 2.147.483.647).";
        EsperaRecusa(t, *caixa, mensagem, [&] { Digita(t, *caixa, "12345678901234567890"); });

        t.txt_codigopessoa.SetText("41");
        for (ui::TextBox* outra : {&t.txt_codportador, &t.txt_codpontolocacao})
            if (outra != caixa) outra->SetText("0");
        caixa->SetText("12345678901234567890");
        ui::user::Focus(t.cbo_tipopessoa);
        EsperaRecusa(t, *caixa, mensagem, [&] { Imprimir(t); });
        EXPECT_EQ(Previa(), nullptr);
        caixa->SetText("0");
    }
}

TEST_F(TelaExtrato, AClientsOpenPartlyPaidAndSettledTitles) {
    TitulosDoCliente41();
    auto& t = Abre();
    Digita(t, t.txt_codigopessoa, "41");
    Imprimir(t);
    rpt::Viewer* v = Previa();
    ASSERT_NE(v, nullptr);
    const rpt::Page p = v->Doc().Page(0);
    // By movement date: the open title, the partly paid one, the settlement.
    EXPECT_EQ(p.Texts("Documento"), (Textos{"D-45", "D-46", "B-47"}));
    EXPECT_EQ(p.Texts("Valor"), (Textos{"100,00", "100,00", "80,00"}));
    const Textos mov = p.Texts("ValorMov");
    ASSERT_EQ(mov.size(), 3u);
    EXPECT_EQ(Textos(mov.begin() + 1, mov.end()), (Textos{"-40,00", "-82,00"}));
    EXPECT_EQ(p.Texts("Saldo"), (Textos{"100,00", "160,00", "160,00"}));
    EXPECT_EQ(p.Texts("txtTotalVencidas"), Textos{"100,00"});
    EXPECT_EQ(p.Texts("txtTotalVencer"), Textos{"60,00"});
    EXPECT_EQ(p.Texts("txtTotalValorBaixado"), Textos{"122,00"});
    EXPECT_EQ(p.Texts("Razao"), Textos{"MARIA DAVILA"});
    EXPECT_EQ(p.Texts("lbl_filtro"), Textos{"Tipo Pessoa:\r\n"});
    EXPECT_EQ(p.Texts("lbl_filtronome"), Textos{"Cliente\r\n"});

    // A person without titles: no message, no report.
    v->Unload();
    t.txt_codigopessoa.SetText("42");
    Imprimir(t);
    EXPECT_EQ(Previa(), nullptr);
}

// Store 4 (listed too: the statement takes the store and the higher ones)
// holds a copy of these titles under the same numbers, for another client,
// with a history of its own: its title 45 partly settled, its title 47 still
// open. Store 3's lines keep their kinds and figures: each title's
// settlements, and each settlement's open title, are looked up in its store.
TEST_F(TelaExtrato, AnotherStoresTitlesOfTheSameNumbersChangeNoLine) {
    TitulosDoCliente41();
    testsupport::CopyStoreRows(Db(), {"duplicata_receber", "duplicatas_baixadas"}, 3, 4);
    Db().Exec("UPDATE duplicata_receber SET codigo_do_cliente = 42 WHERE empresa = 4; "
              "UPDATE duplicatas_baixadas SET codigo_do_cliente = 42 WHERE empresa = 4; "
              "UPDATE duplicatas_baixadas SET seq_duplicata_receber = 45 WHERE empresa = 4 AND numero_do_documento = 470; "
              "UPDATE duplicata_receber SET numero_do_documento = 47 WHERE empresa = 4 AND numero_do_documento = 46");
    rpt::Viewer* v = ImprimeCliente41();
    ASSERT_NE(v, nullptr);
    const rpt::Page p = v->Doc().Page(0);
    EXPECT_EQ(p.Texts("Documento"), (Textos{"D-45", "D-46", "B-47"}));
    EXPECT_EQ(p.Texts("Saldo"), (Textos{"100,00", "160,00", "160,00"}));
    EXPECT_EQ(p.Texts("txtTotalVencidas"), Textos{"100,00"});
    EXPECT_EQ(p.Texts("txtTotalVencer"), Textos{"60,00"});
    EXPECT_EQ(p.Texts("txtTotalValorBaixado"), Textos{"122,00"});
    v->Unload();
}

// Titles as other programs leave them: an open one without its entry date,
// one without a due date (not late, no interest), a settlement without its
// payment date, amounts or bearer. The statement prints them all, the
// missing dates and bearer empty and the missing amounts as 0.
TEST_F(TelaExtrato, TitlesWithEmptyColumnsPrintWithTheRest) {
    Db().Exec(
        "INSERT INTO duplicata_receber (empresa, numero_do_documento, tipo_de_documento, codigo_do_cliente, "
        "codigo_portador, nome_portador, vendedor, data_de_entrada, numero_da_duplicata, data_do_vencimento, "
        "data_prorrogado, valor_do_vencimento, saldo, numero_da_nf, serie_nf, observacoes, descontados) VALUES "
        "(3, 45, 2, 41, 1, 'CAIXA LOJA', 8, NULL, 'D-45', '2024-03-25', '2024-03-25', 100, 100, 1, '1', '', 0), "
        "(3, 46, 2, 41, 1, 'CAIXA LOJA', 8, '2024-02-02', 'D-46', NULL, NULL, 50, 50, NULL, '1', NULL, NULL); "
        "INSERT INTO duplicatas_baixadas (empresa, numero_do_documento, tipo_de_documento, codigo_do_cliente, "
        "codigo_portador, nome_portador, vendedor, numero_da_duplicata, data_do_vencimento, valor_do_vencimento, saldo, "
        "numero_nf, serie_nf, observacoes, descontados, data_do_pagamento, valor_pago, valor_dos_juros, desconto, "
        "seq_duplicata_receber) VALUES "
        "(3, 470, 2, 41, NULL, NULL, NULL, 'B-47', '2024-02-01', 80, NULL, 3, '1', '', 0, NULL, NULL, NULL, NULL, 47)");
    rpt::Viewer* v = ImprimeCliente41();
    ASSERT_NE(v, nullptr) << "the statement";
    const rpt::Page p = v->Doc().Page(0);
    // By movement date, the lines without one last.
    EXPECT_EQ(p.Texts("Documento"), (Textos{"D-46", "D-45", "B-47"}));
    EXPECT_EQ(p.Texts("DataMov"), (Textos{"02/02/2024", "", ""}));
    EXPECT_EQ(p.Texts("DataVenc"), (Textos{"", "25/03/2024", "01/02/2024"}));
    EXPECT_EQ(p.Texts("Portador"), (Textos{"1", "1", ""}));
    EXPECT_EQ(p.Texts("Notas"), (Textos{"", "1", "3"}));
    v->Unload();
    // A title of no invoice stored as invoice 0 prints no number either.
    Db().Exec("UPDATE duplicata_receber SET numero_da_nf = 0 WHERE numero_do_documento = 46");
    v = ImprimeCliente41();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Doc().Page(0).Texts("Notas"), (Textos{"", "1", "3"}));
    EXPECT_EQ(p.Texts("Valor"), (Textos{"50,00", "100,00", "80,00"}));
    EXPECT_EQ(p.Texts("ValorMov"), (Textos{"50,00", "100,00", "0,00"}));
    EXPECT_EQ(p.Texts("Saldo"), (Textos{"50,00", "150,00", "150,00"}));
    EXPECT_EQ(p.Texts("txtTotalVencidas"), Textos{"0,00"});
    EXPECT_EQ(p.Texts("txtTotalVencer"), Textos{"150,00"});
}

// A settled title's long note prints whole: wrapped in its box over the
// lines it takes, the next title's line below it, not cut on one line.
TEST_F(TelaExtrato, ASettledTitlesLongNoteWrapsAboveTheNextTitle) {
    std::string nota;
    for (int i = 1; i <= 30; ++i) nota += "PARCELA " + std::to_string(i) + " PAGA ";
    nota.pop_back();
    Db().Exec(
        "INSERT INTO duplicatas_baixadas (empresa, numero_do_documento, tipo_de_documento, codigo_do_cliente, "
        "codigo_portador, nome_portador, vendedor, numero_da_duplicata, data_do_vencimento, valor_do_vencimento, saldo, "
        "numero_nf, serie_nf, observacoes, descontados, data_do_pagamento, valor_pago, valor_dos_juros, desconto, "
        "seq_duplicata_receber) VALUES "
        "(3, 470, 2, 41, 1, 'CAIXA LOJA', 8, 'B-47', '2024-02-01', 80, 0, 3, '1', " + cUtlGeral::TextoCitado(nota) +
        ", 0, '2024-02-03', 80, 0, 0, 47), "
        "(3, 480, 2, 41, 1, 'CAIXA LOJA', 8, 'B-48', '2024-02-05', 90, 0, 4, '1', 'CURTA', 0, '2024-02-06', 90, 0, 0, 48)");
    rpt::Viewer* v = ImprimeCliente41([](lst_extratopessoa& t) { t.chk_comobservacao.SetValue(ui::vbChecked); });
    ASSERT_NE(v, nullptr);
    const rpt::Page p = v->Doc().Page(0);
    ASSERT_EQ(p.Texts("Observacao"), (Textos{nota, "CURTA"}));
    std::vector<const rpt::Item*> notas, documentos;
    for (const rpt::Item& it : p.Items) {
        if (it.Control == "Observacao") notas.push_back(&it);
        if (it.Control == "Documento" && it.Band == rpt::SectionKind::Detail) documentos.push_back(&it);
    }
    ASSERT_EQ(documentos.size(), 2u);
    // 470 capitals and figures need five lines of the 9.600-twip box at the least.
    EXPECT_TRUE(notas[0]->MultiLine);
    EXPECT_GE(notas[0]->Height, 5 * 240);
    EXPECT_GE(documentos[1]->Top, notas[0]->Top + notas[0]->Height);
    EXPECT_EQ(notas[1]->Height, 240);
    EXPECT_EQ(notas[1]->Top - documentos[1]->Top, notas[0]->Top - documentos[0]->Top);
}

} // namespace
