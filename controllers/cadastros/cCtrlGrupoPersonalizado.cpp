#include <controllers/cadastros/cCtrlGrupoPersonalizado.h>

#include <controllers/cadastros/MostraRetorno.h>
#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapGrupoPersonalizado.h>
#include <domain/pessoas/cDPGrupoPersonalizado.h>
#include <domain/pessoas/cDPTipoGrupoPersonalizado.h>
#include <domain/resultados/cDPRetorno.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cCtrlGrupoPersonalizado, "Mirtox.cCtrlGrupoPersonalizado");

namespace {
std::shared_ptr<cIMapGrupoPersonalizado> MapaGrupoPersonalizado() {
    return cCrdCadastros().CrieMapGrupoPersonalizado();
}

std::shared_ptr<rt::Collection> OuVazia(std::shared_ptr<rt::Collection> c) {
    return c ? c : std::make_shared<rt::Collection>();
}
}  // namespace

std::shared_ptr<cDPRetorno> cCtrlGrupoPersonalizado::SalvarGrupoPersonalizado(
    std::shared_ptr<rt::Collection>& colDPGrupo) {
    return ProtegeChamada(Origem("SalvarGrupoPersonalizado"), std::shared_ptr<cDPRetorno>(), [&] {
        auto mapa = MapaGrupoPersonalizado();
        auto r = mapa ? mapa->SalvarGrupoPersonalizado(colDPGrupo) : nullptr;
        retorno_cadastro::MostraRetorno(r, "Grupo(s) personalizado(s) salvo(s) com sucesso!");
        return r;
    });
}

std::shared_ptr<cDPGrupoPersonalizado> cCtrlGrupoPersonalizado::ObterGrupoPersonalizado(int32_t lngIdentificador) {
    return ProtegeChamada(Origem("ObterGrupoPersonalizado"), std::shared_ptr<cDPGrupoPersonalizado>(), [&] {
        auto mapa = MapaGrupoPersonalizado();
        auto grupo = mapa ? mapa->ObterGrupoPersonalizado(lngIdentificador) : nullptr;
        return grupo ? grupo : std::make_shared<cDPGrupoPersonalizado>();
    });
}

std::shared_ptr<rt::Collection> cCtrlGrupoPersonalizado::ObterColecaoGruposPersonalizadosDoCliente(
    int32_t lngIdCliente) {
    return ProtegeChamada(Origem("ObterColecaoGruposPersonalizadosDoCliente"), std::shared_ptr<rt::Collection>(), [&] {
        auto mapa = MapaGrupoPersonalizado();
        return OuVazia(mapa ? mapa->ObterColecaoGruposPersonalizadosDoCliente(lngIdCliente) : nullptr);
    });
}

std::shared_ptr<cDPRetorno> cCtrlGrupoPersonalizado::SalvarTipoGrupoPersonalizado(
    std::shared_ptr<cDPTipoGrupoPersonalizado>& DPTGP) {
    return ProtegeChamada(Origem("SalvarTipoGrupoPersonalizado"), std::shared_ptr<cDPRetorno>(), [&] {
        auto mapa = MapaGrupoPersonalizado();
        auto r = mapa ? mapa->SalvarTipoGrupoPersonalizado(DPTGP) : nullptr;
        retorno_cadastro::MostraRetorno(r, "Tipo de grupo personalizado salvo com sucesso!");
        return r;
    });
}

std::shared_ptr<rt::Collection> cCtrlGrupoPersonalizado::ObterColcaoGrupoPersonalizdoPorTipo(int32_t lngIdTipo) {
    return ProtegeChamada(Origem("ObterColcaoGrupoPersonalizdoPorTipo"), std::shared_ptr<rt::Collection>(), [&] {
        auto mapa = MapaGrupoPersonalizado();
        return OuVazia(mapa ? mapa->ObterGruposPersonalizadosPorTipo(lngIdTipo) : nullptr);
    });
}

std::shared_ptr<cDPRetorno> cCtrlGrupoPersonalizado::SalvarVinculoGrupoPersonalizadoCliente(
    std::shared_ptr<rt::Collection>& colDPGrupo) {
    return ProtegeChamada(Origem("SalvarVinculoGrupoPersonalizadoCliente"), std::shared_ptr<cDPRetorno>(), [&] {
        auto mapa = MapaGrupoPersonalizado();
        auto r = mapa ? mapa->VincularGrupoPersonalizadoCliente(colDPGrupo) : nullptr;
        retorno_cadastro::MostraRetorno(r, "Grupos personalizados do cliente salvos com sucesso!");
        return r;
    });
}

bool cCtrlGrupoPersonalizado::ExcluirTipoGrupoPersonalizado(int32_t lngIdentificador, int32_t lngCodigoEmpresa) {
    return ProtegeChamada(Origem("ExcluirTipoGrupoPersonalizado"), false, [&] {
        auto mapa = MapaGrupoPersonalizado();
        return mapa && mapa->ExcluirTipoGruposPersonalizadosDoCliente(lngIdentificador, lngCodigoEmpresa);
    });
}

bool cCtrlGrupoPersonalizado::ExcluirGrupoPersonalizado(int32_t lngIdentificador, int32_t lngIdTipo) {
    return ProtegeChamada(Origem("ExcluirGrupoPersonalizado"), false, [&] {
        auto mapa = MapaGrupoPersonalizado();
        auto r = mapa ? mapa->ExcluirGrupoPersonalizado(lngIdentificador, lngIdTipo) : nullptr;
        if (!r) return false;
        if (!r->Resultado && !r->Mensagem.empty()) {
            cErros().Alerta("Não Foi Possivel Realizar a Exclusão !", 48);
            cErros().Alerta(r->Mensagem, 48);
        }
        return r->Resultado;
    });
}
