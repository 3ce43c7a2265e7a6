/*
 * Searches price lists for a client lookup outside the lookup family: there is no field list,
 * request or condition object, just three texts passed to the mapper by a late-bound call. The
 * collection that comes back is handed to the caller, and a null pointer stands for a missing
 * mapper or a failed call.
 */
#include <controllers/consultas/cCtrlConsultaListaPrecoClientes.h>

#include <core/ProtegeChamada.h>
#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapListaPreco.h>

#include <com/Dispatch.h>
#include <com/Registry.h>

COM_REGISTER_CLASS(cCtrlConsultaListaPrecoClientes, "Mirtox.cCtrlConsultaListaPrecoClientes");

// The search is a member of the price-list mapper's class, not of its
// interface: it is reached by name.
std::shared_ptr<rt::Collection> cCtrlConsultaListaPrecoClientes::PesquisaListaDescricao(std::string& strDecricao,
                                                                                        std::string& strCampo,
                                                                                        std::string& strCriterio) {
    return ProtegeChamada("cCtrlConsultaListaPrecoClientes - PesquisaListaDescricao", std::shared_ptr<rt::Collection>(),
                          [&]() -> std::shared_ptr<rt::Collection> {
                              auto mapa = cCrdCadastros().CrieMapListaPreco();
                              if (!mapa) return nullptr;
                              // The compiler checks neither this method name nor the arguments, so
                              // a rename or reorder in the mapper must be repeated here.
                              return com::CallByName(mapa, "ObtenhaListaPrecoCliente",
                                                     {rt::Variant(strDecricao), rt::Variant(strCampo),
                                                      rt::Variant(strCriterio)})
                                  .AsObject<rt::Collection>();
                          });
}
