#pragma once
// The rural-contribution entries report ("Entradas com FunRural"): the
// company and title once, on the first page; one band per rural producer
// followed by its invoices in arEntradasFunRuralDetalhe with their
// "Totais"; "Totais Gerais" over every producer at the end. It keeps the
// printer's paper size.

#include <reports/entradas/cLayoutEntradasFornecedor.h>

class arEntradasFunRuralDetalhe : public cLayoutNotasFornecedor {
public:
    arEntradasFunRuralDetalhe();

private:
    void FetchData(bool& eof) override;
};

class arEntradasFunRural : public cLayoutEntradasFornecedor {
public:
    arEntradasFunRural();

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
};
