#pragma once
// Builds one UPDATE that changes many rows at once with CASE expressions
// (repricing and renumbering). It only builds the text; the caller runs it
// through the persistence manager and then calls Limpar.

#include <core/Enumeracoes.h>
#include <core/cDeclaracaoTipos.h>

#include <rt/Object.h>
#include <rt/Variant.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class cMontadorUpdate : public rt::Object {
public:
    std::string Tabela;

    // Where strCampoCondicao holds strValorcondicao, strCampoAtualizacao is
    // set to strValorAtualizar. Column names must be plain identifiers.
    rt::Variant AdicioneItem(const std::string& strCampoCondicao, const std::string& strValorAtualizar,
                             const std::string& strCampoAtualizacao, const std::string& strValorcondicao,
                             eTipodeDados eTCampoAtualizado, eTipodeDados eTCampoCondicao);
    std::string MontaQuery();
    void Limpar();

    // The pairs in the order they first appeared, each with its rows.
    const std::vector<TRecordAtualizacao>& Pares() const { return pares_; }
    const std::vector<TRecordValorAtualizacao>& Valores(size_t par) const { return valores_.at(par); }

private:
    std::vector<TRecordAtualizacao> pares_;
    std::vector<std::vector<TRecordValorAtualizacao>> valores_;
    // Pair key (the two column names run together, compared as collection
    // keys are: without regard to case) -> position in pares_.
    std::unordered_map<std::string, size_t> chaves_;
};
