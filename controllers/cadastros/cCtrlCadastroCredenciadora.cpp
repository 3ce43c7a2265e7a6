#include <controllers/cadastros/cCtrlCadastroCredenciadora.h>

#include <controllers/cadastros/RetornoCadastro.h>
#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <creators/cCrdCadastros.h>
#include <domain/financeiro/cDPCredenciadora.h>
#include <domain/interfaces/cIMapCredenciadora.h>

#include <com/Registry.h>
#include <rt/Strings.h>

COM_REGISTER_CLASS(cCtrlCadastroCredenciadora, "Mirtox.cCtrlCadastroCredenciadora");

cCtrlCadastroCredenciadora::cCtrlCadastroCredenciadora() {
    ProtegeChamada(Origem("Class_Initialize"), [&] { mapa_ = cCrdCadastros().CrieMapCredenciadora(); });
}

cCtrlCadastroCredenciadora::~cCtrlCadastroCredenciadora() = default;

std::shared_ptr<cDPCredenciadora> cCtrlCadastroCredenciadora::Obter(int32_t lngCodigo) {
    return ProtegeChamada(Origem("Obter"), std::shared_ptr<cDPCredenciadora>(),
                          [&] { return mapa_ ? mapa_->Obter(lngCodigo) : nullptr; });
}

std::shared_ptr<rt::Collection> cCtrlCadastroCredenciadora::ObterCredenciadoras(std::string& strCampo,
                                                                                std::string& strCriterio,
                                                                                std::string& strFiltro) {
    return ProtegeChamada(Origem("ObterCredenciadoras"), std::shared_ptr<rt::Collection>(), [&] {
        return mapa_ ? mapa_->ObterCredenciadoras(strCampo, strCriterio, strFiltro) : nullptr;
    });
}

std::shared_ptr<cDPRetorno> cCtrlCadastroCredenciadora::ValidarCampos(
    const std::shared_ptr<cDPCredenciadora>& DPCredenciadora) {
    return ProtegeChamada(Origem("ValidarCampos"), std::shared_ptr<cDPRetorno>(), [&] {
        auto r = retorno_cadastro::Valido();
        if (!DPCredenciadora || rt::Trim(DPCredenciadora->RazaoSocial).empty())
            retorno_cadastro::Recusa(*r, "Razão Social não preenchida!");
        if (!DPCredenciadora || rt::Trim(DPCredenciadora->CNPJ).empty())
            retorno_cadastro::Recusa(*r, "CNPJ não preenchido!");
        return r;
    });
}

std::shared_ptr<cDPRetorno> cCtrlCadastroCredenciadora::InserirAlterarCredenciadora(
    const std::shared_ptr<cDPCredenciadora>& DPCredenciadora) {
    return ProtegeChamada(Origem("InserirAlterarCredenciadora"), std::shared_ptr<cDPRetorno>(), [&] {
        auto r = ValidarCampos(DPCredenciadora);
        if (!r || !r->Resultado) return r;
        const bool insercao = DPCredenciadora->Codigo == 0;
        auto credenciadora = DPCredenciadora;
        const bool gravou =
            mapa_ && (insercao ? mapa_->Inserir(credenciadora) : mapa_->Alterar(credenciadora));
        retorno_cadastro::Gravacao(*r, gravou, insercao);
        return r;
    });
}

std::shared_ptr<cDPRetorno> cCtrlCadastroCredenciadora::ExcluirCredenciadora(int32_t lngCodigo) {
    return ProtegeChamada(Origem("ExcluirCredenciadora"), std::shared_ptr<cDPRetorno>(), [&] {
        return retorno_cadastro::Exclusao(mapa_ && mapa_->Excluir(lngCodigo), "Não foi possível excluir o registro!");
    });
}
