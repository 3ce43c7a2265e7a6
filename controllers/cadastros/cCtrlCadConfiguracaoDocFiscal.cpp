/*
 * Loads and saves the fiscal-document settings of the logged-in company and tells whether that
 * company has offline documents pending. Both queries read the company code anew from cUtlGeral,
 * while the save takes the record as the caller hands it over. Settings go through the mapper kept
 * since construction; the pending check creates an outgoing-movements mapper for that one call.
 */
#include <controllers/cadastros/cCtrlCadConfiguracaoDocFiscal.h>

#include <controllers/cadastros/RetornoCadastro.h>
#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <core/cUtlGeral.h>
#include <creators/cCrdCadastros.h>
#include <creators/cCrdMovimento.h>
#include <domain/fiscal/cDPConfiguracaoDocumentoFiscal.h>
#include <domain/interfaces/cIMapConfiguracaoDocFiscal.h>
#include <domain/interfaces/cIMapMovimentoSaidas.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cCtrlCadConfiguracaoDocFiscal, "Mirtox.cCtrlCadConfiguracaoDocFiscal");

cCtrlCadConfiguracaoDocFiscal::cCtrlCadConfiguracaoDocFiscal() {
    ProtegeChamada(Origem("Class_Initialize"), [&] { mapa_ = cCrdCadastros().CrieMapConfiguracaoDocFiscal(); });
}

cCtrlCadConfiguracaoDocFiscal::~cCtrlCadConfiguracaoDocFiscal() = default;

std::shared_ptr<cDPConfiguracaoDocumentoFiscal> cCtrlCadConfiguracaoDocFiscal::ObterConfiguracao() {
    return ProtegeChamada(Origem("ObterConfiguracao"), std::shared_ptr<cDPConfiguracaoDocumentoFiscal>(), [&] {
        int32_t empresa = cUtlGeral().RetornaCodigoEmpresaLogada();
        return mapa_ ? mapa_->ObterConfiguracao(empresa) : nullptr;
    });
}

std::shared_ptr<cDPRetorno> cCtrlCadConfiguracaoDocFiscal::InserirAlterarConfiguracao(
    const std::shared_ptr<cDPConfiguracaoDocumentoFiscal>& dpConfiguracaoDocumentoFiscal) {
    return ProtegeChamada(Origem("InserirAlterarConfiguracao"), std::shared_ptr<cDPRetorno>(), [&] {
        // A null record raises an error and gets no refusal text, because PKCodigo is read just
        // below.
        if (!dpConfiguracaoDocumentoFiscal) rt::Raise(rt::errnum::ObjectNotSet);
        auto r = retorno_cadastro::Valido();
        // PKCodigo 0 inserts, 7 updates. The flag is taken before the save, since the mapper works
        // on this same object and Gravacao needs the choice afterwards.
        const bool insercao = dpConfiguracaoDocumentoFiscal->PKCodigo == 0;
        auto configuracao = dpConfiguracaoDocumentoFiscal;
        const bool gravou = mapa_ && (insercao ? mapa_->InserirConfiguracao(configuracao)
                                               : mapa_->AlterarConfiguracao(configuracao));
        retorno_cadastro::Gravacao(*r, gravou, insercao);
        return r;
    });
}

bool cCtrlCadConfiguracaoDocFiscal::ExisteDocumentosPendentesEmContingenciaOffLine() {
    return ProtegeChamada(Origem("ExisteDocumentosPendentesEmContingenciaOffLine"), false, [&] {
        auto saidas = cCrdMovimento().CrieMapMovimentoSaidas();
        int32_t empresa = cUtlGeral().RetornaCodigoEmpresaLogada();
        // False also covers the case where no movements mapper could be obtained.
        return saidas && saidas->ExisteDocumentosPendentesEmContingenciaOffLine(empresa);
    });
}
