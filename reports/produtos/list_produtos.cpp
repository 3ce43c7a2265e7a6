/*
 * Runs the filter screen of the product listing, from the choice of filters to the preview.
 * Form_Load fills the combos, and btnAddFiltro_Click looks up a record and adds it to the filter
 * list. Imprimir has preencheDTO turn the controls into a condition, a sort order and heading
 * texts in one shared request, asks the controller for the rows and gives both to the layout. The
 * combo texts double as values: the sort, the status filter and the layout's grouping compare
 * against them, so a changed text must be changed in each place.
 */
#include <reports/produtos/list_produtos.h>

#include <reports/cRelatorios.h>
#include <reports/produtos/ar_ListProdutos.h>

#include <controllers/relatorios/cCtrlListProduto.h>
#include <core/Enumeracoes.h>
#include <core/ProtegeChamada.h>
#include <core/cColecaoMetaDados.h>
#include <creators/cCrdDisplayTelas.h>
#include <domain/interfaces/cIDisplayCadastros.h>
#include <domain/produtos/cDPGrupo.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/produtos/dtoListProduto.h>
#include <domain/resultados/cDPRetornoConsulta.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <report/Viewer.h>
#include <rt/Error.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <string_view>

namespace {

// The order by grouping, alphabetical and numerical: columns of the
// product query, each ascending.
struct OrdemListagem {
    // Must equal an entry of cbo_Agrupamento letter for letter, since obtenhaOrdenacao compares
    // the two texts.
    const char* agrupamento;
    const char* alfabetica;
    const char* numerica;
};
// The grouping column comes first in each order so that the rows of a group arrive together; the
// layout starts a new group whenever the value changes. The chosen order then applies inside the
// group. "Selecione" means no grouping, so it has only the inner order.
constexpr OrdemListagem kOrdensListagem[] = {
    {"Por Grupo", "GP.nome ASC, PD.descricao ASC", "GP.nome ASC, PD.subcodigo ASC"},
    {"Por NCM", "PD.codificacao_fiscal ASC, PD.descricao ASC", "PD.codificacao_fiscal ASC, PD.subcodigo ASC"},
    {"Por Tributação", "PD.fk_cadastrotributacao ASC, PD.descricao ASC",
     "PD.fk_cadastrotributacao ASC, PD.subcodigo ASC"},
    {"Selecione", "PD.descricao ASC", "PD.subcodigo ASC"},
};

} // namespace

// Places the controls and ties their events to the methods below; the combos stay empty until
// Form_Load.
list_produtos::list_produtos() : cTelaFiltroRelatorio("list_produtos") {
    SetCaption("Listagem de Produtos");
    mdl_migrado::JanelaFixaCentrada(*this, 1);
    Move(0, 0, 7600, 6600);
    lblTela.SetCaption("Listagem de Produtos");
    lblTela.SetFontBold(true);
    lblTela.SetFontSize(12);
    lblTela.Move(120, 120, 7200, 360);

    lblTipoRelatorio.SetCaption("Tipo relatório");
    lblTipoRelatorio.Move(120, 600, 3500, 255);
    ucboTipoRelatorio.SetStyle(ui::ComboStyle::DropDownList);
    ucboTipoRelatorio.Move(120, 870, 3500, 315);
    lblOrdenacao.SetCaption("Ordenação");
    lblOrdenacao.Move(3840, 600, 3500, 255);
    cbo_ordenacao.SetStyle(ui::ComboStyle::DropDownList);
    cbo_ordenacao.Move(3840, 870, 3500, 315);
    lblAgrupamento.SetCaption("Agrupamento");
    lblAgrupamento.Move(120, 1320, 3500, 255);
    cbo_Agrupamento.SetStyle(ui::ComboStyle::DropDownList);
    cbo_Agrupamento.Move(120, 1590, 3500, 315);
    lblStatus.SetCaption("Status");
    lblStatus.Move(3840, 1320, 3500, 255);
    cbo_status.SetStyle(ui::ComboStyle::DropDownList);
    cbo_status.Move(3840, 1590, 3500, 315);

    fraFiltros.SetCaption("Filtros");
    fraFiltros.Move(120, 2100, 7220, 600);
    // The four options start at 120, 1900, 3680 and 5460. The last ends at 7160, just inside the
    // frame's width of 7220, so a fifth would not fit at this spacing.
    int left = 120;
    for (auto [opcao, legenda] : {std::pair{&opt_produto, "Por Produto"}, std::pair{&opt_grupo, "Grupo"},
                                  std::pair{&opt_Marca, "Marca"}, std::pair{&opt_grupoTributacao, "Tributação"}}) {
        opcao->SetCaption(legenda);
        opcao->SetTag(legenda);
        opcao->Move(left, 285, 1700, 255);
        left += 1780;
    }
    // Product is the starting choice, and also the one PreencheFiltroPrincipal falls back on when
    // none of the other three is set.
    opt_produto.SetValue(true);
    fraCondicao.SetCaption("Condição");
    fraCondicao.Move(120, 2820, 7220, 690);
    struct OpcaoCondicao {
        ui::OptionButton* opcao;
        const char* legenda;
        int left, width;
    };
    for (const OpcaoCondicao& o : {OpcaoCondicao{&opt_geral, "Geral", 120, 900}, OpcaoCondicao{&opt_inicial_final, "Inicial e Final", 1080, 1700},
                           OpcaoCondicao{&opt_selecao, "Por Seleção", 2840, 1500}, OpcaoCondicao{&opt_omitir, "Omitir", 4400, 1100}}) {
        o.opcao->SetCaption(o.legenda);
        o.opcao->SetTag(o.legenda);
        o.opcao->Move(o.left, 285, o.width, 255);
    }
    btnAddFiltro.SetCaption("Adicionar");
    btnAddFiltro.Move(5880, 285, 1200, 340);  // under the frame's caption
    list_filtros.Move(120, 3600, 7220, 1900);
    ubImprimir.SetCaption("Imprimir (F1)");
    ubImprimir.Move(4080, 5640, 1560, 420);
    ubSair.SetCaption("Sair (F2)");
    ubSair.Move(5780, 5640, 1560, 420);

    DeclaraRealce({&ucboTipoRelatorio, &cbo_ordenacao, &cbo_Agrupamento, &cbo_status}, true);
    btnAddFiltro.Click = [this] { btnAddFiltro_Click(); };
    // "Geral" means no restriction by record, so choosing it empties the list and leaves nothing
    // to filter on.
    opt_geral.Click = [this] { list_filtros.Clear(); };
    ApagaComDelete(list_filtros);
    ubImprimir.Click = [this] { Imprimir(); };
    ubSair.Click = [this] { Unload(); };
}

list_produtos::~list_produtos() = default;

// Names the routine for error reports, for example "Listagem de Produtos - Imprimir".
std::string list_produtos::Origem(const char* rotina) const { return Caption() + " - " + rotina; }

// The request is made on first use and kept until the form unloads, so repeated prints share one
// object. preencheDTO must therefore set again each value that a new print may change.
std::shared_ptr<dtoListProduto> list_produtos::Requisicao() {
    if (!dto_) dto_ = std::make_shared<dtoListProduto>();
    return dto_;
}

void list_produtos::Form_Load() {
    cTelaFiltroRelatorio::Form_Load();
    ProtegeChamada(Origem("Form_Load"), [&] {
        ucboTipoRelatorio.Clear();
        ucboTipoRelatorio.AddItem("Listagem de Produtos", 0);
        ucboTipoRelatorio.AddItem("Desconto progressivo", 1);
        ucboTipoRelatorio.SetListIndex(0);
        // Clearing first keeps a second load from doubling the entries. Selecting the first one
        // matters because the drop-down style lets the user pick only from the list, and the code
        // reads the text without testing for an empty choice.
        auto preenche = [](ui::ComboBox& combo, std::initializer_list<const char*> itens) {
            combo.Clear();
            for (const char* item : itens) combo.AddItem(item);
            combo.SetListIndex(0);
        };
        // The first entries are the neutral choices: alphabetical order here, then no grouping and
        // every status in the next two combos.
        preenche(cbo_ordenacao, {"Alfabética", "Numérica"});
        preenche(cbo_Agrupamento, {"Selecione", "Por Grupo", "Por NCM", "Por Tributação"});
        preenche(cbo_status, {"Todos", "Ativos", "Inativos"});
        list_filtros.Clear();
    });
}

// The key is set to 0 before its action runs, so it counts as used even if the action fails. The
// base class then sees only keys this screen did not take.
void list_produtos::Form_KeyDown(int& KeyCode, int Shift) {
    ProtegeChamada(Origem("Form_KeyDown"), [&] {
        if (KeyCode == ui::vbKeyF1) {
            KeyCode = 0;
            Imprimir();
        } else if (KeyCode == ui::vbKeyF2) {
            KeyCode = 0;
            Unload();
        }
    });
    if (KeyCode != 0) cTelaFiltroRelatorio::Form_KeyDown(KeyCode, Shift);
}

// Drops only the form's own references. A layout already on show holds its own pointer to the
// request, so closing this screen does not take it away from the preview.
void list_produtos::Form_Unload(int&) {
    dto_.reset();
    controlador_.reset();
}

// The chosen filter option decides which lookup opens. A cancelled lookup leaves codigo empty, and
// the method ends without adding a line.
void list_produtos::btnAddFiltro_Click() {
    ProtegeChamada(Origem("btnAddFiltro_Click"), [&] {
        auto cadastros = cCrdDisplayTelas().CrieDisplayTelasCadastro();
        if (!cadastros) return;
        std::string codigo, texto;
        if (opt_produto.Value()) {
            // The lookup works on an object made here, which counts as chosen only if the call
            // returns true and the pointer is still set.
            auto produto = std::make_shared<cDPProduto>();
            if (cadastros->ConsultaProdutos(false, produto, false, "") && produto) {
                codigo = produto->Codigo;
                texto = produto->Descricao;
            }
        } else if (opt_grupo.Value()) {
            auto grupo = std::make_shared<cDPGrupo>();
            if (cadastros->ConsultaGrupoProduto(false, grupo) && grupo) {
                codigo = grupo->Codigo;
                texto = grupo->Nome;
            }
        } else if (opt_Marca.Value() || opt_grupoTributacao.Value()) {
            eConsultaCadastro tipo =
                opt_Marca.Value() ? eConsultaCadastro::ConsultaMarca : eConsultaCadastro::ConsultaGrupoTributacao;
            bool inativos = false;
            if (auto escolhido = cadastros->ConsultasCadastros(tipo, inativos)) {
                codigo = escolhido->Codigo;
                texto = escolhido->Descricao;
            }
        }
        if (rt::Trim(codigo).empty()) return;
        // The entry joins code and description, for example "15 - CANETA". The flag tells the
        // helper whether the list is being used as a first-to-last range.
        AcrescentaNaFaixa(list_filtros, opt_inicial_final.Value(), codigo + " - " + texto);
    });
}

// A null result means failure, and preencheDTO stops on it; a condition with nothing in it is a
// valid answer meaning no filter. The list and its option buttons are passed by control name, so
// renaming one of them means changing the text here.
std::shared_ptr<cCondicao> list_produtos::PreencheFiltroPrincipal() {
    return ProtegeChamada(Origem("PreencheFiltroPrincipal"), std::shared_ptr<cCondicao>(), [&] {
        // Each column must hold the same code that btnAddFiltro_Click stores for that option, such
        // as the group's own code for GP.codigo. Product is the last case and needs no test.
        const char* coluna = opt_grupo.Value()             ? "GP.codigo"
                             : opt_Marca.Value()           ? "PD.fk_marca"
                             : opt_grupoTributacao.Value() ? "PD.fk_cadastrotributacao"
                                                           : "PD.codigo";
        return mdl_migrado::BuscaListagens("list_filtros", "opt_inicial_final", "opt_selecao", "opt_omitir", *this,
                                           coluna, mdl_migrado::Biblioteca::Relatorios);
    });
}

std::shared_ptr<cCondicao> list_produtos::obtenhaCondicao(const std::shared_ptr<cCondicao>& lista) const {
    const std::string status = cbo_status.Text();
    if (status != "Ativos" && status != "Inativos") return lista;
    // The column marks inactive products, so the values run opposite to the wording: "Ativos" asks
    // for 0 and "Inativos" for 1.
    auto situacao = cColecaoMetaDados::CondicaoFixa("PD.inativo", cCondicao::Operador::Igual,
                                                    cCondicao::Comparacao::Numero, status == "Ativos" ? "0" : "1");
    return cCondicao::E(situacao, lista);
}

// "Por Grupo" with "Numérica" gives "GP.nome ASC, PD.subcodigo ASC". A grouping text not found in
// the table gets the same order as "Selecione".
std::string list_produtos::obtenhaOrdenacao() const {
    const bool numerica = cbo_ordenacao.Text() == "Numérica";
    const std::string agrupamento = cbo_Agrupamento.Text();
    for (const OrdemListagem& o : kOrdensListagem)
        if (agrupamento == o.agrupamento) return numerica ? o.numerica : o.alfabetica;
    return numerica ? "PD.subcodigo ASC" : "PD.descricao ASC";
}

// Returns false when a step fails, and Imprimir then stops before any query. Values set before the
// failure stay in the shared request, and the next print writes over them.
bool list_produtos::preencheDTO() {
    return ProtegeChamada(Origem("preencheDTO"), false, [&] {
        auto& d = *Requisicao();
        d.NomeRelatorio = Caption();
        d.TipoAgrupamento = cbo_Agrupamento.Text();
        d.ApresentarDescontoProgressivo = rt::Trim(ucboTipoRelatorio.Text()) == "Desconto progressivo";
        auto lista = PreencheFiltroPrincipal();
        if (!lista) return false;  // reported where it failed
        // obtenhaCondicao has no error guard of its own, so it is guarded here under its own name,
        // with null as the sign of failure.
        auto condicao = ProtegeChamada(Origem("obtenhaCondicao"), std::shared_ptr<cCondicao>(),
                                       [&] { return obtenhaCondicao(lista); });
        if (!condicao) return false;
        d.Condicao = condicao->Vazia() ? nullptr : condicao;
        d.Ordenacao = obtenhaOrdenacao();
        // A new collection for each print keeps the filter lines of an earlier one out of the
        // heading, since the request itself is reused.
        auto filtros = std::make_shared<rt::Collection>();
        cRelatorios().VerificaFiltrosSelecionados(*this, filtros);
        d.colFiltros(filtros);
        return true;
    });
}

void list_produtos::Imprimir() {
    ProtegeChamada(Origem("Imprimir"), [&] {
        if (!preencheDTO()) return;
        // Made at the first print and reused by later ones until the form unloads.
        if (!controlador_) controlador_ = std::make_shared<cCtrlListProduto>();
        auto dto = Requisicao();
        // The products stream from the mapper as the layout prints them. No
        // product found is an empty listing; a read that failed at the
        // start, or stopped mid-way, was reported and shows nothing.
        auto linhas = controlador_->obtenhaLinhasProdutos(dto);
        if (!linhas) return;
        // The rows come from the stream alone, so the collection is replaced by an empty one and
        // nothing from an earlier use of the request can print.
        dto->colProdutos(std::make_shared<rt::Collection>());
        dto->linhasProdutos = linhas;
        auto layout = rpt::New<ar_ListProdutos>();
        // Must be set before the layout runs, because its DataInitialize raises ObjectNotSet
        // without a request.
        layout->dtoListagem = dto;
        // The layout takes the stream out of the request when it starts, so the local linhas is
        // passed as well to let the result of the reading be checked.
        MostraSeInteiro(layout, linhas, ui::Modality::Modeless);
    });
}
