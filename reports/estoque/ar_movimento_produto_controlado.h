#pragma once
// The Federal Police monthly map of the controlled products: one line per
// purchase or sale of the period, the quantity converted into the
// controlled unit, under the fixed headings of the ministry; grouped by
// NCM (the column then shows the client's licence) or in one group, each
// with its total. The statement is the screen's, run here through the
// persistence manager.
//
// A row whose secondary unit has no conversion factor (0 or none) prints
// without quantity; the rows after it print as usual.

#include <reports/estoque/cLayoutControlados.h>

#include <rt/Date.h>

#include <string>
#include <vector>

class ar_movimento_produto_controlado : public cLayoutControlados {
public:
    ar_movimento_produto_controlado();

    // Set by the screen before the layout runs.
    bool bolEntrada = true;
    bool bolAgrupadoNCM = false;
    std::string SqlQuery;
    rt::Date Inicio, Fim;

    struct TRegistroControladoPF {
        int32_t CodProduto = 0;
        std::string CodNCM;
        int16_t Dia = 0;  // 0: the line has no date
        std::string NotaFiscal, RazaoSocial, Endereco, Cidade, UF, CNPJCPF, Quantidade, Unidade, LicencaPF;
    };

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;

    std::vector<TRegistroControladoPF> registros_;
    size_t linha_ = 0;
};
