/*
 * Walks the movement's calculation switches and adds the invoice amount that each active one
 * selects to the caller's total, with the sign asked for.
 */
#include <domain/movimentacao/ParametrosTotalNota.h>

#include <domain/movimentacao/cDPMovimentacao.h>

void AplicaParametrosTotalNota(cDPMovimentacao& movimentacao, rt::Currency& total, int sinal) {
    const auto notas = movimentacao.DPNotas();
    for (const rt::Variant& v : *movimentacao.PararametrosCalculo()) {
        const auto& parametro = prop::Definido(v.AsObject<cDPParametrosCalculo>());
        // A switch of another tax group, or one whose Valor is 0, adds nothing.
        if (parametro.DPTributo()->tipoTributo != eTipoTributo::ValorTotal || parametro.Valor == 0) continue;
        rt::Currency valor;
        switch (parametro.TipoParametroCalculo) {
        case eTipoParametroCalculo::FreteNota: valor = notas->TotalFreteNota; break;
        case eTipoParametroCalculo::DespesasAcessorias: valor = notas->TotalDespesasAcessorias; break;
        case eTipoParametroCalculo::IPI: valor = notas->TotalIPI; break;
        // With a discount of 10, sinal 1 lowers the total by 10 and sinal -1 raises it by 10.
        case eTipoParametroCalculo::Desconto: valor = -notas->TotalDesconto; break;
        case eTipoParametroCalculo::Seguro: valor = notas->TotalSeguro; break;
        case eTipoParametroCalculo::SomaICMSSubstituicao: valor = notas->TotalSubstituicao; break;
        default: continue;
        }
        total += sinal < 0 ? -valor : valor;
    }
}
