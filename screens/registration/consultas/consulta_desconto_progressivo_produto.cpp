#include <screens/registration/consultas/consulta_desconto_progressivo_produto.h>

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
#include <screens/registration/produtos/cadastro_desconto_progressivo_produto.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <rt/Convert.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

using namespace desconto_progressivo;

namespace {

// These positions must follow the order of the header definition and of AddRow in PreencherGrade.
// Two loops in the constructor run over ranges of them, so kCodigoUnidade to kApresentacao must
// stay together as the hidden block.
constexpr int kMarca = 0, kCodigo = 1, kDescricao = 2, kUnidade = 3, kCodigoUnidade = 4, kSecundaria = 5, kFator = 6,
              kQuantidade = 7, kDesconto = 8, kApresentacao = 9, kMarcaProduto = 10;

// The chosen text itself is passed to the controller as the filter, so changing a label changes
// what the search receives. The first entry is the one selected on opening.
constexpr const char* kFiltros[] = {"Nome",         "Código",      "Código Avançado",   "Código de Barras",
                                    "Marca",        "Código Grupo", "Código Fornecedor", "Fabricante"};


}  // namespace

consulta_desconto_progressivo_produto::consulta_desconto_progressivo_produto()
    : Form("consulta_desconto_progressivo_produto", "Fenrow"),
      ufgListagem(this, "ufgListagem", ui::GridFamily::Data) {
    SetCaption("Desconto progressivo - Por Produto");
    SetKeyPreview(true);
    ui::WindowLook janela = Window();
    janela.maxButton = false;
    janela.startUpPosition = 2;
    SetWindow(janela);
    Move(0, 0, 11400, 8400);
    for (ui::Control* c : Controls()) c->SetLibrary(ui::ControlLibrary::Suite);

    lblTitulo.SetCaption("Desconto progressivo - Por Produto");
    lblTitulo.SetFontBold(true);
    lblTitulo.Move(120, 120, 11000, 300);
    lblFiltro.SetCaption("Filtro");
    lblFiltro.Move(120, 540, 2400, 255);
    ucboFiltro.SetStyle(ui::ComboStyle::DropDownList);
    ucboFiltro.Move(120, 780, 2400, 315);
    lblCondicao.SetCaption("Condição");
    lblCondicao.Move(2640, 540, 4000, 255);
    utxtCondicao.Move(2640, 780, 6600, 315);
    ubPesquisar.SetCaption("Pesquisar");
    ubPesquisar.Move(9360, 760, 1680, 360);
    ubSelecionarTodos.SetCaption("X");
    ubSelecionarTodos.Move(120, 1260, 360, 300);
    ufgListagem.Move(120, 1620, 11040, 4200);
    ufgListagem.SetHeaderDefinition(std::vector<ui::HeaderDef>{{"X", 400},
                                                                {"Código", 1300},
                                                                {"Descrição", 5200},
                                                                {"UN", 700},
                                                                {"Codigo Unidade", 0},
                                                                {"Unidade Secundaria", 0},
                                                                {"Fator Conversao", 0},
                                                                {"Quantidade", 0},
                                                                {"Desconto a Liberar", 0},
                                                                {"Percentual Apresentacao", 0},
                                                                {"Marca", 2800}});
    ufgListagem.SetColumnType(kMarca, ui::ColumnKind::Check);
    // Only the mark column can be edited by the user; columns 1 to 10 are locked one by one
    // because the grid as a whole is made editable below.
    for (int c = kCodigo; c <= kMarcaProduto; ++c) ufgListagem.SetColumnEditable(c, false);
    // Columns 4 to 9 are hidden working storage: unit code, secondary-unit flag, factor and the
    // three tier values that wait there to be saved.
    for (int c = kCodigoUnidade; c <= kApresentacao; ++c) ufgListagem.SetColumnVisible(c, false);
    ufgListagem.SetEditable(true);

    fraLancamento.SetCaption("Lançamento em massa");
    fraLancamento.Move(120, 5940, 11040, 900);
    lblQuantidadeVenda.SetCaption("Quantidade(s)");
    lblQuantidadeVenda.Move(120, 240, 2000, 255);
    lblPercentualDesconto.SetCaption("% Desconto a liberar");
    lblPercentualDesconto.Move(2280, 240, 2000, 255);
    lblPercentualApresentacao.SetCaption("% Apresentação");
    lblPercentualApresentacao.Move(4440, 240, 1600, 255);
    DispoeCamposValor({&utxtQuantidadeVenda, &utxtPercentualDesconto, &utxtPercentualApresentacao}, 120, 480);
    utxtPercentualDesconto.SetText("0,00000");
    utxtPercentualApresentacao.SetText("0,00");
    ubAplicar.SetCaption("Aplicar em todos");
    ubAplicar.Move(6600, 460, 1800, 360);

    ugbPainel.Move(0, 6960, 11400, 900);
    ugbPainel.SetSpansWidth(true);
    painel_rodape::Dispoe({{ubExcluir, lblF5, "Excluir", "F5"}, {ubSalvar, lblF6, "Salvar", "F6"}, {ubSair, lblF7, "Sair", "F7"}},
                 6960);

    // A discount to release is a percentage: a negative one is refused as
    // on the two other screens.
    ConfereAoSair(utxtPercentualDesconto, Faixa::ZeroACem, "Percentual inválido!", kFormatoDescontoProduto);
    // The quantity box gets its check in Form_Load instead, because its format comes from the
    // system parameters loaded there.
    ConfereAoSair(utxtPercentualApresentacao, Faixa::ZeroACem, "Percentual inválido!", kFormatoPercentual);
    // Return moves forward through the boxes and on to the button that acts on them; Escape moves
    // back one box.
    mdl_migrado::PassaFoco(ucboFiltro, ui::vbKeyReturn, utxtCondicao);
    mdl_migrado::PassaFoco(utxtCondicao, ui::vbKeyReturn, ubPesquisar);
    mdl_migrado::PassaFoco(utxtCondicao, ui::vbKeyEscape, ucboFiltro);
    mdl_migrado::PassaFoco(utxtQuantidadeVenda, ui::vbKeyReturn, utxtPercentualDesconto);
    mdl_migrado::PassaFoco(utxtPercentualDesconto, ui::vbKeyReturn, utxtPercentualApresentacao);
    mdl_migrado::PassaFoco(utxtPercentualApresentacao, ui::vbKeyReturn, ubAplicar);
    mdl_migrado::PassaFoco(utxtPercentualDesconto, ui::vbKeyEscape, utxtQuantidadeVenda);
    mdl_migrado::PassaFoco(utxtPercentualApresentacao, ui::vbKeyEscape, utxtPercentualDesconto);

    ubPesquisar.Click = [this] { ubPesquisar_Click(); };
    // Inverts each row's own mark rather than setting them all: with rows 1 and 2 marked out of
    // three, one click leaves only row 3 marked. Rows with a blank mark cell are skipped.
    ubSelecionarTodos.Click = [this] {
        for (int l = ufgListagem.RowBase(); l < ufgListagem.RowBase() + ufgListagem.DataRowCount(); ++l) {
            const std::string marca = rt::Trim(ufgListagem.CellText(l, kMarca));
            if (!marca.empty()) ufgListagem.SetCellText(l, kMarca, Marcada(marca) ? "False" : "True");
        }
    };
    ubAplicar.Click = [this] { ubAplicar_Click(); };
    ubSalvar.Click = [this] { ubSalvar_Click(); };
    ubExcluir.Click = [this] { ubExcluir_Click(); };
    ubSair.Click = [this] { Unload(); };
    ufgListagem.DblClick = [this] { ChamaTelaDescontoProgressivoProduto(); };
    ufgListagem.KeyPress = [this](int& k) {
        if (k != ui::vbKeyReturn) return;
        // Zeroing the key consumes the Return, so the grid does not handle it as well.
        k = 0;
        ChamaTelaDescontoProgressivoProduto();
    };
    // The keys repeat the buttons' Click actions and the captions given to painel_rodape::Dispoe,
    // so a changed key or action must be changed in all three places.
    teclas_.Bind(ui::vbKeyF5, ubExcluir, [this] { ubExcluir_Click(); })
        .Bind(ui::vbKeyF6, ubSalvar, [this] { ubSalvar_Click(); })
        .Bind(ui::vbKeyF7, ubSair, [this] { Unload(); });
}

consulta_desconto_progressivo_produto::~consulta_desconto_progressivo_produto() = default;

std::string consulta_desconto_progressivo_produto::Origem(const char* rotina) const {
    return Caption() + " - " + rotina;
}

// Created on first use. Form_Unload drops it, so a screen loaded again gets a new controller.
cCtrlDescontoProgressivo& consulta_desconto_progressivo_produto::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlDescontoProgressivo>();
    return *ctrl_;
}

// Gives an empty format while no parameters are loaded, which is also the case when no company was
// found.
std::string consulta_desconto_progressivo_produto::FormatoQuantidade() const {
    return parametros_ ? parametros_->FormatoDecimalEstoque : std::string();
}

// The order matters: the company is needed to load the parameters, and the parameters give the
// format used by the quantity check. Resetting ativado_ lets the next activation prepare the boxes
// again.
void consulta_desconto_progressivo_produto::Form_Load() {
    ProtegeChamada(Origem("Form_Load"), [&] {
        ativado_ = false;
        cUtilitariosCadastros utilitarios;
        empresa_ = utilitarios.CarregaDominioProblemaEmpresa();
        if (empresa_) parametros_ = utilitarios.CarregaDominioProblemaParametrosSistema(empresa_);
        // Above 0; the cleared box (after a search or an apply) may be
        // passed through, or the grid could not be reached to mark rows.
        ConfereAoSair(utxtQuantidadeVenda, Faixa::AcimaDeZero, "Quantidade inválida!", FormatoQuantidade(),
                      Formata(0, FormatoQuantidade()));
        // Cleared first, so loading the screen again does not list the eight filters twice.
        ucboFiltro.Clear();
        for (const char* filtro : kFiltros) ucboFiltro.AddItem(filtro);
    });
}

// Prepares the boxes only on the first activation after a load. Coming back from the tier screen
// therefore keeps the values typed and the filter chosen.
void consulta_desconto_progressivo_produto::Form_Activate() {
    ProtegeChamada(Origem("Form_Activate"), [&] {
        if (ativado_) return;
        ativado_ = true;
        LimparCampoValores();
        ucboFiltro.SetListIndex(0);
        ucboFiltro.SetFocus();
    });
}

// Once the screen has been left, a later activation must not reset the boxes, even if the first
// one did not get as far as setting the flag.
void consulta_desconto_progressivo_produto::Form_Deactivate() { ativado_ = true; }

void consulta_desconto_progressivo_produto::Form_KeyDown(int& KeyCode, int Shift) {
    ProtegeChamada(Origem("Form_KeyDown"), [&] {
        if (teclas_.Handle(KeyCode, Shift)) KeyCode = 0;
    });
}

void consulta_desconto_progressivo_produto::Form_Unload(int&) {
    ctrl_.reset();
    empresa_.reset();
}

void consulta_desconto_progressivo_produto::ubPesquisar_Click() {
    ProtegeChamada(Origem("ubPesquisar_Click"), [&] {
        auto produtos = Controlador().ObtenhaProdutosDescontoProgressivo(ucboFiltro.Text(), utxtCondicao.Text());
        // A null result becomes an empty collection, because PreencherGrade reads its count
        // without a test. A search that finds nothing thus empties the grid.
        PreencherGrade(produtos ? produtos : std::make_shared<rt::Collection>());
    });
}

// The button and its F6 label are shown or hidden as a pair.
void consulta_desconto_progressivo_produto::MostraSalvar(bool visivel) {
    BotaoComTecla{ubSalvar, lblF6}.Mostra(visivel);
}

// Replaces all rows, and with them any marks and applied values. Salvar is hidden because the new
// rows carry only zeros as their tier.
void consulta_desconto_progressivo_produto::PreencherGrade(const std::shared_ptr<rt::Collection>& produtos) {
    ProtegeChamada(Origem("PreencherGrade"), [&] {
        ufgListagem.SetRedraw(false);
        ufgListagem.RemoveAllRows();
        MostraSalvar(false);
        for (int32_t i = 0; i < produtos->Count(); ++i) {
            // Items are fetched by text key, so the collection must be keyed "0", "1" and so on
            // without gaps.
            auto d = produtos->ItemAs<cDPDescontoProgressivoProduto>(rt::Variant(std::to_string(i)));
            const auto& p = *d->DPProduto();
            // A unit code above 0 means the row stands for the product in its secondary unit. A
            // product "ARROZ" with factor 12 is then listed as "ARROZ | 12"; without a secondary
            // unit, the plain description is shown and the factor cell holds "1".
            const bool secundaria = d->DPUnidadeSecundaria()->DPUnidadeMedida()->Codigo > 0;
            const std::string fator = secundaria ? rt::CStr(rt::Variant(d->DPUnidadeSecundaria()->FatorConversao)) : "1";
            ufgListagem.AddRow({"False", p.Codigo, secundaria ? p.Descricao + " | " + fator : p.Descricao,
                                p.DPUnidade()->Unidade, std::to_string(p.DPUnidade()->Codigo),
                                secundaria ? "True" : "False", fator, "0", "0", "0", p.Marca});
        }
        ufgListagem.SetRedraw(true);
    });
}

// Builds a new object for each marked row from its cells alone. With no row marked the collection
// is empty, not null, and callers treat the two differently: null ends the action silently, while
// empty asks the user to select an item.
std::shared_ptr<rt::Collection> consulta_desconto_progressivo_produto::ObtenhaItensSelecionados() {
    return ProtegeChamada(Origem("ObtenhaItensSelecionados"), std::shared_ptr<rt::Collection>(), [&] {
        auto itens = std::make_shared<rt::Collection>();
        for (int l = ufgListagem.RowBase(); l < ufgListagem.RowBase() + ufgListagem.DataRowCount(); ++l) {
            if (!Marcada(ufgListagem.CellText(l, kMarca))) continue;
            auto d = std::make_shared<cDPDescontoProgressivoProduto>();
            if (empresa_) d->DPEmpresa()->Codigo = empresa_->Codigo;
            d->DPProduto()->Codigo = ufgListagem.CellText(l, kCodigo);
            d->DPProduto()->Descricao = ufgListagem.CellText(l, kDescricao);
            // The one hidden unit code fills the product's unit and, on a row flagged as
            // secondary, the secondary unit too.
            const int32_t unidade = static_cast<int32_t>(ComoDouble(ufgListagem.CellText(l, kCodigoUnidade)));
            d->DPProduto()->DPUnidade()->Codigo = unidade;
            if (Marcada(ufgListagem.CellText(l, kSecundaria))) {
                d->DPUnidadeSecundaria()->DPUnidadeMedida()->Codigo = unidade;
                d->DPUnidadeSecundaria()->FatorConversao = rt::CCur(rt::Variant(ufgListagem.CellText(l, kFator)));
            }
            d->Quantidade = ComoDouble(ufgListagem.CellText(l, kQuantidade));
            d->PercentualDesconto = ComoDouble(ufgListagem.CellText(l, kDesconto));
            d->PercentualApresentacao = ComoDouble(ufgListagem.CellText(l, kApresentacao));
            // The count before the insertion is the key, so the first item gets "0" and the second
            // "1", whatever their grid rows.
            itens->Add(rt::Variant(rt::ObjectPtr(d)), rt::Variant(std::to_string(itens->Count())));
        }
        return itens;
    });
}

// Writes the typed tier into the marked rows of the grid only; nothing is stored until Salvar. The
// items gathered first serve just to check that something is marked.
void consulta_desconto_progressivo_produto::ubAplicar_Click() {
    ProtegeChamada(Origem("ubAplicar_Click"), [&] {
        auto itens = ObtenhaItensSelecionados();
        if (!itens) return;
        if (itens->Count() == 0) {
            cErros().Alerta("Selecione um item na grade!", 48);
            return;
        }
        // Runs before any cell is written, so refused values leave the grid and the Salvar button
        // as they were.
        if (!ConfereLancamento(utxtQuantidadeVenda, "Quantidade na venda inválida!",
                               "Informe a quantidade a ser vendida!", false, utxtPercentualDesconto,
                               utxtPercentualApresentacao))
            return;
        // The values are normalised once, so every marked row gets identical text, which
        // ObtenhaItensSelecionados later turns back into numbers with ComoDouble.
        const std::string quantidade = Formata(ComoDouble(utxtQuantidadeVenda.Text()), FormatoQuantidade());
        const std::string desconto = Formata(ComoDouble(utxtPercentualDesconto.Text()), kFormatoDescontoProduto);
        const std::string apresentacao = Formata(ComoDouble(utxtPercentualApresentacao.Text()), kFormatoPercentual);
        for (int l = ufgListagem.RowBase(); l < ufgListagem.RowBase() + ufgListagem.DataRowCount(); ++l) {
            if (!Marcada(ufgListagem.CellText(l, kMarca))) continue;
            ufgListagem.SetCellText(l, kQuantidade, quantidade);
            ufgListagem.SetCellText(l, kDesconto, desconto);
            ufgListagem.SetCellText(l, kApresentacao, apresentacao);
        }
        // The boxes can be zeroed here because the values are already in the cells. The marks
        // stay, so the same rows are ready for Salvar.
        LimparCampoValores();
        MostraSalvar(true);
        cErros().Alerta("Valores aplicados com sucesso!", 64);
        utxtQuantidadeVenda.SetFocus();
    });
}

// The controller's answer: information when it succeeded, a warning
// otherwise; nothing after a declined question. The grid stays.
void consulta_desconto_progressivo_produto::MostraRetorno(const std::shared_ptr<rt::Collection>& itens, bool salvar) {
    // This copies the pointer, not the items: the controller works on the same collection the
    // caller gathered.
    auto lista = itens;
    auto r = salvar ? Controlador().SalvarDescontoProdutoEmMassa(lista) : Controlador().ExcluirDescontoProduto(lista);
    if (r) cErros().Alerta(r->Mensagem, r->Resultado ? 64 : 48);
}

// Saves what the cells hold, not what the boxes show, so values typed but not applied are left
// out.
void consulta_desconto_progressivo_produto::ubSalvar_Click() {
    ProtegeChamada(Origem("ubSalvar_Click"), [&] {
        auto itens = ObtenhaItensSelecionados();
        if (!itens) return;
        if (itens->Count() == 0) {
            cErros().Alerta("Selecione um item na grade!", 48);
            return;
        }
        // A row marked after the apply carries no tier: refused with the
        // checks' own texts instead of stored with zeros.
        if (!Controlador().ValidaCamposDescontoProgressivoProduto(itens)) return;
        MostraRetorno(itens, true);
    });
}

// Deleting needs only marked rows. Unlike saving, it does not check the tier values, which are
// still zero on rows never applied.
void consulta_desconto_progressivo_produto::ubExcluir_Click() {
    ProtegeChamada(Origem("ubExcluir_Click"), [&] {
        auto itens = ObtenhaItensSelecionados();
        if (!itens) return;
        if (itens->Count() == 0) {
            cErros().Alerta("Selecione um item na grade!", 48);
            return;
        }
        MostraRetorno(itens, false);
    });
}

// An open tier screen given another row shows that row's product and unit.
void consulta_desconto_progressivo_produto::ChamaTelaDescontoProgressivoProduto() {
    ProtegeChamada(Origem("ChamaTelaDescontoProgressivoProduto"), [&] {
        // Works on the selected row, marked or not; the header or an empty selection opens
        // nothing.
        const int l = ufgListagem.SelectedRow();
        if (!ufgListagem.IsDataRow(l)) return;
        // Carries only the product, its unit and the secondary unit. The tier values in the hidden
        // cells are not passed on.
        auto d = std::make_shared<cDPDescontoProgressivoProduto>();
        auto p = d->DPProduto();
        p->Codigo = ufgListagem.CellText(l, kCodigo);
        p->Descricao = ufgListagem.CellText(l, kDescricao);
        p->DPUnidade()->Unidade = ufgListagem.CellText(l, kUnidade);
        p->DPUnidade()->Codigo = static_cast<int32_t>(ComoDouble(ufgListagem.CellText(l, kCodigoUnidade)));
        if (Marcada(ufgListagem.CellText(l, kSecundaria))) {
            d->DPUnidadeSecundaria()->DPUnidadeMedida()->Codigo = p->DPUnidade()->Codigo;
            d->DPUnidadeSecundaria()->DPUnidadeMedida()->Unidade = p->DPUnidade()->Unidade;
            d->DPUnidadeSecundaria()->FatorConversao = rt::CCur(rt::Variant(ufgListagem.CellText(l, kFator)));
        }
        // One tier screen is created and then reused for every row. The new object is assigned
        // before Recarrega and Show, so both work with the row just chosen.
        if (!detalhe_) detalhe_ = ui::New<cadastro_desconto_progressivo_produto>();
        detalhe_->dpDescontoProgressivoProduto = d;
        if (detalhe_->IsLoaded()) detalhe_->Recarrega();
        // Shown modeless, so the grid stays usable and another row can be opened while the tier
        // screen is up.
        detalhe_->Show(ui::Modality::Modeless);
    });
}

// Runs on the first activation and after each apply. The quantity uses the stock format from the
// parameters, so it must not run before Form_Load has loaded them.
void consulta_desconto_progressivo_produto::LimparCampoValores() {
    ProtegeChamada(Origem("LimparCampoValores"), [&] {
        utxtQuantidadeVenda.SetText(Formata(0, FormatoQuantidade()));
        utxtPercentualDesconto.SetText(Formata(0, kFormatoPercentual));
        utxtPercentualApresentacao.SetText(Formata(0, kFormatoPercentual));
    });
}
