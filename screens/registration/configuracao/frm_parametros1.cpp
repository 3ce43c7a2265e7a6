#include <screens/registration/configuracao/frm_parametros1.h>

#include <controllers/NumeroDigitado.h>
#include <core/ProtegeChamada.h>
#include <core/TransacaoPersistencia.h>
#include <core/cErros.h>
#include <core/cGerentePersistencia.h>
#include <core/cGerentePrpsCompartilhadas.h>
#include <core/cUtlGeral.h>
#include <domain/empresa/cDPEmpresas.h>
#include <screens/registration/frame/NumeroNaCaixa.h>
#include <screens/registration/frame/Senha.h>
#include <screens/registration/frame/cUtilitariosCadastros.h>
#include <screens/registration/frame/frm_help.h>

#include <ado/Recordset.h>
#include <rt/Convert.h>
#include <rt/Strings.h>
#include <ui/Keys.h>


namespace {

constexpr const char* kTelaParametros = "Parâmetros ";  // the trailing blank is the caption's

std::string OrigemParametros(const char* rotina) {
    return std::string(kTelaParametros) + " - " + rotina;
}

// A stored switch: a boolean column, or 0/1 in a number or a text.
bool LigadoParametro(const rt::Variant& v) {
    if (const auto* b = v.TryGet<bool>()) return *b;
    const std::string texto = rt::UCase(rt::Trim(rt::CStr(v)));
    return texto == "TRUE" || rt::Val(texto) != 0;
}

void MarcaParametro(ui::CheckBox& c, bool ligado) {
    c.SetValue(ligado ? ui::vbChecked : ui::vbUnchecked);
}

} // namespace

frm_parametros1::frm_parametros1() : Form("frm_parametros1", "Fenrow") {
    SetCaption(kTelaParametros);
    Desenha();
    // The update's columns in the order they are written. The switches the
    // table has always kept as numbers take the check value (a True or
    // False word would not go into a number column); the two cash
    // cancellation switches are boolean columns and take the words.
    colunas_ = {
        {"prazo_entrega_fornecedor", &txt_def_fornecedor, Forma::Inteiro},
        {"tempo_reposicao_produto", &txt_def_reposicao, Forma::Inteiro},
        {"dias_envio_cobranca_aut", &txt_diasenviocobranca, Forma::Inteiro},
        {"utiliza_autoriza_pedido_compra", &chk_utilizaautorizacaopedcompra, Forma::Marca},
        {"nao_altera_portador_baixa", &chk_naomudaportadorbaixa, Forma::MarcaCitada},
        {"calcula_peso_automatico_venda", &chkCalculaPesoAutomaticoNaVenda, Forma::MarcaCitada},
        {"especie_padrao_venda", &txt_EspeciePadraoVenda, Forma::Texto},
        {"imprimir_nome_fantasia_cliente", &chkImprimirNomeFantasiaCliente, Forma::MarcaCitada},
        {"imprimir_pedido_via_estoquista", &chkImprimirPedidoComoViaEstoquista, Forma::MarcaCitada},
        {"desconto_progressivo", &cboDescontoProgressivo, Forma::Posicao},
        {"lancar_cancelamento_caixa", &chkLancamentoCaixaCancelamento, Forma::LogicoCitado},
        {"cancelamento_exige_caixa_origem_aberto", &chkExigeCaixaEmAberto, Forma::LogicoCitado},
        {"analise_compras_qtd_mes", &txtAnaliseVendasMes, Forma::Inteiro},
        {"aplicar_desconto_total_produto", &chkDescontoTotalProduto, Forma::Marca},
        {"imprimir_referencia", &chkImprimirReferencia, Forma::MarcaCitada},
        {"bloquear_preco_venda", &chkBloquearPrecoVenda, Forma::MarcaCitada},
        {"fechamento_na_tela_venda", &chkFechamentoNaTelaDeVenda, Forma::MarcaCitada},
        {"pedido_ordem_localizacao", &chkPedidoOrdemLocalizacao, Forma::MarcaCitada},
        {"utiliza_acrescimo_como_outras", &chkUtilizaAcrescimoComoOutras, Forma::MarcaCitada},
        {"utiliza_dravix_commerce", &chkUtilizaDravixCommerce, Forma::MarcaCitada},
    };

    Toolbar1.ButtonClick = [this](ui::ToolbarButton& b) { ToolbarClick(b); };
    txt_diasenviocobranca.KeyPress = [](int& k) {
        int16_t tecla = static_cast<int16_t>(k);
        cUtlGeral().ValidaInteiro(tecla);
        k = tecla;
    };
    txtAnaliseVendasMes.KeyPress = [this](int& k) {
        if (k != ui::vbKeyReturn) return;
        if (cboDescontoProgressivo.Enabled() && cboDescontoProgressivo.Visible()) cboDescontoProgressivo.SetFocus();
    };
    chkCalculaPesoAutomaticoNaVenda.Click = [this] {
        const bool pesa = chkCalculaPesoAutomaticoNaVenda.IsChecked();
        lblEspeciePadrao.SetVisible(pesa);
        txt_EspeciePadraoVenda.SetVisible(pesa);
        if (!pesa) txt_EspeciePadraoVenda.SetText("");
    };
    chkLancamentoCaixaCancelamento.Click = [this] { ObtenParametrosCancelamentoCaixa(); };
    chkExigeCaixaEmAberto.Click = [this] {
        if (chkExigeCaixaEmAberto.IsChecked()) MarcaParametro(chkLancamentoCaixaCancelamento, true);
    };
}

frm_parametros1::~frm_parametros1() = default;

void frm_parametros1::Desenha() {
    Move(0, 0, 9000, 6900);
    Toolbar1.Move(0, 0, 9000, 600);
    Toolbar1.AddButton("Salvar", "Salvar", "salvar");
    Toolbar1.AddButton("   Ajuda   ", "Ajuda", "ajuda");
    Toolbar1.AddButton("Sair", "Sair", "sair");
    for (const char* aba : {"Compras", "Vendas", "Estoque", "Financeiro"}) SSTab1.AddTab(aba);
    SSTab1.Move(120, 720, 8760, 5700);

    lbl_def_fornecedor.SetCaption("Prazo Entrega Default Fornecedor");
    lbl_def_fornecedor.Move(240, 600, 3200, 255);
    txt_def_fornecedor.Move(3480, 560, 900, 315);
    txt_def_fornecedor.SetToolTipText("Prazo de entrega padrão para fornecedores novos");
    chk_utilizaautorizacaopedcompra.SetCaption("Utiliza Autorização Pedido Compra");
    chk_utilizaautorizacaopedcompra.Move(240, 1080, 4200, 255);

    lblDescontoProgressivo.SetCaption("Utiliza desconto progressivo:");
    lblDescontoProgressivo.Move(240, 600, 2800, 255);
    cboDescontoProgressivo.Move(3060, 560, 3200, 315);
    cboDescontoProgressivo.SetStyle(ui::ComboStyle::DropDownList);
    chkCalculaPesoAutomaticoNaVenda.SetCaption("Cálcular peso automático na Venda");
    chkCalculaPesoAutomaticoNaVenda.Move(240, 1020, 3600, 255);
    lblEspeciePadrao.SetCaption("Espécie padrão:");
    lblEspeciePadrao.Move(4020, 1020, 1480, 255);
    txt_EspeciePadraoVenda.Move(5520, 980, 1200, 315);
    txt_EspeciePadraoVenda.SetToolTipText("Espécie padrão na venda, exemplo: KG,CX e outros...");
    lblEspeciePadrao.SetVisible(false);
    txt_EspeciePadraoVenda.SetVisible(false);
    const std::pair<ui::CheckBox*, const char*> marcas[] = {
        {&chkLancamentoCaixaCancelamento, "Lançar Cancelamento No Caixa"},
        {&chkExigeCaixaEmAberto, "Cancelamento Exige Caixa Origem Aberto"},
        {&chkDescontoTotalProduto, "Trabalhar Desconto Total Nos Produtos"},
        {&chkBloquearPrecoVenda, "Bloquear alteração Preço Venda"},
        {&chkFechamentoNaTelaDeVenda, "Fechamento da venda na tela de venda"},
        {&chkPedidoOrdemLocalizacao, "Pedido pela ordem de localização"},
        {&chkUtilizaAcrescimoComoOutras, "Utiliza acréscimo como outras despesas"},
        {&chkUtilizaDravixCommerce, "Utiliza Dravix Commerce"},
        {&chkImprimirNomeFantasiaCliente, "Imprimir Nome Fantasia do cliente no Pedido"},
        {&chkImprimirPedidoComoViaEstoquista, "Imprimir Pedido como Via do Estoquista - Térmica"},
        {&chkImprimirReferencia, "Imprimir Referencia"},
    };
    int y = 1440;
    for (auto [marca, legenda] : marcas) {
        marca->SetCaption(legenda);
        marca->Move(240, y, 5000, 255);
        y += 330;
    }
    lblAnaliseVendasMes.SetCaption("Analise De Vendas Qtd Mês:");
    lblAnaliseVendasMes.Move(5200, 1440, 2700, 255);
    txtAnaliseVendasMes.Move(7920, 1400, 700, 315);
    txtAnaliseVendasMes.SetMaskType(ui::TextMaskType::Numeric);

    lbl_def_reposicao.SetCaption("Tempo Reposição Default Produto");
    lbl_def_reposicao.Move(240, 600, 3200, 255);
    txt_def_reposicao.Move(3480, 560, 900, 315);

    // The sentence the days box completes: its words before the box, the
    // rest after it in a label of its own (one caption with blanks where the
    // box stands had the box drawn over its words).
    lbl_diasenviocobranca.SetCaption("Enviar email automático de cobrança a partir de");
    lbl_diasenviocobranca.Move(240, 600, 3840, 255);
    txt_diasenviocobranca.Move(4140, 560, 700, 315);
    lbl_diasvencimento.SetCaption("dias do vencimento");
    lbl_diasvencimento.Move(4920, 600, 2400, 255);
    chk_naomudaportadorbaixa.SetCaption("Não altera portador na baixa de títulos");
    chk_naomudaportadorbaixa.Move(240, 1080, 4200, 255);

    for (ui::TextBox* t : {&txt_def_fornecedor, &txt_def_reposicao, &txt_diasenviocobranca}) {
        t->SetAlignment(ui::Alignment::Center);
        t->SetFontBold(true);
    }
    txt_EspeciePadraoVenda.SetFontBold(true);
}

// --- Life cycle ---

cGerentePersistencia& frm_parametros1::Gerente() {
    if (!gerente_) gerente_ = std::make_unique<cGerentePersistencia>();
    return *gerente_;
}

int32_t frm_parametros1::Empresa() const { return empresa_ ? empresa_->Codigo : 0; }

void frm_parametros1::Form_Load() {
    ProtegeChamada(OrigemParametros("Form_Load"), [&] {
        reativacao_ = false;
        MarcaParametro(chkLancamentoCaixaCancelamento, false);
        empresa_ = cUtilitariosCadastros().CarregaDominioProblemaEmpresa();
        cboDescontoProgressivo.Clear();
        int posicao = 0;
        for (const char* d : {"0 - Desabilitado", "1 - Total da venda", "2 - Por Produto",
                              "3 - Total da venda e por produto"}) {
            cboDescontoProgressivo.AddItem(d);
            cboDescontoProgressivo.SetItemData(cboDescontoProgressivo.NewIndex(), posicao++);
        }
        SSTab1.SetTab(1);
    });
}

void frm_parametros1::Form_Activate() {
    if (!reativacao_) AtualizaTela();
    ObtenParametrosCancelamentoCaixa();
}

void frm_parametros1::Form_Unload(int&) {
    gerente_.reset();
    empresa_.reset();
}

void frm_parametros1::ToolbarClick(ui::ToolbarButton& botao) {
    const std::string legenda = rt::Trim(botao.Caption());
    if (legenda == "Salvar")
        Salvar();
    else if (legenda == "Ajuda")
        frm_help::Mostra();
    else if (legenda == "Sair")
        Unload();
}

// --- The row ---

void frm_parametros1::AtualizaTela() {
    ProtegeChamada(OrigemParametros("AtualizaTela"), [&] {
        cUtlGeral utl;
        auto rs = Gerente().ExecutaQuery("SELECT * FROM dados_impressora WHERE " +
                                         utl.sqlTexto("", 2, "fk_empresa = ", rt::Variant(std::to_string(Empresa()))));
        if (!rs) return;
        if (!rs->Eof()) {
            for (const Coluna& c : colunas_) {
                const rt::Variant v = (*rs)(c.nome);
                // The species shows only beside the weight switch; a Null one
                // is an empty box there.
                if (c.controle == &txt_EspeciePadraoVenda) {
                    if (chkCalculaPesoAutomaticoNaVenda.IsChecked())
                        txt_EspeciePadraoVenda.SetText(v.IsNull() ? std::string() : rt::CStr(v));
                    continue;
                }
                if (v.IsNull()) continue;
                if (auto* marca = dynamic_cast<ui::CheckBox*>(c.controle))
                    MarcaParametro(*marca, LigadoParametro(v));
                else if (auto* lista = dynamic_cast<ui::ComboBox*>(c.controle))
                    lista->SetListIndex(static_cast<int>(rt::CLng(v)));
                else if (auto* texto = dynamic_cast<ui::TextBox*>(c.controle))
                    texto->SetText(rt::CStr(v));
            }
        }
        rs->Close();
    });
}

void frm_parametros1::ObtenParametrosCancelamentoCaixa() {
    ProtegeChamada(OrigemParametros("ObtenParametrosCancelamentoCaixa"),
                   [&] { chkExigeCaixaEmAberto.SetEnabled(chkLancamentoCaixaCancelamento.IsChecked()); });
}

// Days and months are whole: "12,5" or "12.5" is a slip the user must see,
// not a number to cut down to 12 (the smallint columns hold up to 32.767).
std::vector<frm_parametros1::CaixaInteira> frm_parametros1::CaixasInteiras() {
    return {
        {&txt_def_fornecedor, "Prazo Default do Fornecedor", 0, 32767},
        {&txt_def_reposicao, "Tempo Default de reposição do produto", 2, 32767},
        {&txt_diasenviocobranca, "Dias para envio de cobrança automático", 3, 32767},
        {&txtAnaliseVendasMes, "Analise De Vendas Qtd Mês", 1, 2147483647},
    };
}

bool frm_parametros1::LeInteiras() {
    for (const CaixaInteira& c : CaixasInteiras()) {
        const auto campo = numero_digitado::Inteiro(c.nome, 0, c.maximo);
        if (numero_digitado::Le(c.caixa->Text(), campo).Aceita()) continue;
        SSTab1.SetTab(c.aba);
        numero_caixa::Le(*c.caixa, campo);
        return false;
    }
    return true;
}

// --- The save ---

bool frm_parametros1::Recusa(const char* mensagem, int aba, ui::Control& campo) {
    cErros().Alerta(mensagem, 64);
    SSTab1.SetTab(aba);
    if (campo.Enabled() && campo.Visible()) campo.SetFocus();
    return false;
}

bool frm_parametros1::validacampos() {
    return ProtegeChamada(OrigemParametros("validacampos"), false, [&] {
        if (!LeInteiras()) return false;
        if (chkCalculaPesoAutomaticoNaVenda.IsChecked() && rt::Trim(txt_EspeciePadraoVenda.Text()).empty())
            return Recusa("Informe a espécie padrão na Venda!", 1, txt_EspeciePadraoVenda);
        return ValidaSenha();
    });
}

bool frm_parametros1::ValidaSenha() {
    return ProtegeChamada(OrigemParametros("ValidaSenha"), false, [&] {
        return Senha::Pede("Senha Para Alteração de Parâmetros", "Liberação (Parâmetros)", "Parâmetros Sistema",
                           "Alteração dos Parâmetros do Sistema 1");
    });
}

void frm_parametros1::Salvar() {
    ProtegeChamada(OrigemParametros("Toolbar1_ButtonClick"), [&] {
        if (chkExigeCaixaEmAberto.IsChecked() && !chkLancamentoCaixaCancelamento.IsChecked()) {
            cErros().Alerta("Parâmetro Cancelamento Exige Caixa Origem Aberto Marcado!", 48);
            MarcaParametro(chkLancamentoCaixaCancelamento, true);
            return;
        }
        if (!validacampos()) return;
        if (AtualTabe()) cErros().Alerta("Atualização efetuada com sucesso", 64);
    });
}

// The question comes first: nothing waits for the user with the row
// locked. The success is told by the caller once the commit went through.
bool frm_parametros1::AtualTabe() {
    return ProtegeChamada(OrigemParametros("AtualTabe"), false, [&] {
        if (cErros().Confirma("Confirma alteração do registro ?") != 6) return false;
        cUtlGeral utl;
        std::string campos;
        for (const Coluna& c : colunas_) {
            const std::string chave = std::string(campos.empty() ? "" : ", ") + c.nome + " = ";
            auto* marca = dynamic_cast<ui::CheckBox*>(c.controle);
            const int valor = marca && marca->IsChecked() ? 1 : 0;
            switch (c.forma) {
                case Forma::Inteiro: {
                    // Read by LeInteiras before the question.
                    const auto lido = numero_digitado::Le(static_cast<ui::TextBox*>(c.controle)->Text(),
                                                          numero_digitado::Inteiro("", 0, 2147483647));
                    utl.sqlNumero1(campos, 2, chave, rt::Variant(std::to_string(lido.valor->ToInt64())));
                    break;
                }
                case Forma::Marca:
                    utl.sqlNumero1(campos, 2, chave, rt::Variant(valor));
                    break;
                case Forma::MarcaCitada:
                    utl.sqlTexto1(campos, 2, chave, rt::Variant(std::to_string(valor)));
                    break;
                case Forma::LogicoCitado:
                    utl.sqlTexto1(campos, 2, chave, rt::Variant(std::string(valor ? "True" : "False")));
                    break;
                case Forma::Texto:
                    utl.sqlTexto1(campos, 2, chave, rt::Variant(static_cast<ui::TextBox*>(c.controle)->Text()));
                    break;
                case Forma::Posicao:
                    utl.sqlNumero1(campos, 2, chave,
                                   rt::Variant(int32_t{static_cast<ui::ComboBox*>(c.controle)->ListIndex()}));
                    break;
            }
        }
        const bool replica = rt::CBool(cGerentePrpsCompartilhadas().ObtenhaItem(PropriedadesCompartilhadas::GravaReplCad));
        auto& g = Gerente();
        TransacaoPersistencia transacao(g);
        if (!g.AlterarRecordset("dados_impressora", campos, utl.sqlNumero("", 2, "fk_empresa = ", rt::Variant(Empresa())),
                                Empresa(), replica))
            return false;
        transacao.Confirma();
        return true;
    });
}
