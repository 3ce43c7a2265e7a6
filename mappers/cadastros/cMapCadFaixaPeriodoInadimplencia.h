#pragma once
// The delinquency period ranges (tb_cadastro_faixa_periodo): each range's
// write and its audit row are one transaction; keys are the highest + 1.
// No level of the shared connection.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapCadFaixaPeriodo.h>

#include <cstdint>
#include <memory>
#include <string_view>

class cMapCadFaixaPeriodoInadimplencia : public cMapeador, public cIMapCadFaixaPeriodo {
public:
    cMapCadFaixaPeriodoInadimplencia();

    // Identificador becomes the new key (0 again when nothing was stored).
    bool Incluir(std::shared_ptr<cDPFaixaPeriodoInadimplencia>& DPFaixaPeriodo) override;
    bool Excluir(const std::shared_ptr<cDPFaixaPeriodoInadimplencia>& DPFaixaPeriodo) override;
    // Every range by key, keyed by the key's text; Nothing when there is none.
    std::shared_ptr<rt::Collection> retornaColecaoFaixaPeriodo() override;
    // The same object filled from its row; Nothing when there is none.
    std::shared_ptr<cDPFaixaPeriodoInadimplencia> retornaDPFaixaPeriodo(
        std::shared_ptr<cDPFaixaPeriodoInadimplencia>& DPFaixaPeriodo) override;
    bool Alterar(std::shared_ptr<cDPFaixaPeriodoInadimplencia>& DPFaixaPeriodo) override;

private:
    bool GravaComAuditoria(std::string_view procedimento, const std::function<bool()>& grava,
                           const std::string& historico, int32_t empresa);
};
