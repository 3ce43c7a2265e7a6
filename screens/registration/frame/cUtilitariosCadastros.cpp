#include <screens/registration/frame/cUtilitariosCadastros.h>

#include <core/ProtegeChamada.h>
#include <core/cGerentePrpsCompartilhadas.h>
#include <creators/cCrdCadastros.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/empresa/cDPUsuario.h>
#include <domain/interfaces/cIMapCadReplicacao.h>
#include <domain/interfaces/cIMapCadastroUsuario.h>
#include <domain/interfaces/cIMapParametrosSistema.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <com/Registry.h>
#include <rt/Convert.h>

COM_REGISTER_CLASS(cUtilitariosCadastros, "Fenrow.cUtilitariosCadastros");

bool cUtilitariosCadastros::ConsultaValidaReplicacao(const std::string& xtabela) {
    return ProtegeChamada("cUtilitariosCadastros - ConsultaValidaReplicacao", false, [&] {
        auto mapa = cCrdCadastros().CrieMapCadastroReplicacao();
        return mapa && mapa->LiberaCadastrocomReplicacao(xtabela);
    });
}

std::shared_ptr<cDPEmpresas> cUtilitariosCadastros::CarregaDominioProblemaEmpresa() {
    return ProtegeChamada("cUtilitariosCadastros - CarregaDominioProblemaEmpresa", std::shared_ptr<cDPEmpresas>(),
                          [&] {
                              auto empresa = cGerentePrpsCompartilhadas().ObtenhaObjComo<cDPEmpresas>(PropriedadesCompartilhadas::CadEmpresa);
                              if (!empresa)
                                  rt::Raise(rt::errnum::ObjectRequired,
                                            "A empresa logada não foi informada ao sistema.");
                              return empresa;
                          });
}

std::shared_ptr<cDPParametrosSistema> cUtilitariosCadastros::CarregaDominioProblemaParametrosSistema(
    const std::shared_ptr<cDPEmpresas>& cDPEmpresa) {
    return ProtegeChamada("cUtilitariosCadastros - CarregaDominioProblemaParametrosSistema",
                          std::shared_ptr<cDPParametrosSistema>(), [&] {
                              if (!cDPEmpresa) rt::Raise(rt::errnum::ObjectRequired);
                              auto mapa = cCrdCadastros().CrieMapParametrosSistema();
                              auto parametros = std::make_shared<cDPParametrosSistema>();
                              parametros->Empresa = cDPEmpresa->Codigo;
                              // A store without parameters is reported by the mapper,
                              // which leaves the object as it was.
                              if (mapa) mapa->PreencheDPParametrosSistema(parametros);
                              return parametros;
                          });
}

std::shared_ptr<cDPUsuario> cUtilitariosCadastros::CarregaDominioProblemaUsuario() {
    return ProtegeChamada("cUtilitariosCadastros - CarregaDominioProblemaUsuario", std::shared_ptr<cDPUsuario>(),
                          [&]() -> std::shared_ptr<cDPUsuario> {
                              auto pedido = std::make_shared<dtoTelasConsulta>();
                              pedido->Codigo = rt::CStr(cGerentePrpsCompartilhadas().ObtenhaItem(PropriedadesCompartilhadas::Usuario));
                              auto mapa = cCrdCadastros().CrieMapCadastroUsuario();
                              if (!mapa || !mapa->ObtemDadosUsuario(pedido)) return nullptr;
                              auto colecao = pedido->colecao();
                              if (!colecao->Exists(pedido->Codigo)) return nullptr;
                              return colecao->ItemAs<cDPUsuario>(rt::Variant(pedido->Codigo));
                          });
}
