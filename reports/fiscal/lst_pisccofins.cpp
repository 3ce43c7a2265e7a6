/*
 * Builds the PIS/COFINS filter window, gathers its choices into one request object and turns that
 * request into a report preview. Loading puts the company in the request and fills the two combos;
 * activation sets today's dates and empties the lists; text confirmed in the boxes collects in the
 * list boxes. Printing then copies the controls into the request, lets the controller obtain the
 * data and gives the same request to the layout. The request, the controller and the search
 * definitions are shared by these steps and dropped on unload.
 */
#include <reports/fiscal/lst_pisccofins.h>

#include <reports/cRelatorios.h>
#include <reports/fiscal/ar_RelPisCofins.h>

#include <controllers/relatorios/cCtrlRelPisCofins.h>
#include <core/ProtegeChamada.h>
#include <creators/cCrdCadastros.h>
#include <domain/fiscal/dtoRelPisCofins.h>
#include <domain/interfaces/cIUtilitariosCadastros.h>
#include <domain/produtos/cDPProduto.h>
#include <screens/registration/frame/PecasDaTela.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <report/Viewer.h>
#include <rt/Error.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

namespace {

// The list's entries, in order, keyed "1", "2", ...
std::shared_ptr<rt::Collection> Entradas(const ui::ListBox& lista) {
    auto c = std::make_shared<rt::Collection>();
    // List positions count from 0 and keys from 1: entries "A" and "B" become "A" under "1" and
    // "B" under "2". An empty list box gives an empty collection, not a null one.
    for (int i = 0; i < lista.ListCount(); ++i) c->Add(rt::Variant(lista.List(i)), rt::Variant(std::to_string(i + 1)));
    return c;
}

} // namespace

lst_pisccofins::lst_pisccofins() : cTelaFiltroRelatorio("lst_pisccofins") {
    SetCaption("Relatório Pis/Cofins");
    mdl_migrado::JanelaFixaCentrada(*this, 1);
    Move(0, 0, 8400, 6300);
    Toolbar1.Move(0, 0, 8400, 600);
    BarraImprimirAjudaSair(Toolbar1, [this] { Imprimir(); });

    msk_data_i.Move(120, 990, 1300, 315);
    msk_data_i.SetTag("Data Inicial:");
    msk_data_f.Move(1560, 990, 1300, 315);
    msk_data_f.SetTag("Data Final:");
    pecas_tela::Legendas({{lblDataInicial, "Data Inicial", msk_data_i}, {lblDataFinal, "Data Final", msk_data_f}});
    chk_saidas.SetCaption("Saidas");
    chk_saidas.SetTag("Saidas:");
    chk_saidas.Move(3240, 1020, 1300, 255);
    chk_entradas.SetCaption("Entradas");
    chk_entradas.SetTag("Entradas:");
    chk_entradas.Move(4680, 1020, 1300, 255);
    for (ui::CheckBox* c : {&chk_saidas, &chk_entradas}) c->SetValue(ui::vbChecked);

    lbl_descricao.SetCaption("Pesquisar");
    lbl_descricao.Move(120, 1500, 1200, 255);
    cbo_selecionar.SetStyle(ui::ComboStyle::DropDownList);
    cbo_selecionar.Move(120, 1770, 2400, 315);
    txt_condicao.SetToolTipText("Teclar [Enter] Para confirmar Pesquisa");
    txt_condicao.Move(2640, 1770, 2400, 315);
    opt_inicial_final.SetCaption(" Inicial e Final");
    opt_inicial_final.Move(5160, 1500, 1800, 255);
    opt_selecao.SetCaption("Por Seleção");
    opt_selecao.Move(5160, 1800, 1800, 255);
    opt_omitir.SetCaption("Omitir");
    opt_omitir.Move(5160, 2100, 1800, 255);
    opt_selecao.SetValue(true);
    list_filtros.Move(120, 2220, 4920, 1200);

    lblCstPis.SetCaption("CST PIS");
    lblCstPis.Move(120, 3600, 1500, 255);
    txtCstPis.Move(120, 3870, 1500, 315);
    lstCstPis.Move(120, 4260, 1500, 1000);
    lblCstCofins.SetCaption("CST COFINS");
    lblCstCofins.Move(1800, 3600, 1500, 255);
    txtCstCofins.Move(1800, 3870, 1500, 315);
    lstCstCofins.Move(1800, 4260, 1500, 1000);
    lblAgrupador.SetCaption("Agrupar por");
    lblAgrupador.Move(3600, 3600, 2000, 255);
    cboAgrupador.SetStyle(ui::ComboStyle::DropDownList);
    cboAgrupador.SetTag("Agrupar Por:");
    cboAgrupador.Move(3600, 3870, 2400, 315);

    DeclaraRealce({&msk_data_i, &msk_data_f, &txt_condicao});
    DeclaraEnter({{&msk_data_i, &msk_data_f},
                  {&txt_condicao, nullptr, {}, [this] { AdicionaNCM(); }},
                  {&txtCstPis, nullptr, {}, [this] {
                       lstCstPis.AddItem(txtCstPis.Text());
                       txtCstPis.SetText("");
                   }},
                  {&txtCstCofins, nullptr, {}, [this] {
                       lstCstCofins.AddItem(txtCstCofins.Text());
                       txtCstCofins.SetText("");
                   }}});
    DeclaraEsc({{&msk_data_i, nullptr, {}, [this] { Unload(); }},
                {&msk_data_f, &msk_data_i},
                {&txt_condicao, &cbo_selecionar}});
    for (ui::ListBox* l : {&list_filtros, &lstCstPis, &lstCstCofins}) ApagaComDelete(*l);
    // Choosing the range empties all three lists, the PIS and COFINS codes included, so entries
    // made before the choice do not carry over into it.
    opt_inicial_final.Click = [this] {
        for (ui::ListBox* l : {&list_filtros, &lstCstPis, &lstCstCofins}) l->Clear();
    };
}

lst_pisccofins::~lst_pisccofins() = default;

// The company is stored here by Form_Load alone and printing does not set it again, so the object
// has to be kept between prints; a new one for each print would lose the company.
std::shared_ptr<dtoRelPisCofins> lst_pisccofins::Requisicao() {
    if (!dto_) dto_ = std::make_shared<dtoRelPisCofins>();
    return dto_;
}

std::shared_ptr<cCtrlRelPisCofins> lst_pisccofins::Controlador() {
    if (!controlador_) controlador_ = std::make_shared<cCtrlRelPisCofins>();
    return controlador_;
}

void lst_pisccofins::Form_Load() {
    cTelaFiltroRelatorio::Form_Load();
    ProtegeChamada(Caption() + " - Form_Load", [&] {
        auto utilitarios = cCrdCadastros().CrieUtilitariosCadastros();
        // Without the utilities object there is no company to load, so this raises an error before
        // the null pointer is used, and the combos below stay unfilled.
        if (!utilitarios) rt::Raise(rt::errnum::ObjectNotSet);
        Requisicao()->DPEmpresa(utilitarios->CarregaDominioProblemaEmpresa());
        PreencheComboPesquisa();
        cboAgrupador.Clear();
        // "Nenhum" has to stay first: Form_Activate selects index 0, and PreencheDtoTela reads
        // index 0 as no grouping.
        cboAgrupador.AddItem("Nenhum");
        cboAgrupador.SetItemData(cboAgrupador.NewIndex(), 0);
        cboAgrupador.AddItem("Por NCM");
        cboAgrupador.SetItemData(cboAgrupador.NewIndex(), 1);
    });
}

void lst_pisccofins::PreencheComboPesquisa() {
    ProtegeChamada(Caption() + " - PreencheComboPesquisa", [&] {
        // The definitions filled here are read again at print time, when PreencheFiltroPrincipal
        // uses the item data of the chosen entry as a position in this vector. Combo and vector
        // must therefore be refilled together.
        Controlador()->PreencheComboPesquisa(campos_, definicoes_);
        cbo_selecionar.Clear();
        PreencheComboTipos(cbo_selecionar, definicoes_);
    });
}

void lst_pisccofins::Form_Activate() {
    // Past this test the dates, lists and grouping go back to their defaults, so without it every
    // activation would wipe what the user had entered.
    if (Deixada()) return;
    const rt::Date hoje = rt::Today();
    msk_data_i.SetValue(rt::Variant(hoje));
    msk_data_f.SetValue(rt::Variant(hoje));
    msk_data_i.SetFocus();
    for (ui::ListBox* l : {&list_filtros, &lstCstPis, &lstCstCofins}) l->Clear();
    cboAgrupador.SetListIndex(0);
}

// Only this screen's own references are released. A later load makes a new request through
// Requisicao and gives it the company again.
void lst_pisccofins::Form_Unload(int&) {
    dto_.reset();
    controlador_.reset();
    campos_.reset();
    definicoes_.clear();
}

// Wraps the typed code in a product, passes it through the request's filter collection and has
// PreencheListFiltros copy it to the visible list. The collection is new each time and holds one
// entry, so earlier codes are not listed again; the codes add up in list_filtros. Blank text is
// ignored.
void lst_pisccofins::AdicionaNCM() {
    ProtegeChamada(Caption() + " - Campo Produto", [&] {
        if (rt::Trim(txt_condicao.Text()).empty()) return;
        txt_condicao.SetText(rt::UCase(txt_condicao.Text()));
        auto filtros = std::make_shared<rt::Collection>();
        auto produto = std::make_shared<cDPProduto>();
        produto->CodigoNCM = txt_condicao.Text();
        produto->Codigo = "1";
        filtros->Add(rt::Variant(rt::ObjectPtr(produto)), rt::Variant("1"));
        Requisicao()->colFiltros(filtros);
        PreencheListFiltros();
        txt_condicao.SetText("");
    });
}

void lst_pisccofins::PreencheListFiltros() {
    ProtegeChamada(Caption() + " - PreencheListFiltros", [&] {
        for (const rt::Variant& v : *Requisicao()->colFiltros()) {
            auto produto = v.AsObject<cDPProduto>();
            if (!produto) continue;
            ProtegeChamada(Caption() + " - PreencheItemListFiltros", [&] {
                // The code is listed only under the first search entry; with another entry, or
                // none (-1), nothing is added.
                if (cbo_selecionar.ListIndex() == 0) list_filtros.AddItem(produto->CodigoNCM);
            });
        }
    });
}

void lst_pisccofins::PreencheFiltroPrincipal() {
    ProtegeChamada(Caption() + " - PreencheFiltroPrincipal", [&] {
        const int i = cbo_selecionar.ListIndex();
        std::string coluna;
        if (i >= 0) {
            // A negative item data turns into a huge unsigned number, so the bounds test below
            // rejects it as well. The column then stays empty, as it does when nothing is
            // selected.
            const auto posicao = static_cast<size_t>(cbo_selecionar.ItemData(i));
            if (posicao < definicoes_.size() && definicoes_[posicao]) coluna = definicoes_[posicao]->ValorPersistencia;
        }
        // The controls are given by name, so these strings must match the names they are
        // constructed with in the header.
        Requisicao()->Condicao = mdl_migrado::BuscaListagens("list_filtros", "opt_inicial_final", "opt_selecao",
                                                             "opt_omitir", *this, coluna,
                                                             mdl_migrado::Biblioteca::Relatorios);
    });
}

void lst_pisccofins::ObterFiltrosPisCofins() {
    ProtegeChamada(Caption() + " - ObterFiltrosPisCofins", [&] {
        Requisicao()->CSTPIS(Entradas(lstCstPis));
        Requisicao()->CstCofins(Entradas(lstCstCofins));
    });
}

// Yields false when reading the controls fails, and Imprimir then stops before asking the
// controller for data.
bool lst_pisccofins::PreencheDtoTela() {
    return ProtegeChamada(Caption() + " - PreencheDtoTela", false, [&] {
        dtoRelPisCofins& d = *Requisicao();
        // Both sides are cleared before anything else is read, so a failure further down does not
        // leave the previous print's sides switched on.
        d.BuscaSaida = d.BuscaEntrada = false;
        // Index -1 (no selection) and 0 ("Nenhum") both give an empty text; index 1 gives "Por
        // NCM".
        d.TipoAgrupamento = cboAgrupador.ListIndex() <= 0 ? std::string() : cboAgrupador.Text();
        d.DataInicial = DataDaCaixa(msk_data_i);
        d.DataFinal = DataDaCaixa(msk_data_f);
        d.BuscaSaida = chk_saidas.IsChecked();
        d.BuscaEntrada = chk_entradas.IsChecked();
        d.NomeRelatorio = Caption();
        PreencheFiltroPrincipal();
        ObterFiltrosPisCofins();
        auto filtros = std::make_shared<rt::Collection>();
        cRelatorios().VerificaFiltrosSelecionados(*this, filtros);
        // Takes the place of the product AdicionaNCM left in this collection, so the report gets
        // the filters gathered from the screen.
        d.colFiltros(filtros);
        return true;
    });
}

void lst_pisccofins::Imprimir() {
    ProtegeChamada(Caption() + " - Imprimir", [&] {
        auto dto = Requisicao();
        // The request outlives each print, so it gets empty collections first; otherwise rows of
        // the previous print could still be in it.
        dto->colRelPisCofins(std::make_shared<rt::Collection>());
        dto->colEntrada(std::make_shared<rt::Collection>());
        if (!PreencheDtoTela()) return;
        if (!Controlador()->ObtemDados(dto)) return;
        auto layout = rpt::New<ar_RelPisCofins>();
        layout->dtoRelPisCofins = dto;
        // The sub-layouts take the streams off the request; a side whose
        // rows stopped coming leaves no report of the rows before.
        const std::shared_ptr<LinhasRelatorio> saidas = dto->linhasSaida, entradas = dto->linhasEntrada;
        // A null stream does not count as failed, so one missing side does not hold back the
        // preview, while a failure on either side does. The check refers to local variables and
        // must run before Imprimir returns, even though the preview is modeless.
        MostraSeInteiro(
            layout, [&] { return (saidas && saidas->Falhou()) || (entradas && entradas->Falhou()); },
            ui::Modality::Modeless);
    });
}
