#include <domain/financeiro/cDPFinanceiro.h>

#include <core/ProtegeChamada.h>
#include <core/cUtlGeral.h>
#include <rt/Convert.h>
#include <rt/Format.h>

#include <domain/CriadorCadastros.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/interfaces/cIMapFinanceiro.h>

cDPFinanceiro::cDPFinanceiro() = default;
cDPFinanceiro::~cDPFinanceiro() = default;

namespace {

// A new finance mapper from the movement creator on every call; the
// interface's own empty members when the creator hands back none.
std::shared_ptr<cIMapFinanceiro> MapperFinanceiro() {
    if (auto mapper = CrieMapperPeloCriador<cIMapFinanceiro>(kProgIdCriadorMovimento, "CrieMapFinanceiro"))
        return mapper;
    return std::make_shared<cIMapFinanceiro>();
}

// What formatting with "###,##0.000" and reading back gives.
double TresCasas(double valor) { return rt::RoundHalfAway(valor, 3); }

}  // namespace

std::string cDPFinanceiro::RetornaSiglaStatus() const {
    switch (SituacaoTit) {
    case eTipoStatusTitFin::Pendentes: return "PE";
    case eTipoStatusTitFin::PreBaixados: return "PRP";
    case eTipoStatusTitFin::BaixadosParcialmente: return "PP";
    case eTipoStatusTitFin::Baixados: return "PG";
    default: return {};
    }
}

double cDPFinanceiro::CalculaJuros(bool bolApenasValorJuros, const std::shared_ptr<cDPParametrosSistema>& DPParamSistema,
                                   bool bolPrevisaoJuros) {
    double resultado = 0;
    ProtegeChamada("cDPFinanceiro - CalculaJuros", [&] {
        const double hoje = rt::Today().ToDouble();
        const double prorrogado = DataProrrogado.ToDouble();
        const int32_t dias = rt::CLng(rt::Variant(bolPrevisaoJuros ? prorrogado - hoje : hoje - prorrogado));
        const auto& parametros = prop::Definido(DPParamSistema);
        const double taxaMensal = DPPessoa()->PercJurosFin > 0 ? DPPessoa()->PercJurosFin : parametros.PercJurosFinan();
        // No grace period: one day late already charges a day and the whole fine.
        if (dias <= 0 || DPTipoDocumento()->tipo == TipoDocumento::Credito) return;

        switch (parametros.TipoCalcJuros) {
        case eTipoJuros::Simples:
        case eTipoJuros::CompostoVenda: {
            const double juros = TresCasas(Saldo.ToDouble() * dias * (taxaMensal / 30) / 100);
            resultado = bolApenasValorJuros ? juros : Saldo.ToDouble() + juros;
            break;
        }
        case eTipoJuros::CompostoCarteira:
        case eTipoJuros::CompostoCarteiraVenda: {
            const rt::Currency taxaDiaria = rt::Currency::FromDouble(taxaMensal / 30);
            resultado = cUtlGeral()
                            .CalculaJurosCompostos(dias, taxaDiaria, Saldo, bolApenasValorJuros ? 1 : 0)
                            .ToDouble();
            break;
        }
        default: return;
        }
        // The fine is charged on the balance only.
        resultado += TresCasas((Saldo * parametros.PercMulta()) / 100.0);
    });
    return resultado;
}

rt::Variant cDPFinanceiro::ConverteValorCredito() {
    ProtegeChamada("cDPfinanceiro - ConverteValorCredito", [&] {
        if (DPTipoDocumento()->tipo != TipoDocumento::Credito) return;
        Saldo = -Saldo;
        ValorPago = -ValorPago;
        ValorVencimento = -ValorVencimento;
    });
    return {};
}

rt::Variant cDPFinanceiro::DefinePessoa() {
    ProtegeChamada("cDPfinanceiro - DefinePessoa", [&] {
        eTipoDefinicaoPessoa papel = eTipoDefinicaoPessoa::Cliente;
        if (!Receber)
            papel = eTipoDefinicaoPessoa::Fornecedor;
        else if (DPTipoDocumento()->Codigo == 8)
            papel = eTipoDefinicaoPessoa::Funcionario;
        DPPessoa()->TipoDefPessoa = papel;
    });
    return {};
}

std::shared_ptr<rt::Collection> cDPFinanceiro::ObtemDadosPagamento() {
    return ProtegeChamada("DPFinanceiro - ObtemDadosPagamento", std::shared_ptr<rt::Collection>(), [&] {
        bool receber = Receber;
        return MapperFinanceiro()->ObtemDadosPagamento(IDFinanceiro, DPEmpresa()->Codigo, DataPagamento, receber);
    });
}

bool cDPFinanceiro::VerificaIntegracaoBancaria(bool& bolCondicaoComPortador) {
    return ProtegeChamada("DPFinanceiro - VerificaIntegracaoBancaria", false, [&] {
        // The mapper is handed the title itself; a title not held by a
        // shared_ptr is handed without being owned.
        std::shared_ptr<cDPFinanceiro> titulo = weak_from_this().lock();
        if (!titulo) titulo = std::shared_ptr<cDPFinanceiro>(std::shared_ptr<void>(), this);
        const rt::Variant resposta = MapperFinanceiro()->ExisteIntegracaoBancaria(titulo, bolCondicaoComPortador);
        return !resposta.IsEmpty() && rt::CBool(resposta);
    });
}
