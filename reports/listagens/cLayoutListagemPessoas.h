#pragma once
// What the client and person listings share: the request and the rows, the
// grouping by the caller's grouping with a count per group and for the
// report, the listing's page footer, and the walk over the rows. The billing address of a row is the
// sub-layout ar_subListClienteEndCobranca, made anew for each row.

#include <reports/cLayoutRelatorio.h>

#include <rt/Collection.h>

#include <cstdint>
#include <memory>

class dtoListagemClientes;
class dtoRelatorioPessoa;

class ar_subListClienteEndCobranca : public cLayoutRelatorio {
public:
    ar_subListClienteEndCobranca();
    std::shared_ptr<rt::Collection> colTitulos;  // the parent's rows
    int32_t i = 0;  // the parent's current row

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    bool lido_ = false;
};

class cLayoutListagemPessoas : public cLayoutRelatorio {
public:
    std::shared_ptr<dtoListagemClientes> IListagemCliente;
    std::shared_ptr<rt::Collection> colTitulos;  // dtoRelatorioPessoa, "1" ... "n"

protected:
    // The report header's height and the detail's design; the group header
    // and footer, the page footer and the report footer are the listings'.
    cLayoutListagemPessoas(std::string nome, int largura, const char* campoContado);
    // The walk over colTitulos started again.
    void IniciaLinhas() { cursor_.Inicia(colTitulos); }
    // The next row; nothing at the end.
    std::shared_ptr<dtoRelatorioPessoa> ProximaLinha();
    // A new billing block for the current row, placed at topo in the detail.
    void ColocaEnderecoCobranca(int topo);
    void ReportEnd() override;

private:
    CursorChaveado cursor_;
};
