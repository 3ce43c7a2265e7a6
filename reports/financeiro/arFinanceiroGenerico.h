#pragma once
// The general analytic receivables (kind 1) and payables (kind 8) report:
// the master prints the header, the column captions and the report's
// totals; its child prints one line per title, each line followed, when
// asked, by the title's observations or its payment lines (two small
// sub-layouts that the grouped analytic layouts use too).

#include <reports/financeiro/cLayoutFinanceiro.h>

#include <memory>
#include <string>
#include <string_view>

class cDPFinanceiroRelatorio;

class arFinanceiroGenerico : public cLayoutFinanceiro {
public:
    arFinanceiroGenerico();

private:
    void DataInitialize() override;
    void ReportStart() override;
    void Format(rpt::Section& secao) override;
    void ReportEnd() override;
};

// The title lines of the general report.
class arSubFinanceiroGeralAnalitico : public cLayoutRelatorio {
public:
    arSubFinanceiroGeralAnalitico();

    std::shared_ptr<LinhasRelatorio> linhasFinanceiro;
    bool bolDadosPagamento = false;
    bool bolObservacoes = false;
    std::string strTipoPeriodo;
    bool bolReceber = true;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void ReportEnd() override;
    CursorChaveado cursor_;
};

// The payment lines of a settled title.
class ar_SubFinanceiroDadosPgto : public cLayoutRelatorio {
public:
    ar_SubFinanceiroDadosPgto();

    std::shared_ptr<rt::Collection> colDadosPagamento;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void ReportEnd() override;
    CursorChaveado cursor_;
};

// A title's observations.
class arSubFinanceiroObservacoes : public cLayoutRelatorio {
public:
    arSubFinanceiroObservacoes();

    std::string strObservacoes;
    int intLargura = 0;  // the title line's width, the note's room; 0 keeps the designed width

private:
    void DataInitialize() override;
};

// The lines of 240 twips a note wrapped in a box of that width takes, one
// at least.
int LinhasDaNota(std::string_view nota, int largura);

// What a title line of the analytic layouts prints under it: its
// observations when they are asked for (and it has any), else its payment
// lines when those are asked for and the title is settled. The control's
// previous child is dropped either way.
// The control under a title line that holds its observations or payment
// lines ("arSubDadosPagamento"), at the foot of the detail.
void SubRelatorioSobTitulo(rpt::Section& detalhe, int largura);
// The row's payment lines are read only when they print (reading them makes
// an empty collection on every row that has none).
void SubRelatorioDoTitulo(rpt::SubReport& controle, bool observacoes, bool dadosPagamento, bool baixado,
                          const cDPFinanceiroRelatorio& titulo);
