#pragma once
// The result of a financial report.

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/relatorios/LinhasRelatorio.h>
#include <domain/relatorios/cDPFinRelatorioTotalizadores.h>

#include <memory>
#include <utility>

class cDPRelatorioFinanceiro : public rt::Object {
public:
    // The cDPFinanceiroRelatorio rows, keyed "1" ... "n". A result whose rows
    // stream (Linhas) makes this collection from the rest of the stream on
    // its first read: the report screen walks Linhas instead, one row at a
    // time.
    class Colecao {
    public:
        explicit Colecao(cDPRelatorioFinanceiro& dono) : dono_(dono) {}
        std::shared_ptr<rt::Collection> operator()() const {
            if (!valor_) {
                if (auto linhas = std::exchange(dono_.linhas_, nullptr))
                    valor_ = ColecaoDasLinhas(*linhas);
                else
                    valor_ = std::make_shared<rt::Collection>();
            }
            return valor_;
        }
        void operator()(std::shared_ptr<rt::Collection> novo) {
            valor_ = std::move(novo);
            dono_.linhas_.reset();
        }

    private:
        cDPRelatorioFinanceiro& dono_;
        mutable std::shared_ptr<rt::Collection> valor_;
    };
    Colecao Financeiro{*this};
    // Sums of the rows; a streamed result adds each row as it is read, so
    // they are whole once the last row was given.
    prop::CriadoNaLeitura<cDPFinRelatorioTotalizadores> TotalizadorReceberAnalitico;
    prop::CriadoNaLeitura<cDPFinRelatorioTotalizadores> TotalizadorGeral;

    // The rows as they stream from the mapper's open result, until the
    // collection is read; nullptr for a result handed its collection.
    const std::shared_ptr<LinhasRelatorio>& Linhas() const { return linhas_; }
    void Linhas(std::shared_ptr<LinhasRelatorio> linhas) { linhas_ = std::move(linhas); }

    cDPRelatorioFinanceiro() = default;
    cDPRelatorioFinanceiro(const cDPRelatorioFinanceiro&) = delete;
    cDPRelatorioFinanceiro& operator=(const cDPRelatorioFinanceiro&) = delete;

private:
    std::shared_ptr<LinhasRelatorio> linhas_;
};
