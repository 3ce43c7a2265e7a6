#pragma once
// The synthetic person listing: one line per person with its documents and
// phones (and the ICMS reduction when the request asks for the tax column),
// optionally its address, its notes and its billing address, grouped by the
// caller's grouping. The detail's height and blocks follow the three
// switches of the request, row by row.

#include <reports/listagens/cLayoutListagemPessoas.h>

class ar_ListPessoaSintetico : public cLayoutListagemPessoas {
public:
    ar_ListPessoaSintetico();

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void Format(rpt::Section& section) override;
    void ApresentaDadosPgto();
    void MostraBloco(const char* prefixo, bool visivel);
    void MoveBloco(const char* prefixo, int topo);
    int topoObservacoes_ = 0;
};
