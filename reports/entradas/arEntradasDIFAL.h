#pragma once
// The DIFAL entries report ("Entradas com DIFAL"): the listing header with
// the screen's filter lines and, when the benefit box was ticked, the
// benefit text; then one band per supplier followed by its invoices in
// arEntradasDIFALDetalhe (the access key in eleven groups of four, the
// rates with "%") closed by its "Totais"; "Totais Gerais" over every
// supplier's totals at the end.

#include <reports/entradas/cLayoutEntradasFornecedor.h>

class arEntradasDIFALDetalhe : public cLayoutNotasFornecedor {
public:
    arEntradasDIFALDetalhe();

private:
    void FetchData(bool& eof) override;
};

class arEntradasDIFAL : public cLayoutEntradasFornecedor {
public:
    static constexpr const char* TextoBeneficio =
        "Utiliza o benefício  previsto no inciso VIII do art. 8º do Anexo IX do Decreto nº 4.852, de 29 de dezembro "
        "de 1997, RCTE";

    arEntradasDIFAL();

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
};
