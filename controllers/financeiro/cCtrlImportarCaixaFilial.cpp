/*
 * Lists the other companies, reads a branch's cash rows, tells whether a row is already in the
 * local cash and imports the chosen ones. No state is kept between calls: the methods get a
 * mapper, hand it the caller's objects and return its answer, or an empty or false value after an
 * error.
 */
#include <controllers/financeiro/cCtrlImportarCaixaFilial.h>

#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <core/cUtlGeral.h>
#include <creators/cCrdCadastros.h>
#include <creators/cCrdMovimento.h>
#include <domain/caixa/cDPFiltrosFluxoCaixaAnalitico.h>
#include <domain/caixa/cDPMovimentoCaixaDiario.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/interfaces/cIMapCadEmpresas.h>
#include <domain/interfaces/cIMapImportarMovimentoCaixa.h>

#include <com/Registry.h>
#include <rt/Error.h>

#include <string>

COM_REGISTER_CLASS(cCtrlImportarCaixaFilial, "Mirtox.cCtrlImportarCaixaFilial");

namespace {

// Answers a mapper that is not null or raises, so callers use the result directly. The returned
// pointer keeps the mapper alive until the calling expression ends.
std::shared_ptr<cIMapImportarMovimentoCaixa> Mapa() {
    auto mapa = cCrdMovimento().CrieMapImportarMovCaixaFilial();
    if (!mapa) rt::Raise(rt::errnum::ObjectNotSet);
    return mapa;
}

}  // namespace

std::shared_ptr<rt::Collection> cCtrlImportarCaixaFilial::ObterEmpresas() {
    return ProtegeChamada(Origem("ObterEmpresas"), std::shared_ptr<rt::Collection>(), [&] {
        auto mapa = cCrdCadastros().CrieMapCadEmpresa();
        if (!mapa) rt::Raise(rt::errnum::ObjectNotSet);
        // Field, criterion and value form one filter: "codigo" different from the logged company's
        // code, which leaves that company out.
        std::string campo = "codigo", criterio = "Diferente";
        std::string empresa = std::to_string(cUtlGeral().RetornaCodigoEmpresaLogada());
        return mapa->ObterEmpresas(campo, criterio, empresa);
    });
}

std::shared_ptr<rt::Collection> cCtrlImportarCaixaFilial::PesquisarMovimentoCaixaFilial(
    std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico>& DPFiltros) {
    return ProtegeChamada(Origem("PesquisarMovimentoCaixaFilial"), std::shared_ptr<rt::Collection>(),
                          [&] { return Mapa()->ConsultarMovimentoCaixaFilial(DPFiltros); });
}

bool cCtrlImportarCaixaFilial::ImportarMovimentoCaixaFilial(std::shared_ptr<rt::Collection>& colMovCaixa) {
    return ProtegeChamada(Origem("ImportarMovimentoCaixaFilial"), false, [&] {
        // The notice below belongs to a false answer from the mapper; an error skips it and ends
        // in the guard's own false.
        if (Mapa()->ImportarMovimentoCaixaFilial(colMovCaixa)) return true;
        cErros().Alerta("Não foi possível importar os lançamentos do caixa da filial!", 48);
        return false;
    });
}

bool cCtrlImportarCaixaFilial::VerificarExistenciaDeMovimento(std::shared_ptr<cDPMovimentoCaixaDiario>& MovCaixa,
                                                              std::shared_ptr<cDPEmpresas>& DPEmpresa) {
    // False is also the answer after an error, so it does not by itself prove that the row is
    // absent.
    return ProtegeChamada(Origem("VerificarExistenciaDeMovimento"), false,
                          [&] { return Mapa()->ExisteNoMovimentoCaixaLocal(MovCaixa, DPEmpresa); });
}
