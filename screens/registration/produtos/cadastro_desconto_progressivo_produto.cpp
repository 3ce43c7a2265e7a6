/*
 * Edits the discount tiers of one product in one unit, with the grid as the working copy between
 * reading and saving. Form_Load gets the company and its parameters and copies the opener's
 * context into carregado_; the first activation then runs Pesquisar, which fills the grid through
 * the controller. The amount boxes are tied to their grid columns by faixas_, and a tier typed
 * there is stored only when the user saves. Saving sends all rows and the delete button the ticked
 * ones, each made into an object by PreencheObjetoComValorDaGrid. Success runs Pesquisar again,
 * which replaces the whole grid.
 */
#include <screens/registration/produtos/cadastro_desconto_progressivo_produto.h>

#include <controllers/cadastros/cCtrlDescontoProgressivo.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/produtos/cDPDescontoProgressivoProduto.h>
#include <domain/resultados/cDPRetorno.h>
#include <screens/registration/produtos/CamposDescontoProgressivo.h>
#include <screens/registration/frame/PainelRodape.h>
#include <screens/registration/frame/cUtilitariosCadastros.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <rt/Convert.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

using namespace desconto_progressivo;

namespace {

// These numbers must follow the order of the header definition in the constructor and of the cells
// PreencherGrade passes to AddRow.
constexpr int kMarca = 0, kQuantidade = 1, kDesconto = 2, kApresentacao = 3, kId = 4;

// The product and unit of the context, apart from the object the opener
// may still change.
std::shared_ptr<cDPDescontoProgressivoProduto> CopiaContexto(const cDPDescontoProgressivoProduto& de) {
    // Only the fields named here travel: PreencheObjetoComValorDaGrid starts each tier from such a
    // copy, so a context field added later reaches the controller only if it is copied here too.
    auto c = std::make_shared<cDPDescontoProgressivoProduto>();
    const auto& produto = *de.DPProduto();
    c->DPProduto()->Codigo = produto.Codigo;
    c->DPProduto()->Descricao = produto.Descricao;
    c->DPProduto()->DPUnidade()->Codigo = produto.DPUnidade()->Codigo;
    c->DPProduto()->DPUnidade()->Unidade = produto.DPUnidade()->Unidade;
    const auto& secundaria = *de.DPUnidadeSecundaria();
    c->DPUnidadeSecundaria()->DPUnidadeMedida()->Codigo = secundaria.DPUnidadeMedida()->Codigo;
    c->DPUnidadeSecundaria()->DPUnidadeMedida()->Unidade = secundaria.DPUnidadeMedida()->Unidade;
    c->DPUnidadeSecundaria()->FatorConversao = secundaria.FatorConversao;
    return c;
}


}  // namespace

// The quantity format is given to faixas_ as a function and not as a text, because the parameters
// it comes from are loaded only in Form_Load, after this constructor has run.
cadastro_desconto_progressivo_produto::cadastro_desconto_progressivo_produto()
    : Form("cadastro_desconto_progressivo_produto", "Fenrow"),
      ufgListagem(this, "ufgListagem", ui::GridFamily::Data),
      faixas_(ufgListagem, cmdAdicionar,
              {{{txt_QuantidadeVenda, kQuantidade, [this] { return FormatoQuantidade(); }},
                {txt_PercentualDesconto, kDesconto, [] { return std::string(kFormatoDescontoProduto); }},
                {txt_PercentualApresentacao, kApresentacao, [] { return std::string(kFormatoPercentual); }}}},
              {kId, true, kMarca}) {
    SetCaption("Desconto progressivo - Detalhes do Produto");
    // Lets the form see a key before the focused control does, which Form_KeyDown needs to run F5,
    // F6 and F7 from any box.
    SetKeyPreview(true);
    mdl_migrado::JanelaFixaCentrada(*this, 3);
    Move(0, 0, 8400, 7200);
    for (ui::Control* c : Controls()) c->SetLibrary(ui::ControlLibrary::Suite);

    lblTitulo.SetCaption("Desconto progressivo - Detalhes do Produto");
    lblTitulo.SetFontBold(true);
    lblTitulo.Move(120, 120, 8000, 300);
    lblCodigo.SetCaption("Código");
    lblCodigo.Move(120, 540, 1400, 255);
    txt_codigo.Move(120, 780, 1400, 315);
    lblDescricao.SetCaption("Descrição");
    lblDescricao.Move(1620, 540, 4800, 255);
    txt_descricao.Move(1620, 780, 5300, 315);
    lblUnidade.SetCaption("Unidade");
    lblUnidade.Move(7020, 540, 1200, 255);
    txt_unidade.Move(7020, 780, 1200, 315);
    // Locked because Pesquisar reads the product's code back from txt_codigo.
    for (ui::TextBox* t : {&txt_codigo, &txt_descricao, &txt_unidade}) {
        t->SetLocked(true);
        t->SetTabStop(false);
    }
    lblQuantidadeVenda.SetCaption("Quantidade(s)");
    lblQuantidadeVenda.Move(120, 1200, 2000, 255);
    lblPercentualDesconto.SetCaption("% Desconto a liberar");
    lblPercentualDesconto.Move(2280, 1200, 2000, 255);
    lblPercentualApresentacao.SetCaption("% Apresentação");
    lblPercentualApresentacao.Move(4440, 1200, 1600, 255);
    DispoeCamposValor({&txt_QuantidadeVenda, &txt_PercentualDesconto, &txt_PercentualApresentacao}, 120, 1440);
    cmdAdicionar.SetCaption("Adicionar");
    cmdAdicionar.Move(6600, 1420, 1200, 360);
    ubSelecionarTodos.SetCaption("X");
    ubSelecionarTodos.Move(120, 1920, 360, 300);
    ufgListagem.Move(120, 2280, 8100, 3600);
    ufgListagem.SetHeaderDefinition(std::vector<ui::HeaderDef>{{"X", 400},
                                                                {"Quantidade(s)", 2400, ui::Alignment::Right},
                                                                {"% Desconto Liberado", 2600, ui::Alignment::Right},
                                                                {"% Apresentação", 2400, ui::Alignment::Right},
                                                                {"Identificador", 0}});
    ufgListagem.SetColumnType(kMarca, ui::ColumnKind::Check);
    // The tick stays the one editable column; typed amounts go through the boxes, where
    // ConfereLancamento checks them before they join the grid.
    for (int c = kQuantidade; c <= kId; ++c) ufgListagem.SetColumnEditable(c, false);
    ufgListagem.SetColumnVisible(kId, false);
    ufgListagem.SetEditable(true);
    ugbPainel.Move(0, 6000, 8400, 900);
    ugbPainel.SetSpansWidth(true);
    painel_rodape::Dispoe({{ubExcluir, lblF5, "Excluir", "F5"}, {ubSalvar, lblF6, "Salvar", "F6"}, {ubSair, lblF7, "Sair", "F7"}},
                 3960);

    // Both percentages may be 0 when the user leaves the box, but a discount of 0 is still refused
    // by ConfereLancamento when the tier is added.
    ConfereAoSair(txt_PercentualDesconto, Faixa::ZeroACem, "Percentual inválido!", kFormatoDescontoProduto);
    ConfereAoSair(txt_PercentualApresentacao, Faixa::ZeroACem, "Percentual inválido!", kFormatoPercentual);
    // Return walks from quantity to discount, presentation and "Adicionar"; Escape walks the same
    // path back.
    mdl_migrado::PassaFoco(txt_QuantidadeVenda, ui::vbKeyReturn, txt_PercentualDesconto);
    mdl_migrado::PassaFoco(txt_PercentualDesconto, ui::vbKeyReturn, txt_PercentualApresentacao);
    mdl_migrado::PassaFoco(txt_PercentualApresentacao, ui::vbKeyReturn, cmdAdicionar);
    mdl_migrado::PassaFoco(txt_PercentualDesconto, ui::vbKeyEscape, txt_QuantidadeVenda);
    mdl_migrado::PassaFoco(txt_PercentualApresentacao, ui::vbKeyEscape, txt_PercentualDesconto);
    mdl_migrado::PassaFoco(cmdAdicionar, ui::vbKeyEscape, txt_PercentualApresentacao);

    cmdAdicionar.Click = [this] { cmdAdicionar_Click(); };
    // Inverts each tick by itself: rows marked True, False, True become False, True, False, and a
    // blank cell becomes True.
    ubSelecionarTodos.Click = [this] {
        for (int l = ufgListagem.RowBase(); l < ufgListagem.RowBase() + ufgListagem.DataRowCount(); ++l)
            ufgListagem.SetCellText(l, kMarca, Marcada(ufgListagem.CellText(l, kMarca)) ? "False" : "True");
    };
    ubExcluir.Click = [this] { ubExcluir_Click(); };
    ubSalvar.Click = [this] { ubSalvar_Click(); };
    ubSair.Click = [this] { Unload(); };
    ufgListagem.DblClick = [this] { PreencherCamposComValordaGrade(); };
    ufgListagem.KeyPress = [this](int& k) {
        if (k != ui::vbKeyReturn) return;
        k = 0;
        PreencherCamposComValordaGrade();
    };
    ufgListagem.KeyDown = [this](int& k, int) { ufgListagem_KeyDown(k); };
    teclas_.Bind(ui::vbKeyF5, ubExcluir, [this] { ubExcluir_Click(); })
        .Bind(ui::vbKeyF6, ubSalvar, [this] { ubSalvar_Click(); })
        .Bind(ui::vbKeyF7, ubSair, [this] { Unload(); });
}

cadastro_desconto_progressivo_produto::~cadastro_desconto_progressivo_produto() = default;

std::string cadastro_desconto_progressivo_produto::Origem(const char* rotina) const {
    return Caption() + " - " + rotina;
}

// Made at the first use and dropped in Form_Unload, so ctrl_ may be null and is reached through
// here.
cCtrlDescontoProgressivo& cadastro_desconto_progressivo_produto::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlDescontoProgressivo>();
    return *ctrl_;
}

// Gives an empty format before Form_Load has run, or when no company was loaded and so no
// parameters either.
std::string cadastro_desconto_progressivo_produto::FormatoQuantidade() const {
    return parametros_ ? parametros_->FormatoDecimalEstoque : std::string();
}

// The order matters: the parameters are asked for with the company, and the quantity box's check
// takes its format as a finished text, so it can be set up only once the parameters are there.
void cadastro_desconto_progressivo_produto::Form_Load() {
    ProtegeChamada(Origem("Form_Load"), [&] {
        ativado_ = false;
        cUtilitariosCadastros utilitarios;
        empresa_ = utilitarios.CarregaDominioProblemaEmpresa();
        if (empresa_) parametros_ = utilitarios.CarregaDominioProblemaParametrosSistema(empresa_);
        // The quantity box's format comes with the parameters.
        ConfereAoSair(txt_QuantidadeVenda, Faixa::ZeroOuMais, "Quantidade inválida!", FormatoQuantidade());
        PreencherTela();
    });
}

void cadastro_desconto_progressivo_produto::PreencherTela() {
    ProtegeChamada(Origem("PreencherTela"), [&] {
        // An opener that gave no context gets an empty one, so the copy below never starts from
        // null.
        if (!dpDescontoProgressivoProduto) dpDescontoProgressivoProduto = std::make_shared<cDPDescontoProgressivoProduto>();
        // Searches and saves work from this copy; what the opener changes afterwards counts only
        // once Recarrega takes a new one.
        carregado_ = CopiaContexto(*dpDescontoProgressivoProduto);
        const auto& produto = *carregado_->DPProduto();
        txt_codigo.SetText(produto.Codigo);
        txt_descricao.SetText(produto.Descricao);
        txt_unidade.SetText(produto.DPUnidade()->Unidade);
    });
}

void cadastro_desconto_progressivo_produto::Form_Activate() {
    ProtegeChamada(Origem("Form_Activate"), [&] {
        if (ativado_) return;
        // Set before the search, so an activation that arrives during it, as when a message
        // closes, does not search again.
        ativado_ = true;
        Pesquisar();
        LimparCampoValores();
        txt_QuantidadeVenda.SetFocus();
    });
}

// Takes the opener's context anew and reads its tiers; rows typed but not saved are lost.
void cadastro_desconto_progressivo_produto::Recarrega() {
    ProtegeChamada(Origem("Recarrega"), [&] {
        PreencherTela();
        Pesquisar();
    });
}

// Once the form has been left, coming back does not run the opening search, which would replace
// the rows being edited.
void cadastro_desconto_progressivo_produto::Form_Deactivate() { ativado_ = true; }

void cadastro_desconto_progressivo_produto::Form_KeyDown(int& KeyCode, int Shift) {
    ProtegeChamada(Origem("Form_KeyDown"), [&] {
        // A key that teclas_ handled is zeroed so the focused control does not act on it as well.
        if (teclas_.Handle(KeyCode, Shift)) KeyCode = 0;
    });
}

void cadastro_desconto_progressivo_produto::Form_Unload(int&) {
    ctrl_.reset();
    empresa_.reset();
}

void cadastro_desconto_progressivo_produto::Pesquisar() {
    ProtegeChamada(Origem("Pesquisar"), [&] {
        // faixas_ and the boxes are reset before the rows go, so nothing of the old list carries
        // over into the new one.
        faixas_.Esquece();
        LimparCampoValores();
        ufgListagem.RemoveAllRows();
        const auto& secundaria = *carregado_->DPUnidadeSecundaria();
        // A secondary unit, when the context has one, replaces the product's own and brings its
        // factor. With secondary unit 7 and factor 12 the search uses 7 and 12; with secondary
        // code 0 and product unit 3 it uses 3 and a factor of 0.
        const bool emSecundaria = secundaria.DPUnidadeMedida()->Codigo > 0;
        const int32_t unidade =
            emSecundaria ? secundaria.DPUnidadeMedida()->Codigo : carregado_->DPProduto()->DPUnidade()->Codigo;
        auto passos = Controlador().ObtenhaDescontoProgressivoPorProduto(
            txt_codigo.Text(), unidade, emSecundaria, emSecundaria ? secundaria.FatorConversao : rt::Currency());
        // A null or empty answer leaves the grid empty, as it was cleared above.
        if (passos && passos->Count() > 0) PreencherGrade(passos);
        ufgListagem.Refresh();
    });
}

void cadastro_desconto_progressivo_produto::PreencherGrade(const std::shared_ptr<rt::Collection>& passos) {
    ProtegeChamada(Origem("PreencherGrade"), [&] {
        faixas_.Esquece();
        LimparCampoValores();
        ufgListagem.SetRedraw(false);
        ufgListagem.RemoveAllRows();
        for (int32_t i = 0; i < passos->Count(); ++i) {
            // The index goes in as text because it is a key, "0" to Count - 1, the same keys
            // PreencherDominioProblema gives; a number would mean a position counted from 1.
            auto p = passos->ItemAs<cDPDescontoProgressivoProduto>(rt::Variant(std::to_string(i)));
            // The cells hold formatted text that saving reads back, so a discount keeps the five
            // decimals of its format.
            ufgListagem.AddRow({"False", Formata(p->Quantidade, FormatoQuantidade()),
                                Formata(p->PercentualDesconto, kFormatoDescontoProduto),
                                Formata(p->PercentualApresentacao, kFormatoPercentual), std::to_string(p->Identificador)});
        }
        ufgListagem.SetRedraw(true);
    });
}

void cadastro_desconto_progressivo_produto::PreencherCamposComValordaGrade() {
    ProtegeChamada(Origem("PreencherCamposComValordaGrade"), [&] { faixas_.Edita(); });
}

// The false makes the quantity check refuse only zero; a negative quantity is caught by the leave
// check set in Form_Load. The tier goes to the grid alone, and storing waits for ubSalvar_Click.
void cadastro_desconto_progressivo_produto::cmdAdicionar_Click() {
    ProtegeChamada(Origem("cmdAdicionar_Click"), [&] {
        if (ConfereLancamento(txt_QuantidadeVenda, "Quantidade na venda inválida!",
                              "Informe a quantidade a ser vendida!", false, txt_PercentualDesconto,
                              txt_PercentualApresentacao))
            faixas_.Lanca();
    });
}

std::shared_ptr<cDPDescontoProgressivoProduto> cadastro_desconto_progressivo_produto::PreencheObjetoComValorDaGrid(
    int linha) {
    return ProtegeChamada(Origem("PreencheObjetoComValorDaGrid"), std::shared_ptr<cDPDescontoProgressivoProduto>(), [&] {
        // A new copy for each row, so the tiers of one collection do not share an object and
        // overwrite each other's amounts.
        auto p = CopiaContexto(*carregado_);
        // A blank cell reads as 0; ufgListagem_KeyDown takes a tier as stored only when this is
        // above 0.
        p->Identificador = static_cast<int32_t>(ComoDouble(ufgListagem.CellText(linha, kId)));
        if (empresa_) p->DPEmpresa()->Codigo = empresa_->Codigo;
        p->Quantidade = ComoDouble(ufgListagem.CellText(linha, kQuantidade));
        p->PercentualDesconto = ComoDouble(ufgListagem.CellText(linha, kDesconto));
        p->PercentualApresentacao = ComoDouble(ufgListagem.CellText(linha, kApresentacao));
        return p;
    });
}

// Takes every row, ticked or not, keyed by its position from "0". An empty grid gives an empty
// collection, not null, and leaves the decision to the controller's validation.
std::shared_ptr<rt::Collection> cadastro_desconto_progressivo_produto::PreencherDominioProblema() {
    return ProtegeChamada(Origem("PreencherDominioProblema"), std::shared_ptr<rt::Collection>(), [&] {
        auto passos = std::make_shared<rt::Collection>();
        for (int k = 0; k < ufgListagem.DataRowCount(); ++k)
            passos->Add(rt::Variant(rt::ObjectPtr(PreencheObjetoComValorDaGrid(ufgListagem.RowBase() + k))),
                        rt::Variant(std::to_string(k)));
        return passos;
    });
}

// Keys count the ticked rows and not the grid's, so they have no gaps: with the first and third
// rows ticked the keys are "0" and "1".
std::shared_ptr<rt::Collection> cadastro_desconto_progressivo_produto::ObtenhaItensSelecionados() {
    return ProtegeChamada(Origem("ObtenhaItensSelecionados"), std::shared_ptr<rt::Collection>(), [&] {
        auto passos = std::make_shared<rt::Collection>();
        for (int l = ufgListagem.RowBase(); l < ufgListagem.RowBase() + ufgListagem.DataRowCount(); ++l)
            if (Marcada(ufgListagem.CellText(l, kMarca)))
                passos->Add(rt::Variant(rt::ObjectPtr(PreencheObjetoComValorDaGrid(l))),
                            rt::Variant(std::to_string(passos->Count())));
        return passos;
    });
}

void cadastro_desconto_progressivo_produto::ubSalvar_Click() {
    ProtegeChamada(Origem("ubSalvar_Click"), [&] {
        auto passos = PreencherDominioProblema();
        // Nothing is sent for saving unless the rows could be collected and the validation
        // accepted them.
        if (!passos || !Controlador().ValidaCamposDescontoProgressivoProduto(passos)) return;
        auto r = Controlador().SalvarDescontoProduto(passos);
        if (!r) return;
        cErros().Alerta(r->Mensagem, r->Resultado ? 64 : 48);
        // Reading again brings the stored identifiers into the grid, which the Delete key and the
        // next save go by. After a refusal the rows stay as typed, to be corrected.
        if (r->Resultado) Pesquisar();
    });
}

// Goes by the ticks, while the Delete key goes by the selected row.
void cadastro_desconto_progressivo_produto::ubExcluir_Click() {
    ProtegeChamada(Origem("ubExcluir_Click"), [&] {
        auto passos = ObtenhaItensSelecionados();
        if (!passos) return;
        if (passos->Count() == 0) {
            cErros().Alerta("Selecione um item na grade!", 48);
            return;
        }
        auto r = Controlador().ExcluirDescontoProduto(passos);
        if (!r) return;
        if (r->Resultado) Pesquisar();
        cErros().Alerta(r->Mensagem, r->Resultado ? 64 : 48);
    });
}

void cadastro_desconto_progressivo_produto::LimparCampoValores() {
    ProtegeChamada(Origem("LimparCampoValores"), [&] { faixas_.LimpaCampos(); });
}

// Delete on a stored tier deletes it after the controller's question; a
// tier never saved only leaves the grid.
void cadastro_desconto_progressivo_produto::ufgListagem_KeyDown(int& KeyCode) {
    ProtegeChamada(Origem("ufgListagem_KeyDown"), [&] {
        if (KeyCode != ui::vbKeyDelete) return;
        const int linha = ufgListagem.SelectedRow();
        if (!ufgListagem.IsDataRow(linha)) return;
        if (ComoDouble(ufgListagem.CellText(linha, kId)) > 0) {
            auto passo = std::make_shared<rt::Collection>();
            // The controller takes a collection, so the single tier goes as one with the key "0".
            passo->Add(rt::Variant(rt::ObjectPtr(PreencheObjetoComValorDaGrid(linha))), rt::Variant("0"));
            auto r = Controlador().ExcluirDescontoProduto(passo);
            // Without an answer the row stays, since nothing says the tier was deleted.
            if (!r) return;
            if (!r->Resultado) {
                cErros().Alerta(r->Mensagem, 48);
                return;
            }
        }
        // Reached by an unsaved tier or after a successful deletion. Only this row goes and no
        // search runs, so other tiers typed but not saved remain.
        faixas_.Remove(linha);
    });
}
