#pragma once
// The five blocks of the cash-flow reports, each handed its rows by its
// master: the receivables and payables portfolios (a line per document
// kind), the bearers with their balances, the monthly forecast with its
// running balance from the bearers' total, and the weekly or daily
// projection. Every amount "##,###,##0.00".

#include <reports/cLayoutRelatorio.h>

#include <rt/Collection.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// The walk of a block over the rows keyed "1" ... "n" its master handed.
class cSubFCaixa : public cLayoutRelatorio {
public:
    std::shared_ptr<rt::Collection> colRegistros;

protected:
    struct Coluna {
        const char* campo;
        int left, width;
        bool valor;
    };
    cSubFCaixa(std::string nome, std::initializer_list<Coluna> colunas);
    // The next row, or nothing at the end of the data.
    template <class T>
    std::shared_ptr<T> Proximo() {
        return cursor_.Proxima<T>();
    }
    void ReportStart() override;

private:
    std::vector<std::string> campos_;
    CursorChaveado cursor_;
};

class arSubFCaixaCarteiraReceber : public cSubFCaixa {
public:
    arSubFCaixaCarteiraReceber();

private:
    void FetchData(bool& eof) override;
};

class arSubFCaixaCarteiraPagar : public cSubFCaixa {
public:
    arSubFCaixaCarteiraPagar();

private:
    void FetchData(bool& eof) override;
};

class arSubFCaixaAnaliticoPortadores : public cSubFCaixa {
public:
    arSubFCaixaAnaliticoPortadores();

private:
    void FetchData(bool& eof) override;
};

class arSubFCaixaPrevisao : public cSubFCaixa {
public:
    arSubFCaixaPrevisao();
    // The opening balance of the running balance.
    double dblTotalPortadores = 0;

    // "MAR/2024" from a start date "dd/mm/yyyy"; the month part empty for
    // a month that is none.
    static std::string ObterNomeMes(const std::string& vencimentoInicial);

private:
    void ReportStart() override;
    void FetchData(bool& eof) override;
    double saldo_ = 0;
};

class arSubFCaixaAnaliticoSemDia : public cSubFCaixa {
public:
    arSubFCaixaAnaliticoSemDia();

    // "04/03 A 08/03" for a week, the day itself for a daily row.
    static std::string RotuloPeriodo(const std::string& inicial, const std::string& final_);

private:
    void FetchData(bool& eof) override;
};
