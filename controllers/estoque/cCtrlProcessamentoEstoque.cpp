/*
 * Passes the three reprocessing requests to one mapper obtained in the constructor and shows the
 * success box when that mapper answers true. Each request runs inside ProtegeChamada, with false
 * as the fallback result. The progress reader asks the same mapper, so its counters belong to the
 * run started through this object.
 */
#include <controllers/estoque/cCtrlProcessamentoEstoque.h>

#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <creators/cCrdCadastros.h>
#include <domain/estoque/dtoTelaProcessamentoEstoque.h>
#include <domain/interfaces/cIMapEstoque.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cCtrlProcessamentoEstoque, "Mirtox.cCtrlProcessamentoEstoque");

namespace {

// The mapper's own messages and audit rows tell a refusal; only a success
// is announced here.
bool Avisa(bool processou) {
    if (processou) cErros().Alerta("Estoque Processado com Sucesso!", 0);
    return processou;
}

} // namespace

cCtrlProcessamentoEstoque::cCtrlProcessamentoEstoque() {
    // A creation that fails leaves mapa_ null, which is why the methods below test it first.
    ProtegeChamada(Origem("Class_Initialize"), [&] { mapa_ = cCrdCadastros().CrieMapEstoque(); });
}

cCtrlProcessamentoEstoque::~cCtrlProcessamentoEstoque() = default;

bool cCtrlProcessamentoEstoque::ProcessaEstoqueNormal(std::shared_ptr<dtoTelaProcessamentoEstoque>& dtoTelaProc) {
    // Without a mapper the && yields false, so Avisa announces nothing and the caller gets false.
    return ProtegeChamada(Origem("ProcessaEstoqueNormal"), false,
                          [&] { return Avisa(mapa_ && mapa_->ProcessaEstoqueNormal(dtoTelaProc)); });
}

bool cCtrlProcessamentoEstoque::ProcessaEstoqueTransito(std::shared_ptr<dtoTelaProcessamentoEstoque>& dtoTelaProc) {
    return ProtegeChamada(Origem("ProcessaEstoqueTransito"), false,
                          [&] { return Avisa(mapa_ && mapa_->ProcessaEstoqueTransito(dtoTelaProc)); });
}

bool cCtrlProcessamentoEstoque::ProcessaEstoqueIndustria(std::shared_ptr<dtoTelaProcessamentoEstoque>& dtoTelaProc) {
    return ProtegeChamada(Origem("ProcessaEstoqueIndustria"), false,
                          [&] { return Avisa(mapa_ && mapa_->ProcessaEstoqueIndustria(dtoTelaProc)); });
}

void cCtrlProcessamentoEstoque::RetornaDadosProgressBar(int32_t& lngTotalRegistro, int32_t& lngRegistro,
                                                        std::string& strDescBarra) {
    // Without a mapper the three references keep the values the caller passed in.
    if (mapa_) mapa_->RetornaDadosProgressBar(lngTotalRegistro, lngRegistro, strDescBarra);
}
