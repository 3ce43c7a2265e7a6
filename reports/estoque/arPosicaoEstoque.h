#pragma once
// The stock position layouts. Per product the stock quantity and, with
// bolMovimentacao, the quantity the movements give and the difference, all
// in the stock quantity mask (strCasasDecimais); under a product its
// stock-address balances or, when it has none, its traceability records.
//
// - arPosicaoEstoque: the plain list, with running sums in the "Total"
//   footer (movement and difference captions and sums blank without the
//   analysis).
// - arPosicaoEstoqueAgrupado: one band per group (product group, brand or
//   supplier): its title, its products (arPosicaoEstoqueAgrupadoDetalhe),
//   its "Total"; "Total Geral" sums the groups.
// - arPosicaoEstoqueConferencia: the count sheet, the listing header with
//   the chosen filters, three empty boxes per product for the hand count and
//   the product's batches four to a row (arPosicaoEstoqueLote).

#include <reports/estoque/cLayoutEstoque.h>

#include <rt/Collection.h>

#include <memory>
#include <string>

class arPosicaoEstoque : public cLayoutEstoque {
public:
    arPosicaoEstoque();
    bool bolMovimentacao = false;
    // The items as the mapper streams them; without them, colItens.
    std::shared_ptr<LinhasRelatorio> linhas;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void ReportEnd() override;  // the stream too: a next run hands its own
    CursorChaveado cursor_;
    double movimentacao_ = 0, estoque_ = 0, diferenca_ = 0;
};

class arPosicaoEstoqueAgrupado : public cLayoutEstoque {
public:
    arPosicaoEstoqueAgrupado();
    bool bolMovimentacao = false;
    // The groups as the mapper streams them, each with its items in its
    // Linhas; without them, colItens.
    std::shared_ptr<LinhasRelatorio> linhas;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void ReportEnd() override;  // the stream and its last group's list too
    CursorChaveado cursor_;
    double movimentacao_ = 0, estoque_ = 0, diferenca_ = 0;
};

class arPosicaoEstoqueAgrupadoDetalhe : public cLayoutEstoque {
public:
    arPosicaoEstoqueAgrupadoDetalhe();
    bool bolMovimentacao = false;
    // The group's items as they stream; without them, colItens.
    std::shared_ptr<LinhasRelatorio> linhas;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    CursorChaveado cursor_;
};

class arPosicaoEstoqueEnderecos : public cLayoutEstoque {
public:
    arPosicaoEstoqueEnderecos();

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    CursorChaveado cursor_;
};

class arPosicaoEstoqueConferencia : public cLayoutEstoque {
public:
    arPosicaoEstoqueConferencia();
    // The items as the mapper streams them; without them, colItens.
    std::shared_ptr<LinhasRelatorio> linhas;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void ReportEnd() override;  // the stream too: a next run hands its own
    CursorChaveado cursor_;
};

// Four batches a printed row: "Lote", "Qtde:" (left blank for the count),
// "Fab.:" and "Venc.:" in a box each; a slot past the last batch prints
// "  /  /    " for its dates. When the last row held two to four batches,
// one row of four empty slots follows.
class arPosicaoEstoqueLote : public cLayoutEstoque {
public:
    arPosicaoEstoqueLote();

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    int32_t proximo_ = 1;
    int ultimaLinha_ = 0;
    bool linhaVaziaFeita_ = false;
};
