/*
 * Declares a creator that returns report objects through their interfaces, one argument-free
 * factory for each. Like the other creators it derives from cCriador and adds no data members, so
 * a returned object belongs to the holders of its shared_ptr.
 */
#pragma once
// The report creator: the report display and the report mappers.
//
// Every member creates its class by ProgID and hands it back through its
// interface, or reports the failure and returns no object.
#include <creators/cCriador.h>

#include <memory>

// Names only; include the matching interface header before calling anything on a returned object.
class cIDisplayRelatorios;
class cIMapAnaliseVendas;
class cIMapPrevisaoInsumo;
class cIMapRelatorioEstoqueFinanceiro;
class cIMapRelatorioPosicaoEstoque;
class cIMapRelatoriosComposicaoProduto;
class cIMapRelatoriosEnderecoEstoque;
class cIMapRelatoriosEntradasDIFAL;
class cIMapRelatoriosEntradasFunRural;
class cIMapRelatoriosEstoquePorGrade;
class cIMapRelatoriosInventarioProduto;
class cIMapRelatoriosPedidoProducao;
class cIMapVariacaoVendas;

class cCrdRelatorios : public cCriador {
public:
    cCrdRelatorios();

    std::shared_ptr<cIDisplayRelatorios> CrieDisplayRelatorio();
    std::shared_ptr<cIMapRelatoriosPedidoProducao> CrieMapRelatoriosPedidosProducao();
    std::shared_ptr<cIMapRelatoriosEstoquePorGrade> CrieMapRelatoriosEstoquePorGrade();
    std::shared_ptr<cIMapRelatoriosComposicaoProduto> CrieMapRelatoriosComposicaoProduto();
    std::shared_ptr<cIMapRelatoriosInventarioProduto> CrieMapRelatoriosInventarioProduto();
    // The return type drops the word Relatorio that the member name carries, so look for
    // cIMapAnaliseVendas when searching for the interface.
    std::shared_ptr<cIMapAnaliseVendas> CrieMapRelatorioAnaliseVendas();
    std::shared_ptr<cIMapRelatorioPosicaoEstoque> CrieMapRelatorioPosicaoEstoque();
    std::shared_ptr<cIMapRelatorioEstoqueFinanceiro> CrieMapRelatorioEstoqueFinanceiro();
    std::shared_ptr<cIMapVariacaoVendas> CrieMapRelatorioVariacaoVendas();
    std::shared_ptr<cIMapRelatoriosEnderecoEstoque> CrieMapRelatoriosEnderecoEstoque();
    std::shared_ptr<cIMapRelatoriosEntradasFunRural> CrieMapRelatoriosEntradasFunRural();
    std::shared_ptr<cIMapRelatoriosEntradasDIFAL> CrieMapRelatoriosEntradasDIFAL();
    // Plural Relatorios belongs to the member name only; the type returned is cIMapPrevisaoInsumo.
    std::shared_ptr<cIMapPrevisaoInsumo> CrieMapRelatoriosPrevisaoInsumo();
};
