#pragma once
// The dates of a company's routine checks (tb_data_atualizacao), one per
// company and kind. The company mapper creates it to attach the dates to
// every company it reads.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapEmpresaDataAt.h>

#include <memory>

class cDPDatasAtualizacoes;
class cDPEmpresas;

class cMapEmpresaDataAt : public cMapeador, public cIMapEmpresaDataAt {
public:
    cMapEmpresaDataAt();

    // Deletes every date of the company of DPDataAtualizacoes.
    bool Excluir(const std::shared_ptr<cDPDatasAtualizacoes>& DPDataAtualizacoes) override;
    // Stores the date of its kind, replacing the company's earlier date of
    // that kind only (the dates of the other kinds stay).
    bool PersisteDadosnaTabela(const std::shared_ptr<cDPDatasAtualizacoes>& DPDataAtualizacao) override;
    // The company's dates into its colDatasAtualizacoes. True also when it
    // has none.
    bool ObtemDadosDataAtualizacoes(const std::shared_ptr<cDPEmpresas>& dpEmpresa);
};
