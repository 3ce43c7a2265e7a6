#pragma once
// Contract of cMapCidades (Jarnel), made by cCrdCadastros.CrieMapCidades.
// Creatable: every member does nothing and answers the empty value of its
// result, so a caller left without the implementing object can still call it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <rt/Object.h>

class cColecaoMetaDados;
class cDPMetaDados;
class dtoTelasConsulta;

class cIMapCidades : public virtual rt::Object {
public:
    virtual bool ValidaCodigoObrigatorioNFE(int32_t lngCodigo) { return false; }
    virtual bool ObtemDadosCidades(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta,
                                   bool bolPeloCodigoMunicipio = false) {
        return false;
    }
    virtual void PreencheComboPesquisaCidade(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                             std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {}
    virtual int32_t ObtenhaCodigoCidadePelaDescricao(std::string& strNomeCidade, std::string& strEstado) { return 0; }
};
