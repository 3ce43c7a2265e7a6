#pragma once
// The replication gate: whether this store may include new rows of a
// registration (replicacao_libera_cadastro lists the ones it may not), and
// the details that travel with a supervisor authorization asked from
// another workstation (tb_informacoes_senha_externa).

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapCadReplicacao.h>
#include <domain/interfaces/cIMapInformacoesLiberacaoSenha.h>

#include <cstdint>
#include <memory>
#include <string>

class cMapCadReplicacao : public cMapeador, public cIMapCadReplicacao {
public:
    cMapCadReplicacao();
    // True when inclusions of the registration strTabela (its exact name)
    // are allowed here; False also when the gate cannot be read.
    bool LiberaCadastrocomReplicacao(const std::string& strTabela) override;
};

class cMapInformacoesLiberacaoSenha : public cMapeador, public cIMapInformacoesLiberacaoSenha {
public:
    cMapInformacoesLiberacaoSenha();
    // The whole set of cDPInformacoesLiberacaoSenha of the request, or none
    // of it.
    void InserirInformacoesLiberacaoSenha(int32_t& lngCodigoLiberacaoSenhaExterna,
                                          std::shared_ptr<rt::Collection>& colInformacoesLiberacaoSenha) override;
    // The request's set keyed by tipo; empty for none, nothing when it
    // cannot be read (two items of one tipo).
    std::shared_ptr<rt::Collection> ObterInformacoesLiberacaoSenha(int32_t& lngCodigoLiberacaoSenhaExterna) override;
};
