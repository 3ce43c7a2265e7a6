/*
 * Looks up a product or a presentation group from a typed code, each through a different
 * controller call, and returns both answers as the same type.
 */
#include <screens/registration/frame/EscolhaCadastro.h>

#include <controllers/comum/ChamadasControlador.h>
#include <controllers/metas/cCtrlMetaVendas.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/resultados/cDPRetornoConsulta.h>

#include <rt/Strings.h>

namespace escolha_cadastro {

std::shared_ptr<cDPRetornoConsulta> Produto(const std::string& codigo) {
    return chamadas_controlador::EscolhaCadastro<cDPProduto>(
        eConsultaCadastro::ConsultaProduto, rt::Trim(codigo), "Código", true,
        [](const cDPProduto& p) { return std::pair{p.Codigo, p.Descricao}; });
}

std::shared_ptr<cDPRetornoConsulta> GrupoApresentacao(const std::string& codigo) {
    // A code of blanks only becomes empty here, and so counts as no code.
    std::string texto = rt::Trim(codigo);
    return cCtrlMetaVendas().ObterGrupoApresentacao(texto);
}

}  // namespace escolha_cadastro
