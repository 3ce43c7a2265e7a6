#pragma once
// The financial-statement request of one person, and its result.

#include <cstdint>
#include <memory>
#include <string>

#include <core/Enumeracoes.h>

#include <rt/Collection.h>
#include <rt/Object.h>
#include <rt/Variant.h>

#include <domain/Propriedades.h>

class cCondicao;
class cDPEmpresas;
class cDPParametrosSistema;

class dtoExtratoFinanceiro : public rt::Object {
public:
    bool NaoSomaPgtoChq = false;  // payments made by cheque are not added up
    bool OrdenarDataVencimento = false;
    int32_t CodPortador = 0;  // bearer filter
    eTipoStatusTitFin TipoStatusTitulo{};
    std::shared_ptr<cDPParametrosSistema> DPParamSistema;  // handed to cDPFinanceiro::CalculaJuros
    prop::CriadoNaLeitura<rt::Collection> colFiltros;  // filter texts for the header
    eTipoDefinicaoPessoa TipoDefPessoa{};  // the role of the person
    std::shared_ptr<cCondicao> Condicao;  // extra condition
    bool Receber = false;
    std::shared_ptr<cDPEmpresas> DPEmpresa;
    std::string Outros;
    int32_t CodigoPessoa = 0;
    bool ComObservacao = false;  // print observations
    bool Comdadospgto = false;  // print payment data
    bool ComPontoLocacao = false;  // show the location point
    prop::CriadoNaLeitura<rt::Collection> colTitulos;  // the result: dtoRelFinanceiro by IDFinanceiro
    int32_t CodPontoLocacao = 0;

    // Wraps each cDPFinanceiro of colTitulosPes, in order, in a
    // dtoRelFinanceiro filed in colTitulos under the text of its IDFinanceiro.
    // A failure (two titles with one IDFinanceiro: 457) is reported and ends
    // the filling; the rows added so far stay. bolPendentes is not used.
    rt::Variant PreencheColecaodaPesquisa(const std::shared_ptr<rt::Collection>& colTitulosPes, bool bolPendentes);
};
