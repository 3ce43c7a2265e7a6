#pragma once
// The health-authority map of the controlled products: the incoming or the
// outgoing movements of the period, one line per item, as the screen's
// statement selects them (run here through the persistence manager).
// Entries are grouped per supplier under "Fornecedor:"; exits form one
// group with no header and show the seller and the client. The footer
// quotes the regulation and the report ends with the company's signature
// line.

#include <reports/estoque/cLayoutControlados.h>

#include <rt/Date.h>

#include <string>
#include <vector>

class ar_anvisa_entorpecente : public cLayoutControlados {
public:
    ar_anvisa_entorpecente();

    // Set by the screen before the layout runs.
    bool bolEntrada = true;
    std::string SqlQuery;
    rt::Date Inicio, Fim;

    // One result row, in result order.
    struct TRegistroAnvisa {
        int32_t ID = 0;
        std::string Fornecedor;
        rt::Variant DataEntrada;
        std::string NotaEntrada, Produto, Quantidade, Lote;
        rt::Variant Validade;
        std::string Controle, Vendedor;
        rt::Variant DataVenda;
        std::string NotaSaida, CPFCliente, NomeCliente, EnderecoCliente;
    };

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void PreencheVariaveis();

    std::vector<TRegistroAnvisa> registros_;
    size_t linha_ = 0;
};
