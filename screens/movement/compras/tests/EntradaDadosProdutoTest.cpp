// The item-data dialog driven by the user: how fields are left, which
// fields ask for a calculation and which calculate when entered, the Enter
// and Esc chains collapsed and expanded, OK with the item's checks, the
// product typed in manual mode, and what "Sair" and the close box leave.
#include "DadosProdutoTest.h"

#include <domain/produtos/cDPDadosProduto.h>
#include <screens/registration/consultas/consulta_produtos.h>

#include <ui/Keys.h>

#include <string>

namespace {

using T = eTipoTributo;
constexpr eTipoValor kTaxaEntrada = eTipoValor::Percentual;
constexpr eTipoValor kValorEntrada = eTipoValor::Valor;
constexpr ui::Color kAmarelo = ui::RGB(255, 255, 0);

rt::Currency TributoEntrada(cDPItemMovimentacao& item, T tipo, eTipoValor valor) {
    return item.ObtenhaValorTributo(tipo, valor).ToCurrency();
}

class EntradaDadosProdutoTest : public DadosProdutoTest {
protected:
    // An item of P2 (fractional, tax code 2: every field reachable) with a
    // quantity and gross value that calculate.
    std::shared_ptr<frm_movimento_dados_produto> AbreCalculavel(const char* produto = "P2") {
        item = ItemNoPedido(Produto(produto));
        item->Quantidade = Moeda(2);
        item->ValorBruto = Moeda(10);
        return Abre(item);
    }
    static std::string Foco(const frm_movimento_dados_produto& tela) {
        return tela.ActiveControl() ? tela.ActiveControl()->Name() : std::string("(nenhum)");
    }
    std::shared_ptr<cDPItemMovimentacao> item;
};

// A field left: the typed number rewritten in its format, or kept as typed.
TEST_F(EntradaDadosProdutoTest, LeavingAFieldRewritesTheNumber) {
    struct Caso {
        const char* campo;
        const char* digitado;
        const char* mostrado;
    } casos[] = {
        {"txt_desconto", "12,5", "12,50"},
        {"txt_desconto", "", "0,00"},
        {"txt_pct_ipi", "3,333", "3,33"},
        {"txt_pct_iva", "1.234,5", "1.234,50"},    // a margin may pass 100 %
        {"txt_quantidade", "2,3471", "2,347"},     // fractional: the stock format
        {"txt_valor_bruto", "12,5", "12,500000"},
        {"txt_valor_bruto", "doze", "doze"},       // refused, kept
        {"txt_valor_bruto", "12.5", "12.5"},       // a price as no Brazilian writes it: never 125
        {"txt_valor_bruto", "1.2.3", "1.2.3"},
        {"txt_BCImportacao", "1.234,5", "1.234,50"},
        {"txtiof", "abc", "abc"},                  // an import field keeps a non-number
        {"txt_outras_desp", "7,1", "7,10"},
    };
    auto tela = AbreCalculavel();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.digitado);
        auto& campo = static_cast<ui::TextBox&>(tela->ControlByName(c.campo));
        ui::user::Focus(campo);
        EXPECT_EQ(campo.BackColor(), kAmarelo);
        campo.SetText("");
        ui::user::Type(campo, c.digitado);
        const bool recusado = std::string(c.campo) == "txt_valor_bruto" &&
                              (std::string(c.digitado) == "doze" || std::string(c.digitado) == "12.5" ||
                               std::string(c.digitado) == "1.2.3");
        if (recusado) caixas->ExpectMsgBox();
        ui::user::Focus(tela->cmd_sair);
        EXPECT_EQ(campo.Text(), c.mostrado);
        if (recusado) {
            EXPECT_EQ(caixas->LastBox().prompt, "Valor Bruto Inválido");
            EXPECT_EQ(campo.BackColor(), kAmarelo);  // its entry again
        }
    }
    EXPECT_EQ(tela->txtiof.BackColor(), ui::vbHighlightText);
    EXPECT_EQ(tela->txt_desconto.BackColor(), ui::vbWindowBackground);
    EXPECT_EQ(item->Quantidade, Moeda(2.347));
}

TEST_F(EntradaDadosProdutoTest, AWholeProductTakesTheQuantityInCentsAndAZeroIcmsRateClearsItsFigures) {
    auto tela = AbreCalculavel("P1");
    ui::user::Type(tela->txt_quantidade, "2,347");
    ui::user::Focus(tela->txt_desconto);
    EXPECT_EQ(tela->txt_quantidade.Text(), "2,35");
    EXPECT_EQ(item->Quantidade, Moeda(2.35));

    ui::user::Focus(tela->txt_pct_icms);
    tela->txt_base_icms.SetText("100,00");
    tela->txt_valor_icms.SetText("12,00");
    tela->txt_red_icms.SetText("50,00");
    ui::user::Type(tela->txt_pct_icms, "0");
    ui::user::Focus(tela->cmd_sair);
    EXPECT_EQ(tela->txt_pct_icms.Text(), "0,00");
    EXPECT_EQ(tela->txt_base_icms.Text(), "0,00");
    EXPECT_EQ(tela->txt_valor_icms.Text(), "0,00");
    EXPECT_EQ(tela->txt_red_icms.Text(), "0,00");

    // A rate above zero leaves them.
    ui::user::Type(tela->txt_pct_icms, "12");
    tela->txt_base_icms.SetText("100,00");
    ui::user::Focus(tela->cmd_sair);
    EXPECT_EQ(tela->txt_base_icms.Text(), "100,00");
}

// Which fields ask for a new calculation when typed into, and which run
// the calculation that is due when they get the focus.
TEST_F(EntradaDadosProdutoTest, FieldsThatMarkAndFieldsThatCalculateOnEntry) {
    struct Caso {
        const char* campo;
        bool marca;
        bool calculaNaEntrada;
    } casos[] = {
        {"txt_quantidade", true, false},   {"txt_valor_bruto", true, true}, {"txt_desconto", true, false},
        {"txt_pct_ipi", true, true},       {"txt_red_icms", true, true},    {"txt_pct_icms", true, true},
        {"txt_outras_desp", false, false}, {"txt_pct_iva", true, false},    {"txt_red_subst", true, true},
        {"txt_aliq_subst", true, true},    {"txt_BCImportacao", false, false}, {"TxtDespAduneiras", false, false},
        {"TxtImpostoImp", false, false},   {"txtiof", false, false},        {"cmd_ok", false, true},
    };
    auto tela = AbreCalculavel();
    ASSERT_TRUE(tela->fra_substituicao.Enabled());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        ui::Control& campo = tela->ControlByName(c.campo);
        // Calculated, then a key in the field.
        tela->Calculos();
        ASSERT_FALSE(tela->RecalculoPendente());
        if (c.campo != std::string("cmd_ok")) {
            ui::user::Focus(campo);
            ui::user::TypeChar(*tela, '1');
            EXPECT_EQ(tela->RecalculoPendente(), c.marca);
            ui::user::Focus(tela->cmd_sair);
        }
        // Marked elsewhere, then the field entered.
        ui::user::Type(tela->txt_desconto, "0");
        ui::user::Focus(tela->cmd_sair);
        ASSERT_TRUE(tela->RecalculoPendente());
        ui::user::Focus(campo);
        EXPECT_EQ(tela->RecalculoPendente(), !c.calculaNaEntrada);
        ui::user::Focus(tela->cmd_sair);
    }
}

// Enter forward and Esc back: Enter on "% IPI" ends at OK while the dialog
// is collapsed; Esc in the quantity goes to "Sair", or to the code field
// in manual mode.
TEST_F(EntradaDadosProdutoTest, EnterAndEscChains) {
    struct Caso {
        bool expandida;
        const char* campo;
        int tecla;
        const char* destino;
    } casos[] = {
        {false, "txt_quantidade", ui::vbKeyReturn, "txt_valor_bruto"},
        {false, "txt_valor_bruto", ui::vbKeyReturn, "txt_desconto"},
        {false, "txt_desconto", ui::vbKeyReturn, "txt_pct_ipi"},
        {false, "txt_pct_ipi", ui::vbKeyReturn, "cmd_ok"},
        {true, "txt_pct_ipi", ui::vbKeyReturn, "txt_red_icms"},
        {true, "txt_red_icms", ui::vbKeyReturn, "txt_pct_icms"},
        {true, "txt_pct_icms", ui::vbKeyReturn, "cmd_ok"},
        {true, "txt_outras_desp", ui::vbKeyReturn, "txt_pis"},
        {true, "txt_pct_iva", ui::vbKeyReturn, "txt_red_subst"},
        {true, "txt_red_subst", ui::vbKeyReturn, "txt_aliq_subst"},
        {true, "txt_aliq_subst", ui::vbKeyReturn, "cmd_ok"},
        {true, "txt_BCImportacao", ui::vbKeyReturn, "TxtDespAduneiras"},
        {true, "TxtDespAduneiras", ui::vbKeyReturn, "TxtImpostoImp"},
        {true, "TxtImpostoImp", ui::vbKeyReturn, "txtiof"},
        {true, "txtiof", ui::vbKeyReturn, "cmd_ok"},
        {false, "txt_quantidade", ui::vbKeyEscape, "cmd_sair"},
        {false, "txt_valor_bruto", ui::vbKeyEscape, "txt_quantidade"},
        {false, "txt_desconto", ui::vbKeyEscape, "txt_valor_bruto"},
        {false, "txt_pct_ipi", ui::vbKeyEscape, "txt_quantidade"},
        {true, "txt_red_icms", ui::vbKeyEscape, "txt_pct_icms"},
        {true, "txt_pct_icms", ui::vbKeyEscape, "txt_red_icms"},
        {true, "txt_outras_desp", ui::vbKeyEscape, "txt_pct_icms"},
        {true, "txt_pct_iva", ui::vbKeyEscape, "txt_pct_ipi"},
        {true, "txt_red_subst", ui::vbKeyEscape, "txt_pct_iva"},
        {true, "txt_aliq_subst", ui::vbKeyEscape, "txt_red_subst"},
        {true, "txt_BCImportacao", ui::vbKeyEscape, "txt_BCImportacao"},
        {true, "TxtDespAduneiras", ui::vbKeyEscape, "txt_BCImportacao"},
        {true, "TxtImpostoImp", ui::vbKeyEscape, "TxtDespAduneiras"},
        {true, "txtiof", ui::vbKeyEscape, "TxtImpostoImp"},
    };
    auto tela = AbreCalculavel();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + (c.tecla == ui::vbKeyReturn ? " Enter" : " Esc") +
                     (c.expandida ? " expandida" : " recolhida"));
        if (tela->Expandida() != c.expandida) ui::user::Click(tela->cmd_redimensiona);
        ui::user::Focus(tela->ControlByName(c.campo));
        ui::user::PressKey(*tela, c.tecla);
        EXPECT_EQ(Foco(*tela), c.destino);
    }
    EXPECT_TRUE(caixas->Boxes().empty());

    // The button toggles the two heights.
    ASSERT_TRUE(tela->Expandida());
    EXPECT_EQ(tela->Height(), 9450);
    EXPECT_EQ(tela->Top(), 1200);
    ui::user::Click(tela->cmd_redimensiona);
    EXPECT_EQ(tela->cmd_redimensiona.Tag(), "Fechado");
    EXPECT_EQ(tela->Height(), 1830);
    EXPECT_EQ(tela->Top(), 5800);

    std::shared_ptr<cDPItemMovimentacao> novo;
    auto manual = AbreManual(novo);
    EXPECT_EQ(Foco(*manual), "txt_codigoproduto");
    ui::user::Focus(manual->txt_quantidade);
    ui::user::PressKey(*manual, ui::vbKeyEscape);
    EXPECT_EQ(Foco(*manual), "txt_codigoproduto");
}

// OK shows the first of the item's checks that fails and stays open; a
// quantity of 0 is stored from the field whatever the calculation did, a
// gross value only by a calculation.
TEST_F(EntradaDadosProdutoTest, OkShowsTheChecksInTheirOrderAndClosesConfirmedWhenTheyPass) {
    Db().Exec("DELETE FROM tb_propriedades_tributacao");
    mov->TelaOrigem = eTipoTela::Entrada;
    item = ItemNoPedido(Produto("P1"));
    item->DPItemPedidoCompra()->QuantidadeRecebida = Moeda(1);
    caixas->ExpectMsgBox();  // no tax rule for the product
    auto tela = Abre(item);
    auto ok = [&](const char* mensagem) {
        SCOPED_TRACE(mensagem);
        caixas->ExpectMsgBox();
        ui::user::Click(tela->cmd_ok);
        EXPECT_EQ(caixas->LastBox().prompt, mensagem);
        EXPECT_TRUE(tela->IsLoaded());
        EXPECT_FALSE(tela->bolConfirmado);
    };
    ok("Quantidade Não Pode Ser Zero");
    DigitaQuantidade(*tela, "2");
    ok("Valor Bruto Não Pode Ser Zero");
    tela->txt_valor_bruto.SetText("10");
    ui::user::Type(tela->txt_desconto, "0");
    ok("CST - Código Situação Tributária Inválido!");
    item->CST = "00";
    ok("Informe o CFOP - Código Fiscal de Operação!");
    item->CFOP = "1102";
    ok("Produto com quantidade já recebida - não disponível de alteração!");
    item->DPItemPedidoCompra()->QuantidadeRecebida = rt::Currency();
    ui::user::Click(tela->cmd_ok);
    EXPECT_FALSE(tela->IsLoaded());
    EXPECT_TRUE(tela->bolConfirmado);
    EXPECT_EQ(item->SubTotal, Moeda(20));
    EXPECT_EQ(item->ValorBruto, Moeda(10));

    // A stored field that is no number: OK names it, stays open on it and
    // writes nothing of the fields into the item.
    caixas->ExpectMsgBox();  // no tax rule for this one either
    auto outra = AbreCalculavel();
    outra->txtiof.SetText("abc");
    caixas->ExpectMsgBox();
    ui::user::Click(outra->cmd_ok);
    EXPECT_EQ(caixas->LastBox().prompt, "I.O.F: \"abc\" não é um número válido (use a vírgula para os decimais e o "
                                        "ponto só para separar os milhares: 1.234,56).");
    EXPECT_EQ(outra->ActiveControl(), &outra->txtiof);
    EXPECT_TRUE(outra->IsLoaded());
    EXPECT_FALSE(outra->bolConfirmado);
}

// A number the strict reader refuses, typed and left: the message names the
// field, the focus goes back to it with the text as typed, and the item keeps
// what it had ("1a0" was once taken as 1,00).
TEST_F(EntradaDadosProdutoTest, ANumberThatIsNoBrazilianNumberIsRefusedWhereItWasTyped) {
    const std::string invalido = "\" não é um número válido (use a vírgula para os decimais e o ponto só para "
                                 "separar os milhares: 1.234,56).";
    struct Caso {
        const char* campo;
        const char* digitado;
        std::string mensagem;
    } casos[] = {
        {"txt_quantidade", "1a0", "Quantidade: \"1a0" + invalido},
        {"txt_quantidade", "12.5", "Quantidade: \"12.5" + invalido},
        {"txt_quantidade", "-1", "Quantidade: o valor não pode ser negativo."},
        {"txt_quantidade", "99999999999999999999", "Quantidade: valor maior que o permitido (máximo "
                                                   "922.337.203.685.477,5807)."},
        {"txt_desconto", "2.50", "% Desc: \"2.50" + invalido},
        {"txt_pct_ipi", "101", "% IPI: valor maior que o permitido (máximo 100)."},
        {"txt_pct_icms", "NaN", "Alíquota ICMS: \"NaN" + invalido},
        {"txt_red_icms", "1,234.5", "Redução ICMS: \"1,234.5" + invalido},
    };
    AbreCalculavel()->Unload();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.digitado);
        auto tela = Abre(item);
        auto& campo = static_cast<ui::TextBox&>(tela->ControlByName(c.campo));
        ui::user::Focus(campo);
        campo.SetText("");
        ui::user::Type(campo, c.digitado);
        caixas->ExpectMsgBox();
        ui::user::Focus(tela->cmd_sair);
        EXPECT_EQ(caixas->LastBox().prompt, c.mensagem);
        caixas->Clear();
        EXPECT_EQ(tela->ActiveControl(), &campo);
        EXPECT_EQ(campo.Text(), c.digitado);
        EXPECT_EQ(item->Quantidade, Moeda(2));
        EXPECT_EQ(TributoEntrada(*item, T::IPI, kTaxaEntrada), rt::Currency());
        tela->Unload();
    }
}

// "Sair" and the close box leave the caller's item as it came, whatever was
// calculated on it meanwhile; a confirmed OK keeps the calculation.
TEST_F(EntradaDadosProdutoTest, SairAndTheCloseBoxLeaveTheItemAsItCame) {
    for (int fecho : {0, 1, 2}) {
        SCOPED_TRACE(fecho);
        mov->ItemMovimentacao(nullptr);
        item = ItemNoPedido(Produto("P2"));
        item->Quantidade = Moeda(2);
        item->ValorBruto = Moeda(10);
        item->DPTransportes()->ValorFrete = Moeda(4);
        item->cDPProduto()->DadosProduto()->CustoNormal = Moeda(3.75);
        auto tela = Abre(item);
        ui::user::Type(tela->txt_quantidade, "5");
        ui::user::Focus(tela->txt_valor_bruto);  // stores 5 and calculates
        ui::user::Type(tela->txt_pct_ipi, "10");
        ui::user::Focus(tela->cmd_ok);
        ASSERT_EQ(item->SubTotal, Moeda(50));
        ASSERT_EQ(TributoEntrada(*item, T::IPI, kValorEntrada), Moeda(5));
        if (fecho == 0) ui::user::Click(tela->cmd_sair);
        if (fecho == 1) ui::user::CloseWindow(*tela);
        if (fecho == 2) ui::user::Click(tela->cmd_ok);
        EXPECT_FALSE(tela->IsLoaded());
        EXPECT_EQ(tela->bolConfirmado, fecho == 2);
        if (fecho == 2) {
            EXPECT_EQ(item->Quantidade, Moeda(5));
            EXPECT_EQ(item->SubTotal, Moeda(50));
            EXPECT_EQ(item->CST, "00");
            EXPECT_EQ(item->cDPProduto()->DadosProduto()->CustoNormal, Moeda(11));  // (5 + 50) / 5
        } else {
            EXPECT_EQ(item->Quantidade, Moeda(2));
            EXPECT_EQ(item->ValorBruto, Moeda(10));
            EXPECT_EQ(item->SubTotal, rt::Currency());
            EXPECT_EQ(TributoEntrada(*item, T::IPI, kValorEntrada), rt::Currency());
            EXPECT_EQ(TributoEntrada(*item, T::PIS, kTaxaEntrada), rt::Currency());
            EXPECT_EQ(item->CST, "");  // the tax rule's codes went too
            EXPECT_EQ(item->DPTransportes()->ValorFrete, Moeda(4));
            EXPECT_EQ(item->cDPProduto()->DadosProduto()->CustoNormal, Moeda(3.75));
            EXPECT_EQ(item->DescFormulaCusto, "");
        }
        EXPECT_EQ(mov->ObtenhaItemPeloCodigoDoProduto("P2"), item);
    }
}

// The substitution frame opens only for tax code 2; its figures load and
// are stored back either way.
TEST_F(EntradaDadosProdutoTest, TheSubstitutionFrameOnlyForTaxCodeTwo) {
    for (const char* produto : {"P1", "P2"}) {
        SCOPED_TRACE(produto);
        mov->ItemMovimentacao(nullptr);
        item = ItemNoPedido(Produto(produto));
        item->PreencheValorTributacao(T::IcmsSubstituicao, kTaxaEntrada, Moeda(18));
        auto tela = Abre(item);
        EXPECT_EQ(tela->fra_substituicao.Enabled(), std::string(produto) == "P2");
        EXPECT_EQ(tela->txt_aliq_subst.Text(), "18,00");
        EXPECT_EQ(tela->txt_aliq_subst.CanTakeFocus(), std::string(produto) == "P2");
        EXPECT_TRUE(tela->PreencheObjeto());
        EXPECT_EQ(TributoEntrada(*item, T::IcmsSubstituicao, kTaxaEntrada), Moeda(18));
        tela->Unload();
    }
}

// Manual mode: the code typed, looked up on Enter (an empty one opens the
// product lookup), and the product attached at OK.
TEST_F(EntradaDadosProdutoTest, ManualModeLooksTheCodeUpOnEnter) {
    std::shared_ptr<cDPItemMovimentacao> novo;
    auto tela = AbreManual(novo);
    ASSERT_TRUE(tela->txt_codigoproduto.Enabled());

    telas->ExpectModal<consulta_produtos>("consulta_produtos", [](consulta_produtos& t) {
        ui::user::ChooseItem(t.cbo_campo, "Código");
        ui::user::ChooseItem(t.cbo_criterio, "igual a");
        ui::user::Type(t.txt_condicao, "P2");
        ui::user::Keystroke(t, ui::vbKeyReturn);
        ui::user::ClickCell(t.grdOutlook, t.grdOutlook.RowBase(), 1);
        ui::user::Keystroke(t, ui::vbKeyReturn);
    });
    ui::user::PressKey(*tela, ui::vbKeyReturn);
    EXPECT_EQ(tela->txt_codigoproduto.Text(), "P2");
    EXPECT_EQ(Foco(*tela), "txt_codigoproduto");

    ui::user::PressKey(*tela, ui::vbKeyReturn);
    EXPECT_EQ(tela->lbl_descricao.Caption(), "ARRUELA");
    EXPECT_EQ(tela->lbl_unidade.Caption(), "KG");
    EXPECT_EQ(tela->custo.Caption(), "3,75");
    EXPECT_EQ(Foco(*tela), "txt_quantidade");

    // The same code again moves on without a lookup; an unknown one empties
    // the description and unit without a message.
    ui::user::Focus(tela->txt_codigoproduto);
    ui::user::PressKey(*tela, ui::vbKeyReturn);
    EXPECT_EQ(Foco(*tela), "txt_quantidade");
    ui::user::Focus(tela->txt_codigoproduto);
    tela->txt_codigoproduto.SetText("ZZ");
    ui::user::PressKey(*tela, ui::vbKeyReturn);
    EXPECT_EQ(tela->lbl_descricao.Caption(), "");
    EXPECT_EQ(tela->lbl_unidade.Caption(), "");
    EXPECT_EQ(tela->custo.Caption(), "0");
    EXPECT_TRUE(caixas->Boxes().empty());
    // Only the display: the item has no product until OK.
    EXPECT_EQ(novo->cDPProduto()->Codigo, "");
}

// At OK the product must be found and not yet in the grid, or the dialog
// stays open with the item without a product. An OK again after a refused
// check finds the item under its own code and closes.
TEST_F(EntradaDadosProdutoTest, ManualModeOkAttachesTheProductOnce) {
    ItemNoPedido(Produto("P1"));
    std::shared_ptr<cDPItemMovimentacao> novo;
    auto tela = AbreManual(novo);
    struct Recusa {
        const char* codigo;
        const char* mensagem;
    } recusas[] = {{"P1", "Item já lançado na grade!"}, {"ZZ", "Produto não localizado ou inativo no sistema!"}};
    for (const Recusa& r : recusas) {
        SCOPED_TRACE(r.codigo);
        tela->txt_codigoproduto.SetText(r.codigo);
        caixas->ExpectMsgBox();
        ui::user::Click(tela->cmd_ok);
        EXPECT_EQ(caixas->LastBox().prompt, r.mensagem);
        EXPECT_TRUE(tela->IsLoaded());
        EXPECT_EQ(novo->cDPProduto()->Codigo, "");
        EXPECT_EQ(mov->ItemMovimentacao()->Count(), 1);
    }

    tela->txt_codigoproduto.SetText("P2");
    caixas->ExpectMsgBox();
    ui::user::Click(tela->cmd_ok);
    EXPECT_EQ(caixas->LastBox().prompt, "Quantidade Não Pode Ser Zero");
    EXPECT_EQ(Foco(*tela), "txt_quantidade");
    EXPECT_EQ(tela->lbl_descricao.Caption(), "ARRUELA");

    DigitaQuantidade(*tela, "4");
    tela->txt_valor_bruto.SetText("5");
    ui::user::Click(tela->cmd_ok);
    EXPECT_FALSE(tela->IsLoaded());
    EXPECT_TRUE(tela->bolConfirmado);
    EXPECT_EQ(mov->ItemMovimentacao()->Count(), 2);
    EXPECT_EQ(mov->ObtenhaItemPeloCodigoDoProduto("P2"), novo);
    EXPECT_EQ(novo->cDPProduto()->Descricao, "ARRUELA");
    // Calculated again once the product was attached: the unit cost is the
    // real product's, (0 + 20) / 4.
    EXPECT_EQ(novo->cDPProduto()->DadosProduto()->CustoNormal, Moeda(5));
    EXPECT_EQ(novo->SubTotal, Moeda(20));
}

// "Sair" after an OK whose check failed takes the item out of the grid
// again; a request without the grid's collection is an empty one.
TEST_F(EntradaDadosProdutoTest, ManualModeSairAndARequestWithoutTheGrid) {
    std::shared_ptr<cDPItemMovimentacao> novo;
    auto tela = AbreManual(novo);
    tela->txt_codigoproduto.SetText("P2");
    caixas->ExpectMsgBox();
    ui::user::Click(tela->cmd_ok);
    ASSERT_EQ(mov->ItemMovimentacao()->Count(), 1);
    ui::user::Click(tela->cmd_sair);
    EXPECT_FALSE(tela->bolConfirmado);
    EXPECT_EQ(mov->ItemMovimentacao()->Count(), 0);
    EXPECT_EQ(novo->cDPProduto()->Codigo, "");

    auto semGrade = AbreManual(novo);
    semGrade->dtoTelaLanc->colGeral = nullptr;
    semGrade->txt_codigoproduto.SetText("P1");
    DigitaQuantidade(*semGrade, "1");
    semGrade->txt_valor_bruto.SetText("2");
    ui::user::Click(semGrade->cmd_ok);
    EXPECT_TRUE(semGrade->bolConfirmado);
    EXPECT_EQ(mov->ObtenhaItemPeloCodigoDoProduto("P1"), novo);
}

// Openers reach the dialog by its form name through its face.
TEST_F(EntradaDadosProdutoTest, OpenedThroughItsFace) {
    item = ItemNoPedido(Produto("P1"));
    auto tela = telas_movimento::AtualComo<face::frm_movimento_dados_produto>("frm_movimento_dados_produto");
    ASSERT_TRUE(tela);
    EXPECT_EQ(tela->Caption(), "Lançamento Dados Produtos");
    tela->dtoTelaLanc->ItemMovimento = item;
    telas->ExpectModal<frm_movimento_dados_produto>("frm_movimento_dados_produto", [](frm_movimento_dados_produto& t) {
        DigitaQuantidade(t, "3");
        t.txt_valor_bruto.SetText("2");
        ui::user::Click(t.cmd_ok);
    });
    tela->Show(ui::Modality::Modal);
    telas_movimento::Solta("frm_movimento_dados_produto", tela.get());
    EXPECT_TRUE(tela->bolConfirmado);
    EXPECT_EQ(item->SubTotal, Moeda(6));
    EXPECT_NE(telas_movimento::AtualComo<face::frm_movimento_dados_produto>("frm_movimento_dados_produto"), tela);
}

}  // namespace
