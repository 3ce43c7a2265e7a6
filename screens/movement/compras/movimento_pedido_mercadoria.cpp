#include <screens/movement/compras/movimento_pedido_mercadoria.h>

#include <screens/movement/TelasMovimento.h>
#include <screens/registration/frame/NumeroNaCaixa.h>
#include <screens/registration/consultas/cTelaConsultaFamilia.h>
#include <screens/registration/frame/frm_help.h>
#include <screens/registration/frame/PecasDaTela.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <controllers/compras/cCtrlPedidoCompra.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <core/cUtlGeral.h>
#include <creators/cCrdCadastros.h>
#include <creators/cCrdDisplayTelas.h>
#include <creators/cCrdRelatorios.h>
#include <domain/compras/dtoTelaAnaliseCompras.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/faturamento/dtoTelaLancTributacaoProd.h>
#include <domain/interfaces/cIDisplayCadastros.h>
#include <domain/interfaces/cIDisplayRelatorios.h>
#include <domain/interfaces/cIMapFornecedor.h>
#include <domain/interfaces/cIUtilitariosCadastros.h>
#include <domain/movimentacao/cDPItemMovimentacao.h>
#include <domain/movimentacao/cDPMovimentacao.h>
#include <domain/movimentacao/cDPNotasFiscais.h>
#include <domain/movimentacao/cDPParametrosCalculo.h>
#include <domain/movimentacao/cDPPrazos.h>
#include <domain/movimentacao/cDPTransportes.h>
#include <domain/pedidos/cDPItemPedidoCompra.h>
#include <domain/pedidos/cDPPedidoCompra.h>
#include <domain/pessoas/cDPTransportadora.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/produtos/cDPProduto.h>

#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Error.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <cstdint>
#include <functional>
#include <utility>

HOLVEX_REGISTRA_TELA(movimento_pedido_mercadoria);

namespace {

constexpr const char* kDuasCasasPedido = "##,###,##0.00";
constexpr const char* kCarga = "###,###,##0.00";
constexpr const char* kSeisCasasPedido = "##,###,##0.000000";
constexpr const char* kMascaraData = "##/##/####";
constexpr const char* kDataVazia = "__/__/____";
constexpr const char* kAnalise = "frm_analise_compras";
constexpr const char* kDialogo = "frm_movimento_dados_produto";
constexpr const char* kDadosCompra = "frm_dadoscompraproduto";
constexpr ui::Color kCustoSubiu = ui::RGB(255, 255, 128);

using T = eTipoTributo;
using V = eTipoValor;

// The item grid's columns.
enum Coluna {
    cItem, cCodigo, cDescricao, cUnidade, cQtde, cBruto, cPercDesc, cUnitario, cPercIpi, cSubTotal, cEstoque,
    cRecebida, cUltimoPreco, cUltimoCusto, cCustoAtual, cSituacaoItem, cValorIpi, cBaseIcms, cIcms, cBaseSubst, cSubst,
    cPis, cCofins, kColunas
};

// The title and width (twips) of each column, in order.
struct Titulo {
    const char* texto;
    int largura;
};
constexpr Titulo kTitulos[kColunas] = {
    {"Item", 1},           {"Código", 900},      {"Descrição", 2800},     {"UN", 450},          {"Qtde", 900},
    {"Vlr.Bruto", 1200},   {"%Desc", 700},       {"Vlr.Unitário", 1200},  {"%IPI", 700},        {"SubTotal", 1100},
    {"Est.Disp", 1},       {"QTD.Recebida", 1350}, {"Ult.Pç.Compra", 1380}, {"Ult.Custo", 1100}, {"Custo Atual", 1100},
    {"Status", 1000},      {"Valor IPI", 1000},  {"B.C ICMS", 1000},      {"Vlr.ICMS", 1000},   {"B.C Subst", 1000},
    {"Vlr Subst", 1000},   {"PIS", 900},         {"Cofins", 900},
};

// The tax figures of the columns filled with the taxes.
struct ColunaTributo {
    int coluna;
    T tributo;
    V valor;
};
constexpr ColunaTributo kColunasTributo[] = {
    {cValorIpi, T::IPI, V::Valor},          {cBaseIcms, T::BaseCalculoIcms, V::Valor},
    {cIcms, T::ICMS, V::Valor},             {cBaseSubst, T::BaseCalculoSubstituicao, V::Valor},
    {cSubst, T::IcmsSubstituicao, V::Valor}, {cPis, T::PIS, V::Valor},
    {cCofins, T::COFINS, V::Valor},
};

std::string Formata(const rt::Variant& valor, const std::string& mascara) { return rt::Format(valor, mascara); }
std::string Formata(rt::Currency valor, const std::string& mascara) { return rt::Format(rt::Variant(valor), mascara); }

// The amount a box shows, as it goes into the order: two places, read
// strictly (a text that is none raises 13, as its conversion did).
rt::Currency ValorDe(const ui::TextBox& caixa) {
    const auto lido = numero_digitado::Le(caixa.Text(), numero_digitado::ValorComSinal("Valor").Opcional());
    if (!lido.Aceita()) rt::Raise(rt::errnum::TypeMismatch);
    return lido.valor ? lido.valor->ToCurrency().RoundHalfAway(2) : rt::Currency();
}

// The caption a typed value of the totals is named by in its refusal.
std::string RotuloDoValor(const ui::TextBox& caixa) {
    static const std::pair<const char*, const char*> rotulos[] = {
        {"txt_despesasacessorias", "Despesas Acessórias"}, {"txt_desconto", "Valor Desconto"},
        {"txt_seguro", "Valor Seguro"},                    {"txt_fretenota", "Valor Frete Nota"},
        {"txt_valor_conhecimento", "Valor Conhec.Frete"}};
    for (const auto& [nome, rotulo] : rotulos)
        if (caixa.Name() == nome) return rotulo;
    return caixa.Name();
}

constexpr const char* kDataSaida = "Data da Saída";
constexpr const char* kDataEntrega = "Data de Entrega";

bool EhData(const std::string& texto) { return rt::IsDate(rt::Variant(texto)); }

rt::Date DataOuVazia(const ui::MaskEdBox& caixa) {
    return EhData(caixa.Text()) ? rt::CDate(rt::Variant(caixa.Text())) : rt::Date();
}

int32_t NumeroDe(const std::string& texto) {
    const std::string t = rt::Trim(texto);
    if (t.empty() || !rt::IsNumeric(rt::Variant(t))) return 0;
    // Past 32 bits no record has the code (the boxes refuse it before).
    const double lido = rt::Val(t);
    if (!(lido >= INT32_MIN && lido <= INT32_MAX)) return 0;
    return static_cast<int32_t>(lido);
}

// The switch lists, in the order the ticks go into the order.
struct ListaParametros {
    ui::CheckListBox movimento_pedido_mercadoria::*lista;
    T tributo;
};
constexpr ListaParametros kListas[] = {
    {&movimento_pedido_mercadoria::lst_BCICMS, T::BaseCalculoIcms},
    {&movimento_pedido_mercadoria::lst_BCreduzida, T::ReducaoIcms},
    {&movimento_pedido_mercadoria::lst_bcsubst, T::BaseCalculoSubstituicao},
    {&movimento_pedido_mercadoria::lst_ipi, T::IPI},
    {&movimento_pedido_mercadoria::lst_valortotal, T::ValorTotal},
};

}  // namespace

movimento_pedido_mercadoria::movimento_pedido_mercadoria() {
    SetKeyPreview(true);
    Desenha();

    // Each button's action, and the key that presses it while it can be
    // pressed (0: the click alone). F1 is the help, F8 does nothing.
    struct Botao {
        ui::CommandButton& botao;
        int tecla;
        std::function<void()> acao;
    };
    const Botao botoes[] = {
        {cmd_reutilizar, 0, [this] { ReutilizaPedido(); }},
        {cmd_sair, ui::vbKeyF10, [this] { Unload(); }},
        {cmd_excluir, ui::vbKeyF4, [this] { Excluir(); }},
        {cmd_salvar, ui::vbKeyF6, [this] { Salvar(); }},
        {cmd_cancelar, ui::vbKeyF7, [this] { Cancelar(); }},
        {cmd_imprimir, 0, [this] { Imprimir(); }},
        {cmd_lancar, 0, [this] { cmd_lancar_Click(); }},
        {cmd_produtosdireto, 0, [this] { cmd_produtosdireto_Click(); }},
        {cmd_adicionaprodutos, 0, [this] { cmd_adicionaprodutos_Click(); }},
    };
    teclas_.Bind(ui::vbKeyF1, [] { frm_help::Mostra(); }).Bind(ui::vbKeyF8, [] {});
    for (const Botao& b : botoes) {
        b.botao.Click = b.acao;
        if (b.tecla) teclas_.Bind(b.tecla, b.botao, b.acao);
    }

    // Enter and Esc along the header; an Enter that looks something up moves
    // on only when the lookup answers.
    struct Passo {
        ui::Control* de;
        std::function<void()> enter;
        ui::Control* esc;
    };
    auto vai = [](ui::Control& alvo) {
        return [&alvo] {
            if (mdl_migrado::ComponentePodeReceberFoco(alvo)) alvo.SetFocus();
        };
    };
    const Passo cadeia[] = {
        {&txt_codigo_fornecedor, [this] { BuscarFornecedor(); }, nullptr},
        {&txt_codigo_comprador, [this] { caixaComprador_.Procura(); }, &txt_codigo_fornecedor},
        {&txt_pedido_fornecedor, vai(txt_vendedor), &txt_codigo_comprador},
        {&txt_vendedor, vai(txt_codigo_forma), &txt_pedido_fornecedor},
        {&txt_codigo_forma, [this] { caixaForma_.Procura(); }, &txt_vendedor},
        {&txt_codigo_transportadora, [this] { caixaTransportadora_.Procura(); }, &txt_codigo_forma},
        {&cbo_frete, vai(msk_datasaida), &txt_codigo_transportadora},
        {&msk_datasaida, vai(msk_data_entrega), &cbo_frete},
        {&msk_data_entrega, vai(cmd_adicionaprodutos), &msk_datasaida},
        {&txt_observacao, nullptr, &msk_data_entrega},
    };
    for (const Passo& p : cadeia) {
        ui::Control* de = p.de;
        const std::string origem = Origem((de->Name() + "_KeyPress").c_str());
        de->KeyPress = [this, origem, enter = p.enter, esc = p.esc, de](int& KeyAscii) {
            if (KeyAscii == ui::vbKeyReturn && enter) {
                KeyAscii = 0;
                ProtegeChamada(origem, [&] { enter(); });
            } else if (KeyAscii == ui::vbKeyEscape && esc) {
                KeyAscii = 0;
                ProtegeChamada(origem, [&] {
                    if (mdl_migrado::ComponentePodeReceberFoco(*esc)) esc->SetFocus();
                });
            } else if (de == &txt_codigo_fornecedor && KeyAscii != ui::vbKeyBack) {
                // The supplier is read by a number: only digits are typed.
                int16_t tecla = static_cast<int16_t>(KeyAscii);
                cUtlGeral().ValidaInteiro(tecla);
                KeyAscii = tecla;
            }
        };
    }
    msk_datasaida.Validate = [this](bool& Cancel) {
        ProtegeChamada(Origem("msk_datasaida_Validate"),
                       [&] { Cancel = mdl_migrado::RecusaDataInvalida(msk_datasaida, kDataSaida); });
    };
    msk_data_entrega.Validate = [this](bool& Cancel) { ValidaSaidaDataEntrega(Cancel); };
    RealcaCabecalhoEmFoco();

    // The accessory values: Enter on, Esc back, any other key makes the totals stale.
    ui::TextBox* valores[] = {&txt_despesasacessorias, &txt_desconto, &txt_seguro, &txt_fretenota,
                              &txt_valor_conhecimento};
    for (int i = 0; i < 5; ++i) {
        ui::TextBox* caixa = valores[i];
        ui::Control* proximo = i < 4 ? valores[i + 1] : nullptr;
        ui::Control* anterior = i > 0 ? static_cast<ui::Control*>(valores[i - 1]) : &txt_vendedor;
        caixa->KeyPress = [this, proximo, anterior](int& KeyAscii) {
            if (KeyAscii == ui::vbKeyReturn || KeyAscii == ui::vbKeyEscape) {
                ui::Control* alvo = KeyAscii == ui::vbKeyReturn ? proximo : anterior;
                KeyAscii = 0;
                if (alvo && mdl_migrado::ComponentePodeReceberFoco(*alvo)) alvo->SetFocus();
                return;
            }
            TeclaValor(KeyAscii);
        };
        caixa->LostFocus = [this, caixa] { SaiValor(*caixa); };
    }

    txt_prazo.KeyPress = [this](int& KeyAscii) { txt_prazo_KeyPress(KeyAscii); };
    grdprazo.KeyDown = [this](int& KeyCode, int) { grdprazo_KeyDown(KeyCode); };

    for (const ListaParametros& l : kListas) (this->*l.lista).ItemCheck = [this](int) { MarcaParametro(); };

    grade1.KeyDown = [this](int& KeyCode, int) { grade1_KeyDown(KeyCode); };
    grade1.KeyPress = [this](int& KeyAscii) { grade1_KeyPress(KeyAscii); };
    grade1.DblClick = [this] { grade1_DblClick(); };
    grade1.MouseUp = [this](int botao, int, int linha, int coluna) { grade1_MouseUp(botao, linha, coluna); };
    mnu_context.ItemClick = [this](int indice) {
        if (indice == 0) AnalisaProduto();
    };
}

movimento_pedido_mercadoria::~movimento_pedido_mercadoria() = default;

ui::Label& movimento_pedido_mercadoria::Legenda(const char* nome, const char* texto, ui::Placement onde, int esquerda,
                                                int topo, int largura) {
    ui::Label& l = legendas_.emplace_back(this, nome, onde);
    l.SetCaption(texto);
    l.Move(esquerda, topo, largura, 210);
    return l;
}

void movimento_pedido_mercadoria::Desenha() {
    SetCaption("Pedido Compra de Mercadoria");
    tab_pedido.AddTab("Pedido Mercadoria");
    tab_pedido.AddTab("Observações/Contatos");
    tab_pedido.AddTab("Parâmetros do Cálculo");

    // The header, two lines of boxes under their titles.
    struct Caixa {
        ui::Control* c;
        const char* titulo;
        int esquerda, topo, largura;
        int largura_titulo = 0;  // a title wider than its box, where the room beside it allows
    };
    const Caixa caixas[] = {
        {&msk_data_pedido, "Data do  Pedido", 120, 300, 1440},
        {&txt_numero_pedido, "Numero do Pedido", 1620, 300, 1680},
        {&txt_codigo_fornecedor, "Código", 3360, 300, 700},
        {&txt_nome_fornecedor, "Nome do Fornecedor", 4120, 300, 2900},
        {&txt_prazo_entrega, "P.Entrega", 7080, 300, 870},
        {&txt_codigo_comprador, "Código", 8010, 300, 700},
        {&txt_nome_comprador, "Nome do Comprador", 8770, 300, 2400},
        {&txt_pedido_fornecedor, "N.Pedido Fornecedor", 11230, 300, 1900},
        {&txt_vendedor, "Vendedor", 13190, 300, 1500},
        {&txt_codigo_forma, "Código", 120, 900, 600},
        {&txt_prazo, "Prazos p/ Pagamento", 3210, 900, 900, 1560},
        {&grdprazo, "Prazos do Pgto.", 4900, 900, 2400},
        {&txt_codigo_transportadora, "Código", 7360, 900, 700},
        {&txt_nome_transportadora, "Nome da Transportadora", 8120, 900, 2500},
        {&cbo_frete, "Tipo de Frete", 10680, 900, 1200},
        {&msk_datasaida, kDataSaida, 11940, 900, 1250},
        {&msk_data_entrega, kDataEntrega, 13250, 900, 1500},
    };
    int n = 0;
    for (const Caixa& c : caixas) {
        Legenda(("lblCabecalho" + std::to_string(++n)).c_str(), c.titulo, fra_cabecalho, c.esquerda, c.topo - 240,
                c.largura_titulo ? c.largura_titulo : c.largura);
        c.c->Move(c.esquerda, c.topo, c.largura, 315);
    }
    Legenda("lblForma", "Foma de faturamento", fra_cabecalho, 780, 660, 2000);
    // The pieces outside those lines: the tabs, the header and totals
    // frames, the terms grid two lines high, the items grid, the notes.
    pecas_tela::Dispoe<ui::Control>({
        {tab_pedido, nullptr, 60, 60, 15000, 8400},
        {fra_cabecalho, nullptr, 120, 420, 14760, 1500},
        // The billing form's name up to the terms box: a name of two dozen
        // letters shows whole, and the terms' two captions stand apart.
        {lbl_forma, nullptr, 780, 930, 2370, 255},
        {grdprazo, nullptr, 4900, 900, 2400, 420},
        {grade1, nullptr, 120, 2400, 14760, 3500},
        {fra_totais, nullptr, 120, 5960, 14760, 1300},
        {txt_observacao, nullptr, 120, 660, 14700, 2400},
        {txt_obs_fornecedor, nullptr, 120, 3420, 7260, 2400},
        {txt_contato, nullptr, 7560, 3420, 7260, 2400},
    });
    pecas_tela::Dispoe<ui::CommandButton>({
        {cmd_lancar, "+", 4170, 900, 300, 315},
        {cmd_adicionaprodutos, "Adicionar Produtos por Análise", 120, 1980, 2800, 360},
        {cmd_produtosdireto, "Adiciona Produtos Direto", 3000, 1980, 2400, 360},
    });
    pecas_tela::Dispoe<ui::CheckBox>({{chk_contato, "Imprimir Contato/Obs.Fornecedor", 120, 6000, 4000, 255}});
    pecas_tela::Dispoe<ui::Label>({{lbl_rodape,
                                    "F4 - Excluir Pedido     F6 - Salvar Pedido     F7 - Limpar Tela     F10 - Sair     "
                                    "[del] - Excluir Item da Linha",
                                    120, 9060, 14760, 225}});
    // A name longer than its room ends in "…", not through a letter.
    lbl_forma.SetEllipsis(true);
    cmd_lancar.SetToolTipText("Adicionar valor individual à lista");
    grdprazo.SetToolTipText("Utilize delete para retirar prazo da grade");

    msk_data_pedido.SetMask(kMascaraData);
    for (ui::MaskEdBox* m : {&msk_datasaida, &msk_data_entrega}) m->SetMask(kMascaraData);
    txt_numero_pedido.SetLocked(true);
    for (ui::TextBox* t : {&txt_nome_fornecedor, &txt_prazo_entrega, &txt_nome_comprador, &txt_nome_transportadora})
        t->SetLocked(true);
    cbo_frete.SetStyle(ui::ComboStyle::DropDownList);

    grade1.SetToolTipText("Tecle Enter ou Efetue Duplo Clique Para Alterar Informações do Produto.");
    grade1.SetAllowDelete(false);
    mnu_context.AddItem("Analisa Produto");

    // The totals: five typed values, then the computed ones.
    const Caixa totais[] = {
        {&txt_despesasacessorias, "Despesas Acessórias", 120, 300, 1900},
        {&txt_desconto, "Valor Desconto", 2100, 300, 1400},
        {&txt_seguro, "Valor Seguro", 3580, 300, 1400},
        {&txt_fretenota, "Valor Frete Nota", 5060, 300, 1560},
        {&txt_valor_conhecimento, "Valor Conhec.Frete", 6700, 300, 1710},
        {&txt_bc_icms, "Base Calc.ICMS", 120, 900, 1900},
        {&txt_icms, "Valor ICMS", 2100, 900, 1400},
        {&txt_bc_substituicao, "Base C.Subst", 3580, 900, 1400},
        {&txt_substituicao, "Valor ICMS Subst", 5060, 900, 1560},
        {&txt_total_ipi, "Valor Total IPI", 6700, 900, 1710},
        {&txt_total_produtos, "Total Produtos", 8490, 900, 1500},
        {&spn_qtde_total, "Qtd.Total", 10070, 900, 1300},
        {&spn_peso_total, "Peso Total", 11450, 900, 1300},
        {&spn_total, "Valor Total", 12830, 900, 1800},
    };
    for (const Caixa& c : totais) {
        Legenda(("lblTotais" + std::to_string(++n)).c_str(), c.titulo, fra_totais, c.esquerda, c.topo - 240,
                c.largura);
        c.c->Move(c.esquerda, c.topo, c.largura, 315);
    }
    for (ui::TextBox* t : {&txt_despesasacessorias, &txt_desconto, &txt_seguro, &txt_fretenota,
                           &txt_valor_conhecimento, &txt_bc_icms, &txt_icms, &txt_bc_substituicao, &txt_substituicao,
                           &txt_total_ipi, &txt_total_produtos})
        t->SetAlignment(ui::Alignment::Right);
    for (ui::TextBox* t :
         {&txt_bc_icms, &txt_icms, &txt_bc_substituicao, &txt_substituicao, &txt_total_ipi, &txt_total_produtos}) {
        t->SetLocked(true);
        t->SetTabStop(false);
    }
    for (ui::Panel* p : {&spn_qtde_total, &spn_peso_total, &spn_total}) p->SetAlignment(ui::Alignment::Right);
    spn_qtde_total.SetToolTipText("Total das Quantidades Lançadas");
    spn_peso_total.SetToolTipText("Peso Total dos Produtos");

    // Second tab.
    Legenda("lblObservacao", "Observações do Pedido", tab_pedido.Page(1), 120, 420, 7000);
    Legenda("lblObsFornecedor", "Observações do Fornecedor", tab_pedido.Page(1), 120, 3180, 7000);
    Legenda("lblContato", "Contatos/Anotações", tab_pedido.Page(1), 7560, 3180, 7000);
    for (ui::TextBox* t : {&txt_observacao, &txt_obs_fornecedor, &txt_contato}) t->SetMultiLine(true);

    // Third tab.
    struct Lista {
        ui::CheckListBox* l;
        const char* titulo;
    };
    const Lista listas[] = {
        {&lst_BCICMS, "Incidência na Base de Cálculo ICMS"},
        {&lst_BCreduzida, "Incidência Base Cálculo Reduzida"},
        {&lst_bcsubst, "Incidência na Base Substituição"},
        {&lst_ipi, "Incidência no Cálculo do IPI"},
        {&lst_valortotal, "Incidência no Valor Total"},
    };
    int esquerda = 120;
    for (const Lista& l : listas) {
        Legenda(("lblLista" + std::to_string(++n)).c_str(), l.titulo, tab_pedido.Page(2), esquerda, 420, 2800);
        l.l->Move(esquerda, 660, 2800, 3000);
        esquerda += 2940;
    }

    // The button bar and the footer.
    esquerda = 120;
    const std::pair<ui::CommandButton*, const char*> botoes[] = {
        {&cmd_reutilizar, "Reutilizar"}, {&cmd_sair, "Sair"},         {&cmd_excluir, "Excluir"},
        {&cmd_salvar, "Salvar"},         {&cmd_cancelar, "Cancelar"}, {&cmd_imprimir, "Imprimir"},
    };
    for (const auto& [botao, texto] : botoes) {
        botao->SetCaption(texto);
        botao->Move(esquerda, 8520, 1500, 420);
        esquerda += 1620;
    }
    Move(0, 0, 15240, 9720);
}

// The header box that has the focus is highlighted (yellow, a date light
// yellow); leaving it gives back its colour. Then what each box does on
// entry and exit: the supplier and billing-form codes and the dates select
// their text, the freight list drops down, the terms box and the departure
// date are read on leaving.
void movimento_pedido_mercadoria::RealcaCabecalhoEmFoco() {
    struct Caixa {
        ui::Control* c;
        std::function<void()> entra, sai;
    };
    const auto seleciona = [](auto& caixa) { return [&caixa] { caixa.SelectAll(); }; };
    const Caixa caixas[] = {
        {&msk_data_pedido},
        {&txt_codigo_fornecedor, seleciona(txt_codigo_fornecedor)},
        // Both code boxes start at the placeholder "0": selected on entry,
        // a typed code replaces it ("2", not "20").
        {&txt_codigo_comprador, seleciona(txt_codigo_comprador)},
        {&txt_pedido_fornecedor},
        {&txt_vendedor},
        {&txt_codigo_forma, seleciona(txt_codigo_forma)},
        {&txt_prazo, nullptr,
         [this] {
             if (!rt::Trim(txt_prazo.Text()).empty())
                 txt_prazo.SetText(rt::Format(rt::Variant(rt::Val(txt_prazo.Text())), "0"));
         }},
        {&txt_codigo_transportadora, seleciona(txt_codigo_transportadora)},
        {&cbo_frete, [this] { cbo_frete.ShowDropDown(true); }},
        {&msk_datasaida, seleciona(msk_datasaida), [this] { SaiDataSaida(); }},
        {&msk_data_entrega, seleciona(msk_data_entrega)},
    };
    for (const Caixa& caixa : caixas) {
        ui::Control* c = caixa.c;
        const auto cor = [c](bool foco) {
            if (auto* data = dynamic_cast<ui::MaskEdBox*>(c))
                data->SetBackColor(foco ? ui::RGB(255, 255, 192) : ui::vbWindowBackground);
            else if (auto* texto = dynamic_cast<ui::TextBox*>(c))
                texto->SetBackColor(foco ? ui::RGB(255, 255, 0) : ui::vbWindowBackground);
            else if (auto* lista = dynamic_cast<ui::ComboBox*>(c))
                lista->SetBackColor(foco ? ui::RGB(255, 255, 0) : ui::vbWindowBackground);
        };
        c->GotFocus = [cor, entra = caixa.entra] {
            cor(true);
            if (entra) entra();
        };
        c->LostFocus = [cor, sai = caixa.sai] {
            cor(false);
            if (sai) sai();
        };
    }
}

std::string movimento_pedido_mercadoria::Origem(const char* rotina) const { return Caption() + " - " + rotina; }

cCtrlPedidoCompra& movimento_pedido_mercadoria::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlPedidoCompra>();
    return *ctrl_;
}

// --- Load, activation, clearing ---

void movimento_pedido_mercadoria::Form_Load() {
    ProtegeChamada(Origem("Form_Load"), [&] {
        desativado_ = 0;
        auto utilitarios = cCrdCadastros().CrieUtilitariosCadastros();
        if (utilitarios) {
            empresa_ = utilitarios->CarregaDominioProblemaEmpresa();
            if (empresa_) parametros_ = utilitarios->CarregaDominioProblemaParametrosSistema(empresa_);
        }
        if (!empresa_) empresa_ = std::make_shared<cDPEmpresas>();
        if (!parametros_) parametros_ = std::make_shared<cDPParametrosSistema>();
        parametrosPadrao_ = std::make_shared<rt::Collection>();
        Controlador().PreencheListcomParametrosCalculo(parametrosPadrao_);
        if (!parametrosPadrao_) parametrosPadrao_ = std::make_shared<rt::Collection>();
        cbo_frete.Clear();
        cbo_frete.AddItem("1- CIF");
        cbo_frete.AddItem("2- FOB");
        txt_numero_pedido.SetText("");
        txt_contato.SetEnabled(false);
        txt_obs_fornecedor.SetEnabled(false);
    });
}

void movimento_pedido_mercadoria::Form_Activate() {
    if (desativado_ != 0) {
        // Back from a dialog or another window: the screen stays as it was.
        desativado_ = 0;
        return;
    }
    Ativacao();
}

void movimento_pedido_mercadoria::Form_Deactivate() { desativado_ = 1; }

void movimento_pedido_mercadoria::AbrePedido(int32_t numero) {
    lngCodigo = numero;
    // A screen not loaded yet shows the order at its first activation.
    if (!IsLoaded()) return;
    desativado_ = 0;
    Ativacao();
    // The opener still has the focus: its Show brings this screen to the
    // front, and that activation must not clear what was just loaded.
    if (!IsActive()) desativado_ = 1;
}

void movimento_pedido_mercadoria::Cancelar() {
    desativado_ = 0;
    Ativacao();
}

void movimento_pedido_mercadoria::Ativacao() {
    ProtegeChamada(Origem("Form_Activate"), [&] {
        LimpaTela();
        if (mdl_migrado::ComponentePodeReceberFoco(txt_codigo_fornecedor)) txt_codigo_fornecedor.SetFocus();
        if (lngCodigo <= 0) return;
        pedido_->NumeroPedido = lngCodigo;
        pedido_->Movimentacao()->Empresa()->Codigo = empresa_->Codigo;
        if (!Controlador().IniciaBuscaDados(pedido_)) return;
        AtualTela();
        CarregaDadosnaGrid(0);
        totaisDesatualizados_ = true;
        Somaprodutos();
        lngCodigo = 0;
    });
}

void movimento_pedido_mercadoria::Form_Unload(int&) {
    pedido_.reset();
    ctrl_.reset();
    transportadora_.reset();
    parametrosPadrao_.reset();
    empresa_.reset();
    parametros_.reset();
    // The next opening builds a fresh screen.
    telas_movimento::Solta(FormName(), this);
}

void movimento_pedido_mercadoria::Form_KeyDown(int& KeyCode, int Shift) {
    ProtegeChamada(Origem("Form_KeyDown"), [&] {
        if (teclas_.Handle(KeyCode, Shift)) KeyCode = 0;
    });
}

void movimento_pedido_mercadoria::LimpaTela() {
    ProtegeChamada(Origem("LimpaTela"), [&] {
        pedido_ = std::make_shared<cDPPedidoCompra>();
        pedido_->SituacaoPedido = eTipoSituacaoPedido::Aberto;
        auto mov = pedido_->Movimentacao();
        mov->Empresa(empresa_);
        mov->UtilizaParamCalcCadastro = false;
        editar_ = false;
        tab_pedido.SetTab(0);
        LimpaAbaPrincipal();
        // The supplier code stays in its box, its supplier no longer the
        // order's: a step that reads it looks it up again, as Enter does.
        caixaFornecedor_.Esquece();
        PreencheListcomParametrosCalculo();
        txt_codigo_forma.SetText("0");
        lbl_forma.SetCaption("");
        txt_prazo.SetText("");
        grdprazo.SetCols(0);
        txt_codigo_transportadora.SetText("0");
        txt_nome_transportadora.SetText("");
        transportadora_.reset();
        if (cbo_frete.ListCount() > 0) cbo_frete.SetListIndex(0);
        msk_data_entrega.SetText("");
        txt_observacao.SetText("");
        txt_obs_fornecedor.SetText("");
        txt_contato.SetText("");
        parametrosAlterados_ = true;
    });
}

void movimento_pedido_mercadoria::LimpaAbaPrincipal() {
    ProtegeChamada(Origem("LimpaAbaPrincipal"), [&] {
        txt_numero_pedido.SetText("0");
        msk_data_pedido.SetText(rt::Format(rt::Variant(rt::Today()), "dd/mm/yyyy"));
        LimpaCamposFornecedor();
        txt_codigo_comprador.SetText("0");
        for (ui::TextBox* t : {&txt_nome_comprador, &txt_vendedor, &txt_pedido_fornecedor}) t->SetText("");
        const std::string zero = Formata(rt::Currency(), kDuasCasasPedido);
        for (ui::TextBox* t : {&txt_despesasacessorias, &txt_desconto, &txt_seguro, &txt_fretenota,
                               &txt_valor_conhecimento, &txt_bc_icms, &txt_icms, &txt_bc_substituicao,
                               &txt_substituicao, &txt_total_ipi, &txt_total_produtos})
            t->SetText(zero);
        spn_qtde_total.SetCaption(zero);
        spn_peso_total.SetCaption(zero);
        spn_total.SetCaption(Formata(rt::Currency(), parametros_->FormatoDecimalVenda));
        FormaGrid();
    });
}

void movimento_pedido_mercadoria::LimpaCamposFornecedor() {
    ProtegeChamada(Origem("LimpaCamposFornecedor"), [&] {
        txt_nome_fornecedor.SetText("");
        txt_contato.SetText("");
        txt_obs_fornecedor.SetText("");
        txt_prazo_entrega.SetText("0");
    });
}

void movimento_pedido_mercadoria::AtualTela() {
    ProtegeChamada(Origem("AtualTela"), [&] {
        editar_ = true;
        auto& p = *pedido_;
        auto mov = p.Movimentacao();
        auto notas = mov->DPNotas();
        auto fornecedor = p.DPFornecedor();
        txt_numero_pedido.SetText(std::to_string(p.NumeroPedido));
        msk_data_pedido.SetText(rt::Format(rt::Variant(mov->DataCriacao), "dd/mm/yyyy"));
        txt_codigo_fornecedor.SetText(std::to_string(fornecedor->Codigo));
        txt_nome_fornecedor.SetText(fornecedor->DPPessoa()->RazaoSocial);
        txt_obs_fornecedor.SetText(fornecedor->DPPessoa()->Observacoes);
        txt_despesasacessorias.SetText(Formata(mov->ObtemTotalDespesasAcessorias(), kCarga));
        txt_desconto.SetText(Formata(notas->TotalDesconto, kCarga));
        if (!mov->DataEntrega.IsZero()) msk_data_entrega.SetText(rt::Format(rt::Variant(mov->DataEntrega), "dd/mm/yyyy"));
        if (!mov->DataSaida.IsZero()) msk_datasaida.SetText(rt::Format(rt::Variant(mov->DataSaida), "dd/mm/yyyy"));
        txt_prazo_entrega.SetText(std::to_string(fornecedor->PrazoEntrega));
        txt_pedido_fornecedor.SetText(p.NumeroPedidoFornecedor);
        txt_vendedor.SetText(p.NomeVendedorFornecedor);
        txt_observacao.SetText(mov->Observacao);
        txt_codigo_comprador.SetText(std::to_string(mov->DPFuncionario()->Codigo));
        txt_nome_comprador.SetText(mov->DPFuncionario()->DPPessoa()->RazaoSocial);
        txt_codigo_forma.SetText(std::to_string(mov->DPFormaFaturamento()->Codigo));
        lbl_forma.SetCaption(mov->DPFormaFaturamento()->Descricao);
        txt_contato.SetText(fornecedor->DPPessoa()->Contato);
        txt_fretenota.SetText(Formata(notas->TotalFreteNota, kCarga));
        txt_seguro.SetText(Formata(notas->TotalSeguro, kCarga));
        txt_valor_conhecimento.SetText(Formata(notas->TotalValorConhecimento, kCarga));
        BuscaLancamentoPrazo();
        PreencheListcomParametrosCalculo();
    });
}

// --- Header ---

void movimento_pedido_mercadoria::BuscarFornecedor() { caixaFornecedor_.Procura(); }

bool movimento_pedido_mercadoria::ProcuraFornecedor() {
    return ProtegeChamada(Origem("BuscarFornecedor"), false, [&] {
        // A code past the supplier column is named, the focus back on the
        // box, and the order keeps the supplier it had.
        const std::string digitado = rt::Trim(txt_codigo_fornecedor.Text());
        if (!digitado.empty() &&
            !numero_caixa::Cabe(txt_codigo_fornecedor, rt::Val(digitado), "Código do Fornecedor", INT32_MIN, INT32_MAX))
            return false;
        auto mapa = cCrdCadastros().CrieMapFornecedor();
        LimpaCamposFornecedor();
        if (rt::Trim(txt_codigo_fornecedor.Text()).empty()) {
            auto display = cCrdDisplayTelas().CrieDisplayTelasCadastro();
            auto vazio = std::make_shared<cDPfornecedor>();
            txt_codigo_fornecedor.SetText(display ? display->ConsultaFornecedor(vazio) : std::string());
        }
        std::string codigo = rt::Trim(txt_codigo_fornecedor.Text());
        if (codigo.empty() || !mapa) return false;
        auto fornecedor = mapa->ObterFornecedor(codigo);
        if (!fornecedor) return false;
        // A code of no supplier gives the empty one without a word: the box
        // shows 0 and the order's check refuses it as no supplier.
        pedido_->DPFornecedor(fornecedor);
        auto pessoa = fornecedor->DPPessoa();
        txt_codigo_fornecedor.SetText(std::to_string(fornecedor->Codigo));
        txt_nome_fornecedor.SetText(pessoa->RazaoSocial);
        txt_contato.SetText(pessoa->Contato);
        txt_obs_fornecedor.SetText(pessoa->Observacoes);
        txt_prazo_entrega.SetText(std::to_string(fornecedor->PrazoEntrega));
        if (!caixaFornecedor_.AntesDoPasso() && mdl_migrado::ComponentePodeReceberFoco(txt_codigo_comprador))
            txt_codigo_comprador.SetFocus();
        return true;
    });
}

bool movimento_pedido_mercadoria::BuscaComprador() {
    auto display = cCrdDisplayTelas().CrieDisplayTelasCadastro();
    if (!display) return false;
    // Past the column the code has no buyer to find: named, the focus
    // back on the box, and the order keeps the buyer it had.
    const std::string digitado = rt::Trim(txt_codigo_comprador.Text());
    if (!digitado.empty() &&
        !numero_caixa::Cabe(txt_codigo_comprador, rt::Val(digitado), "Código do Comprador", INT32_MIN, INT32_MAX))
        return false;
    auto comprador = std::make_shared<cDPFuncionario>();
    comprador->Codigo = NumeroDe(digitado);
    if (!display->ConsultaFuncionario(false, comprador, false, "")) return false;
    pedido_->Movimentacao()->DPFuncionario(comprador);
    txt_codigo_comprador.SetText(std::to_string(comprador->Codigo));
    txt_nome_comprador.SetText(comprador->DPPessoa()->RazaoSocial);
    if (!caixaComprador_.AntesDoPasso() && mdl_migrado::ComponentePodeReceberFoco(txt_pedido_fornecedor))
        txt_pedido_fornecedor.SetFocus();
    return true;
}

bool movimento_pedido_mercadoria::BuscaFormaFaturamento() {
    auto display = cCrdDisplayTelas().CrieDisplayTelasCadastro();
    if (!display) return false;
    // Past the form's column the code would wrap onto another form's code.
    const std::string digitado = rt::Trim(txt_codigo_forma.Text());
    if (!digitado.empty() &&
        !numero_caixa::Cabe(txt_codigo_forma, rt::Val(digitado), "Código da Forma de Faturamento", INT16_MIN, INT16_MAX))
        return false;
    auto forma = std::make_shared<cDPFormaFaturamento>();
    forma->EntradaSaida = "E";
    forma->Codigo = static_cast<int16_t>(NumeroDe(digitado));
    if (!display->ConsultaFormaFat(false, forma, false)) return false;
    pedido_->Movimentacao()->DPFormaFaturamento(forma);
    txt_codigo_forma.SetText(std::to_string(forma->Codigo));
    lbl_forma.SetCaption(forma->Descricao);
    if (!caixaForma_.AntesDoPasso() && mdl_migrado::ComponentePodeReceberFoco(txt_codigo_transportadora))
        txt_codigo_transportadora.SetFocus();
    return true;
}

bool movimento_pedido_mercadoria::BuscaTransportadora() {
    if (txt_codigo_transportadora.Text() != "0") {
        auto display = cCrdDisplayTelas().CrieDisplayTelasCadastro();
        if (!display) return false;
        // Read into an object of its own: a code the lookup refuses never
        // becomes the order's carrier.
        const std::string digitado = rt::Trim(txt_codigo_transportadora.Text());
        if (!digitado.empty() && !numero_caixa::Cabe(txt_codigo_transportadora, rt::Val(digitado),
                                                     "Código da Transportadora", INT32_MIN, INT32_MAX))
            return false;
        auto transportadora = std::make_shared<cDPTransportadora>();
        transportadora->Codigo = NumeroDe(digitado);
        if (!display->ConsultaTransportadora(false, transportadora, false)) return false;
        transportadora_ = transportadora;
        txt_codigo_transportadora.SetText(std::to_string(transportadora_->Codigo));
        txt_nome_transportadora.SetText(transportadora_->Nome);
    }
    if (!caixaTransportadora_.AntesDoPasso() && mdl_migrado::ComponentePodeReceberFoco(cbo_frete)) cbo_frete.SetFocus();
    return true;
}

bool movimento_pedido_mercadoria::CabecalhoConfirmado() {
    // A code typed and not looked up is looked up now, as Enter does, the
    // focus left where it is; one that names nothing is refused by its
    // lookup. A box emptied or put at 0 names none: the order keeps no
    // registration an earlier lookup found (the order's check then refuses
    // no supplier and no billing form).
    CodigoComNome* const caixas[] = {&caixaFornecedor_, &caixaComprador_, &caixaForma_, &caixaTransportadora_};
    for (CodigoComNome* caixa : caixas)
        if (!caixa->ConfirmadoSeHouver()) return false;
    auto mov = pedido_->Movimentacao();
    if (caixaFornecedor_.SemCodigo()) pedido_->DPFornecedor(std::make_shared<cDPfornecedor>());
    if (caixaComprador_.SemCodigo()) mov->DPFuncionario(std::make_shared<cDPFuncionario>());
    if (caixaForma_.SemCodigo()) mov->DPFormaFaturamento(std::make_shared<cDPFormaFaturamento>());
    if (caixaTransportadora_.SemCodigo()) transportadora_.reset();
    return true;
}

void movimento_pedido_mercadoria::SaiDataSaida() {
    ProtegeChamada(Origem("msk_datasaida_LostFocus"), [&] {
        if (EhData(msk_datasaida.Text()))
            msk_datasaida.SetText(rt::CStr(cUtlGeral().MascaraData(msk_datasaida.Text())));
        // The lead time is the one of the supplier the box shows: a code
        // typed is looked up first, and one refused computes nothing.
        if (!caixaFornecedor_.ConfirmadoSeHouver()) return;
        CalculaDataEntrega();
    });
}

void movimento_pedido_mercadoria::CalculaDataEntrega() {
    ProtegeChamada(Origem("CalculaDataEntrega"), [&] {
        if (!EhData(msk_datasaida.Text())) return;
        const rt::Date saida = rt::CDate(rt::Variant(msk_datasaida.Text()));
        // A box that names no supplier has no lead time.
        const double prazo = caixaFornecedor_.SemCodigo() ? 0 : rt::Val(txt_prazo_entrega.Text());
        const rt::Date entrega = rt::DateAdd("d", prazo, saida);
        msk_data_entrega.SetText(rt::Format(rt::Variant(entrega), "dd/mm/yyyy"));
    });
}

void movimento_pedido_mercadoria::ValidaSaidaDataEntrega(bool& Cancel) {
    ProtegeChamada(Origem("msk_data_entrega_LostFocus"), [&] {
        if (mdl_migrado::RecusaDataInvalida(msk_data_entrega, kDataEntrega)) {
            Cancel = true;
            return;
        }
        if (!Controlador().ValidaDataEntrega(msk_datasaida.Text(), rt::Variant(msk_data_entrega.Text()))) {
            Cancel = true;
            return;
        }
        if (EhData(msk_data_entrega.Text()))
            msk_data_entrega.SetText(rt::CStr(cUtlGeral().MascaraData(msk_data_entrega.Text())));
    });
}

// --- Item grid ---

void movimento_pedido_mercadoria::FormaGrid() {
    ProtegeChamada(Origem("FormaGrid"), [&] {
        auto& g = grade1;
        g.SetRedraw(false);
        g.SetCols(0);
        g.SetCols(kColunas);
        g.SetRows(2);
        for (int c = 0; c < kColunas; ++c) {
            g.SetTextMatrix(0, c, kTitulos[c].texto);
            g.SetColumnWidth(c, kTitulos[c].largura);
            const bool esquerda = c == cCodigo || c == cDescricao || c == cSituacaoItem;
            g.SetColumnAlignment(c, esquerda ? ui::Alignment::Left : ui::Alignment::Right);
        }
        g.SetRedraw(true);
    });
}

void movimento_pedido_mercadoria::CarregaDadosnaGrid(int32_t n) {
    ProtegeChamada(Origem("CarregaDadosnaGrid"), [&] {
        auto itens = pedido_->Movimentacao()->ItemMovimentacao();
        int linha = grade1.Rows() - 1;
        int32_t posicao = 0;
        for (const rt::Variant& v : *itens) {
            if (++posicao <= n) continue;
            auto lido = v.AsObject<cDPItemMovimentacao>();
            if (!lido) continue;
            auto item = itens->ItemAs<cDPItemMovimentacao>(rt::Variant(lido->cDPProduto()->Codigo));
            PreencheGrid(linha, *item);
            PreencheGridDadosTributacao(linha, *item);
            if (linha == itens->Count()) PreencheDadosTransportadora(*item);
            grade1.AddRow();
            ++linha;
        }
    });
}

void movimento_pedido_mercadoria::PreencheGrid(int linha, cDPItemMovimentacao& item) {
    ProtegeChamada(Origem("PreencheGrid"), [&] {
        auto& g = grade1;
        auto produto = item.cDPProduto();
        auto dados = produto->DadosProduto();
        auto itemPedido = item.DPItemPedidoCompra();
        item.Ordem = static_cast<int16_t>(linha);
        g.SetTextMatrix(linha, cCodigo, produto->Codigo);
        g.SetTextMatrix(linha, cDescricao, produto->Descricao);
        g.SetTextMatrix(linha, cUnidade, produto->DPUnidade()->Unidade);
        g.SetTextMatrix(linha, cQtde, Formata(item.Quantidade, parametros_->FormatoDecimalEstoque));
        g.SetTextMatrix(linha, cBruto, Formata(item.ValorBruto, kSeisCasasPedido));
        g.SetTextMatrix(linha, cPercDesc, Formata(item.PercDesconto, kDuasCasasPedido));
        g.SetTextMatrix(linha, cUnitario, Formata(item.ValorLiquido, kSeisCasasPedido));
        g.SetTextMatrix(linha, cPercIpi, Formata(item.ObtenhaValorTributo(T::IPI, V::Percentual), kDuasCasasPedido));
        g.SetTextMatrix(linha, cSubTotal, Formata(item.SubTotal, kDuasCasasPedido));
        g.SetTextMatrix(linha, cEstoque, Formata(produto->DPEstoque()->Quantidade, kSeisCasasPedido));
        g.SetTextMatrix(linha, cRecebida, Formata(itemPedido->QuantidadeRecebida, parametros_->FormatoDecimalEstoque));
        g.SetTextMatrix(linha, cUltimoPreco, Formata(dados->PrecoUltimaCompra, parametros_->FormatoDecimalVenda));
        g.SetTextMatrix(linha, cUltimoCusto, Formata(dados->UltimoCusto, parametros_->FormatoDecimalCusto));
        if (static_cast<int32_t>(itemPedido->SituacaoItem) == 0) itemPedido->SituacaoItem = eTipoSituacaoPedido::Aberto;
        g.SetTextMatrix(linha, cSituacaoItem, pedido_->RetornaDescricaoEnumSituacaoPedido(itemPedido->SituacaoItem));
    });
}

void movimento_pedido_mercadoria::PreencheGridDadosTributacao(int linha, cDPItemMovimentacao& item) {
    ProtegeChamada(Origem("PreencheGridDadosTributacao"), [&] {
        auto& g = grade1;
        auto dados = item.cDPProduto()->DadosProduto();
        g.SetTextMatrix(linha, cCustoAtual, Formata(dados->CustoNormal, parametros_->FormatoDecimalCusto));
        for (const ColunaTributo& c : kColunasTributo)
            g.SetTextMatrix(linha, c.coluna, Formata(item.ObtenhaValorTributo(c.tributo, c.valor), kDuasCasasPedido));
        // Marked while the cost rose; the mark stays when it no longer does.
        if (dados->CustoNormal > dados->UltimoCusto) g.SetCellBackColor(linha, cSubTotal, kCustoSubiu);
    });
}

void movimento_pedido_mercadoria::PreencheDadosTransportadora(cDPItemMovimentacao& item) {
    ProtegeChamada(Origem("PreencheDadosTransportadora"), [&] {
        auto transporte = item.DPTransportes();
        if (transporte->TipoFrete != 0 && transporte->TipoFrete <= cbo_frete.ListCount())
            cbo_frete.SetListIndex(transporte->TipoFrete - 1);
        // A carrier the box names (chosen, or typed and not looked up yet)
        // is never replaced by the item's.
        if (!caixaTransportadora_.SemCodigo()) return;
        transportadora_ = transporte->Transportadora();
        txt_codigo_transportadora.SetText(std::to_string(transportadora_->Codigo));
        txt_nome_transportadora.SetText(transportadora_->Nome);
    });
}

std::string movimento_pedido_mercadoria::CodigoSelecionado() const {
    const int linha = grade1.SelectedRow();
    if (linha < 1 || !grade1.IsDataRow(linha)) return {};
    return rt::Trim(grade1.TextMatrix(linha, cCodigo));
}

void movimento_pedido_mercadoria::cmd_produtosdireto_Click() {
    ProtegeChamada(Origem("cmd_produtosdireto_Click"), [&] {
        // The order's check and the dialog read the header as its boxes show it.
        if (!CabecalhoConfirmado()) return;
        PreencheObjeto();
        if (!Controlador().ValidaObjeto(pedido_)) return;
        auto mov = pedido_->Movimentacao();
        auto itens = mov->ItemMovimentacao();
        const int32_t antes = itens->Count();
        auto dialogo = telas_movimento::AtualComo<face::frm_movimento_dados_produto>(kDialogo);
        if (!dialogo) {
            cTelaConsultaFamilia::TelaIndisponivel(kDialogo);
            return;
        }
        auto item = std::make_shared<cDPItemMovimentacao>();
        item->Movimentacao(mov);
        dialogo->bolLancamentoManual = true;
        dialogo->dtoTelaLanc->ItemMovimento = item;
        dialogo->dtoTelaLanc->colGeral = itens;
        dialogo->Show(ui::Modality::Modal);
        telas_movimento::Solta(kDialogo, dialogo.get());
        auto devolvido = dialogo->dtoTelaLanc->ItemMovimento;
        const std::string codigo = devolvido ? devolvido->cDPProduto()->Codigo : std::string();
        if (codigo.empty()) return;
        // The dialog's lookup filed the item; it goes to the end of the
        // order only when the dialog confirmed it.
        // An entry under that code that is another item (a product of the
        // order typed again) stays where it is.
        if (itens->Exists(codigo) && itens->ItemAs<cDPItemMovimentacao>(rt::Variant(codigo)) == devolvido)
            itens->Remove(rt::Variant(codigo));
        if (dialogo->bolConfirmado && devolvido->Quantidade > rt::Currency() && !itens->Exists(codigo))
            mov->AdicioneItemMovimentacao(devolvido);
        if (itens->Count() != antes) {
            CarregaDadosnaGrid(antes);
            totaisDesatualizados_ = true;
            Somaprodutos();
        }
    });
}

void movimento_pedido_mercadoria::cmd_adicionaprodutos_Click() {
    ProtegeChamada(Origem("cmd_adicionaprodutos_Click"), [&] {
        const std::string consulta = std::exchange(codigoConsultaRapida_, std::string());
        if (!CabecalhoConfirmado()) return;
        PreencheObjeto();
        if (!Controlador().ValidaObjeto(pedido_)) return;
        auto mov = pedido_->Movimentacao();
        const int32_t antes = mov->ItemMovimentacao()->Count();
        auto analise = telas_movimento::AtualComo<face::frm_analise_compras>(kAnalise);
        if (!analise) {
            cTelaConsultaFamilia::TelaIndisponivel(kAnalise);
            return;
        }
        if (!analise->dtoTelaACompras) analise->dtoTelaACompras = std::make_shared<dtoTelaAnaliseCompras>();
        analise->dtoTelaACompras->DPMovimentacao(mov);
        analise->dtoTelaACompras->CodProdutoConsRapida = consulta;
        analise->Show(ui::Modality::Modal);
        telas_movimento::Solta(kAnalise, analise.get());
        mov->ItemMovimentacao(analise->dtoTelaACompras->DPMovimentacao()->ItemMovimentacao());
        if (mov->ItemMovimentacao()->Count() != antes) {
            CarregaDadosnaGrid(antes);
            totaisDesatualizados_ = true;
            Somaprodutos();
        }
    });
}

void movimento_pedido_mercadoria::ChamaTelaLancamento(const std::string& codigo) {
    const std::string origem = Origem("ChamaTelaLancamento");
    // A value that cannot be had (error 94) skips its step; anything else is reported.
    auto passo = [&](const std::function<void()>& f) {
        try {
            f();
            return true;
        } catch (const rt::Error& e) {
            if (e.Number() == rt::errnum::InvalidUseOfNull) return true;
            cErros().ValidaErros(e, origem);
        } catch (const std::exception&) {
            ReportaExcecao(origem, std::current_exception());
        }
        return false;
    };
    // The dialog fills the item's taxes from the supplier's state: the
    // supplier the box shows, a code typed looked up first.
    if (!caixaFornecedor_.ConfirmadoSeHouver()) return;
    auto itens = pedido_->Movimentacao()->ItemMovimentacao();
    std::shared_ptr<cDPItemMovimentacao> item;
    std::shared_ptr<face::frm_movimento_dados_produto> dialogo;
    if (!passo([&] {
            item = itens->ItemAs<cDPItemMovimentacao>(rt::Variant(codigo));
            dialogo = telas_movimento::AtualComo<face::frm_movimento_dados_produto>(kDialogo);
            if (!dialogo) {
                cTelaConsultaFamilia::TelaIndisponivel(kDialogo);
                return;
            }
            dialogo->dtoTelaLanc->ItemMovimento = item;
            dialogo->Show(ui::Modality::Modal);
        }))
        return;
    if (!dialogo) return;
    if (!passo([&] {
            item = dialogo->dtoTelaLanc->ItemMovimento;
            telas_movimento::Solta(kDialogo, dialogo.get());
        }))
        return;
    if (!item) return;
    passo([&] {
        for (int linha = 1; linha < grade1.Rows(); ++linha) {
            if (grade1.TextMatrix(linha, cCodigo) != item->cDPProduto()->Codigo) continue;
            PreencheGrid(linha, *item);
            PreencheGridDadosTributacao(linha, *item);
            totaisDesatualizados_ = true;
            Somaprodutos();
        }
    });
}

bool movimento_pedido_mercadoria::EfetuaExclusaItem(const std::string& codigo) {
    return ProtegeChamada(Origem("EfetuaExclusaItem"), false, [&] {
        auto mov = pedido_->Movimentacao();
        auto item = mov->ItemMovimentacao()->ItemAs<cDPItemMovimentacao>(rt::Variant(codigo));
        if (!item->DPItemPedidoCompra()->ValidaExclusaoItem()) {
            cErros().Alerta("Item com quantidade já recebida  - não é possível sua exclusão!", 64);
            return false;
        }
        mov->RemoveItemMovimentacao(item);
        return true;
    });
}

void movimento_pedido_mercadoria::grade1_KeyDown(int& KeyCode) {
    ProtegeChamada(Origem("grade1_KeyDown"), [&] {
        const std::string codigo = CodigoSelecionado();
        if (KeyCode == ui::vbKeyDelete) {
            if (codigo.empty()) return;
            if (!EfetuaExclusaItem(codigo)) return;
            const int linha = grade1.SelectedRow();
            if (linha == grade1.Rows() - 1) grade1.AddRow();
            grade1.RemoveRow(linha);
            totaisDesatualizados_ = true;
            Somaprodutos();
        } else if (KeyCode == ui::vbKeyF2) {
            if (!codigo.empty()) DadosCompraProduto(codigo);
        }
    });
}

void movimento_pedido_mercadoria::grade1_KeyPress(int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    ProtegeChamada(Origem("grade1_KeyPress"), [&] {
        const std::string codigo = CodigoSelecionado();
        if (!codigo.empty()) ChamaTelaLancamento(codigo);
    });
}

void movimento_pedido_mercadoria::grade1_DblClick() {
    ProtegeChamada(Origem("grade1_DblClick"), [&] {
        const std::string codigo = CodigoSelecionado();
        if (!codigo.empty()) ChamaTelaLancamento(codigo);
    });
}

void movimento_pedido_mercadoria::grade1_MouseUp(int botao, int linha, int coluna) {
    ProtegeChamada(Origem("grade1_MouseUp"), [&] {
        if (botao != ui::vbRightButton || linha <= 0 || coluna <= 0) return;
        grade1.SetSelectedCell(linha, coluna);
        mnu_context.Popup();
    });
}

void movimento_pedido_mercadoria::AnalisaProduto() {
    const std::string codigo = CodigoSelecionado();
    if (codigo.empty()) return;
    codigoConsultaRapida_ = codigo;
    cmd_adicionaprodutos_Click();
}

void movimento_pedido_mercadoria::DadosCompraProduto(const std::string& codigo) {
    auto tela = telas_movimento::Atual(kDadosCompra);
    if (!tela) {
        cTelaConsultaFamilia::TelaIndisponivel(kDadosCompra);
        return;
    }
    const int linha = grade1.SelectedRow();
    if (auto* rotulo = tela->FindControlAs<ui::Label>("lbl_descricao"))
        rotulo->SetCaption(codigo + " - " + grade1.TextMatrix(linha, cDescricao));
    tela->Move(tela->Left(), Top() + fra_cabecalho.Top(), tela->Width(), tela->Height());
    tela->Show(ui::Modality::Modal);
    telas_movimento::Solta(kDadosCompra, tela.get());
}

// --- Totals, switches and terms ---

void movimento_pedido_mercadoria::TeclaValor(int&) { totaisDesatualizados_ = true; }

void movimento_pedido_mercadoria::SaiValor(ui::TextBox& caixa) {
    ProtegeChamada(Origem((caixa.Name() + "_LostFocus").c_str()), [&] {
        // "12.5" is no amount of 125: refused by name, kept as typed, the
        // focus back on it.
        const auto lido = numero_caixa::Le(caixa, numero_digitado::Valor(RotuloDoValor(caixa)).Opcional());
        if (!lido.Aceita()) return;
        caixa.SetText(rt::Format(rt::Variant(lido.valor ? lido.valor->ToDouble() : 0.0), kDuasCasasPedido));
        Somaprodutos();
    });
}

void movimento_pedido_mercadoria::Somaprodutos() {
    ProtegeChamada(Origem("Somaprodutos"), [&] {
        if (!totaisDesatualizados_) return;
        const std::string zero = Formata(rt::Currency(), kDuasCasasPedido);
        for (ui::Panel* p : {&spn_total, &spn_peso_total, &spn_qtde_total}) p->SetCaption(zero);
        for (ui::TextBox* t :
             {&txt_bc_icms, &txt_icms, &txt_bc_substituicao, &txt_substituicao, &txt_total_ipi, &txt_total_produtos})
            t->SetText(zero);
        PreencheObjeto();
        auto mov = pedido_->Movimentacao();
        mov->RecalculaTodosItens(parametros_->TipoCalculodoCusto);
        auto itens = mov->ItemMovimentacao();
        for (int linha = 1; linha < grade1.Rows(); ++linha) {
            const std::string codigo = grade1.TextMatrix(linha, cCodigo);
            if (codigo.empty() || !rt::IsNumeric(rt::Variant(grade1.TextMatrix(linha, cEstoque)))) continue;
            if (!itens->Exists(codigo)) continue;
            PreencheGridDadosTributacao(linha, *itens->ItemAs<cDPItemMovimentacao>(rt::Variant(codigo)));
        }
        txt_total_produtos.SetText(Formata(mov->ObtemTotalProdutos(), kDuasCasasPedido));
        spn_qtde_total.SetCaption(Formata(mov->ObtemTotalQuantidade(), kDuasCasasPedido));
        spn_peso_total.SetCaption(Formata(mov->ObtemTotalPeso(), kDuasCasasPedido));
        txt_bc_icms.SetText(Formata(mov->ObtemTotalBCICMS(), kDuasCasasPedido));
        txt_icms.SetText(Formata(mov->ObtemTotalICMS(), kDuasCasasPedido));
        txt_bc_substituicao.SetText(Formata(mov->ObtemTotalBCICMSSubst(), kDuasCasasPedido));
        txt_substituicao.SetText(Formata(mov->ObtemTotalICMSSubst(), kDuasCasasPedido));
        txt_total_ipi.SetText(Formata(mov->ObtemTotalIPI(), kDuasCasasPedido));
        PreencheObjeto();
        const rt::Currency total = pedido_->SomaValorTotalPedido();
        spn_total.SetCaption(Formata(total, kDuasCasasPedido));
        mov->DPNotas()->TotalNota = total;
        totaisDesatualizados_ = false;
    });
}

void movimento_pedido_mercadoria::PreencheListcomParametrosCalculo() {
    ProtegeChamada(Origem("PreencheListcomParametrosCalculo"), [&] {
        for (const ListaParametros& l : kListas) (this->*l.lista).Clear();
        auto nomes = std::make_shared<rt::Collection>();
        cDPParametrosCalculo().CarregaColecaoParametros(nomes);
        auto proprios = pedido_->Movimentacao()->PararametrosCalculo();
        const auto& fonte = proprios->Count() > 0 ? proprios : parametrosPadrao_;
        for (const rt::Variant& v : *fonte) {
            auto p = v.AsObject<cDPParametrosCalculo>();
            if (!p) continue;
            for (const ListaParametros& l : kListas) {
                if (p->DPTributo()->tipoTributo != l.tributo) continue;
                const std::string chave = std::to_string(static_cast<int32_t>(p->TipoParametroCalculo));
                const std::string texto = nomes->Exists(chave) ? rt::CStr(nomes->Item(rt::Variant(chave))) : chave;
                // Filling the lists is no change of a tick.
                preenchendoListas_ = true;
                (this->*l.lista).AddItem(texto, chave, p->Valor != 0);
                preenchendoListas_ = false;
            }
        }
    });
}

void movimento_pedido_mercadoria::MarcaParametro() {
    if (preenchendoListas_) return;
    ProtegeChamada(Origem("lst_ItemCheck"), [&] {
        pedido_->Movimentacao()->UtilizaParamCalcCadastro = true;
        parametrosAlterados_ = true;
        totaisDesatualizados_ = true;
    });
}

void movimento_pedido_mercadoria::txt_prazo_KeyPress(int& KeyAscii) {
    ProtegeChamada(Origem("txt_prazo_KeyPress"), [&] {
        if (KeyAscii == ui::vbKeyReturn) {
            KeyAscii = 0;
            const std::string texto = rt::Trim(txt_prazo.Text());
            ui::Control& alvo = !texto.empty() && rt::IsNumeric(rt::Variant(texto))
                                    ? static_cast<ui::Control&>(cmd_lancar)
                                    : static_cast<ui::Control&>(txt_codigo_transportadora);
            if (mdl_migrado::ComponentePodeReceberFoco(alvo)) alvo.SetFocus();
            return;
        }
        if (KeyAscii == ui::vbKeyEscape) {
            KeyAscii = 0;
            if (mdl_migrado::ComponentePodeReceberFoco(txt_codigo_forma)) txt_codigo_forma.SetFocus();
            return;
        }
        int16_t tecla = static_cast<int16_t>(KeyAscii);
        cUtlGeral().ValidaInteiro(tecla);
        KeyAscii = tecla;
    });
}

void movimento_pedido_mercadoria::cmd_lancar_Click() {
    ProtegeChamada(Origem("cmd_lancar_Click"), [&] {
        const std::string texto = rt::Trim(txt_prazo.Text());
        if (texto.empty() || !rt::IsNumeric(rt::Variant(texto))) return;
        // Past the days' column a term would wrap onto a short one (65566 onto 30).
        if (!numero_caixa::Cabe(txt_prazo, rt::Val(texto), "Prazos p/ Pagamento", 0, INT16_MAX)) return;
        if (!Controlador().ValidaLancPrazo(static_cast<int32_t>(rt::Val(texto)), pedido_->Movimentacao())) return;
        AtualizaPrazoGrade();
    });
}

bool movimento_pedido_mercadoria::AtualizaPrazoGrade() {
    return ProtegeChamada(Origem("AtualizaPrazoGrade"), false, [&] {
        const std::string texto = rt::Trim(txt_prazo.Text());
        auto prazo = std::make_shared<cDPPrazos>();
        prazo->Prazo = static_cast<int16_t>(rt::Val(texto));
        pedido_->Movimentacao()->AdicioneItemPrazos(prazo);
        const int coluna = grdprazo.Cols();
        grdprazo.SetCols(coluna + 1);
        grdprazo.SetColumnWidth(coluna, 800);
        grdprazo.SetTextMatrix(0, coluna, texto);
        txt_prazo.SetText("");
        if (mdl_migrado::ComponentePodeReceberFoco(txt_prazo)) txt_prazo.SetFocus();
        return true;
    });
}

void movimento_pedido_mercadoria::grdprazo_KeyDown(int& KeyCode) {
    if (KeyCode != ui::vbKeyDelete) return;
    ProtegeChamada(Origem("grdprazo_KeyDown"), [&] {
        const int coluna = grdprazo.SelectedCol();
        if (coluna < 0 || coluna >= grdprazo.Cols()) return;
        const std::string texto = rt::Trim(grdprazo.TextMatrix(0, coluna));
        if (texto.empty()) return;
        auto prazos = pedido_->Movimentacao()->ColecaoPrazos();
        if (prazos->Exists(texto)) prazos->Remove(rt::Variant(texto));
        grdprazo.SetTextMatrix(0, coluna, "");
        grdprazo.SetColumnWidth(coluna, 0);
    });
}

void movimento_pedido_mercadoria::BuscaLancamentoPrazo() {
    ProtegeChamada(Origem("BuscaLancamentoPrazo"), [&] {
        grdprazo.SetCols(0);
        for (const rt::Variant& v : *pedido_->Movimentacao()->ColecaoPrazos()) {
            auto prazo = v.AsObject<cDPPrazos>();
            if (!prazo) continue;
            const int coluna = grdprazo.Cols();
            grdprazo.SetCols(coluna + 1);
            grdprazo.SetColumnWidth(coluna, 800);
            grdprazo.SetTextMatrix(0, coluna, std::to_string(prazo->Prazo));
        }
    });
}

// --- The order as a whole ---

void movimento_pedido_mercadoria::PreencheObjeto() {
    ProtegeChamada(Origem("PreencheObjeto"), [&] {
        auto& p = *pedido_;
        auto mov = p.Movimentacao();
        auto notas = mov->DPNotas();
        if (parametrosAlterados_) {
            auto proprios = mov->PararametrosCalculo();
            proprios->Clear();
            for (const ListaParametros& l : kListas) {
                const auto& lista = this->*l.lista;
                for (int i = 0; i < lista.ListCount(); ++i) {
                    const std::string chave = std::to_string(static_cast<int32_t>(l.tributo)) + lista.ItemKey(i);
                    auto parametro = parametrosPadrao_->ItemAs<cDPParametrosCalculo>(rt::Variant(chave));
                    parametro->Valor = lista.Checked(i) ? 1 : 0;
                    mov->AdicioneParametrosCalculo(parametro);
                }
            }
            parametrosAlterados_ = false;
        }
        p.NumeroPedidoFornecedor = txt_pedido_fornecedor.Text();
        p.NomeVendedorFornecedor = txt_vendedor.Text();
        mov->DataEntrega = DataOuVazia(msk_data_entrega);
        if (mov->DataCriacao.IsZero()) {
            mov->DataCriacao = rt::Today();
            notas->DataEmissao = rt::Today();
        }
        mov->DataSaida = DataOuVazia(msk_datasaida);
        mov->Observacao = txt_observacao.Text();
        p.DPFornecedor()->DPPessoa()->Observacoes = txt_obs_fornecedor.Text();
        notas->TotalDespesasAcessorias = ValorDe(txt_despesasacessorias);
        notas->TotalDesconto = ValorDe(txt_desconto);
        notas->TotalSeguro = ValorDe(txt_seguro);
        notas->TotalFreteNota = ValorDe(txt_fretenota);
        notas->TotalValorConhecimento = ValorDe(txt_valor_conhecimento);
        notas->TotalIPI = ValorDe(txt_total_ipi);
        notas->TotalSubstituicao = ValorDe(txt_substituicao);
        mov->TelaOrigem = eTipoTela::PedidoCompra;
        notas->Serie = "1";
        notas->Modelo = "1";
        notas->TotalProdutos = ValorDe(txt_total_produtos);
        notas->TotalNota = rt::CCur(rt::Variant(rt::Format(rt::Variant(spn_total.Caption()), kDuasCasasPedido)));
        mov->PedidoCompra(pedido_);
        notas->DPMovimentacao(mov);
        const std::string frete = cbo_frete.Text();
        const uint8_t tipoFrete = frete.empty() ? 0 : static_cast<uint8_t>(rt::Val(frete.substr(0, 1)));
        for (const rt::Variant& v : *mov->ItemMovimentacao()) {
            auto item = v.AsObject<cDPItemMovimentacao>();
            if (!item) continue;
            item->DPTransportes()->TipoFrete = tipoFrete;
            item->DPTransportes()->Transportadora(transportadora_ ? transportadora_
                                                                  : std::make_shared<cDPTransportadora>());
        }
    });
}

void movimento_pedido_mercadoria::Salvar() {
    ProtegeChamada(Origem("Salvar"), [&] {
        // A date that is none would be saved as no date.
        for (ui::MaskEdBox* data : {&msk_datasaida, &msk_data_entrega})
            if (mdl_migrado::RecusaDataInvalida(*data, data == &msk_datasaida ? kDataSaida : kDataEntrega)) {
                if (mdl_migrado::ComponentePodeReceberFoco(*data)) data->SetFocus();
                return;
            }
        // An amount refused on leaving its box may still sit there: named
        // again here instead of ending in the error report.
        for (ui::TextBox* caixa :
             {&txt_despesasacessorias, &txt_desconto, &txt_seguro, &txt_fretenota, &txt_valor_conhecimento})
            if (!numero_caixa::Le(*caixa, numero_digitado::Valor(RotuloDoValor(*caixa)).Opcional()).Aceita()) return;
        if (!CabecalhoConfirmado()) return;
        if (!totaisDesatualizados_) PreencheObjeto();
        Somaprodutos();
        if (!Controlador().SalvarPedidoCompra(pedido_, editar_)) return;
        desativado_ = 0;
        Ativacao();
    });
}

void movimento_pedido_mercadoria::Excluir() {
    ProtegeChamada(Origem("Form_KeyDown"), [&] {
        if (Controlador().Excluir(pedido_)) LimpaTela();
    });
}

void movimento_pedido_mercadoria::ReutilizaPedido() {
    ProtegeChamada(Origem("ReutilizaPedido"), [&] {
        if (cErros().Confirma("Deseja reutilizar este pedido de mercadoria?") != 6) return;
        txt_numero_pedido.SetText("0");
        msk_data_pedido.SetText(rt::Format(rt::Variant(rt::Today()), "dd/mm/yyyy"));
        msk_data_entrega.SetText("");
        pedido_->SituacaoPedido = eTipoSituacaoPedido::Aberto;
        auto mov = pedido_->Movimentacao();
        mov->Identificador = 0;
        mov->DataCriacao = rt::Today();
        // The new order is issued today, not on the old order's date.
        mov->DPNotas()->DataEmissao = rt::Today();
        editar_ = false;
        for (const rt::Variant& v : *mov->ItemMovimentacao()) {
            auto item = v.AsObject<cDPItemMovimentacao>();
            if (!item) continue;
            auto itemPedido = item->DPItemPedidoCompra();
            itemPedido->Identificador = 0;
            itemPedido->QuantidadeRecebida = rt::Currency();
            itemPedido->SituacaoItem = eTipoSituacaoPedido::Aberto;
            item->Identificador = 0;
        }
        // The grid shows the items as they are now: nothing received, open.
        FormaGrid();
        CarregaDadosnaGrid(0);
        cErros().Alerta("Reutilização liberada ao salvar o sistema irá gerar um novo pedido", 64);
    });
}

void movimento_pedido_mercadoria::Imprimir() {
    ProtegeChamada(Origem("Imprimir"), [&] {
        const int32_t numero = NumeroDe(txt_numero_pedido.Text());
        if (numero <= 0) return;
        auto relatorios = cCrdRelatorios().CrieDisplayRelatorio();
        if (relatorios) relatorios->ImpressaoPedidoMercadoria(numero, chk_contato.IsChecked());
    });
}
