/*
 * Saves, deletes and searches commission registrations, each call running inside ProtegeChamada
 * under its own method name. Writes go through Mostrando, which obtains the mapper, runs the write
 * and shows the outcome before returning it. Searches first ask the generic lookup for a key and
 * then read the record again through the mapper. The group choice and the definition by
 * differentiated commission are handed to the code of cCtrlMovimentoComissao, so both controllers
 * answer alike there.
 */
#include <controllers/comissoes/cCtrlCadastroComissao.h>

#include <controllers/cadastros/ConsultaGenerica.h>
#include <controllers/cadastros/MostraRetorno.h>
#include <controllers/comissoes/cCtrlMovimentoComissao.h>
#include <controllers/comum/ChamadasControlador.h>
#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <creators/cCrdCadastros.h>
#include <domain/comissao/cDPComissaoFuncaoParticipante.h>
#include <domain/comissao/cDPComissaoGrupoParticipante.h>
#include <domain/comissao/cDPComissaoParticipante.h>
#include <domain/interfaces/cIMapComissaoParticipantes.h>
#include <domain/resultados/cDPRetorno.h>
#include <domain/resultados/cDPRetornoConsulta.h>

#include <com/Registry.h>

#include <string>

// Ties the class to the ProgID by which hosts create it; changing the text breaks callers that
// create it by name.
COM_REGISTER_CLASS(cCtrlCadastroComissao, "Mirtox.cCtrlCadastroComissao");

namespace {

// May yield null, so each use below tests the pointer before calling through it.
std::shared_ptr<cIMapComissaoParticipantes> MapaComissaoParticipantes() { return cCrdCadastros().CrieMapComissaoParticipantes(); }

// A write through the mapper, its outcome shown.
template <class Grava>
std::shared_ptr<cDPRetorno> Mostrando(std::string_view sucesso, Grava&& grava) {
    // Held in a local for the whole function, since the write receives only a reference to the
    // mapper.
    auto mapa = MapaComissaoParticipantes();
    // Without a mapper the write is skipped and a null outcome still goes on to MostraRetorno and
    // to the caller, who must be ready for null.
    auto r = mapa ? grava(*mapa) : nullptr;
    retorno_cadastro::MostraRetorno(r, sucesso);
    return r;
}

// The key chosen in the lookup of that kind; 0 when nothing was chosen.
int32_t Escolhido(eConsultaCadastro tipo) {
    return consulta_generica::CodigoEscolhido(consulta_generica::Consulta(tipo));
}

}  // namespace

// The four saves and the deletion share one shape: the success text and the mapper call differ,
// while Mostrando does the rest. A new kind of write should go through it too, or its outcome
// would not be shown.
std::shared_ptr<cDPRetorno> cCtrlCadastroComissao::SalvarCadastroComissaoGrupoParticipantes(
    std::shared_ptr<cDPComissaoGrupoParticipante>& DPGrupo) {
    return ProtegeChamada(Origem("SalvarCadastroComissaoGrupoParticipantes"), std::shared_ptr<cDPRetorno>(), [&] {
        return Mostrando("Grupo de participantes salvo com sucesso!",
                         [&](cIMapComissaoParticipantes& m) { return m.SalvarGrupoParticipantes(DPGrupo); });
    });
}

std::shared_ptr<cDPRetorno> cCtrlCadastroComissao::SalvarCadastroComissaoFuncaoParticipante(
    std::shared_ptr<cDPComissaoFuncaoParticipante>& DPFuncao) {
    return ProtegeChamada(Origem("SalvarCadastroComissaoFuncaoParticipante"), std::shared_ptr<cDPRetorno>(), [&] {
        return Mostrando("Função de participante salvo com sucesso!",
                         [&](cIMapComissaoParticipantes& m) { return m.SalvarFuncaoParticipante(DPFuncao); });
    });
}

std::shared_ptr<cDPRetorno> cCtrlCadastroComissao::SalvarCadastroComissaoParticipante(
    std::shared_ptr<cDPComissaoParticipante>& DPParticipante) {
    return ProtegeChamada(Origem("SalvarCadastroComissaoParticipante"), std::shared_ptr<cDPRetorno>(), [&] {
        return Mostrando("Cadastro de participante salvo com sucesso!", [&](cIMapComissaoParticipantes& m) {
            return m.SalvarCadastroComissaoParticipante(DPParticipante);
        });
    });
}

// Takes the whole collection of definition lines in one mapper call, so one outcome and one
// message cover them all.
std::shared_ptr<cDPRetorno> cCtrlCadastroComissao::SalvarCadastroComissaoDefinicao(
    std::shared_ptr<rt::Collection>& Colecao) {
    return ProtegeChamada(Origem("SalvarCadastroComissaoDefinicao"), std::shared_ptr<cDPRetorno>(), [&] {
        return Mostrando("Definição do participante salva com sucesso!",
                         [&](cIMapComissaoParticipantes& m) { return m.SalvarCadastroComissaoDefinicao(Colecao); });
    });
}

// Works on the key of a definition line, not on that of the participant.
std::shared_ptr<cDPRetorno> cCtrlCadastroComissao::ExcluirParticipanteDaDefinicao(int32_t& lngIdDefinicaoParticipante) {
    return ProtegeChamada(Origem("ExcluirParticipanteDaDefinicao"), std::shared_ptr<cDPRetorno>(), [&] {
        return Mostrando("Definição do participante Excluída com sucesso!", [&](cIMapComissaoParticipantes& m) {
            return m.ExcluirParticipanteDaDefinicao(lngIdDefinicaoParticipante);
        });
    });
}

std::shared_ptr<cDPComissaoParticipante> cCtrlCadastroComissao::PesquisarCadastroComissaoParticipante() {
    return ProtegeChamada(Origem("PesquisarCadastroComissaoParticipante"), std::shared_ptr<cDPComissaoParticipante>(),
                          [&] {
                              std::shared_ptr<cDPComissaoParticipante> achado;
                              // The lookup gives only a key; the record itself is read afresh
                              // below rather than taken from the lookup's row.
                              int32_t codigo = Escolhido(eConsultaCadastro::ConsultaCadastroComissaoParticipante);
                              // A key of 0, meaning nothing chosen, creates no mapper and runs no
                              // query; the method then falls through to the empty object.
                              auto mapa = codigo > 0 ? MapaComissaoParticipantes() : nullptr;
                              if (mapa)
                                  achado = chamadas_controlador::Primeiro<cDPComissaoParticipante>(
                                      mapa->ObterCadastroComissaoParticipante(codigo));
                              // Handing back an empty object instead of null lets the caller read
                              // fields without a test and tell a miss by its key.
                              return achado ? achado : std::make_shared<cDPComissaoParticipante>();
                          });
}

std::shared_ptr<cDPComissaoGrupoParticipante> cCtrlCadastroComissao::PesquisarCadastroComissaoGrupoParticipante() {
    return ProtegeChamada(
        Origem("PesquisarCadastroComissaoGrupoParticipante"), std::shared_ptr<cDPComissaoGrupoParticipante>(), [&] {
            std::shared_ptr<cDPComissaoGrupoParticipante> achado;
            int32_t codigo = Escolhido(eConsultaCadastro::ConsultaCadastroComissaoGrupoParticipante);
            auto mapa = codigo > 0 ? MapaComissaoParticipantes() : nullptr;
            // False has the mapper take the key as the group's own. The same mapper method is
            // called with true in cCtrlMovimentoComissao, where the key stands for the seller.
            bool peloVendedor = false;
            if (mapa)
                achado = chamadas_controlador::Primeiro<cDPComissaoGrupoParticipante>(
                    mapa->ObterCadastroComissaoGrupoParticipante(codigo, peloVendedor));
            return achado ? achado : std::make_shared<cDPComissaoGrupoParticipante>();
        });
}

// Shows no lookup code of its own: it shares EscolhaGrupoParticipante with the movement
// controller, where a key of 0 or below counts as no key given.
std::shared_ptr<cDPRetornoConsulta> cCtrlCadastroComissao::ConsultarGrupoParticipante(int32_t& lngGrupoPart) {
    return ProtegeChamada(Origem("ConsultarGrupoParticipante"), std::shared_ptr<cDPRetornoConsulta>(),
                          [&] { return comissao_participantes::EscolhaGrupoParticipante(lngGrupoPart); });
}

std::shared_ptr<rt::Collection> cCtrlCadastroComissao::PesquisarCadastroComissaoDefinicao(int32_t& lngIdGrupo) {
    return ProtegeChamada(Origem("PesquisarCadastroComissaoDefinicao"), std::shared_ptr<rt::Collection>(), [&] {
        // Only 0 opens the lookup. A caller passing 0 who picks group 5 gets the lines of group 5
        // and finds 5 in its own variable; a caller passing 7 is not asked and keeps 7.
        if (lngIdGrupo == 0) {
            if (const int32_t codigo = Escolhido(eConsultaCadastro::ConsultaCadastroComissaoDefinicao); codigo != 0)
                lngIdGrupo = codigo;
        }
        auto mapa = MapaComissaoParticipantes();
        // Without a mapper this gives null, whereas ObterCadastroComissaoDefinicao of
        // cCtrlMovimentoComissao gives an empty collection.
        return mapa ? mapa->ObterCadastroComissaoDefinicao(lngIdGrupo) : nullptr;
    });
}

std::shared_ptr<rt::Collection> cCtrlCadastroComissao::ObterDefinicaoPelaComissaoDiferenciada(int32_t& lngIdComDif) {
    return ProtegeChamada(Origem("ObterDefinicaoPelaComissaoDiferenciada"), std::shared_ptr<rt::Collection>(), [&] {
        // The temporary controller replaces a null list with an empty one, so a commission without
        // definition arrives here as a collection of no lines.
        return cCtrlMovimentoComissao().ObterDefinicaoPelaComissaoDiferenciada(lngIdComDif);
    });
}
