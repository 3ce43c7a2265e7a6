#include <controllers/cadastros/cCtrlCadastroGrupoApresentacao.h>

#include <controllers/cadastros/ConsultaGenerica.h>
#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapGrupoApresentacao.h>
#include <domain/produtos/cDPGrupoApresentacao.h>
#include <domain/resultados/cDPRetorno.h>
#include <domain/resultados/cDPRetornoConsulta.h>

#include <com/Registry.h>
#include <rt/Convert.h>

COM_REGISTER_CLASS(cCtrlCadastroGrupoApresentacao, "Mirtox.cCtrlCadastroGrupoApresentacao");

std::shared_ptr<cDPRetorno> cCtrlCadastroGrupoApresentacao::SalvarCadastroGrupoApresentacao(
    std::shared_ptr<cDPGrupoApresentacao>& DPGrupoApresentacao) {
    return ProtegeChamada(Origem("SalvarCadastroGrupoApresentacao"), std::shared_ptr<cDPRetorno>(), [&] {
        auto mapa = cCrdCadastros().CrieMapGrupoApresentacao();
        return mapa ? mapa->SalvarGrupoApresentacao(DPGrupoApresentacao) : nullptr;
    });
}

std::shared_ptr<cDPGrupoApresentacao> cCtrlCadastroGrupoApresentacao::ObterGrupoApresentacao(
    int32_t& lngIdentificador) {
    return ProtegeChamada(Origem("ObterGrupoApresentacao"), std::shared_ptr<cDPGrupoApresentacao>(), [&] {
        if (lngIdentificador == 0) {
            auto escolhido = ConsultarGrupoApresentacao();
            const int32_t codigo = consulta_generica::CodigoEscolhido(escolhido);
            if (codigo > 0) lngIdentificador = codigo;
        }
        auto mapa = cCrdCadastros().CrieMapGrupoApresentacao();
        std::string semProduto;
        auto grupo = mapa ? mapa->ObterGrupoApresentacao(lngIdentificador, semProduto) : nullptr;
        return grupo ? grupo : std::make_shared<cDPGrupoApresentacao>();
    });
}

std::shared_ptr<cDPRetornoConsulta> cCtrlCadastroGrupoApresentacao::ConsultarGrupoApresentacao() {
    return ProtegeChamada(Origem("ConsultarGrupoApresentacao"), std::shared_ptr<cDPRetornoConsulta>(),
                          [&] { return consulta_generica::Consulta(eConsultaCadastro::ConsultaGrupoApresentacao); });
}
