#pragma once
// The stock-address movement layouts, every quantity in the store's stock
// format (FormatoDecimalEstoque, loaded at data initialisation).
//
// - arMovimentacaoEndEstoqueAnalitico (landscape): one line per movement;
//   "Entradas" sums the positive quantities, "Saídas" the others without
//   their sign, "Saldo Final" is the difference.
// - arMovimentacaoEndEstoqueSintetico: one block per product or per address
//   (strReferencia "Produto" or "Endereço de Estoque"), its lines in
//   arMovimentacaoEndEstoqueDetalhe (blocks by product list addresses under
//   "Endereço de Estoque", blocks by address list products under
//   "Produto"), "Total Geral" over the blocks.

#include <reports/estoque/cLayoutEstoque.h>

#include <rt/Collection.h>

#include <memory>
#include <string>

class cDPParametrosSistema;
class cDPRelatorio;
// The header object's type under a name of its own: the layouts' property
// bears the type's name.
using CabecalhoMovimentacaoEndereco = cDPRelatorio;

class cLayoutMovimentacaoEndereco : public cLayoutEstoque {
public:
    using cLayoutEstoque::cLayoutEstoque;
    std::shared_ptr<CabecalhoMovimentacaoEndereco> cDPRelatorio;
    std::shared_ptr<rt::Collection> colRegistros;

protected:
    std::string Estoque(double valor) const;
    // The header of the data-object style from cDPRelatorio, the store's
    // stock format loaded.
    void IniciaDados(std::initializer_list<const char*> campos);
    void ReportEnd() override { colRegistros.reset(); }
    std::string formato_;
    std::shared_ptr<cDPParametrosSistema> parametros_;
};

class arMovimentacaoEndEstoqueAnalitico : public cLayoutMovimentacaoEndereco {
public:
    arMovimentacaoEndEstoqueAnalitico();
    // The movements as the mapper streams them; without them, colRegistros.
    std::shared_ptr<LinhasRelatorio> linhas;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void ReportEnd() override;  // the stream too: a next run hands its own
    CursorChaveado cursor_;
    double entradas_ = 0, saidas_ = 0;
};

class arMovimentacaoEndEstoqueSintetico : public cLayoutMovimentacaoEndereco {
public:
    arMovimentacaoEndEstoqueSintetico();
    std::string strReferencia;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    CursorChaveado cursor_;
    double entradas_ = 0, saidas_ = 0;
};

class arMovimentacaoEndEstoqueDetalhe : public cLayoutMovimentacaoEndereco {
public:
    arMovimentacaoEndEstoqueDetalhe();
    std::string strReferencia;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    CursorChaveado cursor_;
    double entradas_ = 0, saidas_ = 0;
};
