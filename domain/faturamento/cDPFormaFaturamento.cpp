#include <domain/faturamento/cDPFormaFaturamento.h>

#include <string>

#include <core/ProtegeChamada.h>
#include <dlg/Dialogs.h>
#include <rt/Error.h>

#include <domain/CriadorCadastros.h>
#include <domain/interfaces/cIMapPropTributacao.h>
#include <domain/resultados/dtoTelasConsulta.h>

cDPFormaFaturamento::cDPFormaFaturamento() = default;
cDPFormaFaturamento::~cDPFormaFaturamento() = default;

namespace {
constexpr std::string_view kOrigem = "cDPFormaFaturamento - ObtemColecaoPropTributacao";
}

bool cDPFormaFaturamento::ObtemColecaoPropTributacao() {
    if (LoadTributacao) return false;
    colPropTributacao(nullptr);

    auto pedido = std::make_shared<dtoTelasConsulta>();
    pedido->Empresa = Empresa;
    pedido->Codigo = std::to_string(Codigo);

    // This load shows its own plain box, not the error handler, when the
    // creator cannot be reached; the next call tries again.
    std::shared_ptr<cIMapPropTributacao> mapper;
    try {
        mapper = CrieMapperPeloCriadorCadastros<cIMapPropTributacao>("CrieMapCadPropTributacao");
    } catch (const rt::Error& e) {
        dlg::MsgBox(std::to_string(e.Number()), dlg::vbOKOnly, kOrigem);
        return false;
    } catch (const std::exception&) {
        dlg::MsgBox(std::to_string(rt::errnum::InvalidProcedureCall), dlg::vbOKOnly, kOrigem);
        return false;
    }

    // The mapper traps its own failures; one that raises anyway is reported
    // here and counts as a failed mapper: what it added stays.
    bool lidas = false;
    if (mapper)
        lidas = ProtegeChamada(kOrigem, false,
                               [&] { return mapper->ObtemPropTributacaoPorFormaFaturamento(pedido); });
    if (pedido) colPropTributacao(pedido->colecao());
    LoadTributacao = true;
    return lidas;
}
