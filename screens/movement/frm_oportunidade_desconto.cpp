#include <screens/movement/frm_oportunidade_desconto.h>

#include <screens/movement/TelasMovimento.h>

#include <core/ProtegeChamada.h>
#include <core/cUtlGeral.h>
#include <creators/cCrdCadastros.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/interfaces/cIUtilitariosCadastros.h>

#include <rt/Format.h>

HOLVEX_REGISTRA_TELA(frm_oportunidade_desconto);

namespace {

constexpr const char* kFormatoPercentual = "##,##0.00";
constexpr int kLarguraCaixa = 1900;
// The unit price captions are wider than their boxes.
constexpr int kLarguraRotuloUnitario = 2260;
constexpr int kAlturaCaixa = 315;
// A label sits this far above its box.
constexpr int kAcimaDaCaixa = 300;

// A formatted number read back as the screen shows it.
rt::Currency Lido(const std::string& texto) {
    std::string t = texto;
    return rt::Currency::FromDouble(cUtlGeral().fValidaValor(t));
}

}  // namespace

frm_oportunidade_desconto::frm_oportunidade_desconto() {
    ui::WindowLook janela = Window();
    janela.borderStyle = 0;
    janela.controlBox = false;
    janela.minButton = false;
    janela.maxButton = false;
    janela.showInTaskbar = false;
    janela.startUpPosition = 2;
    SetWindow(janela);
    Move(0, 0, 5280, 4635);
    for (ui::Control* c : Controls()) c->SetLibrary(ui::ControlLibrary::Suite);

    lblTitulo.SetCaption("Oportunidade de desconto!");
    lblTitulo.SetFontBold(true);
    lblTitulo.SetAlignment(ui::Alignment::Center);
    lblTitulo.SetBackColor(ui::RGB(0, 64, 128));
    lblTitulo.SetForeColor(ui::vbWhite);
    lblTitulo.Move(0, 0, 5280, 375);
    lblTitulo.SetSpansWidth(true);
    ugbDados.Move(0, 375, 5280, 4520);
    ugbDados.SetSpansWidth(true);

    for (ui::TextBox* t : {&utxtValorAtual, &utxtCompreMais, &utxtValorUnitarioAtual, &utxtValorUnitarioComDesconto}) {
        t->SetEnabled(false);
        t->SetLocked(true);
        t->SetAlignment(ui::Alignment::Right);
    }
    for (ui::Label* l : {&lblGanheDesconto, &lblPercentualDesconto}) l->SetAlignment(ui::Alignment::Center);
    lblPercentualDesconto.SetFontBold(true);
    lblPercentualDesconto.SetFontSize(24);
    lblPercentualDesconto.Move(600, 1880, 4060, 600);
    lblGanheDesconto.Move(120, 1650, 5040, 255);
    ubNaoObrigado.SetCaption("Não, obrigado");
    ubComprarMais.SetCaption("Comprar mais");

    ubNaoObrigado.Click = [this] {
        curValorSelecionado = rt::Currency();
        Unload();
    };
    ubComprarMais.Click = [this] { ubComprarMais_Click(); };
}

frm_oportunidade_desconto::~frm_oportunidade_desconto() = default;

rt::Currency frm_oportunidade_desconto::ComDesconto(rt::Currency base, rt::Currency percentual) {
    const rt::Currency desconto = rt::Currency::FromDouble(base.ToDouble() * (percentual.ToDouble() / 100.0));
    return base - desconto;
}

std::string frm_oportunidade_desconto::Venda(rt::Currency valor) const {
    return rt::Format(rt::Variant(valor.ToDouble()), parametros_ ? parametros_->FormatoDecimalVenda : "");
}

std::string frm_oportunidade_desconto::Estoque(rt::Currency valor) const {
    return rt::Format(rt::Variant(valor.ToDouble()), parametros_ ? parametros_->FormatoDecimalEstoque : "");
}

void frm_oportunidade_desconto::Alturas(int grupo, int janela) {
    ugbDados.SetHeight(grupo);
    Move(Left(), Top(), Width(), janela);
}

void frm_oportunidade_desconto::Form_Load() {
    ProtegeChamada(Caption() + " - Form_Load", [&] {
        auto utilitarios = cCrdCadastros().CrieUtilitariosCadastros();
        if (utilitarios) parametros_ = utilitarios->CarregaDominioProblemaParametrosSistema(
                             utilitarios->CarregaDominioProblemaEmpresa());
        LayoutInicial();
        if (ModoItem())
            LayoutItem();
        else if (curTotalDaVenda < curDefinicaoNoDesconto)
            LayoutCompreMais();
        else
            LayoutAlcancado();
        lblPercentualDesconto.SetCaption(rt::Format(rt::Variant(curPercentualDesconto.ToDouble()), kFormatoPercentual) +
                                         "%");
    });
}

void frm_oportunidade_desconto::Form_Activate() {
    ProtegeChamada(Caption() + " - Form_Activate", [&] { ubComprarMais.SetFocus(); });
}

// Every opening starts from here: both price pairs and the "Compre mais"
// pair shown in their places, the buttons under them.
void frm_oportunidade_desconto::LayoutInicial() {
    lblGanheDesconto.SetCaption("E ganhe:");
    lblGanheDesconto.SetTop(1650);
    lblPercentualDesconto.SetTop(1880);
    lblValorAtual.SetCaption("Total Venda Atual R$");
    lblCompreMais.SetCaption("Compre mais");
    lblPrecoUnitarioAtual.SetCaption("Valor R$ (Sem desconto)");
    lblValorUnitarioComDesconto.SetCaption("Valor R$ (Com desconto)");
    lblValorAtual.Move(600, 1080 - kAcimaDaCaixa, kLarguraCaixa, 255);
    utxtValorAtual.Move(600, 1080, kLarguraCaixa, kAlturaCaixa);
    lblCompreMais.Move(2760, 1080 - kAcimaDaCaixa, kLarguraCaixa, 255);
    utxtCompreMais.Move(2760, 1080, kLarguraCaixa, kAlturaCaixa);
    lblPrecoUnitarioAtual.Move(600, 3180 - kAcimaDaCaixa, kLarguraRotuloUnitario, 255);
    utxtValorUnitarioAtual.Move(600, 3180, kLarguraCaixa, kAlturaCaixa);
    lblValorUnitarioComDesconto.Move(2900, 3180 - kAcimaDaCaixa, kLarguraRotuloUnitario, 255);
    utxtValorUnitarioComDesconto.Move(2760, 3180, kLarguraCaixa, kAlturaCaixa);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&lblCompreMais, &utxtCompreMais, &lblPrecoUnitarioAtual,
                                                              &utxtValorUnitarioAtual, &lblValorUnitarioComDesconto,
                                                              &utxtValorUnitarioComDesconto})
        c->SetVisible(true);
    ubNaoObrigado.Move(600, 3705, kLarguraCaixa, 495);
    ubComprarMais.Move(2760, 3705, kLarguraCaixa, 495);
    ubComprarMais.SetCaption("Comprar mais");
    Alturas(4520, 4635);
}

void frm_oportunidade_desconto::LayoutItem() {
    lblValorAtual.SetCaption("Quantidade atual");
    lblCompreMais.SetCaption("Compre mais");
    utxtValorAtual.SetText(Estoque(curQuantidadeAtual));
    utxtCompreMais.SetText(Estoque(curDefinicaoNoDesconto - curQuantidadeAtual));
    if (curValorUnitario > rt::Currency()) {
        utxtValorUnitarioAtual.SetText(Venda(curValorUnitario));
        utxtValorUnitarioComDesconto.SetText(Venda(ComDesconto(curValorUnitario, curPercentualDesconto)));
    } else {
        utxtValorUnitarioAtual.SetText(Venda(rt::Currency()));
        utxtValorUnitarioComDesconto.SetText(Venda(rt::Currency()));
    }
    // Reached as the box shows it: a rest that formats to 0 counts as none.
    if (Lido(utxtCompreMais.Text()) <= rt::Currency()) {
        ubComprarMais.SetCaption("Aplicar desconto");
        lblCompreMais.SetVisible(false);
        utxtCompreMais.SetVisible(false);
        lblValorAtual.SetLeft(1980);
        utxtValorAtual.SetLeft(1680);
        lblGanheDesconto.SetCaption("Você ganhou um desconto de:");
    }
    Alturas(4520, 4635);
}

void frm_oportunidade_desconto::LayoutCompreMais() {
    lblValorAtual.SetCaption("Total Venda Atual R$");
    lblCompreMais.SetCaption("Compre mais");
    utxtValorAtual.SetText(Venda(curTotalDaVenda));
    utxtCompreMais.SetText(Venda(curDefinicaoNoDesconto - curTotalDaVenda));
    utxtValorUnitarioComDesconto.SetText(Venda(ComDesconto(curDefinicaoNoDesconto, curPercentualDesconto)));
    lblValorUnitarioComDesconto.SetLeft(1740);
    utxtValorUnitarioComDesconto.SetLeft(1700);
    lblGanheDesconto.SetCaption("Totalizando R$ " + Venda(curDefinicaoNoDesconto) + " e ganhe:");
    lblPrecoUnitarioAtual.SetVisible(false);
    utxtValorUnitarioAtual.SetVisible(false);
    Alturas(4520, 4635);
}

void frm_oportunidade_desconto::LayoutAlcancado() {
    lblValorAtual.SetCaption("Total Venda Atual R$");
    for (ui::Control* c : std::initializer_list<ui::Control*>{&lblCompreMais, &utxtCompreMais, &lblPrecoUnitarioAtual,
                                                              &utxtValorUnitarioAtual})
        c->SetVisible(false);
    lblValorUnitarioComDesconto.Move(2760, 795, kLarguraRotuloUnitario, 255);
    utxtValorUnitarioComDesconto.Move(2760, 1170, kLarguraCaixa, kAlturaCaixa);
    lblGanheDesconto.SetCaption("Você ganhou um desconto de:");
    lblGanheDesconto.SetTop(1750);
    lblPercentualDesconto.SetTop(2100);
    utxtValorAtual.SetText(Venda(curTotalDaVenda));
    utxtValorUnitarioComDesconto.SetText(Venda(ComDesconto(curTotalDaVenda, curPercentualDesconto)));
    ubComprarMais.SetCaption("Aplicar desconto");
    ubNaoObrigado.SetTop(3180);
    ubComprarMais.SetTop(3180);
    Alturas(4000, 4120);
}

void frm_oportunidade_desconto::ubComprarMais_Click() {
    ProtegeChamada(Caption() + " - ubComprarMais_Click", [&] {
        if (ModoItem())
            curValorSelecionado = Lido(utxtValorAtual.Text()) + Lido(utxtCompreMais.Text());
        else if (curTotalDaVenda > rt::Currency())
            curValorSelecionado =
                Lido(rt::Format(rt::Variant(curPercentualDesconto.ToDouble()), kFormatoPercentual));
        else
            curValorSelecionado = rt::Currency();
        Unload();
    });
}
