#include <controllers/cadastros/cCtrlCadastroCNAE.h>

#include <controllers/cadastros/RetornoCadastro.h>
#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <creators/cCrdCadastros.h>
#include <domain/faturamento/cDPCNAE.h>
#include <domain/interfaces/cIMapCNAE.h>

#include <com/Registry.h>
#include <rt/Strings.h>

COM_REGISTER_CLASS(cCtrlCadastroCNAE, "Mirtox.cCtrlCadastroCNAE");

cCtrlCadastroCNAE::cCtrlCadastroCNAE() {
    ProtegeChamada(Origem("Class_Initialize"), [&] { mapa_ = cCrdCadastros().CrieMapCNAE(); });
}

cCtrlCadastroCNAE::~cCtrlCadastroCNAE() = default;

std::shared_ptr<rt::Collection> cCtrlCadastroCNAE::ObterRegistros(std::string& strCampo, std::string& strCriterio,
                                                                  std::string& strFiltro) {
    return ProtegeChamada(Origem("ObterRegistros"), std::shared_ptr<rt::Collection>(), [&] {
        return mapa_ ? mapa_->ObterRegistros(strCampo, strCriterio, strFiltro) : nullptr;
    });
}

std::shared_ptr<cDPRetorno> cCtrlCadastroCNAE::ValidarCampos(const std::shared_ptr<cDPCNAE>& dpCNAE) {
    return ProtegeChamada(Origem("ValidarCampos"), std::shared_ptr<cDPRetorno>(), [&] {
        auto r = retorno_cadastro::Valido();
        if (!dpCNAE || rt::Trim(dpCNAE->CodigoCNAE).empty())
            retorno_cadastro::Recusa(*r, "Código do CNAE não preenchido!");
        else if (rt::Trim(dpCNAE->Descricao).empty())
            retorno_cadastro::Recusa(*r, "Descrição não preenchida!");
        return r;
    });
}

std::shared_ptr<cDPRetorno> cCtrlCadastroCNAE::InserirAlterar(const std::shared_ptr<cDPCNAE>& dpCNAE) {
    return ProtegeChamada(Origem("InserirAlterar"), std::shared_ptr<cDPRetorno>(), [&] {
        auto r = retorno_cadastro::Valido();
        const bool insercao = !dpCNAE || dpCNAE->PKCodigo <= 0;
        auto cnae = dpCNAE;
        const bool gravou = mapa_ && cnae && (insercao ? mapa_->InserirRegistro(cnae) : mapa_->AlterarRegistro(cnae));
        retorno_cadastro::Gravacao(*r, gravou, insercao);
        return r;
    });
}

std::shared_ptr<cDPRetorno> cCtrlCadastroCNAE::Excluir(int32_t lngCodigo) {
    return ProtegeChamada(Origem("Excluir"), std::shared_ptr<cDPRetorno>(), [&] {
        return retorno_cadastro::Exclusao(mapa_ && mapa_->ExcluirRegistro(lngCodigo),
                                          "Não foi possível excluiro o registro!");
    });
}
