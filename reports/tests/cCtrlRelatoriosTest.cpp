// The filter picker on the real lookups: the search kinds a report offers,
// the fields and criteria of a kind, found rows turned into list lines and
// codes (a code chosen twice refused, compared as text), an empty result,
// a deleted line taking its code out, and the collections cleared.
#include "RelatoriosTest.h"
#include "TelasFiltroTeste.h"

#include <reports/cCtrlRelatorios.h>

#include <controllers/consultas/cCtrlConsultasCadastros.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/resultados/cDPCampoConsultaCadastros.h>
#include <domain/resultados/cDPConsultasCadastros.h>
#include <domain/resultados/cDPDescricao.h>

#include <rt/Convert.h>
#include <ui/Controls.h>

#include <string>
#include <vector>

namespace {

// Drives cCtrlRelatorios through a small form that stands in for a filter screen, over a client
// table seeded with two rows. A caption in the search combo sets eConsulta and the fields, the
// chosen field decides the criteria, and the rows found by the lookup controller go to
// PreencherList, which adds lines to the list box and codes to the collection of that kind.
// ExcluirFiltro goes the other way, from a line's text back to the code to remove. The picker
// works on plain pointers to the form's controls, so the form has to live as long as the picker
// uses them.
class tela_filtros : public ui::Form {
public:
    tela_filtros() : Form("frm_relatorios_teste", "Gastiq") { SetCaption("Relatórios de Teste"); }
    ui::SuiteComboBox cboPesquisa{this, "cboPesquisa"};
    ui::SuiteComboBox cboCampo{this, "cboCampo"};
    ui::SuiteComboBox cboCriterio{this, "cboCriterio"};
    ui::TextBox txtCondicao{this, "txtCondicao"};
    ui::ListBox lstFiltros{this, "lstFiltros"};
};

// Joins the values in collection order as text, so a test can compare contents and order in one
// string. The type of a value is lost here and has to be checked on the item itself.
std::string Elementos(const rt::Collection& c) {
    std::string r;
    for (const rt::Variant& v : c) r += (r.empty() ? "" : "|") + rt::CStr(v);
    return r;
}

class cCtrlRelatoriosTest : public RelatoriosTest {
protected:
    // The base set-up runs first, before its database is used for the seeding. The picker is built
    // last and then given the addresses of the form's controls.
    void SetUp() override {
        RelatoriosTest::SetUp();
        // Code 15 is the beginning of code 150, so a comparison by prefix or by part of the text
        // would mix the two clients up.
        Db().Exec("DELETE FROM cliente; INSERT INTO cliente (codigo, razao_social, nome_fantasia, inativo) VALUES "
                  "(15, 'MERCADO SILVA', 'SILVA', 0), (150, 'PADARIA CENTO E CINQUENTA', 'PADARIA', 0)");
        tela = ui::New<tela_filtros>();
        tela->Show();
        picker = std::make_shared<cCtrlRelatorios>();
        picker->cbPesquisa = &tela->cboPesquisa;
        picker->cbCampo = &tela->cboCampo;
        picker->cbCriterio = &tela->cboCriterio;
        picker->txtCondicao = &tela->txtCondicao;
        picker->lblPesquisa = &tela->lstFiltros;
    }
    // Released in the reverse order of the set-up: the picker points into the form, so it goes
    // before the form, and the base closes down last.
    void TearDown() override {
        picker.reset();
        tela.reset();
        RelatoriosTest::TearDown();
    }

    // The kind chosen by its caption, as the screen does on its selection.
    void Escolhe(const std::string& legenda) {
        // A caption the combo does not hold yet is added, so a test can choose a kind without
        // first filling the combo for a report. The index is then looked up again, since the first
        // one was negative.
        const int i = tela->cboPesquisa.IndexOfText(legenda);
        if (i < 0) tela->cboPesquisa.AddItem(legenda);
        tela->cboPesquisa.SetListIndex(tela->cboPesquisa.IndexOfText(legenda));
        picker->DefinirPesquisa();
    }

    // A search as the screen runs it: the chosen field, the criterion and
    // the typed condition, asked of the lookup controller, the rows handed on.
    void Busca(const std::string& campo, const std::string& criterio, const std::string& condicao) {
        // Needs a kind chosen by Escolhe beforehand, since that fills the fields. The field is set
        // before the criteria are filled because they depend on its type.
        tela->cboCampo.SetListIndex(tela->cboCampo.IndexOfText(campo));
        picker->PreencherComboCriterio();
        tela->cboCriterio.SetListIndex(tela->cboCriterio.IndexOfText(criterio));
        tela->txtCondicao.SetText(condicao);
        auto pedido = std::make_shared<cDPConsultasCadastros>();
        // The combo counts from 0 and CamposConsulta from 1, hence the + 1: the first field in the
        // combo is item 1 of the collection.
        auto c = picker->CamposConsulta()->ItemAs<cDPCampoConsultaCadastros>(rt::Variant(tela->cboCampo.ListIndex() + 1));
        pedido->Consulta = picker->eConsulta;
        pedido->Campo = c->Campo;
        pedido->TipoString = c->TipoString;
        pedido->Criterio = tela->cboCriterio.Text();
        pedido->Filtro = condicao;
        auto tipo = picker->eConsulta;
        auto linhas = cCtrlConsultasCadastros().ObterCadastros(tipo, pedido);
        picker->PreencherList(linhas);
    }

    std::shared_ptr<tela_filtros> tela;
    std::shared_ptr<cCtrlRelatorios> picker;
};

// No call is made on the picker before these checks, so what they find was loaded by its
// construction in SetUp.
TEST_F(cCtrlRelatoriosTest, LoadsTheLoggedInCompanyAndItsParameters) {
    ASSERT_TRUE(picker->dpEmpresa);
    EXPECT_EQ(picker->dpEmpresa->Codigo, 3);
    ASSERT_TRUE(picker->dpParametros);
    EXPECT_EQ(picker->dpParametros->Empresa, 3);
    EXPECT_EQ(picker->eConsulta, eConsultaCadastro{});
}

TEST_F(cCtrlRelatoriosTest, EachReportOffersItsSearchKindsTheFirstChosen) {
    struct Caso {
        eRelatorio relatorio;
        const char* legendas;
    };
    const Caso casos[] = {
        {eRelatorio::VendasClientesPorMarca, "Cliente|Marca|Vendedor"},
        {eRelatorio::AnaliseVendas, "Cliente|Fornecedor|Produto|Marca|Vendedor|Tipo de Documento"},
        {eRelatorio::PosicaoEstoque, "Produto|Fornecedor|Marca|Grupo de Produto"},
        {eRelatorio::EstoqueFinanceiro, "Produto|Fornecedor|Marca|Grupo de Produto"},
        {eRelatorio::VariacaoVendas, "Cliente|Vendedor|Grupo de Cliente|Cidade|Região"},
        {eRelatorio::EnderecoEstoque, "Produto|Grupo de Produto|Endereço de Estoque"},
        {eRelatorio::VendaAlturaLargura, "Cliente|Produto|Marca|Vendedor"},
        {eRelatorio::MetasVendas, ""},
        {eRelatorio::EntradasFunRural, ""},
        {eRelatorio::EntradasDIFAL, ""},
    };
    for (Caso c : casos) {
        SCOPED_TRACE(c.legendas);
        // The same picker and combo serve each case in turn, so the captions of the report before
        // must be cleared first; otherwise they would stand ahead of the new ones in the joined
        // text.
        picker->PreenchePesquisa(c.relatorio);
        EXPECT_EQ(Itens(tela->cboPesquisa), c.legendas);
        EXPECT_EQ(tela->cboPesquisa.ListIndex(), std::string(c.legendas).empty() ? -1 : 0);
    }
    // No caption to recognise: the kind chosen before stays.
    Escolhe("Vendedor");
    ASSERT_EQ(picker->eConsulta, eConsultaCadastro::ConsultaVendedor);
    eRelatorio metas = eRelatorio::MetasVendas;
    // This report offers no kinds and empties the combo, so DefinirPesquisa finds no caption to
    // translate and leaves eConsulta alone.
    picker->PreenchePesquisa(metas);
    picker->DefinirPesquisa();
    EXPECT_EQ(picker->eConsulta, eConsultaCadastro::ConsultaVendedor);
}

TEST_F(cCtrlRelatoriosTest, FieldsOfTheKindAndCriteriaByFieldType) {
    Escolhe("Cliente");
    EXPECT_EQ(picker->eConsulta, eConsultaCadastro::ConsultaCliente);
    ASSERT_GE(tela->cboCampo.ListCount(), 2);
    // Each field carries its position in CamposConsulta.
    for (int i = 0; i < tela->cboCampo.ListCount(); ++i) {
        EXPECT_EQ(tela->cboCampo.ItemData(i), i + 1);
        EXPECT_EQ(picker->CamposConsulta()->ItemAs<cDPCampoConsultaCadastros>(rt::Variant(i + 1))->Campo,
                  tela->cboCampo.List(i));
    }
    EXPECT_EQ(tela->cboCampo.ListIndex(), 0);
    struct Caso {
        const char* pesquisa;
        const char* campo;
        const char* criterios;
    };
    // Text fields offer the four text criteria and the code field the three numeric ones. A null
    // campo means that the field is searched for by its type instead of its name.
    const Caso casos[] = {
        {"Cliente", "Razão Social", "Contém|Inicia|Termina|Igual"},
        {"Cliente", "Código", "Igual|Maior|Menor"},
        {"Valor", nullptr, "Igual"},  // a number field of the value kind
    };
    for (Caso c : casos) {
        SCOPED_TRACE(std::string(c.pesquisa) + " " + (c.campo ? c.campo : ""));
        Escolhe(c.pesquisa);
        int indice = 0;
        if (c.campo) {
            indice = tela->cboCampo.IndexOfText(c.campo);
        } else {
            // Goes through the fields by their position in CamposConsulta and keeps the last one
            // that is not a string.
            for (int i = 0; i < tela->cboCampo.ListCount(); ++i)
                if (!picker->CamposConsulta()->ItemAs<cDPCampoConsultaCadastros>(rt::Variant(i + 1))->TipoString) indice = i;
        }
        ASSERT_GE(indice, 0);
        tela->cboCampo.SetListIndex(indice);
        picker->PreencherComboCriterio();
        EXPECT_EQ(Itens(tela->cboCriterio), c.criterios);
        EXPECT_EQ(tela->cboCriterio.ListIndex(), 0);
    }
    // The kinds searched by the condition alone lock the field and criterion.
    for (auto [legenda, so] : {std::pair{"Valor", true}, {"Numero Nota", true}, {"Observação", true}, {"Cliente", false}}) {
        // "Cliente" comes last on purpose of the order: after three locked kinds it shows that
        // choosing an ordinary kind enables both combos again.
        Escolhe(legenda);
        EXPECT_EQ(picker->VerificarPesquisa(), so) << legenda;
        EXPECT_EQ(tela->cboCampo.Enabled(), !so) << legenda;
        EXPECT_EQ(tela->cboCriterio.Enabled(), !so) << legenda;
    }
    // "Estado": its kind, no fields.
    Escolhe("Estado");
    EXPECT_EQ(picker->eConsulta, eConsultaCadastro::ConsultaEstado);
    EXPECT_EQ(tela->cboCampo.ListCount(), 0);
    auto nada = std::make_shared<rt::Collection>();
    picker->PreencherList(nada);
    EXPECT_EQ(picker->colFiltroEstado()->Count(), 0);
}

TEST_F(cCtrlRelatoriosTest, FoundClientsBecomeLinesAndCodesAndACodeComesOnce) {
    Escolhe("Cliente");
    Busca("Código", "Igual", "15");
    // The line is built from the kind's caption, the code and the name. The bar inside -|- belongs
    // to the line; in the longer text further down, a bar without hyphens around it is the joint
    // between two lines.
    EXPECT_EQ(Itens(tela->lstFiltros), "Cliente: 15 -|- MERCADO SILVA");
    EXPECT_EQ(Elementos(*picker->colFiltroCliente()), "15");
    // The code is stored as a number although the search for duplicates compares texts.
    EXPECT_EQ(picker->colFiltroCliente()->Item(rt::Variant(1)).Type(), rt::VarType::Long);
    EXPECT_EQ(tela->txtCondicao.Text(), "");

    // The same client again: refused with the information icon (Alerta 0).
    caixas->ExpectMsgBox();
    // The expected box is announced before the search because it opens, and has to be answered,
    // inside this call.
    Busca("Código", "Igual", "15");
    EXPECT_EQ(caixas->LastBox().prompt, "O Cliente de código: 15 já foi adicionado!");
    EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbInformation);
    EXPECT_EQ(Itens(tela->lstFiltros), "Cliente: 15 -|- MERCADO SILVA");
    // 150 is no 15: codes compare as texts.
    Busca("Código", "Igual", "150");
    EXPECT_EQ(Itens(tela->lstFiltros), "Cliente: 15 -|- MERCADO SILVA|Cliente: 150 -|- PADARIA CENTO E CINQUENTA");
    EXPECT_EQ(Elementos(*picker->colFiltroCliente()), "15|150");

    // Nothing found: the warning, the condition emptied, the list kept.
    caixas->ExpectMsgBox();
    Busca("Código", "Igual", "999");
    EXPECT_EQ(caixas->LastBox().prompt, "Cliente não foi encontrado!");
    EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbExclamation);
    EXPECT_EQ(tela->txtCondicao.Text(), "");
    EXPECT_EQ(Elementos(*picker->colFiltroCliente()), "15|150");
}

TEST_F(cCtrlRelatoriosTest, ADeletedLineTakesItsCodeOutOfItsKindsCollection) {
    Escolhe("Cliente");
    Busca("Código", "Igual", "15");
    Busca("Código", "Igual", "150");
    // Puts the same code, 150, into a second collection, so that removal has to pick the
    // collection by the line's caption and not by the code alone.
    picker->colFiltroGrupoCliente()->Add(rt::Variant(int32_t{150}));
    // A client-group line is no client line, though it holds "Cliente:".
    std::string grupo = "Grupo de Cliente: 150 -|- VAREJO";
    picker->ExcluirFiltro(grupo);
    EXPECT_EQ(Elementos(*picker->colFiltroCliente()), "15|150");
    EXPECT_EQ(picker->colFiltroGrupoCliente()->Count(), 0);
    // Index 1 is the second line, the one for client 150. The text is copied, so it can be used
    // again below after its code has gone from the collection.
    std::string linha = tela->lstFiltros.List(1);
    picker->ExcluirFiltro(linha);
    EXPECT_EQ(Elementos(*picker->colFiltroCliente()), "15");
    // A line whose code is not there removes nothing and is reported.
    caixas->ExpectInputBox("");
    // The second removal of the same line finds no 150 any more. The error is handled inside the
    // picker and shown with the name of the step that failed; it does not reach the caller.
    picker->ExcluirFiltro(linha);
    EXPECT_NE(caixas->LastBox().prompt.find("cCtrlRelatorios - ExcluirItemColecao"), std::string::npos);
    EXPECT_EQ(Elementos(*picker->colFiltroCliente()), "15");
    // Observation and value lines leave their collections too, the value
    // found in the form it is kept in.
    auto linhas = std::make_shared<rt::Collection>();
    // The value 10,50 comes twice to show that values, unlike client codes, may repeat.
    for (const char* texto : {"10,50", "1.234,50", "10,50"}) {
        auto d = std::make_shared<cDPDescricao>();
        d->Descricao = texto;
        linhas->Add(rt::Variant(rt::ObjectPtr(d)), rt::Variant(std::to_string(linhas->Count() + 1)));
    }
    // PreencherList goes by eConsulta, so setting it directly is enough here and no caption or
    // search is needed.
    picker->eConsulta = eConsultaCadastro::ConsultaValor;
    picker->PreencherList(linhas);
    // Values are kept with a point for decimals and without thousands separators: 1.234,50 becomes
    // 1234.50.
    EXPECT_EQ(Elementos(*picker->colFiltroValor()), "10.50|1234.50|10.50");
    std::string valor = "Item de Valor: 10,50";
    picker->ExcluirFiltro(valor);
    // The line's 10,50 is turned into 10.50 before the search, and one match is removed, the
    // first. The other 10.50 stays behind 1234.50.
    EXPECT_EQ(Elementos(*picker->colFiltroValor()), "1234.50|10.50");
    picker->eConsulta = eConsultaCadastro::ConsultaObservacao;
    // The same rows serve again, as PreencherList does not consume them. This kind keeps the text
    // as it was typed, so removing 1.234,50 leaves both entries of 10,50.
    picker->PreencherList(linhas);
    std::string observacao = "Observação: 1.234,50";
    picker->ExcluirFiltro(observacao);
    EXPECT_EQ(Elementos(*picker->colFiltroDescricao()), "10,50|10,50");
}

TEST_F(cCtrlRelatoriosTest, AfterLimparColecaoEveryCollectionReadsEmpty) {
    Escolhe("Cliente");
    Busca("Código", "Igual", "15");
    using Colecao = prop::CriadoNaLeitura<rt::Collection> cCtrlRelatorios::*;
    // Pointers to members let one loop fill the collections and another check them. A collection
    // that LimparColecao is to clear belongs in this list; colFiltroEstado is handled apart
    // because it must survive.
    const Colecao colecoes[] = {
        &cCtrlRelatorios::colFiltroCliente,       &cCtrlRelatorios::colFiltroVendedor,
        &cCtrlRelatorios::colFiltroDocumento,     &cCtrlRelatorios::colFiltroCidade,
        &cCtrlRelatorios::colFiltroPortador,      &cCtrlRelatorios::colFiltroUsuario,
        &cCtrlRelatorios::colFiltroRegiao,        &cCtrlRelatorios::colFiltroConvenio,
        &cCtrlRelatorios::colFiltroDescricao,     &cCtrlRelatorios::colFiltroNota,
        &cCtrlRelatorios::colFiltroValor,         &cCtrlRelatorios::colFiltroFornecedor,
        &cCtrlRelatorios::colFiltroCentroCusto,   &cCtrlRelatorios::colFiltroContaContabil,
        &cCtrlRelatorios::colFiltroMarca,         &cCtrlRelatorios::colFiltroProduto,
        &cCtrlRelatorios::colFiltroGrupoProduto,  &cCtrlRelatorios::colFiltroGrupoCliente,
        &cCtrlRelatorios::colFiltroEnderecoEstoque,
    };
    // Selects the member on the picker, then calls it to obtain the collection. The client
    // collection already holds the code found by the search, so it is cleared with two entries in
    // it.
    for (Colecao c : colecoes) ((*picker).*c)()->Add(rt::Variant(int32_t{1}));
    picker->colFiltroEstado()->Add(rt::Variant(std::string("PR")));
    picker->LimparColecao();
    for (Colecao c : colecoes) {
        // Clearing must still leave a usable collection behind a read, not a null pointer, because
        // the count is taken through it next.
        ASSERT_TRUE(((*picker).*c)());
        EXPECT_EQ(((*picker).*c)()->Count(), 0);
    }
    // The states are not the picker's to clear.
    EXPECT_EQ(picker->colFiltroEstado()->Count(), 1);
    // Letting go of the screen's controls.
    picker->LimparCamposPesquisa();
    EXPECT_EQ(picker->cbPesquisa, nullptr);
    EXPECT_EQ(picker->lblPesquisa, nullptr);
}

} // namespace
