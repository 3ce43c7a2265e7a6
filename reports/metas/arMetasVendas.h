#pragma once
// The follow-up of a goal of the earlier goal model: per seller (goals by
// value) or per seller's product or supplier (goals by product or by
// supplier), what was sold, the daily average, the projection to the end of
// the period, the goal and how far it is reached, with totals. The values
// print as the texts the rows give, formatted "##,###,##0.00"; the running
// totals add the values as shown (rounded to two places), and a total over
// no day or no goal prints 0,00.

#include <reports/cLayoutRelatorio.h>

#include <cstdint>
#include <memory>

class cDPMetaVendas;
class cDPRelatorio;
class cDPRelatorioMetasVendas;

// The running totals of one block of goal lines, kept in the footer's fields.
class TotaisMetas {
public:
    void Zera();
    // The line's fields and the totals after it.
    void Linha(rpt::FieldList& campos, const cDPMetaVendas& linha, int16_t diasCorridos);

private:
    double vendas_ = 0, projecao_ = 0, projecaoFinal_ = 0, meta_ = 0;
};

// The two top layouts: the data-object header with "Dias Corridos".
class cLayoutMetasVendas : public cLayoutRelatorio {
public:
    std::shared_ptr<cDPRelatorio> DPRelatorio;
    std::shared_ptr<cDPRelatorioMetasVendas> DPMetasVendas;

protected:
    explicit cLayoutMetasVendas(std::string nome, bool comColunas);
    void DataInitialize() override;
    CursorChaveado cursor_;
};

class arMetasVendas : public cLayoutMetasVendas {
public:
    arMetasVendas();

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    TotaisMetas totais_;
};

class arMetasVendasAgrupadoItens : public cLayoutRelatorio {
public:
    arMetasVendasAgrupadoItens();

    std::shared_ptr<rt::Collection> colItens;  // cDPMetaVendas
    int16_t intTipoMetas = 0;  // 1 by product, otherwise by supplier
    int16_t intDiasCorridos = 0;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    CursorChaveado cursor_;
    TotaisMetas totais_;
};

class arMetasVendasAgrupado : public cLayoutMetasVendas {
public:
    arMetasVendasAgrupado();

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void ReportEnd() override;
};
