/*
 * Checks, saves, deletes and searches service types, holding no state between calls. ValidaCampos
 * is a step of its own: Salvar does not call it, so the caller runs it first with the same
 * bolInclusao. Writes and the list search go through the shared passos_cadastro helpers, while the
 * two single-record lookups call the mapper directly.
 */
#include <controllers/cadastros/cCtrlTipoServico.h>

#include <controllers/cadastros/PassosCadastro.h>
#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <creators/cCrdCadastros.h>
#include <domain/faturamento/cDPTipoServico.h>
#include <domain/interfaces/cIMapTipoServico.h>

#include <com/Registry.h>
#include <rt/Strings.h>

COM_REGISTER_CLASS(cCtrlTipoServico, "Mirtox.cCtrlTipoServico");

cCtrlTipoServico::~cCtrlTipoServico() = default;

bool cCtrlTipoServico::ValidaCampos(const std::shared_ptr<cDPTipoServico>& objeto, bool bolInclusao) {
    return ProtegeChamada(Origem("ValidaCampos"), false, [&] {
        // A missing record is raised as an error instead of being shown as a refusal; the checks
        // below dereference objeto and rely on this.
        if (!objeto) rt::Raise(rt::errnum::ObjectNotSet);
        // Trim makes a text of blanks count as empty. The order decides what the user reads: with
        // code and description both blank, the code alone is reported.
        if (rt::Trim(objeto->CodigoListaServico).empty()) return passos_cadastro::Recusa("Informe o código do Serviço!");
        if (rt::Trim(objeto->Descricao).empty()) return passos_cadastro::Recusa("Informe a descrição do Serviço!");
        // Each rate goes in with its screen label. A false from here is returned without a call to
        // Recusa, unlike the other checks.
        if (!passos_cadastro::TaxasIBPTValidas({{"% Aliq.Nacional", objeto->AliquotaNacional},
                                                {"% Aliq. Internacional", objeto->AliquotaInternacional},
                                                {"% Aliq. Municipal", objeto->AliquotaMunicipal}}))
            return false;
        // The gate comes last and concerns new records only: with bolInclusao false the && skips
        // it, so an edit passes even while this name is blocked.
        if (bolInclusao && !passos_cadastro::InclusaoLiberada("Cadastro Tipo Serviço"))
            return passos_cadastro::Recusa("Cadastro não liberado para Inclusão por Motivo de Replicação!");
        return true;
    });
}

std::shared_ptr<cDPRetorno> cCtrlTipoServico::Salvar(const std::shared_ptr<cDPTipoServico>& objeto, bool bolInclusao) {
    return ProtegeChamada(Origem("Salvar"), std::shared_ptr<cDPRetorno>(), [&] {
        return passos_cadastro::SalvaPeloMapeador(cCrdCadastros().CrieMapTipoServico(), objeto, bolInclusao);
    });
}

bool cCtrlTipoServico::Excluir(const std::shared_ptr<cDPTipoServico>& objeto) {
    return ProtegeChamada(Origem("Excluir"), false, [&] {
        return passos_cadastro::ExcluiPeloMapeador(cCrdCadastros().CrieMapTipoServico(), objeto);
    });
}

std::shared_ptr<rt::Collection> cCtrlTipoServico::ObtenhaListaServico(const std::string& strFiltro, const std::string& strCondicao,
                                                  int32_t lngQtdeRegistros) {
    return ProtegeChamada(Origem("ObtenhaListaServico"), std::shared_ptr<rt::Collection>(), [&] {
        return passos_cadastro::PesquisaComCondicao(strCondicao, [&]() -> std::shared_ptr<rt::Collection> {
            auto mapa = cCrdCadastros().CrieMapTipoServico();
            // The mapper is given local copies, so the call cannot alter the caller's strings.
            std::string filtro = strFiltro, condicao = strCondicao;
            return mapa ? mapa->ObtenhaCodigoListaServico(filtro, condicao, lngQtdeRegistros) : nullptr;
        });
    });
}

std::shared_ptr<cDPTipoServico> cCtrlTipoServico::BuscaRegistroPorCodigoListaServico(const std::string& strCodigoServico) {
    return ProtegeChamada(Origem("BuscaRegistroPorCodigoListaServico"), std::shared_ptr<cDPTipoServico>(), [&] {
        auto mapa = cCrdCadastros().CrieMapTipoServico();
        std::string codigo = strCodigoServico;
        return mapa ? mapa->BuscaRegistroPorCodigoListaServico(codigo) : nullptr;
    });
}

std::shared_ptr<cDPTipoServico> cCtrlTipoServico::ObterRegistro(int32_t lngPkListaServico) {
    return ProtegeChamada(Origem("ObterRegistro"), std::shared_ptr<cDPTipoServico>(), [&] {
        auto mapa = cCrdCadastros().CrieMapTipoServico();
        return mapa ? mapa->ObterRegistro(lngPkListaServico) : nullptr;
    });
}
