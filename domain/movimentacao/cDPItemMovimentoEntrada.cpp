/*
 * Works out, for one item, the amounts that depend on the whole invoice and writes them back into
 * that item, its freight object, its tax figures and its product. The tax figures are the store
 * between steps: later steps read what earlier ones filed, and a new result replaces the old one.
 * The item's movement supplies the switches, the products total and the invoice totals to
 * apportion. Shares must be stored before the tax bases are summed, and taxes before the final
 * value and the cost. The IPI amount is only read here, so it has to be in the item beforehand.
 */
#include <domain/movimentacao/cDPItemMovimentoEntrada.h>

#include <core/ProtegeChamada.h>
#include <rt/Format.h>

#include <domain/movimentacao/ParametrosTotalNota.h>
#include <domain/movimentacao/cDPItemMovimentacao.h>
#include <domain/movimentacao/cDPMovimentacao.h>
#include <domain/tributacao/Arredondamento.h>

namespace {

using T = eTipoTributo;
using P = eTipoParametroCalculo;
// A tax kind can hold a rate and an amount as separate figures. The steps below read both but
// write amounts only.
constexpr eTipoValor kTaxa = eTipoValor::Percentual;
constexpr eTipoValor kValor = eTipoValor::Valor;

// The item's figure of one kind, 0 when it has none.
rt::Currency F(cDPItemMovimentacao& item, T tipo, eTipoValor valor) {
    // A missing figure and a stored 0 look the same to the callers, so a rate that was never filed
    // behaves as a rate of 0.
    return item.ObtenhaValorTributo(tipo, valor).ToCurrency();
}

void Guarda(cDPItemMovimentacao& item, T tipo, eTipoValor valor, rt::Currency v) {
    item.PreencheValorTributacao(tipo, valor, v);
}

// A switch of the item's movement is on when it equals 1.
bool Ligado(cDPItemMovimentacao& item, T grupo, P parametro) {
    // A switch that was never filed comes back as 0 and counts as off. An item not linked to a
    // movement reads an empty one, where that holds for every switch.
    return item.Movimentacao()->ObtenhaValorParamCalculo(grupo, parametro).ToDouble() == 1;
}

// value + margin% of it, in double as the amounts mix with a division.
double ComMargem(rt::Currency base, rt::Currency margem) { return base.ToDouble() + (margem * base) / 100.0; }

}  // namespace

bool cDPItemMovimentoEntrada::CalculaRateio() {
    ProtegeChamada("cDPItemMovimentoEntrada  - CalculaRateio", [&] {
        auto& item = prop::Definido(DPItensMovimentacao());
        const auto movimentacao = item.Movimentacao();
        const rt::Currency base = movimentacao->TelaOrigem == eTipoTela::PedidoCompra
                                      ? movimentacao->ObtemTotalProdutos()
                                      : SomaValorTotalLancadoParaRateio();
        // Avoids dividing by 0 below; the item keeps the shares it already had. The return leaves
        // only the lambda, and the method still answers false.
        if (base == rt::Currency()) return;
        const auto notas = movimentacao->DPNotas();
        const auto transportes = item.DPTransportes();
        auto parte = [&](rt::Currency total, rt::Currency& destino) {
            // The item's share follows its part of the base: freight of 50 on a base of 1000 gives
            // an item with SubTotal 200 a share of 10. A total of 0 or less leaves the item's
            // present value as it is. The share is not rounded to cents here.
            if (total > rt::Currency()) destino = (total / base) * item.SubTotal;
        };
        parte(notas->TotalFreteNota, transportes->ValorFrete);
        parte(notas->TotalValorConhecimento, transportes->ValorConhecimentoFrete);
        parte(notas->TotalSeguro, transportes->ValorSeguro);
        parte(notas->TotalDespesasAcessorias, item.DespesasAcessorias);
        parte(notas->TotalDesconto, item.DescontoPeNota);
    });
    return false;
}

rt::Currency cDPItemMovimentoEntrada::SomaValorTotalLancadoParaRateio() {
    rt::Currency total;
    ProtegeChamada("cDPItemMovimentoEntrada - SomaValorTotalLancadoParaRateio", [&] {
        const auto movimentacao = prop::Definido(DPItensMovimentacao()).Movimentacao();
        total = movimentacao->ObtemTotalProdutos();
        AplicaParametrosTotalNota(*movimentacao, total, -1);
        total = Round2(total);
    });
    return total;
}

// Sums the ICMS base from the subtotal and the amounts switched on, and files it in cents. With a
// subtotal of 200, freight of 10 and a discount of 5, all switched on, the base is 205.
void cDPItemMovimentoEntrada::Somatoria(cDPItemMovimentacao& item) {
    ProtegeChamada("cDPItemMovimentoEntrada - Somatoria", [&] {
        const auto transportes = item.DPTransportes();
        rt::Currency b = item.SubTotal;
        // The reduction rate decides which group of switches applies: BaseCalculoIcms without a
        // reduction, ReducaoIcms with one. The two groups are set independently, so a change to
        // one branch does not carry over to the other.
        if (F(item, T::ReducaoIcms, kTaxa) == rt::Currency()) {
            if (Ligado(item, T::BaseCalculoIcms, P::FreteNota)) b += transportes->ValorFrete;
            if (Ligado(item, T::BaseCalculoIcms, P::DespesasAcessorias)) b += item.DespesasAcessorias;
            if (Ligado(item, T::BaseCalculoIcms, P::IPI)) b += F(item, T::IPI, kValor);
            if (Ligado(item, T::BaseCalculoIcms, P::Seguro)) b += transportes->ValorSeguro;
            // The discount comes off only a base that is above 0.
            if (Ligado(item, T::BaseCalculoIcms, P::Desconto) && b > rt::Currency()) b -= item.DescontoPeNota;
        } else {
            if (Ligado(item, T::ReducaoIcms, P::FreteNota)) b += transportes->ValorFrete;
            if (Ligado(item, T::ReducaoIcms, P::DespesasAcessorias)) b += item.DespesasAcessorias;
            if (Ligado(item, T::ReducaoIcms, P::IPI)) b += F(item, T::IPI, kValor);
            if (Ligado(item, T::ReducaoIcms, P::Desconto)) b -= item.DescontoPeNota;
            if (Ligado(item, T::ReducaoIcms, P::Seguro)) b += transportes->ValorSeguro;
        }
        Guarda(item, T::BaseCalculoIcms, kValor, Round2(b));
    });
}

// Sums the substitution base before margin. Neither insurance nor discount enters it, while the
// separate freight bill can. The sum is filed unrounded because CalculaTributacao rounds only
// after adding the margin.
void cDPItemMovimentoEntrada::SomatoriaSubst(cDPItemMovimentacao& item) {
    ProtegeChamada("mdl_calculotributacao - SomatoriaSubst", [&] {
        const auto transportes = item.DPTransportes();
        rt::Currency w = item.SubTotal;
        if (Ligado(item, T::BaseCalculoSubstituicao, P::FreteNota)) w += transportes->ValorFrete;
        if (Ligado(item, T::BaseCalculoSubstituicao, P::DespesasAcessorias)) w += item.DespesasAcessorias;
        if (Ligado(item, T::BaseCalculoSubstituicao, P::IPI)) w += F(item, T::IPI, kValor);
        if (Ligado(item, T::BaseCalculoSubstituicao, P::FreteConhecimento)) w += transportes->ValorConhecimentoFrete;
        Guarda(item, T::BaseCalculoSubstituicao, kValor, w);
    });
}

bool cDPItemMovimentoEntrada::CalculaTributacao() {
    ProtegeChamada("cDPItemMovimentoEntrada  - CalculaTributacao", [&] {
        auto& item = prop::Definido(DPItensMovimentacao());
        const auto transportes = item.DPTransportes();
        // Cleared first, so that an item whose rates are now 0 does not keep the amounts of an
        // earlier run.
        Guarda(item, T::BaseCalculoIcms, kValor, {});
        Guarda(item, T::ICMS, kValor, {});

        // A margin alone is enough to have the base calculated; with an ICMS rate of 0 the base is
        // then filed and the ICMS amount comes out as 0.
        if (F(item, T::ICMS, kTaxa) > rt::Currency() || F(item, T::IVA, kTaxa) > rt::Currency()) {
            Somatoria(item);
            const rt::Currency b = F(item, T::BaseCalculoIcms, kValor);
            const rt::Currency reducao = F(item, T::ReducaoIcms, kTaxa);
            if (reducao == rt::Currency()) {
                Guarda(item, T::ICMS, kValor, Round2(F(item, T::ICMS, kTaxa) * b / 100.0));
            } else {
                // The reduction is the part of the base that stays taxed.
                const rt::Currency r = Round2(b * reducao / 100.0);
                // A base of 1000 with a reduction rate of 70 leaves 700 taxed; at 18% the ICMS is
                // 126, and 700 replaces 1000 as the filed base.
                Guarda(item, T::ICMS, kValor, Round2(F(item, T::ICMS, kTaxa) * r / 100.0));
                Guarda(item, T::BaseCalculoIcms, kValor, r);
            }
        }

        transportes->ValorICMSConhecimentoFrete =
            Round2((transportes->BCConhecimento * transportes->PercIcmsConhFrete) / 100.0);

        Guarda(item, T::BaseCalculoSubstituicao, kValor, {});
        Guarda(item, T::IcmsSubstituicao, kValor, {});
        // Without the switch or a positive rate, the substitution base and amount stay at the 0
        // just stored.
        if (!Ligado(item, T::BaseCalculoSubstituicao, P::CalculaSustituicao) ||
            !(F(item, T::IcmsSubstituicao, kTaxa) > rt::Currency()))
            return;

        SomatoriaSubst(item);
        const rt::Currency w = F(item, T::BaseCalculoSubstituicao, kValor);
        const rt::Currency margem = F(item, T::IVA, kTaxa);
        const rt::Currency reducaoSubst = F(item, T::ReducaoIcmsSubstituicao, kTaxa);
        // The margin is added before the reduction: 1000 with a margin of 40 gives 1400, and a
        // reduction rate of 50 then leaves 700.
        rt::Currency s;
        if (Ligado(item, T::BaseCalculoSubstituicao, P::ReducaoSubstituicao) && reducaoSubst > rt::Currency())
            s = Round2(Round2(ComMargem(w, margem)) * reducaoSubst / 100.0);
        else
            s = Round2(ComMargem(w, margem));
        if (s > rt::Currency()) {
            // A missing switch also reads as 0 here. Clearing the freight bill's ICMS keeps it out
            // of the deduction below and also out of the credits that CalculaCustos takes later.
            if (item.Movimentacao()->ObtenhaValorParamCalculo(T::BaseCalculoSubstituicao, P::FreteConhecimento).ToDouble() == 0)
                transportes->ValorICMSConhecimentoFrete = {};
            // Not limited at 0: an own ICMS above the substitution debit gives a negative amount.
            const rt::Currency proprio = F(item, T::ICMS, kValor) + transportes->ValorICMSConhecimentoFrete;
            // The own ICMS is deducted from the debit: 18% of 1400 is 252, less an own ICMS of 180
            // and no freight bill ICMS leaves 72.
            Guarda(item, T::IcmsSubstituicao, kValor,
                   Round2((F(item, T::IcmsSubstituicao, kTaxa) * s) / 100.0 - proprio.ToDouble()));
        }
        // Replaces the sum filed by SomatoriaSubst with the base after margin and reduction, which
        // CalculaCustos needs for the full debit.
        Guarda(item, T::BaseCalculoSubstituicao, kValor, s);
    });
    return false;
}

rt::Currency cDPItemMovimentoEntrada::SomaTotalporItem() {
    ProtegeChamada("cDPItemMovimentoEntrada  - SomaTotalporItem", [&] {
        auto& item = prop::Definido(DPItensMovimentacao());
        const auto transportes = item.DPTransportes();
        // Starts again from SubTotal, so a repeated call does not add the amounts twice. The field
        // itself is the accumulator; a failure midway leaves the partial sum in it.
        item.ValorFinal = item.SubTotal;
        if (Ligado(item, T::ValorTotal, P::IPI)) item.ValorFinal += F(item, T::IPI, kValor);
        if (Ligado(item, T::ValorTotal, P::FreteNota)) item.ValorFinal += transportes->ValorFrete;
        if (Ligado(item, T::ValorTotal, P::Seguro)) item.ValorFinal += transportes->ValorSeguro;
        if (Ligado(item, T::ValorTotal, P::DespesasAcessorias)) item.ValorFinal += item.DespesasAcessorias;
        if (Ligado(item, T::ValorTotal, P::Desconto)) item.ValorFinal -= item.DescontoPeNota;
        if (Ligado(item, T::ValorTotal, P::SomaICMSSubstituicao)) item.ValorFinal += F(item, T::IcmsSubstituicao, kValor);
        // The bonus comes off without a switch, unlike the amounts above.
        item.ValorFinal -= item.ValorBonificacao;
    });
    return {};
}

void cDPItemMovimentoEntrada::CalculaCustos(uint8_t bytTipoCalculoCusto) {
    ProtegeChamada("cDPItemMovimentoEntrada - CalculaCustos", [&] {
        // Runs before the subtotal test, so PIS and COFINS are refreshed even when no cost is
        // calculated. Method 0 deducts both amounts.
        CalculaValorPISCOFINS();
        auto& item = prop::Definido(DPItensMovimentacao());
        const auto transportes = item.DPTransportes();
        // The full substitution debit, without deducting the own ICMS.
        const rt::Currency substituicao =
            Round2(F(item, T::IcmsSubstituicao, kTaxa) * F(item, T::BaseCalculoSubstituicao, kValor) / 100.0);
        const rt::Currency ipi = F(item, T::IPI, kValor);
        // Without a positive subtotal the product keeps its previous cost and the item its
        // previous formula text.
        if (!(item.SubTotal > rt::Currency())) return;

        rt::Currency numerador;
        std::string formula;
        const rt::Currency comFrete = ipi + item.SubTotal + item.DespesasAcessorias + transportes->ValorSeguro +
                                      transportes->ValorFrete + transportes->ValorConhecimentoFrete;
        // Each case pairs the numerator with the text that describes it, so the two must change
        // together. With IPI 10, subtotal 200, discount 5 and quantity 4, method 1 gives 205 / 4 =
        // 51.25.
        switch (bytTipoCalculoCusto) {
        case 0:
            numerador = comFrete - F(item, T::PIS, kValor) - F(item, T::COFINS, kValor) + substituicao -
                        F(item, T::ICMS, kValor) - transportes->ValorICMSConhecimentoFrete - item.DescontoPeNota;
            formula = std::string("(IPI + SubTotal + Despesas Acessorias + Valor Seguro + Valor Frete ") +
                      "+ Valor Conhecimento Frete - Pis - Cofins + Substituicao Custo - Credito Icms - " +
                      "Valor ICMS Conhecimento Frete - Desconto da Nota) / Quantidade";
            break;
        case 1:
            numerador = ipi + item.SubTotal - item.DescontoPeNota;
            formula = "(IPI + SubTotal - Desconto da Nota) / Quantidade";
            break;
        default:
            numerador = comFrete + substituicao - item.DescontoPeNota;
            formula = std::string("(IPI + SubTotal + Despesas Acessorias + Valor Seguro + Valor Frete + ") +
                      "Valor Conhecimento Frete + Substituicao Custo - Desconto da Nota) / Quantidade";
            break;
        }
        // A quantity of 0 fails here, before anything is stored.
        const double custo = numerador / item.Quantidade;
        // The unit cost keeps four decimals, unlike the amounts rounded to cents above.
        item.cDPProduto()->DadosProduto()->CustoNormal = ParaMoeda(rt::RoundHalfAway(custo, 4));
        item.DescFormulaCusto = std::move(formula);
    });
}

void cDPItemMovimentoEntrada::CalculaValorPISCOFINS() {
    ProtegeChamada("cDPItemMovimentoEntrada - CalculaValorPISCOFINS", [&] {
        auto& item = prop::Definido(DPItensMovimentacao());
        // The base is the subtotal alone, without freight, expenses or discount: a rate of 1.65 on
        // 200 gives 3.30. A rate of 0 files 0 over an older amount.
        Guarda(item, T::PIS, kValor, Round2(F(item, T::PIS, kTaxa) * item.SubTotal / 100.0));
        Guarda(item, T::COFINS, kValor, Round2(F(item, T::COFINS, kTaxa) * item.SubTotal / 100.0));
    });
}
