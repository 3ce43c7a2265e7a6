#pragma once
// A small layout with the report frame's header: the labels the frame
// fills, the filter summary's four boxes under "Filtros:", two detail lines
// and the footer. Its toolbar clicks go to the frame with the request it
// was given (none by default), and it counts its runs.

#include <reports/cRelatorios.h>

#include <domain/email/dtoDadosEnvioEmail.h>

#include <report/Report.h>

#include <memory>
#include <string>

class arCabecalhoTeste : public rpt::Report {
public:
    arCabecalhoTeste() {
        Name = "arCabecalhoTeste";
        Caption = "Relatório de Teste";
        DocumentName = "Vendas";
        auto& ph = AddSection(rpt::SectionKind::PageHeader, "PageHeader", 2400);
        Rotulo(ph, "lblEmpresaFixo", 0, 0, 1200).Caption = "Empresa:";
        Rotulo(ph, "lblempresa", 1300, 0, 6000);
        Rotulo(ph, "lbl_cidade", 1300, 300, 4000);
        Rotulo(ph, "lbl_data_atual", 8000, 0, 2000);
        Rotulo(ph, "lblRelatorioFixo", 0, 600, 1200).Caption = "Relatório:";
        Rotulo(ph, "lbl_tiporelatorio", 1300, 600, 6000);
        Rotulo(ph, "lblFiltros", 0, 900, 1200).Caption = "Filtros:";
        Caixa(ph, "Filtro", 1300, 900, 2000);
        Caixa(ph, "FiltroNome", 3400, 900, 2000);
        Caixa(ph, "Filtro1", 5600, 900, 2000);
        Caixa(ph, "FiltroNome1", 7700, 900, 2000);
        auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 300);
        Caixa(d, "Produto", 0, 0, 4000);
        auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter", 300);
        Rotulo(pf, "lbl_datarodape", 0, 0, 3000);
        Rotulo(pf, "lbl_tarvo", 4000, 0, 4000);
    }

    // What the header is asked for.
    bool comFiltro = true;
    std::string razaoFantasia;
    std::shared_ptr<rt::Collection> filtros;
    std::shared_ptr<dtoDadosEnvioEmail> dadosEmail;
    int execucoes = 0;
    cRelatorios relatorios;

    void DataInitialize() override {
        ++execucoes;
        Fields.Add("Produto");
        linha_ = 0;
        relatorios.MontaCabecalho(*this, comFiltro, "Relatório de Teste", filtros, razaoFantasia);
        // Labels only a header leaves alone: the footer's fixed text.
        for (const auto& s : AllSections())
            for (const auto& c : s->AllControls())
                if (c->Name == "lbl_tarvo") static_cast<rpt::Label&>(*c).Caption = cRelatorios::TextoRodape();
    }
    void FetchData(bool& eof) override {
        static const char* const produtos[] = {"ARROZ TIPO 1", "FEIJÃO CARIOCA"};
        if (linha_ >= 2) return;
        Fields["Produto"].Value = std::string(produtos[linha_++]);
        eof = false;
    }
    void ToolbarClick(const std::string& ferramenta) override {
        relatorios.GeraPDFExcel(ferramenta, *this, dadosEmail);
    }

private:
    static rpt::Label& Rotulo(rpt::Section& s, const char* nome, int left, int top, int width) {
        auto& l = s.Add<rpt::Label>(nome);
        l.Left = left;
        l.Top = top;
        l.Width = width;
        l.Height = 250;
        return l;
    }
    static rpt::TextBox& Caixa(rpt::Section& s, const char* campo, int left, int top, int width) {
        auto& t = s.Add<rpt::TextBox>(std::string("txt") + campo);
        t.DataField = campo;
        t.Left = left;
        t.Top = top;
        t.Width = width;
        t.Height = 1000;
        t.MultiLine = true;
        return t;
    }
    int linha_ = 0;
};
