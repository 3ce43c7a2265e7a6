/*
 * Checks, saves, deletes and looks up NCM records for a screen, keeping no state between calls.
 * The methods that reach stored data each ask cCrdCadastros for a mapper and run inside
 * ProtegeChamada under their own name. Salvar does not call ValidaCampos, so the caller must run
 * the check first and give both the same bolInclusao. The steps shared with other registrations
 * come from passos_cadastro.
 */
#include <controllers/cadastros/cCtrlCadastroNCM.h>

#include <controllers/cadastros/PassosCadastro.h>
#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <creators/cCrdCadastros.h>
#include <domain/faturamento/cDPNCM.h>
#include <domain/interfaces/cIMapNCM.h>

#include <com/Registry.h>
#include <rt/Strings.h>

COM_REGISTER_CLASS(cCtrlCadastroNCM, "Mirtox.cCtrlCadastroNCM");

cCtrlCadastroNCM::~cCtrlCadastroNCM() = default;

bool cCtrlCadastroNCM::ValidaCampos(const std::shared_ptr<cDPNCM>& objeto, bool bolInclusao) {
    return ProtegeChamada(Origem("ValidaCampos"), false, [&] {
        // A null record is raised as an error, not refused with a message, because the checks
        // below dereference it.
        if (!objeto) rt::Raise(rt::errnum::ObjectNotSet);
        if (rt::Trim(objeto->NCM).empty()) return passos_cadastro::Recusa("Informe o NCM!");
        if (rt::Trim(objeto->Descricao).empty()) return passos_cadastro::Recusa("Informe a descrição do NCM!");
        // Each rate travels with the label of its field. A failure here returns plain false, with
        // no further message from this method.
        if (!passos_cadastro::TaxasIBPTValidas({{"% Aliq.Nacional", objeto->AliquotaNacional},
                                                {"% Aliq. Internacional", objeto->AliquotaInternacional},
                                                {"% Aliq. Estadual", objeto->AliquotaEstadual}}))
            return false;
        // For a change, && stops at bolInclusao and the gate is not asked at all.
        if (bolInclusao && !passos_cadastro::InclusaoLiberada("Cadastro de NCM"))
            return passos_cadastro::Recusa("Cadastro não liberado para Inclusão por Motivo de Replicação!");
        return true;
    });
}

std::shared_ptr<cDPRetorno> cCtrlCadastroNCM::Salvar(const std::shared_ptr<cDPNCM>& objeto, bool bolInclusao) {
    return ProtegeChamada(Origem("Salvar"), std::shared_ptr<cDPRetorno>(), [&] {
        return passos_cadastro::SalvaPeloMapeador(cCrdCadastros().CrieMapNCM(), objeto, bolInclusao);
    });
}

bool cCtrlCadastroNCM::Excluir(const std::shared_ptr<cDPNCM>& objeto) {
    return ProtegeChamada(Origem("Excluir"), false, [&] {
        return passos_cadastro::ExcluiPeloMapeador(cCrdCadastros().CrieMapNCM(), objeto);
    });
}

std::shared_ptr<rt::Collection> cCtrlCadastroNCM::ObtenhaNCM(const std::string& strFiltro, const std::string& strCondicao,
                                                  int32_t lngQtdeRegistros) {
    return ProtegeChamada(Origem("ObtenhaNCM"), std::shared_ptr<rt::Collection>(), [&] {
        return passos_cadastro::PesquisaComCondicao(strCondicao, [&]() -> std::shared_ptr<rt::Collection> {
            auto mapa = cCrdCadastros().CrieMapNCM();
            // The parameters are const references, so the mapper is handed local copies and the
            // caller's strings stay as they were.
            std::string filtro = strFiltro, condicao = strCondicao;
            return mapa ? mapa->ObtenhaNCM(filtro, condicao, lngQtdeRegistros) : nullptr;
        });
    });
}

std::shared_ptr<cDPNCM> cCtrlCadastroNCM::BuscaRegistroPorNCM(const std::string& strNCM) {
    return ProtegeChamada(Origem("BuscaRegistroPorNCM"), std::shared_ptr<cDPNCM>(), [&] {
        auto mapa = cCrdCadastros().CrieMapNCM();
        std::string ncm = strNCM;
        // Without a mapper the result is null, which the caller cannot tell from a null answer of
        // the mapper itself.
        return mapa ? mapa->BuscaRegistroPorNCM(ncm) : nullptr;
    });
}

std::shared_ptr<cDPNCM> cCtrlCadastroNCM::ObterRegistro(int32_t lngPkNCM) {
    return ProtegeChamada(Origem("ObterRegistro"), std::shared_ptr<cDPNCM>(), [&] {
        auto mapa = cCrdCadastros().CrieMapNCM();
        return mapa ? mapa->ObterRegistro(lngPkNCM) : nullptr;
    });
}
