/*
 * Accumulates amounts per client, supplier and bearer, with one item per code in each collection.
 * The Inserir methods share SomaAoTotal, which adds to the code's item or creates it. The
 * constructor calls LimparColecoes, so insertions find collections ready.
 */
#include <domain/contabil/cDPBaixaTitulosContabil.h>

#include <core/ProtegeChamada.h>
#include <rt/Error.h>

#include <domain/Propriedades.h>
#include <domain/contabil/cDPBaixaTitulosContabilItem.h>

namespace {

// Calls with code 7 and values 100 and then 50 leave a single item under key "7" with Valor 150.
void SomaAoTotal(const std::shared_ptr<rt::Collection>& colecao, int32_t codigo, double valor) {
    rt::Collection& totais = prop::Definido(colecao);  // a caller may have set it to none
    const std::string chave = std::to_string(codigo);
    if (auto item = totais.Find(chave)) {
        prop::Definido(item->AsObject<cDPBaixaTitulosContabilItem>()).Valor += valor;
        return;
    }
    auto novo = std::make_shared<cDPBaixaTitulosContabilItem>();
    novo->Codigo = codigo;
    novo->Valor = valor;
    totais.Add(rt::Variant(novo), rt::Variant(chave));
}

}  // namespace

cDPBaixaTitulosContabil::cDPBaixaTitulosContabil() { LimparColecoes(); }

void cDPBaixaTitulosContabil::LimparColecoes() {
    ProtegeChamada("cDPBaixaTitulosContabil - LimparColecoes", [&] {
        // New objects replace the old ones, so a caller still holding a previous collection keeps
        // its contents.
        Clientes = std::make_shared<rt::Collection>();
        Fornecedores = std::make_shared<rt::Collection>();
        Portadores = std::make_shared<rt::Collection>();
        MovimentacoesCaixa = std::make_shared<rt::Collection>();
    });
}

void cDPBaixaTitulosContabil::InserirCliente(int32_t lngCliente, double dblValor) {
    ProtegeChamada("cDPBaixaTitulosContabil - InserirCliente", [&] { SomaAoTotal(Clientes, lngCliente, dblValor); });
}

void cDPBaixaTitulosContabil::InserirFornecedor(int32_t lngFornecedor, double dblValor) {
    ProtegeChamada("cDPBaixaTitulosContabil - InserirFornecedor",
                   [&] { SomaAoTotal(Fornecedores, lngFornecedor, dblValor); });
}

void cDPBaixaTitulosContabil::InserirPortador(int32_t lngPortador, double dblValor) {
    ProtegeChamada("cDPBaixaTitulosContabil - InserirPortador", [&] {
        SomaAoTotal(Portadores, lngPortador, dblValor);
        // Comes after the bearer's item is updated, so an exception there leaves ValorTotal
        // unchanged; client and supplier amounts do not enter it.
        ValorTotal += dblValor;
    });
}
