/*
 * Places the period and title-condition captions under the common header block and fills their
 * boxes from the header object, so the field names in both methods must agree.
 */
#include <reports/financeiro/cLayoutFinanceiro.h>

void cLayoutFinanceiro::CabecalhoComPeriodo(rpt::Section& s, int largura) {
    // The row moves down with the value BlocoCabecalho returns for its block.
    const int y = 60 + BlocoCabecalho(s, 60, largura);
    Rotulo(s, "lblPeriodoFixo", "Periodo:", 60, y, 1000, 240, rpt::Alignment::Left, true);
    Caixa(s, "txtFiltroPeriodo", 1100, y, 4000);
    Rotulo(s, "lblCondicaoFixo", "Condição do Titulo:", 5200, y, 1900, 240, rpt::Alignment::Left, true);
    Caixa(s, "txtFiltroRelatorio", 7140, y, 3000);
    s.Height = y + 300;
}

void cLayoutFinanceiro::IniciaDados(const std::vector<const char*>& campos) {
    const cDPRelatorio& cab = Cabecalho();
    MontaCabecalho(true, cab.Relatorio);
    for (const char* c : campos) Fields.Add(c);
    Fields.Add("txtRodape");
    Campo("txtRodape") = cab.Versao;
    Campo("txtFiltroPeriodo") = cab.Periodo;
    Campo("txtFiltroRelatorio") = cab.Versao;
}
