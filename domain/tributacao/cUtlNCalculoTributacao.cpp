/*
 * Computes the taxes of one document line in place, on the cDPCalculoTributacao the caller filled.
 * CalculaTributacao clears the results, then takes one of two paths: goods go through ICMS,
 * PIS/COFINS and substitution, a service through ISS. Both paths meet again at the transparency
 * amount and the split by tax regime. The order matters, because substitution deducts the ICMS
 * found before it and the simplified regime clears the base after using it. Some fields enter as
 * rates and leave as amounts, so the object has to be filled again before another run. The
 * remaining public methods compute single figures from their arguments.
 */
#include <domain/tributacao/cUtlNCalculoTributacao.h>

#include <exception>
#include <string>

#include <core/ProtegeChamada.h>
#include <dlg/Dialogs.h>
#include <rt/Error.h>
#include <rt/Format.h>

#include <domain/Propriedades.h>
#include <domain/tributacao/Arredondamento.h>

namespace {

const rt::Currency kZero;

double Abs(double v) { return v < 0 ? -v : v; }

}  // namespace

bool cUtlNCalculoTributacao::ValidaBeneficioReducaoProduto(const cDPCalculoTributacao& d) {
    return ProtegeChamada("cUtlNCalculoTributacao - ValidaBeneficioReducaoProduto", false, [&] {
        const rt::Currency produto = d.ReducaoProduto > kZero ? ParaMoeda(d.ReducaoProduto / 100.0) : kZero;
        const double cliente = d.ReducaoIcmsCliente > kZero ? d.ReducaoIcmsCliente / 100.0 : 0.0;
        return produto.ToDouble() > cliente;
    });
}

// True tells the caller that AliquotaSubst now holds the distance between the internal and the
// substitution rate, whichever is larger: 18 and 12 give 6. The rate is overwritten, so a second
// call on the same object would start from 6 and give 12. With the flag off nothing is touched.
bool cUtlNCalculoTributacao::ObtenhaDiferencialAliquotaST(cDPCalculoTributacao& d) {
    return ProtegeChamada("cUtlNCalculoTributacao - ObtenhaDiferencialAliquotaST", false, [&] {
        if (d.CalculaDifAliqSubst != 1) return false;
        const rt::Currency diferenca = d.AliquotaICMSInterno - d.AliquotaSubst;
        d.AliquotaSubst = diferenca < kZero ? -diferenca : diferenca;
        return true;
    });
}

// Must run once per filling, since each rate is replaced by its amount. A SubTotal of 200 with Pis
// at 1.65 gives 3.30; another run would read 3.30 as the rate and give 6.60.
bool cUtlNCalculoTributacao::calculaPISCOFINS(const std::shared_ptr<cDPCalculoTributacao>& DPCalculoTributacao) {
    return ProtegeChamada("cUtlNCalculoTributacao - calculaPISCOFINS", false, [&] {
        auto& d = prop::Definido(DPCalculoTributacao);
        d.BaseCalcPis = d.SubTotal;
        d.BaseCalcCofins = d.SubTotal;
        d.Cofins = d.BaseCalcCofins * (d.Cofins / 100.0);
        d.Pis = d.BaseCalcPis * (d.Pis / 100.0);
        return true;
    });
}

bool cUtlNCalculoTributacao::CalculaTributacao(const std::shared_ptr<cDPCalculoTributacao>& DPCalculoTributacao,
                                               const std::shared_ptr<cDPICMSCompartilhado>& DPICMSCompartilhado) {
    try {
        auto& d = prop::Definido(DPCalculoTributacao);
        // Cleared up front because several branches below write nothing: a line with no taxable
        // ICMS or no substitution has to end with zeros here, not with figures from an earlier use
        // of the object.
        d.BaseCalculo = d.ImpostoDebitado = d.BcSubstit = d.VlrSubstit = kZero;
        d.BcServico = d.ValorISS = d.BaseCalcPis = d.BaseCalcCofins = d.ValorAproxImpostos = kZero;
        rt::Currency frete, outras, ipi;
        const bool servico = d.ProdutoServico == "S";

        if (!servico) {
            // The line's share of the document, itself at four places.
            const rt::Currency parte = ParaMoeda(d.SubTotal / d.TotalProdutos);
            // With a SubTotal of 100 in a TotalProdutos of 300 the share is 0.3333, so a freight
            // of 30 brings 9.999 to this line. On a service line frete and outras stay at zero.
            frete = d.ValorFrete * parte;
            outras = d.ValorOutras * parte;
            if (d.Revendedor == 2 && d.EmbutirValorIPIBCICMS == 1) ipi = d.VlrIPI;

            // Rate codes 1 and 3, or a rate that is not positive, keep the zero base and zero ICMS
            // set above. The test on PorcIcms also protects the division by it in the client's
            // branch.
            if (d.CodigoAliquota != 1 && d.CodigoAliquota != 3 && d.PorcIcms > kZero) {
                const rt::Currency valor = d.SubTotal + frete + outras + ipi;
                const rt::Currency h = Round2(valor);
                if (d.ReducaoProduto > kZero || d.ReducaoIcmsCliente > kZero) {
                    d.TemReducao = true;
                    // DescontoICMSDesonerado at 1 forces the product's reduction even when the
                    // client's one would win. For a base of 1000, a ReducaoProduto of 60 and a
                    // rate of 18, the taxed base is 600, the ICMS 108 and the exempted ICMS 72.
                    if (ValidaBeneficioReducaoProduto(d) || d.DescontoICMSDesonerado == 1) {
                        // The product's reduction is the part of the base that stays taxed.
                        const rt::Currency m = Round2((d.ReducaoProduto * h) / 100.0);
                        d.BaseCalculo = m;
                        d.ImpostoDebitado = Round2((m * d.PorcIcms) / 100.0);
                        d.IcmsDesonerado = Round2(((h - m) * d.PorcIcms) / 100.0);
                    } else {
                        // The client's reduction is the line's effective rate.
                        const double efetiva = d.ReducaoIcmsCliente / 100.0;
                        // The base is worked back from the tax so that base times nominal rate
                        // gives the tax again: 1000 at an effective 7 is 70, and 70 / 0.18 records
                        // a base of 388.89.
                        d.ImpostoDebitado = Round2(h.ToDouble() * efetiva);
                        d.BaseCalculo = Round2(h.ToDouble() * efetiva / (d.PorcIcms / 100.0));
                        d.IcmsDesonerado = kZero;
                    }
                } else {
                    d.BaseCalculo = h;
                    // The tax comes from the unrounded value, not from the base recorded above. At
                    // 18 percent 10.0271 gives 1.80, while the rounded 10.03 would give 1.81.
                    d.ImpostoDebitado = Round2((valor * d.PorcIcms) / 100.0);
                }
            }

            // A service line does not pass here, so its Pis and Cofins keep what the caller put in
            // them.
            if (!calculaPISCOFINS(DPCalculoTributacao)) return false;

            // Has to follow the ICMS step, because ImpostoDebitado is deducted below.
            if (d.CodigoAliquota == 2 && d.AliquotaSubst > kZero) {
                if (d.STCobradoAnteriormente) {
                    d.BcSubstit = d.VlrSubstit = kZero;
                } else {
                    // The IPI always enters the substitution base.
                    const rt::Currency g = d.SubTotal + frete + outras + d.VlrIPI;
                    const rt::Currency cheia = Round2(g + ParaMoeda((g * d.Iva) / 100.0));
                    // Here the ICMS leaves the base before the margin is added, so it is not
                    // deducted from the tax again. With g at 1000, ICMS 120, margin 40 and rate
                    // 18, the base is 880 plus 352, or 1232, and the tax 221.76. ReducaoICMSST and
                    // the rate differential play no part.
                    if (d.Suframa == 1) {
                        const rt::Currency g2 = g - d.ImpostoDebitado;
                        d.BcSubstit = Round2(g2 + ParaMoeda((g2 * d.Iva) / 100.0));
                        d.VlrSubstit = Round2((d.BcSubstit * d.AliquotaSubst) / 100.0);
                    } else {
                        // ReducaoICMSST is the percentage of the base that remains: 70 turns 1400
                        // into 980.
                        d.BcSubstit = d.ReducaoICMSST > kZero
                                          ? Round2(cheia.ToDouble() * (d.ReducaoICMSST / 100.0))
                                          : cheia;
                        // The call may replace AliquotaSubst, so it must come before the rate is
                        // read. On a base of 1400, a differential of 6 gives 84 with no deduction;
                        // without the differential, a rate of 18 gives 252 less an ICMS of 120, or
                        // 132.
                        if (ObtenhaDiferencialAliquotaST(d))
                            d.VlrSubstit = Round2((d.BcSubstit * d.AliquotaSubst) / 100.0);
                        else
                            d.VlrSubstit =
                                Round2(ParaMoeda((d.BcSubstit * d.AliquotaSubst) / 100.0) - d.ImpostoDebitado);
                    }
                }
            }
        } else {
            // For a service PorcIcms carries the ISS rate. The amount stays at four places: 33.33
            // at 5 percent gives 1.6665. Base and tax are copied to the ICMS fields so that the
            // common steps below read the same fields for both kinds of line.
            d.BcServico = d.SubTotal;
            d.ValorISS = ParaMoeda((d.SubTotal * d.PorcIcms) / 100.0);
            d.BaseCalculo = d.BcServico;
            d.ImpostoDebitado = d.ValorISS;
        }

        d.ValorAproxImpostos = d.SubTotal > kZero ? CalculaTotalImpostos(d.SubTotal, d.AliquotaTransparencia) : kZero;
        d.CredSimples = 0;
        d.CredISSSimples = 0;
        const rt::Currency linha = d.SubTotal + frete + outras;
        if (d.TipoRegTributario >= 2) {
            // The absolute value is needed because the base can exceed the line when IPI was added
            // to it: a base of 1050 on a line of 1000 records 50, and a reduced base of 600
            // records 400.
            d.TotalOutrasDesp = Round2(Abs((d.BaseCalculo - linha).ToDouble()));
            return true;
        }
        // The simplified regime: the line carries no ICMS or ISS of its own.
        d.TotalOutrasDesp = Round2(linha);
        if (d.ProdutoServico == "P")
            d.CredSimples = (d.BaseCalculo * d.PercSimples) / 100.0;
        else
            d.CredISSSimples = (d.BaseCalculo * d.PercISSSimples) / 100.0;
        // The base is saved here, and the credits are taken above, before the next line clears it.
        // This is the one use of DPICMSCompartilhado, so the other regimes return without touching
        // it.
        prop::Definido(DPICMSCompartilhado).BCIcms = d.BaseCalculo.ToDouble();
        d.BaseCalculo = d.ImpostoDebitado = d.BcServico = d.ValorISS = kZero;
        return true;
    } catch (const std::exception& e) {
        const std::string descricao = e.what();  // an rt::Error's description
        SemFalhaDeCaixa([&] {
            dlg::MsgBox(std::string("Erro no Calculo da Tributação!") + '\r' + descricao, dlg::vbCritical, "Atenção!");
        });
        return false;
    }
}

// The result travels through curICMSRetorno, which is written last, so an error before that leaves
// the caller's value. A line of 100 in a total of 400 with freight 40 is worth 110; a pRedIcms of
// 60 keeps 66 taxed, and 18 percent of that is 11.88.
rt::Variant cUtlNCalculoTributacao::CalculaIcmsGoverno(rt::Currency pSubTotal, rt::Currency pValorTotal,
                                                       rt::Currency pValorFrete, rt::Currency pOutrasDesp,
                                                       rt::Currency pRedIcms, rt::Currency pPorcIcms,
                                                       rt::Currency& curICMSRetorno) {
    ProtegeChamada("cUtlNCalculoTributacao - CalculaIcmsGoverno", [&] {
        const rt::Currency total = pValorTotal == kZero ? rt::Currency(1) : pValorTotal;
        const rt::Currency parte = ParaMoeda(pSubTotal / total);
        const rt::Currency linha = pSubTotal + pValorFrete * parte + pOutrasDesp * parte;
        if (pRedIcms > kZero) {
            const rt::Currency reduzida = ParaMoeda((pRedIcms * linha) / 100.0);
            curICMSRetorno = Round2((reduzida * pPorcIcms) / 100.0);
        } else {
            curICMSRetorno = Round2((linha * pPorcIcms) / 100.0);
        }
    });
    return {};
}

rt::Variant cUtlNCalculoTributacao::CalculaIcmsDesonerado(rt::Currency pSubTotal, rt::Currency pValorTotal,
                                                          rt::Currency pValorFrete, rt::Currency pOutrasDesp,
                                                          rt::Currency pRedIcms, rt::Currency pPorcIcms,
                                                          rt::Currency& curIcmsDesonerado) {
    ProtegeChamada("cUtlNCalculoTributacao - CalculaIcmsDesonerado", [&] {
        // Here pValorTotal includes freight and other expenses, unlike in CalculaIcmsGoverno, so
        // they come off before the share is taken: 440 less 40 gives 400.
        rt::Currency produtos = pValorTotal - pValorFrete - pOutrasDesp;
        if (produtos == kZero) produtos = rt::Currency(1);
        const rt::Currency parte = ParaMoeda(pSubTotal / produtos);
        // The share not taxed is the complement of pRedIcms: 60 leaves 40 percent of a line of
        // 110, or 44, and 7.92 at a rate of 18.
        const rt::Currency isenta = rt::Currency(100) - pRedIcms;
        const rt::Currency linha = pSubTotal + pValorFrete * parte + pOutrasDesp * parte;
        if (isenta > kZero)
            curIcmsDesonerado = Round2((ParaMoeda((isenta * linha) / 100.0) * pPorcIcms) / 100.0);
        else
            curIcmsDesonerado = Round2((linha * pPorcIcms) / 100.0);
    });
    return {};
}

double cUtlNCalculoTributacao::CalculaIpi(double dblTotalProduto, double dblPercIPI, double dblDescontoProduto) {
    return ProtegeChamada("cUtlNCalculoTributacao - CalculaIPI", 0.0, [&] {
        const double v = (dblTotalProduto - dblDescontoProduto) * dblPercIPI / 100;
        return rt::RoundHalfAway(rt::Round(v, 3), 2);
    });
}

// For example, 33.33 at 13.45 percent is 4.482885 and comes back as 4.4829.
rt::Currency cUtlNCalculoTributacao::CalculaTotalImpostos(rt::Currency curValorProduto, rt::Currency curAliquotaIBPT) {
    return ProtegeChamada("cUtlNCalculoTributacao - CalculaTotalImpostos", kZero, [&] {
        return ParaMoeda(rt::RoundHalfAway((curValorProduto * curAliquotaIBPT) / 100.0, 4));
    });
}
