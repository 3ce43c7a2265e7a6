#pragma once
// The goal analysis report: every line compares sales with the quota over
// the chosen period, from the goal's start to the end of the period and
// over the whole goal, with last year's sales beside. The master prints
// the header and the seller lines (one group per seller with its products,
// or one group of all sellers); each seller's products come grouped by
// product group and, with sub-group levels, by sub-group.
//
// A share of 0 counts the whole quota; a quota of 0 prints 0 percentages
// (the lines after it print as usual). The accumulated objective prints as
// an amount like the others.

#include <reports/cLayoutRelatorio.h>

#include <rt/Collection.h>

#include <memory>
#include <string>
#include <vector>

class dtoCotaApuracao;
class dtoRelatorioMetaVendas;

// What the seller and product lines share: the ten columns and how each
// value is computed.
class cLayoutLinhaMeta : public cLayoutRelatorio {
public:
    std::shared_ptr<dtoRelatorioMetaVendas> dtoRelatorio;

protected:
    explicit cLayoutLinhaMeta(std::string nome);
    // The detail's fields, and a footer's totals: the amounts summed, each
    // percentage as the block's sales over its goal.
    static void CaixasDaLinha(rpt::Section& s, int top);
    static void TotaisDaLinha(rpt::Section& s, const char* prefixo, const char* legenda);
    void DeclaraCamposDaLinha();
    // The line's fields from a quota row (the zero-share rule applied).
    void PreencheLinha(const dtoCotaApuracao& cota);
    // The rows of the collection of that kind, in order.
    static std::vector<std::shared_ptr<dtoCotaApuracao>> DoTipo(const std::shared_ptr<rt::Collection>& c, int tipo);
};

class ar_SubRelMetaVendasCotaProduto : public cLayoutLinhaMeta {
public:
    ar_SubRelMetaVendasCotaProduto();

    std::shared_ptr<rt::Collection> ColecaoItens;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    // The product group of a sub-group: the first level's code followed by
    // zeros, as the product-group registration has it.
    void ObterDPGrupo(const std::string& subGrupo, std::string& codigo, std::string& nome);

    std::vector<std::shared_ptr<dtoCotaApuracao>> linhas_;
    size_t posicao_ = 0;
    std::string grupo_, subGrupo_;
};

class ar_SubRelMetaVendaVendedorProduto : public cLayoutLinhaMeta {
public:
    ar_SubRelMetaVendaVendedorProduto();

private:
    void ReportStart() override;
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void ReportEnd() override;

    std::vector<std::shared_ptr<dtoCotaApuracao>> linhas_;
    size_t posicao_ = 0;
};

class ar_RelMovimentoMetaVendas : public cLayoutRelatorio {
public:
    ar_RelMovimentoMetaVendas();

    std::shared_ptr<dtoRelatorioMetaVendas> dtoRelatorio;
    std::shared_ptr<rt::Collection> colFiltros;  // "De: " and "Até: "

private:
    void DataInitialize() override;
    void ReportStart() override;
    void ReportEnd() override;
};
