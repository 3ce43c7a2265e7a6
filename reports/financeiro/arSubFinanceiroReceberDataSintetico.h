#pragma once
// The synthetic receivables and payables reports: one line per group (the
// mapper's rows are the groups), its name, number of titles, subtotal,
// interest, discount and balance, and the report's totals, the engine's
// sums of the printed lines. By issue date (kinds 5, 10), by party (6, 12,
// 15, 17), by rental point (7) and by document kind (13).

#include <reports/financeiro/cLayoutFinanceiro.h>

#include <functional>
#include <string>
#include <vector>

class cDPFinanceiroRelatorio;

class cLayoutFinanceiroSintetico : public cLayoutFinanceiro {
public:
    struct Total {
        const char* legenda;
        const char* caixa;
        const char* campo;
    };
    struct Desenho {
        // The line's fields: name, count, subtotal, interest, discount, balance.
        std::vector<const char*> linha;
        std::vector<const char*> legendas;  // the captions over them
        const char* legendaNome;  // the name caption's control
        const char* legendaSaldo;  // the balance caption's control
        bool cabecalhoEmTodaPagina = false;  // header and captions in the page header, no groups
        std::vector<const char*> campos;  // declared at data initialisation
        std::vector<Total> totais;
        std::function<std::string(const cDPFinanceiroRelatorio&, int16_t)> nome;
        std::function<std::string(int16_t)> legendaParte;  // empty answer: the design's
        bool descontoSempreZero = false;
        bool baixadosValorBaixa = false;  // the balance caption reads "Valor Baixa" for settled titles
        // What makes one line: the mapper's following rows of the same key
        // (one party or date split by due date, document or notes) are
        // added into it. Empty: one line per row, keyed by its name.
        std::function<std::string(const cDPFinanceiroRelatorio&, int16_t)> chaveLinha = {};
    };

protected:
    cLayoutFinanceiroSintetico(std::string nome, Desenho desenho);
    void DataInitialize() override;

private:
    void FetchData(bool& eof) override;
    Desenho desenho_;
    CursorChaveado cursor_;
    std::shared_ptr<cDPFinanceiroRelatorio> seguinte_;  // read ahead, of the next line
};

class arSubFinanceiroReceberDataSintetico : public cLayoutFinanceiroSintetico {
public:
    arSubFinanceiroReceberDataSintetico();
};

class arSubFinanceiroReceberClienteSintetico : public cLayoutFinanceiroSintetico {
public:
    arSubFinanceiroReceberClienteSintetico();
};

class arSubFinanceiroReceberLocacaoSintetico : public cLayoutFinanceiroSintetico {
public:
    arSubFinanceiroReceberLocacaoSintetico();
    // The report's overall totals, kept as handed over.
    std::shared_ptr<cDPFinRelatorioTotalizadores> dpTotalizadorFinanceiro;

private:
    void DataInitialize() override;
};

class arSubFinanceiroReceberTipoDocSintetico : public cLayoutFinanceiroSintetico {
public:
    arSubFinanceiroReceberTipoDocSintetico();
};
