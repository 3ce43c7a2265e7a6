#pragma once
// The controller of the commission registrations: participant functions,
// participants, participant groups and their definitions saved, a
// participant taken out of a definition, and each of them searched through
// the generic lookup. Every write shows its outcome: the success text, or
// the mapper's refusal. A new mapper is made for every call.

#include <rt/Collection.h>
#include <rt/Object.h>

#include <cstdint>
#include <memory>

class cDPComissaoFuncaoParticipante;
class cDPComissaoGrupoParticipante;
class cDPComissaoParticipante;
class cDPRetorno;
class cDPRetornoConsulta;

class cCtrlCadastroComissao : public rt::Object {
public:
    std::shared_ptr<cDPRetorno> SalvarCadastroComissaoGrupoParticipantes(
        std::shared_ptr<cDPComissaoGrupoParticipante>& DPGrupo);
    std::shared_ptr<cDPRetorno> SalvarCadastroComissaoFuncaoParticipante(
        std::shared_ptr<cDPComissaoFuncaoParticipante>& DPFuncao);
    std::shared_ptr<cDPRetorno> SalvarCadastroComissaoParticipante(
        std::shared_ptr<cDPComissaoParticipante>& DPParticipante);
    std::shared_ptr<cDPRetorno> SalvarCadastroComissaoDefinicao(std::shared_ptr<rt::Collection>& Colecao);
    std::shared_ptr<cDPRetorno> ExcluirParticipanteDaDefinicao(int32_t& lngIdDefinicaoParticipante);
    // The one chosen in the lookup, read again; an empty one (Identificador
    // 0) when nothing was chosen or found.
    std::shared_ptr<cDPComissaoParticipante> PesquisarCadastroComissaoParticipante();
    std::shared_ptr<cDPComissaoGrupoParticipante> PesquisarCadastroComissaoGrupoParticipante();
    std::shared_ptr<cDPRetornoConsulta> ConsultarGrupoParticipante(int32_t& lngGrupoPart);
    // Group 0: chosen in the lookup first (the caller's variable takes the
    // key chosen); still 0, the definition lines of every group.
    std::shared_ptr<rt::Collection> PesquisarCadastroComissaoDefinicao(int32_t& lngIdGrupo);
    std::shared_ptr<rt::Collection> ObterDefinicaoPelaComissaoDiferenciada(int32_t& lngIdComDif);
};
