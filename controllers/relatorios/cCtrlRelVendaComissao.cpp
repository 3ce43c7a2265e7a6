/*
 * Answers the sales-commission report, either with the mapper's own yes or no or with rows to
 * stream. Both entry points take the same steps in the same order inside ProtegeChamada: a null
 * request raises, the period is checked, and only then does cCrdMovimento make the mapper, so a
 * refused period never gets that far.
 */
#include <controllers/relatorios/cCtrlRelVendaComissao.h>

#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <creators/cCrdMovimento.h>
#include <domain/comissao/dtoRelVendasComissao.h>
#include <domain/interfaces/cIMapMovimentoSaidas.h>

#include <com/Registry.h>
#include <rt/Error.h>

COM_REGISTER_CLASS(cCtrlRelVendaComissao, "Mirtox.cCtrlRelVendaComissao");

bool cCtrlRelVendaComissao::PeriodoAceito(const dtoRelVendasComissao& dto) {
    // The missing date is tested before the order, so a zero date gets the first message. Equal
    // dates pass: 10/03 to 10/03 is a one-day period.
    const char* recusa = dto.DataInicial.IsZero() || dto.DataFinal.IsZero() ? "Data de impressão inválida!"
                         : dto.DataInicial > dto.DataFinal ? "Data inicial não pode ser maior que data final!"
                                                           : nullptr;
    if (recusa) cErros().Alerta(recusa, 0);
    return !recusa;
}

std::shared_ptr<LinhasRelatorio> cCtrlRelVendaComissao::LinhasMapeador(
    std::shared_ptr<dtoRelVendasComissao>& dtoRelVendaCom) {
    return ProtegeChamada("cCtrlRelVendaComissao - ObtemDadosMapeador", std::shared_ptr<LinhasRelatorio>(),
                          [&]() -> std::shared_ptr<LinhasRelatorio> {
        if (!dtoRelVendaCom) rt::Raise(rt::errnum::ObjectNotSet);
        if (!PeriodoAceito(*dtoRelVendaCom)) return nullptr;
        auto mapa = cCrdMovimento().CrieMapMovimentoSaidas();
        auto linhas = mapa ? mapa->LinhasRelVendaComissao(dtoRelVendaCom) : nullptr;
        // An empty result becomes null, so the caller needs one test only.
        return linhas && linhas->Count() > 0 ? linhas : nullptr;
    });
}

bool cCtrlRelVendaComissao::ObtemDadosMapeador(std::shared_ptr<dtoRelVendasComissao>& dtoRelVendaCom) {
    return ProtegeChamada("cCtrlRelVendaComissao - ObtemDadosMapeador", false, [&] {
        if (!dtoRelVendaCom) rt::Raise(rt::errnum::ObjectNotSet);
        if (!PeriodoAceito(*dtoRelVendaCom)) return false;
        auto mapa = cCrdMovimento().CrieMapMovimentoSaidas();
        return mapa && mapa->ObtemDadosRelVendaComissao(dtoRelVendaCom);
    });
}
