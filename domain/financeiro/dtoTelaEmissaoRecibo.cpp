/*
 * Merges the titles chosen for printing into receipts. GerarRecibos passes colRecibos to
 * AgrupaPorPessoa, which fills a separate collection keyed by person code, and the result then
 * takes the place of its own input. The whole grouping runs before that replacement, so an error
 * midway leaves the property untouched.
 */
#include <domain/financeiro/dtoTelaEmissaoRecibo.h>

#include <memory>
#include <string>

#include <core/ProtegeChamada.h>
#include <rt/Strings.h>

namespace {

std::shared_ptr<rt::Collection> AgrupaPorPessoa(const rt::Collection& titulos,
                                                const std::shared_ptr<cDPEmpresas>& empresa) {
    auto recibos = std::make_shared<rt::Collection>();
    for (const rt::Variant& item : titulos) {
        const cDPFinanceiro& titulo = prop::Definido(item.AsObject<cDPFinanceiro>());
        const std::string chave = std::to_string(titulo.DPPessoa()->Codigo);
        const bool semObservacao = rt::Trim(titulo.Observacoes).empty();
        if (const rt::Variant* achado = recibos->Find(chave)) {
            cDPFinanceiro& recibo = *achado->AsObject<cDPFinanceiro>();
            recibo.ValorPago = recibo.ValorPago + titulo.ValorPago;
            recibo.IDFinanceiro = titulo.IDFinanceiro;
            // Titles 101 and 102 of one customer, both without remarks, give "Receb. dos Titulos
            // 101/102". A later title with remarks of its own adds to the sum, but neither its
            // number nor its remarks reach the text.
            if (semObservacao) recibo.Observacoes += "/" + titulo.NumeroDuplicata;
            continue;
        }
        // A fresh object takes the sums, so the chosen title keeps its own ValorPago and
        // Observacoes. Dates, account and invoice number stay those of the person's first title.
        auto recibo = std::make_shared<cDPFinanceiro>();
        recibo->DPPessoa(titulo.DPPessoa());
        recibo->DPPlanoConta(titulo.DPPlanoConta());
        recibo->NumeroNF = titulo.NumeroNF;
        recibo->Receber = titulo.Receber;
        recibo->ValorPago = titulo.ValorPago;
        recibo->Data = titulo.Data;
        recibo->DataEmissao = titulo.DataEmissao;
        recibo->DataVencimento = titulo.DataVencimento;
        recibo->IDFinanceiro = titulo.IDFinanceiro;
        recibo->DPEmpresa(empresa);
        recibo->Observacoes = semObservacao ? std::string(titulo.Receber ? "Receb. dos Titulos " : "Pagto. dos Títulos ") +
                                                  titulo.NumeroDuplicata
                                            : titulo.Observacoes;
        recibos->Add(rt::Variant(recibo), rt::Variant(chave));
    }
    return recibos;
}

}  // namespace

bool dtoTelaEmissaoRecibo::GerarRecibos() {
    return ProtegeChamada("dtoTelaEmissaoRecibo - GerarRecibos", false, [&] {
        colRecibos(AgrupaPorPessoa(*colRecibos(), DPEmpresa()));
        return true;
    });
}

bool dtoTelaEmissaoRecibo::GerarReciboCompleto() { return GerarRecibos(); }
