/*
 * Connects the lookup of its base class to the automatic billing mapper: one override fills the
 * search fields, the other runs the search. Both leave the creator they receive unused and ask
 * Movimento() instead.
 */
#include <controllers/financeiro/cCtrlEnvioCobrancaAut.h>

#include <creators/cCrdMovimento.h>
#include <domain/interfaces/cIMapEnvioCobrancaAut.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cCtrlEnvioCobrancaAut, "Mirtox.cCtrlEnvioCobrancaAut");

cCtrlEnvioCobrancaAut::cCtrlEnvioCobrancaAut() : cCtrlConsultaFamilia("cCtrlEnvioCobrancaAut") {}

// Defined here because unique_ptr needs the complete cCrdMovimento, which the header only
// declares.
cCtrlEnvioCobrancaAut::~cCtrlEnvioCobrancaAut() = default;

// Creates the creator on first use and keeps it for later calls.
cCrdMovimento& cCtrlEnvioCobrancaAut::Movimento() {
    if (!movimento_) movimento_ = std::make_unique<cCrdMovimento>();
    return *movimento_;
}

void cCtrlEnvioCobrancaAut::CamposDoMapeador(cCrdCadastros&, std::shared_ptr<cColecaoMetaDados>& campos,
                                             std::vector<std::shared_ptr<cDPMetaDados>>& metaDados) {
    if (auto mapa = Movimento().CrieMapEnvioCobrancaAut()) mapa->PreencheComboPesquisa(campos, metaDados);
}

bool cCtrlEnvioCobrancaAut::BuscaNoMapeador(cCrdCadastros&, std::shared_ptr<dtoTelasConsulta>& pedido) {
    auto mapa = Movimento().CrieMapEnvioCobrancaAut();
    // Without a mapper the search reports false.
    return mapa && mapa->ObtemDadosTitulosEnviadoCobrancaAut(pedido);
}
