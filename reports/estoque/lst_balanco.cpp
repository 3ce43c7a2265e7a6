/*
 * Lets the user pick a stock count, collect filter entries in a list and print the count's report.
 * Form_Load creates the controller and fills the combos; the list then grows through the lookup
 * button or the typed brand box, depending on the filter type. Imprimir gathers the choices into a
 * dtoRelBalanco, asks the controller for the rows and hands both to the layout. The type chosen in
 * cbo_selecionar steers nearly every step, because it decides how entries are added and later how
 * they are read back. Failures are noticed by comparing the ErrosRelatados count before and after
 * a step.
 */
#include <reports/estoque/lst_balanco.h>

#include <reports/cRelatorios.h>
#include <reports/estoque/ar_RelatorioBalanco.h>

#include <controllers/relatorios/cCtrlRelBalanco.h>
#include <core/ErrosRelatados.h>
#include <core/ProtegeChamada.h>
#include <core/cColecaoMetaDados.h>
#include <creators/cCrdCadastros.h>
#include <creators/cCrdDisplayTelas.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/estoque/cDPBalanco.h>
#include <domain/estoque/dtoRelBalanco.h>
#include <domain/interfaces/cIDisplayCadastros.h>
#include <domain/interfaces/cIUtilitariosCadastros.h>
#include <domain/pessoas/cDPFabricante.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/produtos/cDPGrupo.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/resultados/dtoTelasConsulta.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <report/Viewer.h>
#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

namespace {

// The filter kinds by their position in the controller's list.
constexpr int kProduto = 0, kGrupo = 1, kMarca = 2, kFabricante = 3, kFornecedor = 4;

// A zero date becomes empty text, so a count without a final date is listed as, for example,
// "GERAL 05/03/2024 - " with nothing after the dash.
std::string DataDoBalanco(const rt::Date& d) {
    return d.IsZero() ? std::string() : rt::Format(rt::Variant(d), "dd/mm/yyyy");
}

} // namespace

lst_balanco::lst_balanco() : cTelaFiltroRelatorio("lst_balanco") {
    SetCaption("Relatório de Balanço");
    mdl_migrado::JanelaFixaCentrada(*this, 1);
    Move(0, 0, 8400, 6000);
    Toolbar1.Move(0, 0, 8400, 600);
    BarraImprimirAjudaSair(
        Toolbar1, [this] { Imprimir(); }, "Imprimir", {"Imprimi Cópia de Acerto Financeiro"});

    fraBalanco.SetCaption("Descrição do Balanço");
    fraBalanco.Move(120, 720, 8040, 720);
    cbo_balancosexecutados.SetStyle(ui::ComboStyle::DropDownList);
    cbo_balancosexecutados.SetTag("Nome Balanço: ");
    cbo_balancosexecutados.Move(120, 300, 7800, 315);

    lbl_descricao.SetCaption("Pesquisar");
    lbl_descricao.Move(120, 1560, 1200, 255);
    cbo_selecionar.SetStyle(ui::ComboStyle::DropDownList);
    cbo_selecionar.SetTag("Pesquisar por: ");
    cbo_selecionar.Move(120, 1830, 2400, 315);
    cmd_adiciona.SetCaption("Adiciona Item");
    cmd_adiciona.Move(2640, 1800, 2400, 375);
    txt_produto.SetToolTipText("Teclar [Enter] Para confirmar Pesquisa");
    txt_produto.Move(2640, 1830, 2400, 315);
    // The brand box sits where the lookup button is, so only one of the two may be visible;
    // Selecionar_Click swaps them.
    txt_produto.SetVisible(false);
    opt_inicial_final.SetCaption(" Inicial e Final");
    opt_inicial_final.Move(5280, 1560, 2000, 255);
    opt_selecao.SetCaption("Por Seleção");
    opt_selecao.Move(5280, 1860, 2000, 255);
    opt_omitir.SetCaption("Omitir");
    opt_omitir.Move(5280, 2160, 2000, 255);
    opt_selecao.SetValue(true);
    list_filtros.Move(120, 2280, 4920, 2400);

    fraAgrupador.SetCaption("Agrupar por");
    fraAgrupador.Move(5280, 2640, 2880, 720);
    cboAgrupador.SetStyle(ui::ComboStyle::DropDownList);
    cboAgrupador.SetTag("Agrupar Por:");
    cboAgrupador.Move(120, 300, 2640, 315);
    chk_alteracao.SetCaption("Alteração na quantidade");
    chk_alteracao.Move(5280, 3600, 2880, 255);

    cbo_selecionar.Click = [this] { Selecionar_Click(); };
    cmd_adiciona.Click = [this] { Adiciona_Click(); };
    DeclaraRealce({&txt_produto});
    DeclaraEnter({{&txt_produto, nullptr, {}, [this] { Produto_Enter(); }}});
    DeclaraEsc({{&txt_produto, &cbo_selecionar}});
    // Delete removes the highlighted entry. The index is negative when nothing is selected, and
    // then the key does nothing.
    list_filtros.KeyDown = [this](int& tecla, int) {
        if (tecla != ui::vbKeyDelete) return;
        const int i = list_filtros.ListIndex();
        if (i >= 0) list_filtros.RemoveItem(i);
    };
}

lst_balanco::~lst_balanco() = default;

void lst_balanco::Form_Load() {
    cTelaFiltroRelatorio::Form_Load();
    ProtegeChamada(Caption() + " - Form_Load", [&] {
        // Order matters here: the controller and balancos_ must exist before the two fill methods,
        // which use them without a check.
        controlador_ = std::make_shared<cCtrlRelBalanco>();
        auto utilitarios = cCrdCadastros().CrieUtilitariosCadastros();
        if (!utilitarios) rt::Raise(rt::errnum::ObjectNotSet);
        auto empresa = utilitarios->CarregaDominioProblemaEmpresa();
        parametros_ = utilitarios->CarregaDominioProblemaParametrosSistema(empresa);
        balancos_ = std::make_shared<dtoTelasConsulta>();
        // Without a company the code stays 0, and the list of counts is requested with that value.
        balancos_->Empresa = empresa ? empresa->Codigo : 0;
        PreencheComboPesquisa();
        PreencheControleBalancoExecutados();
        cboAgrupador.Clear();
        int dado = 0;
        for (const char* a : {"Nenhum", "Por Grupo", "Por Marca"}) {
            cboAgrupador.AddItem(a);
            cboAgrupador.SetItemData(cboAgrupador.NewIndex(), dado++);
        }
        cboAgrupador.SetListIndex(0);
    });
}

// Coming back to the screen starts a fresh selection: the entries are dropped and the grouping
// returns to "Nenhum". When Deixada() is true nothing is touched. The ListCount test avoids
// selecting a row in a combo that is still empty.
void lst_balanco::Form_Activate() {
    if (Deixada()) return;
    list_filtros.Clear();
    if (cboAgrupador.ListCount() > 0) cboAgrupador.SetListIndex(0);
}

// Releases what Form_Load and the printing steps stored. The controller is gone afterwards, so
// Form_Load has to run again before anything is filled or printed.
void lst_balanco::Form_Unload(int&) {
    dto_.reset();
    controlador_.reset();
    parametros_.reset();
    balancos_.reset();
    campos_.reset();
    definicoes_.clear();
}

// The controller fills both campos_ and definicoes_, and the combo is built from definicoes_.
// PreenchedtoRelBalanco later uses the same vector to find the column to filter on.
void lst_balanco::PreencheComboPesquisa() {
    ProtegeChamada(Caption() + " - PreencheComboPesquisa", [&] {
        controlador_->PreencheComboPesquisa(campos_, definicoes_);
        cbo_selecionar.Clear();
        PreencheComboTipos(cbo_selecionar, definicoes_);
    });
}

void lst_balanco::PreencheControleBalancoExecutados() {
    ProtegeChamada(Caption() + " - PreencheControleBalancoExecutados", [&] {
        cbo_balancosexecutados.Clear();
        controlador_->ObtemDadosSinteticoBalanco(balancos_);
        for (const rt::Variant& v : *balancos_->colecao()) {
            auto balanco = v.AsObject<cDPBalanco>();
            if (!balanco) continue;
            cbo_balancosexecutados.AddItem(balanco->Descricao + " " + DataDoBalanco(balanco->DataInicial) + " - " +
                                           DataDoBalanco(balanco->DataFinal));
            // The item data carries the count's id, which PreenchedtoRelBalanco uses to find the
            // object again in balancos_; the visible text is never parsed.
            cbo_balancosexecutados.SetItemData(cbo_balancosexecutados.NewIndex(), balanco->IDBalanco);
        }
        const bool algum = cbo_balancosexecutados.ListCount() > 0;
        if (algum) cbo_balancosexecutados.SetListIndex(0);
        // With no counts listed there is nothing to print, so the button is disabled.
        if (ui::ToolbarButton* b = Toolbar1.ButtonByKey("Imprimir")) b->SetEnabled(algum);
    });
}

// Returns the item data of the chosen filter type, or -1 when none is chosen. The value is
// compared with the constants above and also serves as an index into definicoes_, so the order of
// both must agree.
int lst_balanco::Tipo() const { return cbo_selecionar.ListIndex() < 0 ? -1 : cbo_selecionar.ItemData(cbo_selecionar.ListIndex()); }

// Brands are typed in by hand, while the other types are picked through a lookup screen.
void lst_balanco::Selecionar_Click() {
    ProtegeChamada(Caption() + " - cbo_selecionar_Click", [&] {
        const bool marca = Tipo() == kMarca;
        cmd_adiciona.SetVisible(!marca);
        txt_produto.SetVisible(marca);
    });
}

// Opens the lookup that belongs to the chosen type. An entry is added only when the lookup
// succeeds and yields a code that is neither blank nor zero, so a cancelled search leaves the list
// alone. Brands and a missing choice fall to the default and do nothing; Produto_Enter adds the
// brands.
void lst_balanco::Adiciona_Click() {
    ProtegeChamada(Caption() + " - cmd_adiciona_Click", [&] {
        auto display = cCrdDisplayTelas().CrieDisplayTelasCadastro();
        if (!display) return;
        switch (Tipo()) {
        case kProduto: {
            auto produto = std::make_shared<cDPProduto>();
            produto->Marca = txt_produto.Text();
            if (display->ConsultaProdutos(false, produto, false, "") && produto && !rt::Trim(produto->Codigo).empty())
                PreencheItemListFiltros(produto->Codigo, produto->Descricao);
            break;
        }
        case kGrupo: {
            auto grupo = std::make_shared<cDPGrupo>();
            if (display->ConsultaGrupoProduto(false, grupo) && grupo && !rt::Trim(grupo->Codigo).empty())
                PreencheItemListFiltros(grupo->Codigo, grupo->Nome);
            break;
        }
        case kFabricante: {
            auto fabricante = std::make_shared<cDPFabricante>();
            if (display->ConsultaFabricante(false, fabricante, false) && fabricante && fabricante->Codigo != 0)
                PreencheItemListFiltros(std::to_string(fabricante->Codigo), fabricante->DPPessoa()->RazaoSocial);
            break;
        }
        case kFornecedor: {
            std::shared_ptr<cDPfornecedor> fornecedor;
            // Unlike the other lookups, this one starts from an empty pointer and returns the code
            // as text, so both the text and the object are checked.
            const std::string codigo = display->ConsultaFornecedor(fornecedor);
            if (!rt::Trim(codigo).empty() && fornecedor && fornecedor->Codigo != 0)
                PreencheItemListFiltros(std::to_string(fornecedor->Codigo), fornecedor->DPPessoa()->RazaoSocial);
            break;
        }
        default: break;
        }
    });
}

void lst_balanco::Produto_Enter() {
    ProtegeChamada(Caption() + " - Campo Produto", [&] {
        if (rt::Trim(txt_produto.Text()).empty()) return;
        txt_produto.SetText(rt::UCase(txt_produto.Text()));
        // A brand has no code, so only its upper-case name is passed on; the box is then emptied
        // for the next one.
        PreencheItemListFiltros({}, txt_produto.Text());
        txt_produto.SetText("");
    });
}

// Brands go in as bare text, whatever the range option says. Other types are written as code, dash
// and name, such as "15 - BEBIDAS", and AcrescentaNaFaixa is told whether the initial and final
// mode is on. The dash form must stay, because the code is later read from the part before it.
void lst_balanco::PreencheItemListFiltros(const std::string& codigo, const std::string& texto) {
    ProtegeChamada(Caption() + " - PreencheItemListFiltros", [&] {
        if (Tipo() == kMarca) {
            list_filtros.AddItem(texto);
            return;
        }
        AcrescentaNaFaixa(list_filtros, opt_inicial_final.Value(), codigo + " - " + texto);
    });
}

// Builds the report's input from the controls, or returns null when no count is chosen, the count
// is not found or the condition cannot be built.
std::shared_ptr<dtoRelBalanco> lst_balanco::PreenchedtoRelBalanco() {
    const auto antes = ErrosRelatados();
    auto dto = ProtegeChamada(Caption() + " - PreenchedtoRelBalanco", std::shared_ptr<dtoRelBalanco>(), [&] {
        auto d = std::make_shared<dtoRelBalanco>();
        d->DPParamSistema = parametros_;
        d->TipoAgrupamento = cboAgrupador.Text();
        const int i = cbo_balancosexecutados.ListIndex();
        const int32_t id = i < 0 ? 0 : cbo_balancosexecutados.ItemData(i);
        if (id <= 0 || !balancos_) return std::shared_ptr<dtoRelBalanco>();
        // The count is looked up by its id as text, so 42 is searched as "42".
        auto balanco = balancos_->colecao()->ItemAs<cDPBalanco>(rt::Variant(std::to_string(id)));
        if (!balanco) return std::shared_ptr<dtoRelBalanco>();
        d->DPBalanco(balanco);
        balanco->Alteracao(chk_alteracao.IsChecked() ? "1" : "0");
        std::string coluna;
        const int tipo = Tipo();
        // An unchosen type (-1), one beyond the vector or a null definition leaves the column name
        // empty instead of reading out of bounds.
        if (tipo >= 0 && static_cast<size_t>(tipo) < definicoes_.size() && definicoes_[tipo])
            coluna = definicoes_[tipo]->ValorPersistencia;
        // A brand is the whole entry: "COCA-COLA" is not cut at its dash.
        auto condicao = mdl_migrado::BuscaListagens(
            "list_filtros", "opt_inicial_final", "opt_selecao", "opt_omitir", *this, coluna,
            mdl_migrado::Biblioteca::Relatorios,
            tipo == kMarca ? mdl_migrado::EntradaLista::EntradaInteira : mdl_migrado::EntradaLista::CodigoAntesDoTraco);
        if (!condicao) return std::shared_ptr<dtoRelBalanco>();
        balanco->Condicao = condicao;
        auto filtros = std::make_shared<rt::Collection>();
        cRelatorios().VerificaFiltrosSelecionados(*this, filtros);
        d->colFiltros(filtros);
        return d;
    });
    // An error reported by a nested call also discards the result, even if the block ran to its
    // end, so a half-read selection is not printed.
    return ErrosRelatados() == antes ? dto : nullptr;
}

void lst_balanco::Imprimir() {
    ProtegeChamada(Caption() + " - Imprimir", [&] {
        auto dto = PreenchedtoRelBalanco();
        if (!dto) return;
        // The member holds on to the last input until the next print or until the form unloads.
        dto_ = dto;
        // The items stream from the mapper as the layout prints them; a
        // count that could not all be read leaves no preview.
        const auto antes = ErrosRelatados();
        auto linhas = controlador_->LinhasRelatorioBalanco(dto);
        if (ErrosRelatados() != antes || !linhas) return;
        auto layout = rpt::New<ar_RelatorioBalanco>();
        layout->dtoRelBalanco = dto;
        layout->linhas = linhas;
        MostraSeInteiro(layout, linhas, ui::Modality::Modeless);
    });
}
