#pragma once
// One stage of a separation with its stock clerk and times
// (separacao_mercadoria_etapas), numbered from its sequence. Its two
// moments are texts holding a date and time: the insert stores them as
// given, a change keeps only their day.

#include <rules/EntidadeComum.h>

#include <rt/Object.h>

#include <cstdint>
#include <string>

class cSeparacaoMercadoriaEtapas : public rt::Object {
public:
    int32_t PkCodigo = 0;
    int32_t PkEmpresa = 0;
    int32_t FkCadetapasseparacaomercadoria = 0;  // the stage of the registry
    int32_t FkEstoquista = 0;
    std::string DataInicio;
    std::string DataTermino;
    int32_t FkSepmercadoriacabecalho = 0;

    bool LocalizarCodigo(int32_t pEmpresa, int32_t pSequencia);
    bool Incluir(int32_t& mEmpresa);
    // The record pSequencia of store pEmpresa, only while it is of stage pEtapa.
    bool Alterar(int32_t pEmpresa, int16_t pEtapa, int32_t pSequencia);
    bool Excluir(int32_t pEmpresa, int32_t pSequencia);
    int32_t ProximaSequencia();

private:
    entidade::Colunas Colunas();
};
