#pragma once
// Contract of cMapEmpresaDataAt (Jarnel), made by
// cCrdCadastros.CrieMapEmpresaDataAt. It serves the host application.
// Creatable: every member does nothing and answers the empty value of its
// result, so a caller left without the implementing object can still call it.

#include <memory>

#include <rt/Object.h>

class cDPDatasAtualizacoes;

class cIMapEmpresaDataAt : public virtual rt::Object {
public:
    virtual bool Excluir(const std::shared_ptr<cDPDatasAtualizacoes>& DPDataAtualizacoes) { return false; }
    virtual bool PersisteDadosnaTabela(const std::shared_ptr<cDPDatasAtualizacoes>& DPDataAtualizacao) { return false; }
};
