/*
 * Fetches the sales-goal report's data and, in a separate call, copies the logged company's two
 * product-group levels into the request. The methods do not call each other and share no state but
 * the request the caller passes, so the levels are in it for the data call only if they were
 * obtained before.
 */
#include <controllers/relatorios/cCtrlRelMovimentoMetaVendas.h>

#include <controllers/comum/ChamadasControlador.h>
#include <core/ProtegeChamada.h>
#include <core/cUtlGeral.h>
#include <creators/cCrdCadastros.h>
#include <creators/cCrdMovimento.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/interfaces/cIMapMetaVendas.h>
#include <domain/interfaces/cIMapParametrosSistema.h>
#include <domain/metas/cDPMetaVendas.h>
#include <domain/metas/dtoRelatorioMetaVendas.h>

#include <com/Registry.h>
#include <rt/Convert.h>
#include <rt/Error.h>

COM_REGISTER_CLASS(cCtrlRelMovimentoMetaVendas, "Mirtox.cCtrlRelMovimentoMetaVendas");

std::shared_ptr<cDPMetaVendas> cCtrlRelMovimentoMetaVendas::ObterDadosRelatorioMetaVendas(
    std::shared_ptr<dtoRelatorioMetaVendas>& dtoRelatorio) {
    return ProtegeChamada("cCtrlRelMovimentoMetaVendas - ObterDadosRelatorioMetaVendas",
                          std::shared_ptr<cDPMetaVendas>(), [&]() -> std::shared_ptr<cDPMetaVendas> {
                              auto mapa = cCrdMovimento().CrieMapMetaVendas();
                              return mapa ? mapa->ObterDadosRelatorioMetaVendas(dtoRelatorio) : nullptr;
                          });
}

bool cCtrlRelMovimentoMetaVendas::ObterNivelGrupoProdutos(std::shared_ptr<dtoRelatorioMetaVendas>& dtoRelatorio) {
    return ProtegeChamada("cCtrlRelMovimentoMetaVendas - ObterNivelGrupoProdutos", false, [&] {
        if (!dtoRelatorio) rt::Raise(rt::errnum::ObjectNotSet);
        auto mapa = cCrdCadastros().CrieMapParametrosSistema();
        // Raised so that a missing mapper ends in false; the data method above answers the same
        // case quietly with an empty pointer.
        if (!mapa) rt::Raise(rt::errnum::ObjectNotSet);
        auto parametros = std::make_shared<rt::Collection>();
        mapa->ObtemDadosParametrosSistema(cUtlGeral().RetornaCodigoEmpresaLogada(), parametros);
        // Only the first parameter record counts, and an empty collection skips the block without
        // an error.
        if (auto primeiro = chamadas_controlador::Primeiro<cDPParametrosSistema>(parametros)) {
            // Val takes the leading number of the stored value and gives 0 where there is none, so
            // "2" becomes 2 and an empty text becomes 0 where CInt alone would fail.
            dtoRelatorio->NivelGrupo = rt::CInt(rt::Variant(rt::Val(primeiro->NivelGrupo1)));
            dtoRelatorio->NivelSubGrupo = rt::CInt(rt::Variant(rt::Val(primeiro->NivelGrupo2)));
        }
        return true;
    });
}
