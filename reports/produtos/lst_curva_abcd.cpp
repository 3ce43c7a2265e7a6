/*
 * Builds the screen for a product ranking, gathers what the user sets and drives the print. The
 * constructor lays out and wires the controls, and loading fetches the company, its parameters and
 * the filter kinds. A print copies the boxes into one request object that lives as long as the
 * screen, turns the filter list into a condition, and hands the request to the controller and then
 * to the layout. While the controller works, a timer polls it for progress and a flag blocks a
 * second print and the closing. A failure in a helper is caught there, so callers learn of it from
 * what the helper returns or leaves unset.
 */
#include <reports/produtos/lst_curva_abcd.h>

#include <reports/cRelatorios.h>
#include <reports/produtos/ar_curvaabcprodutos.h>

#include <controllers/relatorios/cCtrlRelCurvaABCProd.h>
#include <core/ProtegeChamada.h>
#include <core/cColecaoMetaDados.h>
#include <core/cErros.h>
#include <core/cUtlGeral.h>
#include <creators/cCrdCadastros.h>
#include <creators/cCrdDisplayTelas.h>
#include <domain/interfaces/cIDisplayCadastros.h>
#include <domain/interfaces/cIUtilitariosCadastros.h>
#include <domain/pessoas/cDPCliente.h>
#include <domain/pessoas/cDPFuncionario.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/produtos/cDPGrupo.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/relatorios/dtoTelaRelCurvaABCD.h>
#include <screens/registration/frame/PecasDaTela.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <report/Viewer.h>
#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <algorithm>

namespace {

// A box's number rounded to a whole one (0 for none).
int32_t ValorInteiroCaixa(const ui::TextBox& caixa) {
    const double v = rt::Val(rt::Trim(caixa.Text()));
    // The clamp keeps the result inside int16_t, the type PreencheObjeto casts it to: a text of
    // 40000 gives 32767 instead of wrapping to a negative number.
    return static_cast<int32_t>(std::clamp(rt::Round(v, 0), -32768.0, 32767.0));
}

} // namespace

// The starting texts and captions are set before the Change and Click handlers are attached at the
// end, so building the screen runs none of them. A default changed here must therefore also be
// changed in whatever its handler would have updated.
lst_curva_abcd::lst_curva_abcd() : cTelaFiltroRelatorio("lst_curva_abcd") {
    SetCaption("Curva ABCD - Produtos");
    mdl_migrado::JanelaFixaCentrada(*this, 1);
    Move(0, 0, 7800, 7500);
    Toolbar1.Move(0, 0, 7800, 600);
    BarraImprimirAjudaSair(Toolbar1, [this] { Imprimir(); });

    lblDataInicial.SetCaption("Data Inicial");
    lblDataInicial.Move(120, 720, 1300, 255);
    msk_data_i.Move(120, 990, 1300, 315);
    // A tag doubles as the filter's label in the report header: VerificaFiltrosSelecionados
    // collects the tagged controls that hold a value. Changing a tag changes the printed text.
    msk_data_i.SetTag("Data Inicial:");
    lblDataFinal.SetCaption("Data Final");
    lblDataFinal.Move(1560, 720, 1300, 255);
    msk_data_f.Move(1560, 990, 1300, 315);
    msk_data_f.SetTag("Data Final:");
    lblAnalise.SetCaption("Tipo Análise");
    lblAnalise.Move(3000, 720, 2000, 255);
    cbo_analise.SetStyle(ui::ComboStyle::DropDownList);
    cbo_analise.Move(3000, 990, 2000, 315);
    cbo_analise.SetTag("Tipo Análise:");

    lbl_descricao.SetCaption("Pesquisar");
    lbl_descricao.Move(120, 1440, 1200, 255);
    cbo_selecionar.SetStyle(ui::ComboStyle::DropDownList);
    cbo_selecionar.Move(120, 1710, 2400, 315);
    cmd_adiciona.SetCaption("Adiciona Item");
    cmd_adiciona.Move(2640, 1710, 1800, 315);
    // The brand box takes the very place of the add button; cbo_selecionar_Click keeps just one of
    // the two visible.
    txt_produto.Move(2640, 1710, 1800, 315);
    txt_produto.SetToolTipText("Teclar [Enter] Para confirmar Pesquisa");
    txt_produto.SetVisible(false);
    opt_inicial_final.SetCaption(" Inicial e Final");
    opt_inicial_final.Move(4680, 1440, 1800, 255);
    opt_selecao.SetCaption("Por Seleção");
    opt_selecao.Move(4680, 1710, 1800, 255);
    opt_omitir.SetCaption("Omitir");
    opt_omitir.Move(4680, 1980, 1800, 255);
    opt_selecao.SetValue(true);
    list_filtros.Move(120, 2130, 4320, 1300);
    list_filtros.SetTag("Filtros:");

    // The boxes start at 120, 960, 1800 and 2640; the last ends at 3340, which leaves room for the
    // equals sign at 3540.
    int left = 120;
    for (ui::TextBox* c : {&txt_classe_A, &txt_classe_B, &txt_classe_C, &txt_classe_D}) {
        c->Move(left, 3870, 700, 315);
        c->SetMaxLength(3);
        c->SetAlignment(ui::Alignment::Right);
        left += 840;
    }
    pecas_tela::Legendas({{lblClasseA, "A", txt_classe_A},
                          {lblClasseB, "B", txt_classe_B},
                          {lblClasseC, "C", txt_classe_C},
                          {lblClasseD, "D", txt_classe_D}});
    txt_classe_A.SetText("20");
    txt_classe_B.SetText("30");
    txt_classe_C.SetText("30");
    txt_classe_D.SetText("20");
    lblIgual.SetCaption("=");
    lblIgual.Move(3540, 3900, 200, 255);
    // Written by hand because ClasseAlterada is not attached yet; it must match the four defaults
    // above, 20 + 30 + 30 + 20.
    lbl_total_classes.SetCaption("100 %");
    lbl_total_classes.Move(3780, 3900, 900, 255);
    lbl_total_classes.SetFontBold(true);

    lblFiltrarQuantidade.SetCaption("Filtrar a quantidade de");
    lblFiltrarQuantidade.Move(120, 4380, 2200, 255);
    txt_quantidadeprod.Move(2340, 4340, 700, 315);
    txt_quantidadeprod.SetMaxLength(4);
    txt_quantidadeprod.SetTag("Qtde. de Produtos:");
    lblProdutos.SetCaption("produtos");
    lblProdutos.Move(3120, 4380, 900, 255);

    chk_produtos_vendas.SetCaption("Apenas Produtos Vendidos");
    chk_produtos_vendas.SetTag("Apenas Vendas:");
    chk_devolucao.SetCaption("Com Devoluções");
    chk_devolucao.SetTag("Com Devoluções:");
    chk_outras_saidas.SetCaption("Outras Saídas");
    chk_outras_saidas.SetTag("Com Outras Saidas:");
    chk_impostos.SetCaption("Com Impostos");
    chk_impostos.SetTag("Com Impostos:");
    chk_impostos.SetToolTipText("Não Calcula Pis/Cofins/ICMS");
    chk_estoque.SetCaption("Apresenta Estoque");
    chk_estoque.SetTag("Apresenta Estoque:");
    chk_estoque.SetToolTipText("Não Calcula Pis/Cofins/ICMS");
    chk_produtos_vendas.Move(120, 4800, 3000, 255);
    chk_devolucao.Move(120, 5130, 3000, 255);
    chk_impostos.Move(120, 5460, 3000, 255);
    chk_outras_saidas.Move(3600, 4800, 3000, 255);
    chk_estoque.Move(3600, 5130, 3000, 255);
    for (ui::CheckBox* c : {&chk_produtos_vendas, &chk_devolucao, &chk_impostos}) c->SetValue(ui::vbChecked);

    barra.Move(120, 6000, 7440, 300);
    lbl_status.Move(120, 6400, 7440, 255);
    Timer.SetEnabled(false);

    DeclaraRealce({&msk_data_i, &msk_data_f});
    DeclaraRealce({&txt_classe_A, &txt_classe_B, &txt_classe_C, &txt_classe_D, &txt_quantidadeprod}, true);
    // Pairs a control with the one Enter moves to. The last class box points to itself, so the
    // chain ends there without leaving the screen.
    DeclaraEnter({{&msk_data_i, &msk_data_f},
                  {&msk_data_f, &cbo_analise},
                  {&cbo_analise, &txt_classe_A},
                  {&txt_classe_A, &txt_classe_B},
                  {&txt_classe_B, &txt_classe_C},
                  {&txt_classe_C, &txt_classe_D},
                  {&txt_classe_D, &txt_classe_D},
                  {&cbo_selecionar, nullptr,
                   [this]() -> ui::Control* {
                       // Decided when the key is pressed, since the visible control depends on the
                       // kind chosen by then. The cast gives both branches of the conditional one
                       // pointer type.
                       return cmd_adiciona.Visible() ? static_cast<ui::Control*>(&cmd_adiciona) : &txt_produto;
                   }},
                  {&txt_produto, nullptr, {}, [this] { AdicionaMarca(); }}});
    // The same chain backwards. The initial date and the kind combo point to themselves, so Escape
    // there does nothing and does not close the screen.
    DeclaraEsc({{&msk_data_i, &msk_data_i},
                {&msk_data_f, &msk_data_i},
                {&cbo_analise, &msk_data_f},
                {&txt_classe_A, &cbo_analise},
                {&txt_classe_B, &txt_classe_A},
                {&txt_classe_C, &txt_classe_B},
                {&txt_classe_D, &txt_classe_C},
                {&cbo_selecionar, &cbo_selecionar}});

    for (ui::TextBox* c : {&txt_classe_A, &txt_classe_B, &txt_classe_C, &txt_classe_D})
        c->Change = [this, c] { ClasseAlterada(*c); };
    txt_quantidadeprod.KeyPress = [](int& tecla) {
        // ValidaInteiro works on a 16-bit key by reference, so the key goes through a copy and its
        // verdict is written back: typing 1a2- leaves 12.
        int16_t t = static_cast<int16_t>(tecla);
        cUtlGeral().ValidaInteiro(t);
        tecla = t;
    };
    // The whole list becomes one condition on the column of the kind selected at print time, so
    // codes gathered for one kind must go before another can be chosen.
    cbo_selecionar.GotFocus = [this] { list_filtros.Clear(); };
    cbo_selecionar.Click = [this] { cbo_selecionar_Click(); };
    cmd_adiciona.Click = [this] { cmd_adiciona_Click(); };
    // A choice may hold many codes but a range has two ends, so turning to the range starts from
    // an empty list. The other two options keep the entries.
    opt_inicial_final.Click = [this] { list_filtros.Clear(); };
    ApagaComDelete(list_filtros);
    Timer.Tick = [this] { Timer_Tick(); };
}

lst_curva_abcd::~lst_curva_abcd() = default;

std::string lst_curva_abcd::Origem(const char* rotina) const { return Caption() + " - " + rotina; }

// The same object serves print after print, so whatever PreencheObjeto does not refill carries
// over. The company and its parameters rely on this: they are set once, at load.
std::shared_ptr<dtoTelaRelCurvaABCD> lst_curva_abcd::Requisicao() {
    if (!dto_) dto_ = std::make_shared<dtoTelaRelCurvaABCD>();
    return dto_;
}

std::shared_ptr<cCtrlRelCurvaABCProd> lst_curva_abcd::Controlador() {
    if (!controlador_) controlador_ = std::make_shared<cCtrlRelCurvaABCProd>();
    return controlador_;
}

void lst_curva_abcd::Form_Load() {
    cTelaFiltroRelatorio::Form_Load();
    ProtegeChamada(Origem("Form_Load"), [&] {
        list_filtros.Clear();
        cbo_analise.Clear();
        for (const char* analise : {"Faturamento", "Quantidade", "Lucratividade"}) cbo_analise.AddItem(analise);
        auto utilitarios = cCrdCadastros().CrieUtilitariosCadastros();
        // Turns a missing helper into an error raised inside the guard, before the pointer is
        // used.
        if (!utilitarios) rt::Raise(rt::errnum::ObjectNotSet);
        auto& d = *Requisicao();
        d.DPEmpresa = utilitarios->CarregaDominioProblemaEmpresa();
        // Needs the company loaded on the line before, as the parameters are fetched for it.
        d.DPParamSistema = utilitarios->CarregaDominioProblemaParametrosSistema(d.DPEmpresa);
        PreencheComboPesquisa();
    });
}

// The kinds stay in tipos_ after the combo is filled, because PreencheFiltroPrincipal later uses
// the combo's item data as an index into them to find the column.
void lst_curva_abcd::PreencheComboPesquisa() {
    ProtegeChamada(Origem("PreencheComboPesquisa"), [&] {
        cbo_selecionar.Clear();
        Controlador()->PreencheComboPesquisa(campos_, tipos_);
        PreencheComboTipos(cbo_selecionar, tipos_);
    });
}

void lst_curva_abcd::Form_Activate() {
    if (Deixada()) return;
    const rt::Variant hoje(rt::Today());
    msk_data_i.SetValue(hoje);
    msk_data_f.SetValue(hoje);
    msk_data_i.SetFocus();
    // An empty combo has no item 0 to select.
    if (cbo_analise.ListCount() > 0) cbo_analise.SetListIndex(0);
}

void lst_curva_abcd::Form_QueryUnload(int& Cancel, int) {
    // The calculation is still on this screen's stack.
    if (calculando_) Cancel = 1;
}

// The timer stops before the objects it reads are dropped. Requisicao and Controlador would make
// new ones if called again.
void lst_curva_abcd::Form_Unload(int&) {
    Timer.SetEnabled(false);
    dto_.reset();
    controlador_.reset();
    campos_.reset();
    tipos_.clear();
}

// Gives the kind from the item data, so "Por Marca" gives 2, which is PorMarca. With nothing
// selected the answer is -1, which matches no kind: the lookup switch then adds nothing and the
// filter finds no column.
int32_t lst_curva_abcd::TipoSelecionado() const {
    const int i = cbo_selecionar.ListIndex();
    return i < 0 ? -1 : cbo_selecionar.ItemData(i);
}

int32_t lst_curva_abcd::CalculaPorcentagemClasseCurvaABC() const {
    // Four boxes at the clamp's limit add up to 131068, too much for 16 bits.
    int32_t soma = 0;
    for (const ui::TextBox* c : {&txt_classe_A, &txt_classe_B, &txt_classe_C, &txt_classe_D}) soma += ValorInteiroCaixa(*c);
    return soma;
}

// Only shows the sum: with 20, 30, 30 and 10 the label reads "90 %" in red, yet printing stays
// possible here and it is the controller that refuses such a sum.
void lst_curva_abcd::ClasseAlterada(ui::TextBox& classe) {
    if (classe.Text().empty()) classe.SetText("0");  // its own change then shows the sum
    const std::string total = std::to_string(CalculaPorcentagemClasseCurvaABC()) + " %";
    lbl_total_classes.SetCaption(total);
    lbl_total_classes.SetForeColor(total == "100 %" ? ui::vbBlack : ui::vbRed);
}

void lst_curva_abcd::cbo_selecionar_Click() {
    ProtegeChamada(Origem("cbo_selecionar_Click"), [&] {
        // A brand is typed by hand, while the other kinds are picked through a lookup opened by
        // the button.
        const bool marca = TipoSelecionado() == PorMarca;
        cmd_adiciona.SetVisible(!marca);
        txt_produto.SetVisible(marca);
    });
}

// Opens the lookup of the selected kind and adds what it brings back. An entry needs both a
// positive answer and a code, which is text for groups and products (none when empty) and a number
// for suppliers, sellers and clients (none when 0).
void lst_curva_abcd::cmd_adiciona_Click() {
    ProtegeChamada(Origem("cmd_adiciona_Click"), [&] {
        auto cadastros = cCrdDisplayTelas().CrieDisplayTelasCadastro();
        if (!cadastros) return;
        const auto codigoDigitado = static_cast<int32_t>(rt::Val(rt::Trim(txt_produto.Text())));
        switch (TipoSelecionado()) {
        case PorGrupo: {
            auto grupo = std::make_shared<cDPGrupo>();
            if (cadastros->ConsultaGrupoProduto(false, grupo) && grupo && !grupo->Codigo.empty())
                PreencheItemListFiltros(grupo->Codigo, grupo->Nome);
            break;
        }
        case PorProduto: {
            auto produto = std::make_shared<cDPProduto>();
            if (cadastros->ConsultaProdutos(false, produto, false, "") && produto && !produto->Codigo.empty())
                PreencheItemListFiltros(produto->Codigo, produto->Descricao);
            break;
        }
        case PorFornecedor: {
            auto fornecedor = std::make_shared<cDPfornecedor>();
            fornecedor->Codigo = codigoDigitado;
            // This lookup's answer is tested for being empty, where the others answer true or
            // false.
            if (!cadastros->ConsultaFornecedor(fornecedor).empty() && fornecedor && fornecedor->Codigo != 0)
                PreencheItemListFiltros(std::to_string(fornecedor->Codigo), fornecedor->DPPessoa()->RazaoSocial);
            break;
        }
        case PorVendedor: {
            auto vendedor = std::make_shared<cDPFuncionario>();
            vendedor->Codigo = codigoDigitado;
            if (cadastros->ConsultaFuncionario(false, vendedor, false, "") && vendedor && vendedor->Codigo != 0)
                PreencheItemListFiltros(std::to_string(vendedor->Codigo), vendedor->DPPessoa()->RazaoSocial);
            break;
        }
        case PorCliente: {
            auto cliente = std::make_shared<cDPCliente>();
            cliente->Codigo = codigoDigitado;
            if (cadastros->ConsultaCliente(false, cliente, false) && cliente && cliente->Codigo != 0)
                PreencheItemListFiltros(std::to_string(cliente->Codigo), cliente->DPPessoa()->RazaoSocial);
            break;
        }
        default: break;
        }
    });
}

// Runs on Enter in the brand box. The text is put in capitals, so coca-cola is listed as
// COCA-COLA, and the box is emptied for the next brand; Enter on a blank box adds nothing.
void lst_curva_abcd::AdicionaMarca() {
    ProtegeChamada(Origem("Campo Produto"), [&] {
        if (rt::Trim(txt_produto.Text()).empty()) return;
        txt_produto.SetText(rt::UCase(txt_produto.Text()));
        auto produto = std::make_shared<cDPProduto>();
        produto->Marca = txt_produto.Text();
        PreencheItemListFiltros({}, produto->Marca);
        txt_produto.SetText("");
    });
}

// Entries take the form "01 - GERAL", and the filter later reads the code back from before the
// hyphen, so the separator must stay. With the range option on, a third code starts a new range:
// after 01, 02 and 03 the list holds 03 alone.
void lst_curva_abcd::PreencheItemListFiltros(const std::string& codigo, const std::string& texto) {
    ProtegeChamada(Origem("PreencheItemListFiltros"), [&] {
        // A brand is no range end: it is listed alone, whatever the option.
        if (TipoSelecionado() == PorMarca)
            list_filtros.AddItem(texto);
        else
            AcrescentaNaFaixa(list_filtros, opt_inicial_final.Value(), codigo + " - " + texto);
    });
}

// Leaves the result in the request instead of returning it. The list and option controls are
// passed to BuscaListagens by name, so renaming one means changing its string here. The single
// brand COCA-COLA gives PD.marca = 'COCA-COLA'; cut at the hyphen it would look for COCA.
void lst_curva_abcd::PreencheFiltroPrincipal() {
    ProtegeChamada(Origem("PreencheFiltroPrincipal"), [&] {
        const int32_t tipo = TipoSelecionado();
        std::string coluna;
        // The checks cover no selection (-1) and a kind list that was never filled; the column
        // then stays empty.
        if (tipo >= 0 && static_cast<size_t>(tipo) < tipos_.size() && tipos_[tipo])
            coluna = tipos_[tipo]->ValorPersistencia;
        // A brand entry is the brand alone, hyphens and all.
        auto condicao = mdl_migrado::BuscaListagens(
            "list_filtros", "opt_inicial_final", "opt_selecao", "opt_omitir", *this, coluna,
            mdl_migrado::Biblioteca::Relatorios,
            tipo == PorMarca ? mdl_migrado::EntradaLista::EntradaInteira : mdl_migrado::EntradaLista::CodigoAntesDoTraco);
        // Caught by this method's own guard, so the caller goes on with the condition still null
        // and must check for it.
        if (!condicao) rt::Raise(rt::errnum::InvalidProcedureCall, "Não foi possível montar o filtro da lista.");
        // A condition without content is stored as null, so that null on an empty list means no
        // filter.
        Requisicao()->CondicaoProdutos = condicao->Vazia() ? nullptr : condicao;
    });
}

// Moves the screen into the request and says whether the print may go on; an error on the way
// counts as no. Both dates are checked before the request is touched.
bool lst_curva_abcd::PreencheObjeto() {
    return ProtegeChamada(Origem("PreencheObjeto"), false, [&] {
        // Asking for a number of products, say 5, puts them in one class: the boxes become 100, 0,
        // 0 and 0, which still add up to 100. They keep those values after the print.
        if (ValorInteiroCaixa(txt_quantidadeprod) > 0) {
            txt_classe_A.SetText("100");
            txt_classe_B.SetText("0");
            txt_classe_C.SetText("0");
            txt_classe_D.SetText("0");
        }
        // A box that holds no date stops here, before anything of the
        // previous print could be calculated again.
        for (ui::DateBox* caixa : {&msk_data_f, &msk_data_i})
            if (caixa->Value().IsNull()) {
                // The final date is looked at first, so with both boxes empty it is the one asked
                // for, and the initial date comes up at the next attempt.
                cErros().Alerta(caixa == &msk_data_i ? "Informe a data inicial." : "Informe a data final.", 48);
                caixa->SetFocus();
                return false;
            }
        auto& d = *Requisicao();
        d.Condicao = nullptr;
        d.DataFinal = DataDaCaixa(msk_data_f);
        d.DataInicial = DataDaCaixa(msk_data_i);
        d.TipoAnalise = cbo_analise.Text();
        d.PercClasseA = static_cast<int16_t>(ValorInteiroCaixa(txt_classe_A));
        d.PercClasseB = static_cast<int16_t>(ValorInteiroCaixa(txt_classe_B));
        d.PercClasseC = static_cast<int16_t>(ValorInteiroCaixa(txt_classe_C));
        d.PercClasseD = static_cast<int16_t>(ValorInteiroCaixa(txt_classe_D));
        d.QuantidadeProdutos = static_cast<int16_t>(ValorInteiroCaixa(txt_quantidadeprod));
        d.ApenasProdVendidos = chk_produtos_vendas.IsChecked();
        d.ComDevolucoes = chk_devolucao.IsChecked();
        d.ComOutrasSaidas = chk_outras_saidas.IsChecked();
        d.ComImpostos = chk_impostos.IsChecked();
        d.ApresentaEstoque = chk_estoque.IsChecked();
        d.TipoFiltro = cbo_selecionar.Text();
        // A new collection and no rows, so nothing read for the previous print can reach this one.
        d.colItensCurva(std::make_shared<rt::Collection>());
        // Asks for rows that are read while the layout prints, in place of a filled collection.
        d.LinhasEmFluxo = true;
        d.Linhas = nullptr;
        // Must be cleared before the filter is built: the check after the call takes null with
        // entries in the list as a failure, and a condition left from the last print would hide
        // it.
        d.CondicaoProdutos = nullptr;
        PreencheFiltroPrincipal();
        if (!d.CondicaoProdutos && list_filtros.ListCount() > 0) return false;  // reported by the filter
        auto filtros = std::make_shared<rt::Collection>();
        cRelatorios().VerificaFiltrosSelecionados(*this, filtros);
        d.colFiltros(filtros);
        // Started last, so the refusals above leave the timer off.
        Timer.SetInterval(5);
        Timer.SetEnabled(true);
        return true;
    });
}

void lst_curva_abcd::Imprimir() {
    // Stands before the cleanup object below exists; a refused second press would otherwise clear
    // the flag and stop the timer of the calculation still running.
    if (calculando_) return;  // pressed again while the calculation yields
    ProtegeChamada(Origem("Imprimir"), [&] {
        // Its destructor restores the screen on each way out of the block, be it a refused
        // request, a failed calculation, an exception or a finished print.
        struct Termina {
            lst_curva_abcd& t;
            ~Termina() {
                t.calculando_ = false;
                t.Timer.SetEnabled(false);
                t.Timer.SetInterval(0);
                t.barra.SetValue(0);
                t.lbl_status.SetCaption("");
            }
        } termina{*this};
        if (!PreencheObjeto()) return;
        calculando_ = true;
        auto dto = Requisicao();
        if (!Controlador()->Imprimir(dto)) return;
        // Cleared before the preview rather than left to the cleanup: a modal preview keeps this
        // call on the stack, and the screen would go on refusing to close although the calculation
        // is over.
        calculando_ = false;
        Timer.SetEnabled(false);
        auto layout = rpt::New<ar_curvaabcprodutos>();
        layout->dtoTelaCurvaAVC = dto;
        MostraSeInteiro(layout, dto->Linhas, bytModalRel == 1 ? ui::Modality::Modal : ui::Modality::Modeless);
        // The request outlives the print, so it lets go of the rows here instead of holding them
        // until the next print or the closing.
        dto->Linhas = nullptr;
    });
}

void lst_curva_abcd::Timer_Tick() {
    // Tests the member rather than calling Controlador, which would create a controller just to
    // ask for its progress.
    if (!controlador_) return;
    int32_t total = 0, atual = 0;
    std::string texto;
    controlador_->RetornaDadosProgressBar(total, atual, texto);
    // No total is known yet; this also avoids dividing by zero. With 3 of 6 done the bar goes to
    // 50, and the clamp holds it at 100 if the count passes the total.
    if (total == 0) return;
    barra.SetValue(std::clamp(static_cast<float>(atual) / static_cast<float>(total) * 100.0f, 0.0f, 100.0f));
    lbl_status.SetCaption(texto);
    // Repaints at once, since the calculation occupies the thread between its yields.
    Refresh();
}
