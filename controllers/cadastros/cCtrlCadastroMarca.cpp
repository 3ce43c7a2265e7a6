#include <controllers/cadastros/cCtrlCadastroMarca.h>

#include <controllers/cadastros/RetornoCadastro.h>
#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapMarca.h>
#include <domain/produtos/cDPMarca.h>

#include <com/Registry.h>
#include <rt/Strings.h>

COM_REGISTER_CLASS(cCtrlCadastroMarca, "Mirtox.cCtrlCadastroMarca");

cCtrlCadastroMarca::cCtrlCadastroMarca() {
    ProtegeChamada(Origem("Class_Initialize"), [&] { mapa_ = cCrdCadastros().CrieMapMarca(); });
}

cCtrlCadastroMarca::~cCtrlCadastroMarca() = default;

std::shared_ptr<rt::Collection> cCtrlCadastroMarca::ObterMarcas(std::string& strCampo, std::string& strCriterio,
                                                                std::string& strFiltro, std::string& strStatus) {
    return ProtegeChamada(Origem("ObterMarcas"), std::shared_ptr<rt::Collection>(), [&] {
        return mapa_ ? mapa_->ObterMarcas(strCampo, strCriterio, strFiltro, strStatus) : nullptr;
    });
}

std::shared_ptr<cDPRetorno> cCtrlCadastroMarca::ValidarCampos(const std::shared_ptr<cDPMarca>& DPMarca) {
    return ProtegeChamada(Origem("ValidarCampos"), std::shared_ptr<cDPRetorno>(), [&] {
        auto r = retorno_cadastro::Valido();
        if (!DPMarca || rt::Trim(DPMarca->Descricao).empty()) retorno_cadastro::Recusa(*r, "Descrição não preenchida!");
        return r;
    });
}

std::shared_ptr<cDPRetorno> cCtrlCadastroMarca::InserirAlterarMarca(const std::shared_ptr<cDPMarca>& DPMarca) {
    return ProtegeChamada(Origem("InserirAlterarMarca"), std::shared_ptr<cDPRetorno>(), [&] {
        auto r = ValidarCampos(DPMarca);
        if (!r || !r->Resultado) return r;
        const bool insercao = DPMarca->Codigo == 0;
        bool gravou = false;
        if (mapa_) {
            std::string descricao = DPMarca->Descricao;
            if (insercao) {
                gravou = mapa_->InserirMarca(descricao);
            } else {
                int32_t codigo = DPMarca->Codigo;
                int32_t inativo = DPMarca->Inativo;
                gravou = mapa_->AlterarMarca(codigo, descricao, inativo);
            }
        }
        retorno_cadastro::Gravacao(*r, gravou, insercao);
        return r;
    });
}

std::shared_ptr<cDPRetorno> cCtrlCadastroMarca::ExcluirMarca(int32_t lngCodigo) {
    return ProtegeChamada(Origem("ExcluirMarca"), std::shared_ptr<cDPRetorno>(), [&] {
        return retorno_cadastro::Exclusao(mapa_ && mapa_->ExcluirMarca(lngCodigo), "Não foi possível excluir o registro!");
    });
}
