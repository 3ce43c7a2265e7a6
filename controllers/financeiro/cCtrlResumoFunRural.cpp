/*
 * Answers a ledger account and a supplier's contribution rate, using mappers made for each call
 * and no shared state. A missing mapper or row is not an error here: the account comes back empty
 * and the rate as 0.
 */
#include <controllers/financeiro/cCtrlResumoFunRural.h>

#include <controllers/comum/ChamadasControlador.h>
#include <core/ProtegeChamada.h>
#include <creators/cCrdCadastros.h>
#include <domain/contabil/cDPContaContabil.h>
#include <domain/contabil/cDPPlanoConta.h>
#include <domain/interfaces/cIMapFornecedor.h>
#include <domain/interfaces/cIMapPlanoContas.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/resultados/cDPRetornoConsultaCadastro.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <com/Registry.h>

#include <string>

COM_REGISTER_CLASS(cCtrlResumoFunRural, "Mirtox.cCtrlResumoFunRural");

std::shared_ptr<cDPRetornoConsultaCadastro> cCtrlResumoFunRural::ConsultarContaContabil() {
    return ProtegeChamada(
        "cCtrlResumoFunRural - ConsultarContaContabil", std::shared_ptr<cDPRetornoConsultaCadastro>(),
        [&] { return chamadas_controlador::ConsultaCadastroNet(eConsultaCadastroNet::ContaContabil); });
}

std::shared_ptr<cDPContaContabil> cCtrlResumoFunRural::ObterContaContabil(int32_t& lngCodigo) {
    return ProtegeChamada("cCtrlResumoFunRural - ObterContaContabil", std::shared_ptr<cDPContaContabil>(), [&] {
        // Created first, so that a number of 0, a missing mapper and an unknown number end in the
        // same empty account; null is left for the guard after an error.
        auto conta = std::make_shared<cDPContaContabil>();
        // Number 0 would be read as "every account".
        if (lngCodigo == 0) return conta;
        auto mapa = cCrdCadastros().CrieMapPlanoContas();
        auto dto = std::make_shared<dtoTelasConsulta>();
        dto->Codigo = std::to_string(lngCodigo);
        // The dto works both ways: it takes the number in as text and brings the rows found back
        // in its collection, of which the first is used.
        if (mapa && mapa->ObtemDadosPlanoContas(dto)) {
            if (auto achada = chamadas_controlador::Primeiro<cDPPlanoConta>(dto->colecao())) {
                conta->ContaReduzida = std::to_string(achada->ContaReduzida);
                conta->Descricao = achada->Descricao;
            }
        }
        return conta;
    });
}

double cCtrlResumoFunRural::ObterAliquotaFornecedor(int32_t& lngCodigoFornecedor) {
    return ProtegeChamada("cCtrlResumoFunRural - ObterAliquotaFornecedor", 0.0, [&] {
        auto mapa = cCrdCadastros().CrieMapFornecedor();
        std::string codigo = std::to_string(lngCodigoFornecedor);
        auto fornecedor = mapa ? mapa->ObterFornecedor(codigo) : nullptr;
        // Zero stands both for a supplier not found and for one whose rate is zero; the caller
        // cannot tell them apart.
        return fornecedor ? fornecedor->AliquotaFunRural : 0.0;
    });
}
