#pragma once
// The import of a branch store's general cash movements: they are read,
// with the journal entries linked to each, from the branch's own database
// over a connection of their own (made from the workstation settings of the
// branch's company code, living only for the query), and written into the
// local general cash and journal in one transaction on the shared
// connection, with one audit row per movement.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapImportarMovimentoCaixa.h>

#include <cstdint>
#include <memory>
#include <string>

class cMapMovimentoCaixaGeral;

class cMapImportarMovimentoCaixa : public cMapeador, public cIMapImportarMovimentoCaixa {
public:
    cMapImportarMovimentoCaixa();

    std::shared_ptr<rt::Collection> ConsultarMovimentoCaixaFilial(
        std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico>& DPFiltros) override;
    bool ImportarMovimentoCaixaFilial(std::shared_ptr<rt::Collection>& colMovCaixa) override;
    bool ExisteNoMovimentoCaixaLocal(std::shared_ptr<cDPMovimentoCaixaDiario>& MovCaixa,
                                     std::shared_ptr<cDPEmpresas>& DPEmpresa) override;

    // The branch's connection text; the password is deciphered only into it.
    std::string MontaStringConexao(int32_t filial);

private:
    void PreencheMovimentoCaixaGeral(const cDPMovimentoCaixaDiario& mov, cMapMovimentoCaixaGeral& geral,
                                     int32_t empresa, const std::string& nomeEmpresa);
    bool InserirMovimentoContabil(const cDPMovimentoCaixaDiario& mov, int16_t empresa);
};
