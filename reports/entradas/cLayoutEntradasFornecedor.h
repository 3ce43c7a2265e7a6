#pragma once
// What the two supplier-grouped entry reports (DIFAL and rural
// contribution) share:
//
// - the invoice list of one supplier (cLayoutNotasFornecedor): the headings
//   once, a line per invoice from a column table, "Totais" with the running
//   sums of the totalled columns;
// - the master (cLayoutEntradasFornecedor): the rows and header the screen
//   hands, one band per supplier (code, document through the CPF mask,
//   name) with its invoices in the sub-report, the grand totals added group
//   by group (empty until a supplier prints), the sub-report emptied at the
//   end.

#include <reports/cLayoutRelatorio.h>

#include <rt/Collection.h>

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

class cDPRelatorio;

struct ColunaEntrada {
    const char* campo;
    const char* legenda;
    int left, width;
    bool direita;  // right-aligned
    bool valor;    // printed "##,###,##0.00"
};
// A running sum printed under a column.
struct TotalEntrada {
    const char* campo;
    std::size_t coluna;
};

class cLayoutNotasFornecedor : public cLayoutRelatorio {
public:
    // The supplier's invoices keyed "1" ... "n".
    std::shared_ptr<rt::Collection> colItens;

    // A row of totals under their columns, after a caption.
    static void LinhaDeTotais(rpt::Section& s, std::span<const ColunaEntrada> colunas,
                              std::span<const TotalEntrada> totais, const char* nome, const char* legenda, int top,
                              int largura);

protected:
    cLayoutNotasFornecedor(std::string nome, std::span<const ColunaEntrada> colunas,
                           std::span<const TotalEntrada> totais, int largura);
    // The next invoice, or nothing at the end of the data.
    template <class Nota>
    std::shared_ptr<Nota> ProximaNota() {
        return cursor_.Proxima<Nota>();
    }
    // Adds the invoice's value to the running sum of totais[indice].
    void Soma(std::size_t indice, double valor);

private:
    void DataInitialize() override;
    std::span<const ColunaEntrada> colunas_;
    std::span<const TotalEntrada> totais_;
    std::vector<double> somas_;
    CursorChaveado cursor_;
};

class cLayoutEntradasFornecedor : public cLayoutRelatorio {
public:
    // The supplier groups keyed "1" ... "n".
    std::shared_ptr<rt::Collection> colRegistros;
    std::shared_ptr<cDPRelatorio> DPRelatorio;

protected:
    using cLayoutRelatorio::cLayoutRelatorio;
    // The detail band: the supplier's line and the sub-report under it.
    void BandaFornecedor(const char* legenda, int largura);
    void IniciaFornecedores() { cursor_.Inicia(colRegistros); }
    // The next group with its band's fields set and its invoices handed to
    // a new detail layout; nothing at the end of the data.
    template <class Grupo, class Detalhe>
    std::shared_ptr<Grupo> ProximoFornecedor() {
        auto grupo = cursor_.Proxima<Grupo>();
        if (!grupo) return nullptr;
        Campo("txtCodigoFornecedor") = grupo->Codigo;
        Campo("txtCPFFornecedor") = grupo->CPF;
        Campo("txtNomeFornecedor") = grupo->Nome;
        auto detalhe = rpt::New<Detalhe>();
        // The invoices print from the master's margins.
        detalhe->PageSettings = PageSettings;
        detalhe->colItens = grupo->Itens;
        Controle<rpt::SubReport>("SubReport1").Report = detalhe;
        return grupo;
    }
    // A grand total's field: its current value (none before the first
    // supplier) plus the group's.
    void SomaGeral(const char* campo, double valor);

private:
    void ReportEnd() override;
    CursorChaveado cursor_;
};
