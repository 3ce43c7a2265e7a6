#pragma once
// What the client and person listings share: the request and the rows, the
// grouping by the caller's grouping with a count per group and for the
// report, the listing's page footer, and the walk over the rows: the
// caller's collection, or the rows that stream from the mapper (linhas),
// made as they print and none kept. The billing address of a row is the
// sub-layout ar_subListClienteEndCobranca, made anew for each row and
// handed that row.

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
    // That row itself, which the parent hands (its rows may stream and
    // keep no earlier one); without it, row i of colTitulos.
    std::shared_ptr<dtoRelatorioPessoa> linha;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    bool lido_ = false;
};

class cLayoutListagemPessoas : public cLayoutRelatorio {
public:
    std::shared_ptr<dtoListagemClientes> IListagemCliente;
    std::shared_ptr<rt::Collection> colTitulos;  // dtoRelatorioPessoa, "1" ... "n"
    // The rows as the mapper streams them; walked instead of colTitulos when
    // set, and released when the report ends.
    std::shared_ptr<LinhasRelatorio> linhas;

protected:
    // The report header's height and the detail's design; the group header
    // and footer, the page footer and the report footer are the listings'.
    cLayoutListagemPessoas(std::string nome, int largura, const char* campoContado);
    // The walk over the rows started again.
    void IniciaLinhas();
    // The next row; nothing at the end.
    std::shared_ptr<dtoRelatorioPessoa> ProximaLinha();
    // A new billing block for the current row, placed at topo in the detail.
    void ColocaEnderecoCobranca(int topo);
    void ReportEnd() override;

private:
    CursorChaveado cursor_;
    std::shared_ptr<dtoRelatorioPessoa> atual_;  // the row last read
};
