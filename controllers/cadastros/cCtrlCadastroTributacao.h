#pragma once
// The tax-group registration: the save after its question, the delete, and
// the groups listed by key. A group that products use is neither made
// inactive nor deleted (refused before any question).

#include <rt/Collection.h>
#include <rt/Object.h>

#include <memory>

class cDPCadastroTributacao;

class cCtrlCadastroTributacao : public rt::Object {
public:
    bool AtualizaTabela(std::shared_ptr<cDPCadastroTributacao>& cDPCadTributacao, bool bolAlterar,
                        std::shared_ptr<rt::Collection>& colColecao);
    void Excluir(std::shared_ptr<cDPCadastroTributacao>& cDPCadTributacao);
    // Every group, inactive ones too, ordered by key.
    void IniciaBuscaDados(std::shared_ptr<rt::Collection>& colTitulos,
                          std::shared_ptr<cDPCadastroTributacao>& cDPCadTributacao);
};
