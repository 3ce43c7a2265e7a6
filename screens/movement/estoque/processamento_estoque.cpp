/*
 * Lets the user choose a stock type and a filter of products or groups, then has the controller
 * reprocess the stock up to the current date. Pressing Processar first builds a fresh request in
 * dto_, and Processamento then asks for confirmation, adds the filter and hands the work to
 * progresso_. While it runs, the progress callback reads its figures from the same controller, so
 * ctrl_ must outlive the run. Processando therefore blocks both a second start and the closing of
 * the form.
 */
#include <screens/movement/estoque/processamento_estoque.h>

#include <screens/movement/TelasMovimento.h>
#include <screens/registration/frame/frm_help.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <controllers/estoque/cCtrlProcessamentoEstoque.h>
#include <core/ProtegeChamada.h>
#include <core/cCondicao.h>
#include <creators/cCrdCadastros.h>
#include <creators/cCrdDisplayTelas.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/estoque/dtoTelaProcessamentoEstoque.h>
#include <domain/interfaces/cIDisplayCadastros.h>
#include <domain/interfaces/cIUtilitariosCadastros.h>
#include <domain/produtos/cDPGrupo.h>
#include <domain/produtos/cDPProduto.h>

#include <dlg/Dialogs.h>
#include <rt/Date.h>
#include <rt/Error.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

HOLVEX_REGISTRA_TELA(processamento_estoque);

// The buttons get captions but no separate keys, so Toolbar1_ButtonClick compares these captions,
// and changing one means changing it there too.
processamento_estoque::processamento_estoque()
    : TelaMovimento("processamento_estoque", "Processamento de Estoque"),
      progresso_(Timer, barra, &lbl_status,
                 [this](int32_t& total, int32_t& feitos, std::string& fase) {
                     ProtegeChamada(Origem("Timer_Timer"), [&] {
                         // Tests ctrl_ instead of calling Controlador, so that polling for
                         // progress never creates a controller. Without one the figures stay as
                         // they came in.
                         if (ctrl_) ctrl_->RetornaDadosProgressBar(total, feitos, fase);
                     });
                 },
                 progresso::Valor::Fracionado, progresso::Exibicao::Permanente) {
    mdl_migrado::JanelaFixaCentrada(*this, 1);
    Move(0, 0, 6300, 5700);
    for (const char* botao : {"Processar", "Ajuda", "Sair"}) Toolbar1.AddButton(botao);
    Toolbar1.SetImageList(&imgToolbar);
    Toolbar1.Move(0, 0, 6300, 840);

    Frame1.SetCaption("Tipo de Estoque");
    Frame1.Move(120, 960, 6000, 1140);
    cboTipoEstoque.SetStyle(ui::ComboStyle::DropDownList);
    cboTipoEstoque.Move(120, 300, 3000, 315);
    opt_grupo.SetCaption("Grupo");
    opt_grupo.Move(120, 720, 1400, 255);
    opt_produto.SetCaption("Por Produto");
    opt_produto.Move(1620, 720, 1600, 255);
    opt_grupo.SetValue(true);

    opt_geral.SetCaption("Geral");
    opt_inicial_final.SetCaption(" Inicial e Final");
    opt_selecao.SetCaption("Por Seleção");
    opt_omitir.SetCaption("Omitir");
    // Places the four filter options one below the other, 330 apart: 2220, 2550, 2880 and 3210.
    int topo = 2220;
    for (ui::OptionButton* o : {&opt_geral, &opt_inicial_final, &opt_selecao, &opt_omitir}) {
        o->Move(120, topo, 1800, 255);
        topo += 330;
    }
    opt_geral.SetValue(true);
    btnAddFiltro.SetToolTipText("Adicionar valor individual à lista");
    btnAddFiltro.SetPicture("ADICIONAR");
    btnAddFiltro.Move(2040, 2220, 375, 375);
    list_filtros.Move(2520, 2220, 3600, 1320);
    Label6.SetCaption(
        "O saldo inicial será adquirido pelo último inventário que o sistema localizar, efetuando o processamento "
        "até a data atual.");
    Label6.Move(120, 3660, 6000, 480);
    lbl_status.SetBackColor(ui::vbWindowBackground);
    lbl_status.Move(120, 4260, 6000, 315);
    barra.SetMin(0);
    barra.SetMax(100);
    barra.Move(120, 4680, 6000, 255);
    Timer.SetEnabled(false);

    Toolbar1.ButtonClick = [this](ui::ToolbarButton& b) { Toolbar1_ButtonClick(b); };
    btnAddFiltro.Click = [this] { btnAddFiltro_Click(); };
    list_filtros.KeyDown = [this](int& KeyCode, int) { list_filtros_KeyDown(KeyCode); };
    // Choosing all or a range empties the list, as a longer selection would not fit a range's two
    // values. The other two options keep it, so the values listed can be switched between selected
    // and omitted.
    opt_geral.Click = [this] { list_filtros.Clear(); };
    opt_inicial_final.Click = [this] { list_filtros.Clear(); };
}

processamento_estoque::~processamento_estoque() = default;

std::string processamento_estoque::Origem(const char* rotina) const { return Caption() + " - " + rotina; }

// Created on first use and shared by the run and its progress callback until Form_Unload.
cCtrlProcessamentoEstoque& processamento_estoque::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlProcessamentoEstoque>();
    return *ctrl_;
}

void processamento_estoque::Form_Load() {
    ProtegeChamada(Origem("Form_Load"), [&] {
        if (auto utilitarios = cCrdCadastros().CrieUtilitariosCadastros())
            empresa_ = utilitarios->CarregaDominioProblemaEmpresa();
        cboTipoEstoque.Clear();
        // The leading digit is what Processamento switches on, so it must stay the first character
        // of each entry.
        for (const char* tipo : {"1 - Estoque Empresa", "2 - Estoque Trânsito", "3 - Estoque Indústria"})
            cboTipoEstoque.AddItem(tipo);
        // Preselecting an entry in a list that takes no typing means there is a first character to
        // read later.
        cboTipoEstoque.SetListIndex(0);
        list_filtros.Clear();
    });
}

// The processing in course holds the request and the controller: the
// screen stays until it has returned.
void processamento_estoque::Form_QueryUnload(int& Cancel, int) {
    if (Processando()) Cancel = 1;
}

// The timer stops before the controller goes, so no further tick asks for progress while the form
// is being taken down.
void processamento_estoque::Form_Unload(int&) {
    Timer.SetInterval(0);
    Timer.SetEnabled(false);
    ctrl_.reset();
    dto_.reset();
    empresa_.reset();
    telas_movimento::Solta(FormName(), this);
}

void processamento_estoque::Toolbar1_ButtonClick(const ui::ToolbarButton& botao) {
    ProtegeChamada(Origem("Toolbar1_ButtonClick"), [&] {
        const std::string& b = botao.Caption();
        if (b == "Processar") {
            // A run in course: the button pressed during its yields changes nothing.
            if (Processando()) return;
            // Must precede Processamento, because PreencheFiltroPrincipal raises an error when
            // dto_ is null. A new request at each press keeps the previous run's filter from
            // carrying over.
            PreencheDtoTela();
            Processamento();
        } else if (b == "Ajuda") {
            frm_help::Mostra();
        } else if (b == "Sair") {
            Unload();
        }
    });
}

// Opens the product or the group search, whichever is marked, and lists the choice as code, dash
// and description. A search left without a choice keeps codigo empty and adds nothing.
void processamento_estoque::btnAddFiltro_Click() {
    ProtegeChamada(Origem("btnAddFiltro_Click"), [&] {
        std::string codigo, descricao;
        {
            auto cadastros = cCrdDisplayTelas().CrieDisplayTelasCadastro();
            if (!cadastros) return;
            if (opt_produto.Value()) {
                auto produto = std::make_shared<cDPProduto>();
                if (cadastros->ConsultaProdutos(false, produto, false, "") && produto) {
                    codigo = produto->Codigo;
                    descricao = produto->Descricao;
                }
            } else {
                auto grupo = std::make_shared<cDPGrupo>();
                if (cadastros->ConsultaGrupoProduto(false, grupo) && grupo) {
                    codigo = grupo->Codigo;
                    descricao = grupo->Nome;
                }
            }
        }
        if (codigo.empty()) return;
        // A range holds its first and last value: a third starts a new one.
        if (opt_inicial_final.Value() && list_filtros.ListCount() == 2) list_filtros.Clear();
        list_filtros.AddItem(codigo + " - " + descricao);
    });
}

void processamento_estoque::list_filtros_KeyDown(int& KeyCode) {
    if (KeyCode != ui::vbKeyDelete) return;
    ProtegeChamada(Origem("list_filtros_KeyDown"), [&] {
        // The index is negative when no entry is selected, and then nothing is removed.
        const int i = list_filtros.ListIndex();
        if (i >= 0) list_filtros.RemoveItem(i);
    });
}

// Both dates come from today: the start holds only month and year, the end the full day. Run on 15
// March, they begin with 03 and 15/03. A company that was not loaded gives code 0.
void processamento_estoque::PreencheDtoTela() {
    ProtegeChamada(Origem("PreencheDtoTela"), [&] {
        dto_ = std::make_shared<dtoTelaProcessamentoEstoque>();
        const rt::Variant hoje(rt::Today());
        dto_->DataInicial = rt::Format(hoje, "mm/yyyy");
        dto_->DataFinal = rt::Format(hoje, "dd/mm/yyyy");
        dto_->Empresa = empresa_ ? empresa_->Codigo : 0;
        dto_->ProcPeloInventario = false;
        dto_->LerEntidadeOrcamento = true;
    });
}

// Adds the filter to the request that PreencheDtoTela built. The controls are named by string and
// looked up on this form, so these names must match theirs. The column follows the marked option,
// product code or group code.
bool processamento_estoque::PreencheFiltroPrincipal() {
    return ProtegeChamada(Origem("PreencheFiltroPrincipal"), false, [&] {
        if (!dto_) rt::Raise(rt::errnum::ObjectNotSet);
        auto condicao = mdl_migrado::BuscaListagens("list_filtros", "opt_inicial_final", "opt_selecao", "opt_omitir",
                                                    *this, opt_produto.Value() ? "PD.codigo" : "GP.codigo",
                                                    mdl_migrado::Biblioteca::Movimento);
        // No condition object at all stops the run, whereas an empty one is valid: it becomes a
        // null Condicao and the run goes ahead without a filter.
        if (!condicao) return false;
        dto_->Condicao = condicao->Vazia() ? nullptr : condicao;
        return true;
    });
}

void processamento_estoque::Processamento() {
    if (Processando()) return;
    ProtegeChamada(Origem("Processamento"), [&] {
        // The question comes before the filter is built. Answering no leaves a request in dto_
        // that the next press replaces.
        if (dlg::MsgBox("Confirma Processamento de Estoque", dlg::vbQuestion + dlg::vbYesNo, "Atenção !!") !=
            dlg::vbYes)
            return;
        if (!PreencheFiltroPrincipal()) return;
        lbl_status.SetCaption("Aguarde Processando...");
        // This local pointer shares ownership of the request, so the run keeps its own hold on it
        // whatever happens to dto_.
        auto dto = dto_;
        progresso_.Executa(
            [&] {
                // Only the first character decides: "2 - Estoque Trânsito" gives '2' and so the
                // transit processing.
                switch (rt::Left(cboTipoEstoque.Text(), 1)[0]) {
                    case '1': Controlador().ProcessaEstoqueNormal(dto); break;
                    case '2': Controlador().ProcessaEstoqueTransito(dto); break;
                    case '3': Controlador().ProcessaEstoqueIndustria(dto); break;
                    default: break;
                }
                return true;
            },
            [this] {
                // Undoes the run's display: polling ends and the waiting text set before the start
                // is removed.
                Timer.SetEnabled(false);
                lbl_status.SetCaption("");
            });
    });
}
