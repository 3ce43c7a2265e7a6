#pragma once
// The branch cash import screen's controller: the other companies of the
// store, the general-cash rows of a branch (read from the branch's own
// database), whether a row is already in the local cash, and the import of
// the rows chosen, which the mapper writes in one transaction. A new mapper
// on every call.
#include <rt/Collection.h>
#include <rt/Object.h>

#include <memory>

class cDPEmpresas;
class cDPFiltrosFluxoCaixaAnalitico;
class cDPMovimentoCaixaDiario;

class cCtrlImportarCaixaFilial : public rt::Object {
public:
    // Every company but the logged one.
    std::shared_ptr<rt::Collection> ObterEmpresas();
    std::shared_ptr<rt::Collection> PesquisarMovimentoCaixaFilial(
        std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico>& DPFiltros);
    // False after the one notice when the rows could not be imported.
    bool ImportarMovimentoCaixaFilial(std::shared_ptr<rt::Collection>& colMovCaixa);
    bool VerificarExistenciaDeMovimento(std::shared_ptr<cDPMovimentoCaixaDiario>& MovCaixa,
                                        std::shared_ptr<cDPEmpresas>& DPEmpresa);
};
