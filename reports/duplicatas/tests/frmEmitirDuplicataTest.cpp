// The trade bill issuing screen as the report display opens it, on the real
// database through the controller (the lookup dialogs answered by a bridge
// stand-in): the lists at load and by status, the three lookups and their
// differences, the search and its grid, the count and total following the
// ticks and "X", printing the ticked rows in the grid's order to the chosen
// layout's preview, the clear, and an unreadable date or code refused by
// its box.
#include "DuplicatasTest.h"

#include <reports/duplicatas/ar_DuplicataMeiaFolha.h>
#include <reports/duplicatas/ar_Nota_Promissoria.h>
#include <reports/duplicatas/frmEmitirDuplicata.h>

#include <com/Registry.h>
#include <domain/interfaces/cIChamadorPontoNet.h>
#include <domain/interfaces/cIDisplayRelatorios.h>
#include <domain/resultados/cDPRetornoConsultaCadastro.h>

#include <report/Viewer.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <optional>

namespace {

// The lookup dialogs: each kind asked is kept, and the scripted choice
// answered (none: the user left the dialog).
class PonteConsultas : public cIChamadorPontoNet {
public:
    std::shared_ptr<cDPRetornoConsultaCadastro> ConsultarCadastro(eConsultaCadastroNet& eTipo) override {
        consultas.push_back(eTipo);
        auto r = std::make_shared<cDPRetornoConsultaCadastro>();
        if (escolha) r->Codigo = *escolha;
        return r;
    }
    std::vector<eConsultaCadastroNet> consultas;
    std::optional<std::string> escolha;
};

using G = frmEmitirDuplicata;

class EmitirDuplicata : public DuplicatasTest {
protected:
    void SetUp() override {
        DuplicatasTest::SetUp();
        empresa->Cgc = "11222333000181";
        // Open titles 46 and 48 of client 41 and 47 of client 42; 450 settled.
        Db().Exec(
            "DELETE FROM duplicata_receber; DELETE FROM duplicatas_baixadas; DELETE FROM cliente; "
            "DELETE FROM empresas; DELETE FROM tipo_documento; DELETE FROM banco; DELETE FROM funcionario; "
            "DELETE FROM cadastro_cidades WHERE codigo = 9010; "
            "INSERT INTO empresas (codigo, nome, fantasia) VALUES (3, 'LOJA TESTE LTDA', 'LOJA TESTE'); "
            "INSERT INTO cadastro_cidades (codigo, cidade, estado) VALUES (9010, 'SAO PAULO', 'SP'); "
            "INSERT INTO cliente (codigo, razao_social, nome_fantasia, cgc, endereco, bairro, cep, telefone, "
            "codigo_cidade, inativo, empresa) VALUES "
            "(41, 'MERCADO BOA VISTA LTDA', 'BOA VISTA', '04252011000110', 'RUA DO COMERCIO, 45', 'CENTRO', "
            "'01002000', '01132221111', 9010, 0, 3), "
            "(42, 'ARMAZEM SAO JOSE LTDA', 'SAO JOSE', '12345678909', 'AV. BRASIL, 900', 'BRAS', '03001000', "
            "'01133334444', 9010, 0, 3); "
            "INSERT INTO funcionario (codigo, nome) VALUES (8, 'JOAO VENDEDOR'); "
            "INSERT INTO tipo_documento (codigo, descricao, tipo) VALUES (2, '02-DUPLICATA', 5); "
            "INSERT INTO banco (codigo, nome) VALUES (5, 'BANCO EXEMPLO'); "
            "INSERT INTO duplicata_receber (empresa, numero_do_documento, tipo_de_documento, codigo_do_cliente, "
            "codigo_portador, nome_portador, data_de_entrada, data_de_emissao, numero_da_duplicata, "
            "data_do_vencimento, data_prorrogado, valor_do_vencimento, saldo, numero_da_nf, serie_nf, vendedor, "
            "perdidos, observacoes, descontados, codigo_usuario, nome_usuario, liquidacao_titulos, impresso, "
            "numero_pedido, nosso_numero, sequencia_nf) VALUES "
            "(3, 46, 2, 41, 5, 'BANCO EXEMPLO', '2025-02-05', '2025-02-05', 'A-46', '2025-03-05', '2025-03-05', "
            "1234.56, 1234.56, 5501, '1', 8, '', '', 0, 5, 'ANA', 0, '', '1', '', 0), "
            "(3, 47, 2, 42, 5, 'BANCO EXEMPLO', '2025-02-10', '2025-02-10', 'A-47', '2025-03-01', '2025-03-01', "
            "10, 10, 5502, '1', 8, '', '', 0, 5, 'ANA', 0, '', '1', '', 0), "
            "(3, 48, 2, 41, 5, 'BANCO EXEMPLO', '2025-02-20', '2025-02-20', 'A-48', '2025-11-15', '2025-11-15', "
            "1500, 1500, 5503, '1', 0, '', '', 0, 5, 'ANA', 0, '', '1', '', 0); "
            "INSERT INTO duplicatas_baixadas (empresa, numero_do_documento, tipo_de_documento, codigo_do_cliente, "
            "codigo_portador, nome_portador, data_de_entrada, data_de_emissao, numero_da_duplicata, "
            "data_do_vencimento, valor_do_vencimento, saldo, numero_nf, serie_nf, vendedor, perdidos, observacoes, "
            "descontados, codigo_usuario, nome_usuario, liquidacao_titulos, numero_pedido, nosso_numero, "
            "sequencia_nf, data_do_pagamento, valor_pago, seq_duplicata_receber) VALUES "
            "(3, 450, 2, 41, 5, 'BANCO EXEMPLO', '2025-01-01', '2025-01-02', 'A-45', '2025-02-01', 80, 0, 5500, "
            "'1', 8, '', '', 0, 5, 'ANA', 0, '1', '', 0, '2025-02-03', 80, 45)");
    }

    // The screen as the report display opens it.
    G& Abre() {
        display->ChamaTelaRelEmissaoDuplicata();
        auto* t = dynamic_cast<G*>(ui::FindOpenForm("Emissão De Duplicata"));
        if (!t) throw std::runtime_error("a tela não abriu");
        return *t;
    }
    // February 2025 by issue date, the open titles.
    static void Pesquisa(G& t, const char* status = "Pendentes") {
        t.utxtPeriodoInicial.SetValue(rt::Variant(rt::DateSerial(2025, 2, 1)));
        t.utxtPeriodoFinal.SetValue(rt::Variant(rt::DateSerial(2025, 2, 28)));
        ui::user::ChooseItem(t.ucbReceberPagar, status);
        ui::user::Click(t.ubPesquisar);
    }
    static int Linha(const G& t, const char* numero) {
        for (int r = 0; r < t.ufgListagemClientes.DataRowCount(); ++r)
            if (t.ufgListagemClientes.CellText(r, G::ColNumero) == numero) return r;
        throw std::runtime_error(std::string("sem a linha ") + numero);
    }
    static std::vector<std::string> Itens(const ui::ComboBox& c) {
        std::vector<std::string> r;
        for (int i = 0; i < c.ListCount(); ++i) r.push_back(c.List(i));
        return r;
    }
    static void Enter(G& t, ui::TextBox& caixa, const char* texto) {
        ui::user::Focus(caixa);
        caixa.SetText("");
        if (*texto) ui::user::Type(caixa, texto);
        ui::user::PressKey(t, ui::vbKeyReturn);
    }
    // The preview the print opens: its caption and the numbers printed on page 1.
    void EsperaPreview(std::string& legenda, std::vector<std::string>& numeros, const char* campo = "fdDuplicata") {
        telas->ExpectModal("Visualizador", [&legenda, &numeros, campo](ui::Form& f) {
            auto& preview = dynamic_cast<rpt::Viewer&>(f);
            legenda = preview.Caption();
            numeros = preview.Doc().Page(0).Texts(campo);
            preview.Unload();
        });
    }

    std::shared_ptr<PonteConsultas> ponte = std::make_shared<PonteConsultas>();
    com::ScopedClassRegistration registro{"Nubrel.cChamadorDotNet", [p = ponte] { return rt::ObjectPtr(p); }};
    std::shared_ptr<cIDisplayRelatorios> display =
        com::CreateObjectAs<cIDisplayRelatorios>("Gastiq.cDisplaydeRelatorios");
};

TEST_F(EmitirDuplicata, LoadListsAndTheSettledStatus) {
    auto& t = Abre();
    EXPECT_EQ(t.lblTitulo.Caption(), "Emissão De Duplicatas");
    EXPECT_EQ(t.ucbReceberPagar.Text(), "Pendentes");
    EXPECT_EQ(Itens(t.ucbEmissaoVencimentoPagos), (std::vector<std::string>{"Emissão", "Vencimento"}));
    EXPECT_EQ(Itens(t.ucbFormato), (std::vector<std::string>{"Duplicata", "Nota Promissoria"}));
    EXPECT_EQ(t.ucbFormato.ListIndex(), 0);
    EXPECT_EQ(t.utxtPeriodoInicial.Text(), "16/12/2026");
    EXPECT_EQ(t.utxtPeriodoFinal.Text(), "16/12/2026");
    EXPECT_EQ(t.utxtQuantidade.Text(), "0");
    EXPECT_EQ(t.utxtTotal.Text(), "0,00");

    // The open titles: no payment column, the amount wide.
    Pesquisa(t);
    auto& g = t.ufgListagemClientes;
    ASSERT_EQ(g.DataRowCount(), 3);
    EXPECT_FALSE(g.ColumnVisible(G::ColPagamento));
    EXPECT_EQ(g.ColumnWidth(G::ColValor), 2500);
    EXPECT_FALSE(g.ColumnVisible(G::ColID));
    const int r = Linha(t, "A-46");
    EXPECT_EQ(g.CellText(r, G::ColID), "46");
    EXPECT_EQ(g.CellText(r, G::ColSel), "False");
    EXPECT_EQ(g.CellText(r, G::ColDocumento), "02-DUPLICATA");
    EXPECT_EQ(g.CellText(r, G::ColCliente), "MERCADO BOA VISTA LTDA");
    EXPECT_EQ(g.CellText(r, G::ColEmissao), "05/02/2025");
    EXPECT_EQ(g.CellText(r, G::ColVencimento), "05/03/2025");
    EXPECT_EQ(g.CellText(r, G::ColValor), "1.234,56");

    // "Baixados" adds "Pagamento", selects "Emissão" again and empties the grid.
    ui::user::ChooseItem(t.ucbReceberPagar, "Baixados");
    EXPECT_EQ(Itens(t.ucbEmissaoVencimentoPagos), (std::vector<std::string>{"Emissão", "Vencimento", "Pagamento"}));
    EXPECT_EQ(t.ucbEmissaoVencimentoPagos.Text(), "Emissão");
    EXPECT_EQ(g.DataRowCount(), 0);
    t.utxtPeriodoInicial.SetValue(rt::Variant(rt::DateSerial(2025, 1, 1)));
    ui::user::Click(t.ubPesquisar);
    ASSERT_EQ(g.DataRowCount(), 1);
    EXPECT_TRUE(g.ColumnVisible(G::ColPagamento));
    EXPECT_EQ(g.ColumnWidth(G::ColValor), 1500);
    EXPECT_EQ(g.CellText(0, G::ColPagamento), "03/02/2025");
    EXPECT_EQ(g.CellText(0, G::ColValor), "80,00");
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(EmitirDuplicata, TheThreeLookupsAndTheirDifferences) {
    auto& t = Abre();
    // A customer code, even 0, is looked up by the loader.
    caixas->ExpectMsgBox();
    Enter(t, t.utxtCodigoPessoa, "0");
    EXPECT_EQ(caixas->LastBox().prompt, "Cliente não Localizado!");
    EXPECT_EQ(t.utxtCodigoPessoa.Text(), "");
    EXPECT_TRUE(ponte->consultas.empty());
    Enter(t, t.utxtCodigoPessoa, "41");
    EXPECT_EQ(t.utxtPessoaNome.Text(), "MERCADO BOA VISTA LTDA");
    // An empty code opens the dialog; leaving it empty clears both boxes.
    Enter(t, t.utxtCodigoPessoa, "");
    EXPECT_EQ(ponte->consultas, std::vector<eConsultaCadastroNet>{eConsultaCadastroNet::Cliente});
    EXPECT_EQ(t.utxtCodigoPessoa.Text(), "");
    EXPECT_EQ(t.utxtPessoaNome.Text(), "");
    ponte->escolha = "42";
    Enter(t, t.utxtCodigoPessoa, "");
    EXPECT_EQ(t.utxtCodigoPessoa.Text(), "42");
    EXPECT_EQ(t.utxtPessoaNome.Text(), "ARMAZEM SAO JOSE LTDA");

    // Document type 0 counts as empty: the dialog opens.
    ponte->consultas.clear();
    ponte->escolha = "2";
    Enter(t, t.utxtCodigoDocumento, "0");
    EXPECT_EQ(ponte->consultas, std::vector<eConsultaCadastroNet>{eConsultaCadastroNet::TipoDocumento});
    EXPECT_EQ(t.utxtCodigoDocumento.Text(), "2");
    EXPECT_EQ(t.utxtTipoDocumento.Text(), "DUPLICATA");  // as the document-type loader gives it
    caixas->ExpectMsgBox();
    Enter(t, t.utxtCodigoDocumento, "77");
    EXPECT_EQ(caixas->LastBox().prompt, "Tipo Documento não Localizado!");
    EXPECT_EQ(t.utxtTipoDocumento.Text(), "");

    // A carrier: found, then an unknown one cleared without a word.
    ponte->consultas.clear();
    Enter(t, t.utxtCodigoPortador, "5");
    EXPECT_EQ(t.utxtPortador.Text(), "BANCO EXEMPLO");
    const size_t caixasAntes = caixas->Boxes().size();
    Enter(t, t.utxtCodigoPortador, "99");
    EXPECT_EQ(t.utxtCodigoPortador.Text(), "");
    EXPECT_EQ(t.utxtPortador.Text(), "");
    EXPECT_EQ(caixas->Boxes().size(), caixasAntes);
    EXPECT_TRUE(ponte->consultas.empty());

    // Leaving an emptied code box clears its name, with no lookup.
    ui::user::Focus(t.utxtCodigoPessoa);
    t.utxtCodigoPessoa.SetText("");
    ui::user::Focus(t.utxtCodigoDocumento);
    EXPECT_EQ(t.utxtPessoaNome.Text(), "");
    EXPECT_TRUE(ponte->consultas.empty());
}

TEST_F(EmitirDuplicata, SearchNarrowedByCustomerAndCarrier) {
    auto& t = Abre();
    Enter(t, t.utxtCodigoPessoa, "41");
    Pesquisa(t);
    auto& g = t.ufgListagemClientes;
    ASSERT_EQ(g.DataRowCount(), 2);
    for (int r = 0; r < 2; ++r) EXPECT_EQ(g.CellText(r, G::ColCliente), "MERCADO BOA VISTA LTDA");
    t.utxtCodigoPessoa.SetText("");
    t.utxtCodigoPortador.SetText("6");  // no title has it
    ui::user::Click(t.ubPesquisar);
    EXPECT_EQ(g.DataRowCount(), 0);
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(EmitirDuplicata, CountAndTotalFollowTheTicksAndX) {
    auto& t = Abre();
    Pesquisa(t);
    auto& g = t.ufgListagemClientes;
    ASSERT_EQ(g.DataRowCount(), 3);
    ui::user::ClickCell(g, Linha(t, "A-46"), G::ColSel);
    EXPECT_EQ(t.utxtQuantidade.Text(), "1");
    EXPECT_EQ(t.utxtTotal.Text(), "1.234,56");
    ui::user::ClickCell(g, Linha(t, "A-47"), G::ColSel);
    EXPECT_EQ(t.utxtQuantidade.Text(), "2");
    EXPECT_EQ(t.utxtTotal.Text(), "1.244,56");
    // A click on another column changes nothing.
    ui::user::ClickCell(g, Linha(t, "A-48"), G::ColCliente);
    EXPECT_EQ(t.utxtQuantidade.Text(), "2");

    // "X": the last row unticked ticks all; again unticks all.
    g.SetCellText(g.DataRowCount() - 1, G::ColSel, "False");
    ui::user::Click(t.ubSelecionaTodos);
    EXPECT_EQ(t.utxtQuantidade.Text(), "3");
    EXPECT_EQ(t.utxtTotal.Text(), "2.744,56");
    for (int r = 0; r < 3; ++r) EXPECT_EQ(g.CellText(r, G::ColSel), "True");
    ui::user::Click(t.ubSelecionaTodos);
    EXPECT_EQ(t.utxtQuantidade.Text(), "0");
    EXPECT_EQ(t.utxtTotal.Text(), "0,00");
    for (int r = 0; r < 3; ++r) EXPECT_EQ(g.CellText(r, G::ColSel), "False");
}

TEST_F(EmitirDuplicata, PrintsTheTickedRowsInGridOrderToTheChosenLayout) {
    auto& t = Abre();
    Pesquisa(t);
    auto& g = t.ufgListagemClientes;

    // Nothing ticked.
    caixas->ExpectMsgBox();
    ui::user::Click(t.ubImprimir);
    EXPECT_EQ(caixas->LastBox().prompt, "Nem um item selecionado para impressão!");
    EXPECT_EQ(caixas->LastBox().title, "Atenção!");
    EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbInformation);

    ui::user::ClickCell(g, Linha(t, "A-46"), G::ColSel);
    ui::user::ClickCell(g, Linha(t, "A-48"), G::ColSel);
    // Ascending by number, then descending: the print follows the grid.
    for (const auto& [ordem, esperado] :
         {std::pair{1, std::vector<std::string>{"46", "48"}}, std::pair{2, std::vector<std::string>{"48", "46"}}}) {
        for (int clique = 0;
             clique < 2 && (g.SortKeys().empty() || static_cast<int>(g.SortKeys().front().order) != ordem); ++clique)
            ui::user::ClickHeader(g, G::ColNumero);
        std::string legenda;
        std::vector<std::string> numeros;
        EsperaPreview(legenda, numeros);
        ui::user::Click(t.ubImprimir);
        EXPECT_EQ(legenda, "Impressão Duplicata");
        EXPECT_EQ(numeros, esperado) << ordem;
    }
    // The layout was let go with its preview, and its request with it.
    EXPECT_FALSE(rpt::HasDefaultInstance<ar_DuplicataMeiaFolha>());

    // F2 with "Nota Promissoria": the note's preview, the bill numbers.
    ui::user::ChooseItem(t.ucbFormato, "Nota Promissoria");
    std::string legenda;
    std::vector<std::string> numeros;
    EsperaPreview(legenda, numeros);
    ui::user::PressKey(t, ui::vbKeyF2);
    EXPECT_EQ(legenda, "Nota Promissoria");
    EXPECT_EQ(numeros, (std::vector<std::string>{"A-48", "A-46"}));
    EXPECT_FALSE(rpt::HasDefaultInstance<ar_Nota_Promissoria>());
    EXPECT_EQ(caixas->Boxes().size(), 1u);
}

TEST_F(EmitirDuplicata, CancelarClearsAllButTheFormatAndF4Closes) {
    auto& t = Abre();
    ui::user::ChooseItem(t.ucbFormato, "Nota Promissoria");
    Enter(t, t.utxtCodigoPessoa, "41");
    Pesquisa(t, "Baixados");
    t.utxtPeriodoInicial.SetValue(rt::Variant(rt::DateSerial(2025, 1, 1)));
    ui::user::PressKey(t, ui::vbKeyF1);
    ASSERT_EQ(t.ufgListagemClientes.DataRowCount(), 1);
    ui::user::ClickCell(t.ufgListagemClientes, 0, G::ColSel);

    ui::user::PressKey(t, ui::vbKeyF3);
    EXPECT_EQ(t.ucbFormato.Text(), "Nota Promissoria");
    EXPECT_EQ(t.ucbReceberPagar.Text(), "Pendentes");
    EXPECT_EQ(Itens(t.ucbEmissaoVencimentoPagos), (std::vector<std::string>{"Emissão", "Vencimento"}));
    EXPECT_EQ(t.utxtPeriodoInicial.Text(), "16/12/2026");
    EXPECT_EQ(t.utxtCodigoPessoa.Text(), "");
    EXPECT_EQ(t.utxtPessoaNome.Text(), "");
    EXPECT_EQ(t.ufgListagemClientes.DataRowCount(), 0);
    EXPECT_EQ(t.utxtQuantidade.Text(), "0");
    EXPECT_EQ(t.utxtTotal.Text(), "0,00");

    ui::user::PressKey(t, ui::vbKeyF4);
    EXPECT_EQ(ui::FindOpenForm("Emissão De Duplicata"), nullptr);
    EXPECT_TRUE(caixas->Boxes().empty());
}

// A date that is none (impossible, half typed, emptied) or a code past 32
// bits stops the search, refused by its box's name with the focus back on
// it, no error reported; the grid of the last search is emptied.
TEST_F(EmitirDuplicata, AnUnreadableDateOrCodeStopsTheSearchByItsBoxWithTheGridEmpty) {
    auto& t = Abre();
    struct Caso {
        ui::Control* caixa;
        const char* texto;
        const char* mensagem;
    };
    const Caso casos[] = {
        {&t.utxtPeriodoInicial, "31/02/2025", "Data Inicial não é uma data válida!"},
        {&t.utxtPeriodoFinal, "12/34/5678", "Data Final não é uma data válida!"},
        {&t.utxtPeriodoInicial, "1 /  /", "Data Inicial não é uma data válida!"},
        {&t.utxtPeriodoFinal, "", "Data Final vazia!"},
        {&t.utxtCodigoPessoa, "12345678901234567890", "Cliente: valor maior que o permitido (máximo 2.147.483.647)."},
        {&t.utxtCodigoDocumento, "12345678901234567890",
         "Documento: valor maior que o permitido (máximo 2.147.483.647)."},
        {&t.utxtCodigoPortador, "12345678901234567890",
         "Portador: valor maior que o permitido (máximo 2.147.483.647)."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caixa->Name() + " " + c.texto);
        for (ui::TextBox* codigo : {&t.utxtCodigoPessoa, &t.utxtCodigoDocumento, &t.utxtCodigoPortador})
            codigo->SetText("");
        Pesquisa(t);
        ASSERT_EQ(t.ufgListagemClientes.DataRowCount(), 3);
        PoeTexto(*c.caixa, c.texto);
        EsperaRecusa(t, *c.caixa, c.mensagem, [&] { ui::user::Click(t.ubPesquisar); });
        // The search did not run again on the dates it already held.
        EXPECT_EQ(t.ufgListagemClientes.DataRowCount(), 0);
        EXPECT_EQ(t.utxtTotal.Text(), "0,00");
    }
}

// A code too large for its column typed into a lookup box is refused by
// the box's name before any lookup, the focus back on it.
TEST_F(EmitirDuplicata, ALookupCodePast32BitsIsRefusedByItsBox) {
    auto& t = Abre();
    for (auto [caixa, nome] : {std::pair{&t.utxtCodigoPessoa, "Cliente"}, {&t.utxtCodigoDocumento, "Documento"}}) {
        SCOPED_TRACE(nome);
        EsperaRecusa(t, *caixa, std::string(nome) + ": valor maior que o permitido (máximo 2.147.483.647).",
                     [&] { Enter(t, *caixa, "12345678901234567890"); });
        EXPECT_TRUE(ponte->consultas.empty());
    }
}

TEST_F(EmitirDuplicata, TheDisplayShowsTheOneScreenModeless) {
    auto& t = Abre();
    Enter(t, t.utxtCodigoPessoa, "41");
    auto& deNovo = Abre();
    EXPECT_EQ(&t, &deNovo);
    EXPECT_EQ(deNovo.utxtPessoaNome.Text(), "MERCADO BOA VISTA LTDA");
    EXPECT_TRUE(caixas->Boxes().empty());
}

}  // namespace
