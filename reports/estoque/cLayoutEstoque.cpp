/*
 * Supplies the stock layouts with their page header, column captions and boxes, number masks and
 * running sums. CabecalhoDadosObjeto creates the header controls at design time, and
 * IniciaCabecalhoDadosObjeto later fills the fields bound to them from the DPRelatorio object.
 * Masks are plain format strings, and Casas reads the number of decimals back from them so that
 * Soma can round as the page does.
 */
#include <reports/estoque/cLayoutEstoque.h>

#include <reports/vendas/ImpOrcamentoDetalhes.h>

#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/relatorios/cDPRelatorio.h>

#include <rt/Date.h>
#include <rt/Format.h>

std::string cLayoutEstoque::Mascara(uint8_t casasDecimais) {
    // The point is kept even for zero places, so Mascara(0) is "##,###,##0.".
    return "##,###,##0." + std::string(casasDecimais, '0');
}

std::string cLayoutEstoque::Formata(double valor, const std::string& formato) {
    return rt::Format(rt::Variant(valor), formato);
}

int cLayoutEstoque::Casas(const std::string& formato) {
    const std::size_t ponto = formato.find('.');
    if (ponto == std::string::npos) return 0;
    int casas = 0;
    // Counting stops at the first other character, so "0.00;-0.00" gives 2, and "##,###,##0.000"
    // gives 3.
    for (std::size_t i = ponto + 1; i < formato.size() && (formato[i] == '0' || formato[i] == '#'); ++i) ++casas;
    return casas;
}

double cLayoutEstoque::Soma(double acumulado, double valor, const std::string& formato) {
    // Rounding at each step makes the total agree with the printed figures: at two places 1.004
    // plus 1.004 is carried as 1.00 and then 2.00, where the exact sum would print 2.01.
    return rt::RoundHalfAway(acumulado + valor, Casas(formato));
}

int cLayoutEstoque::CabecalhoDadosObjeto(rpt::Section& s, int largura, bool comPeriodo) {
    Rotulo(s, "lblEmpresas", "Empresas", 60, 60, 1200, 240, rpt::Alignment::Left, true);
    Caixa(s, "txtEmpresa", 1300, 60, largura - 3000).Font.Bold = true;
    Caixa(s, "txtDataAtual", largura - 1560, 60, 1500, {}, rpt::Alignment::Right);
    Rotulo(s, "lblRelatorio", "Relatório", 60, 330, 1200, 240, rpt::Alignment::Left, true);
    Caixa(s, "txtRelatorio", 1300, 330, largura - 3000).Font.Bold = true;
    Caixa(s, "txtMarca", largura - 1560, 330, 1500, {}, rpt::Alignment::Right);
    int y = 600;
    if (comPeriodo) {
        Rotulo(s, "lblPeriodo", "Referente a ", 60, y, 1200, 240, rpt::Alignment::Left, true);
        Caixa(s, "txtPeriodo", 1300, y, 5000);
        y += 270;
    } else {
        // The box is created even without a period, only hidden, so that a txtPeriodo control
        // exists in both forms. The header then takes 660 instead of 930.
        auto& periodo = Caixa(s, "txtPeriodo", 1300, y, 5000);
        periodo.Visible = false;
    }
    Linha(s, "linCabecalho", y + 20, 60, largura - 60);
    return y + 60;
}

void cLayoutEstoque::IniciaCabecalhoDadosObjeto(std::initializer_list<const char*> campos) {
    const cDPRelatorio& cab = Cabecalho();
    MontaCabecalho(true, cab.Relatorio, std::make_shared<rt::Collection>());
    // Fields are declared before they are filled, both by PreencheCabecalhoDadosObjeto and by the
    // date line at the end.
    DeclaraCampos(campos);
    DeclaraCampos({"txtDataAtual", "txtMarca"});
    PreencheCabecalhoDadosObjeto(cab);
    Campo("txtDataAtual") = rt::Format(rt::Variant(rt::Today()), "dd/mm/yyyy");
}

const cDPRelatorio& cLayoutEstoque::Cabecalho() {
    // The empty object stays in DPRelatorio, so the reference answered remains valid after the
    // call.
    if (!DPRelatorio) DPRelatorio = std::make_shared<cDPRelatorio>();
    return *DPRelatorio;
}

void cLayoutEstoque::Legendas(rpt::Section& s, const Coluna* colunas, std::size_t n, int top, double fonte) {
    for (std::size_t i = 0; i < n; ++i) {
        const Coluna& c = colunas[i];
        auto& l = Rotulo(s, c.rotulo, c.legenda, c.left, top, c.width, 240,
                         c.numero ? rpt::Alignment::Right : rpt::Alignment::Left, true);
        if (fonte > 0) l.Font.Size = fonte;
    }
}

void cLayoutEstoque::Caixas(rpt::Section& s, const Coluna* colunas, std::size_t n, int top, double fonte) {
    for (std::size_t i = 0; i < n; ++i) CaixaColuna(s, colunas[i].campo, colunas[i].left, top, colunas[i].width,
                                                    colunas[i].numero, fonte);
}

rpt::TextBox& cLayoutEstoque::CaixaColuna(rpt::Section& s, const std::string& nome, int left, int top, int width,
                                          bool numero, double fonte) {
    auto& t = Caixa(s, nome, left, top, width, {}, numero ? rpt::Alignment::Right : rpt::Alignment::Left);
    if (fonte > 0) t.Font.Size = fonte;
    return t;
}

void cLayoutEstoque::ReportEnd() { colItens.reset(); }

std::string FormatoEstoqueDaEmpresa(std::shared_ptr<cDPParametrosSistema>& parametros) {
    // The caller gets the parameters through its own pointer too, and that pointer is replaced
    // even when nothing could be read.
    parametros = ParametrosDaEmpresaLogada();
    return parametros ? parametros->FormatoDecimalEstoque : std::string();
}
