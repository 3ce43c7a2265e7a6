#pragma once
// The steps the registration controllers that show their own questions and
// refusals share: the standard save question, the delete refusal and its
// success notice, the replication gate asked before an insert, the box of a
// mapper's answer, and the watch on a mapper call whose failure the mapper
// traps and reports itself.
//
//     if (!passos_cadastro::InclusaoLiberada("Cadastro de NCM")) ...   // a listed name blocks
//     if (!passos_cadastro::ConfirmaGravacao(alterar)) return false;    // No answered
//     return passos_cadastro::AvisaExclusao(mapa->ChamaExclusaoRegistro(dto));

#include <domain/resultados/cDPRetorno.h>

#include <rt/Collection.h>
#include <rt/Error.h>
#include <rt/Strings.h>

#include <cstdint>
#include <memory>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace passos_cadastro {

// "Confirma Alteração?" for a stored record, "Confirma Inclusão?" for a new
// one; true unless the user answers No.
bool ConfirmaGravacao(bool alteracao);

// A refusal: its text (information unless told) and false.
bool Recusa(std::string_view texto, int32_t icone = 64);
// A delete without a record chosen: "Escolha um item para exclusão!" and false.
bool RecusaExclusao();
// The three IBPT rates of an NCM or a service type, each a percentage from
// 0 to 100 ("-1" or 1e20 is no tax burden): true when all are; else the
// first one out, named (exclamation), and false.
bool TaxasIBPTValidas(std::initializer_list<std::pair<const char*, double>> taxas);
// The mapper's answer to a delete; when it deleted, "Registro excluído com
// sucesso!" (information) first.
bool AvisaExclusao(bool excluiu);

// Whether this store may insert rows of the registration nome: true when
// no row of replicacao_libera_cadastro names it. Asked through the screen
// loader, or straight through the replication mapper; either that cannot
// be reached or read answers false (no insert).
bool InclusaoLiberada(std::string_view nome);
bool InclusaoLiberadaNaReplicacao(std::string_view nome);

// The message of a mapper's cDPRetorno: information when it succeeded,
// exclamation otherwise.
void MostraRetorno(const cDPRetorno& r);

// The registrations whose mapper builds the answer of each write (Criar,
// Editar, Excluir answering a cDPRetorno): the save asks first and answers
// nothing for No; both show the mapper's answer.
template <class Mapa, class T>
std::shared_ptr<cDPRetorno> SalvaPeloMapeador(const std::shared_ptr<Mapa>& mapa, std::shared_ptr<T> objeto,
                                              bool inclusao) {
    if (!objeto) rt::Raise(rt::errnum::ObjectNotSet);
    if (!ConfirmaGravacao(!inclusao) || !mapa) return nullptr;
    auto r = inclusao ? mapa->Criar(objeto) : mapa->Editar(objeto);
    if (r) MostraRetorno(*r);
    return r;
}
template <class Mapa, class T>
bool ExcluiPeloMapeador(const std::shared_ptr<Mapa>& mapa, std::shared_ptr<T> objeto) {
    if (!objeto || objeto->Codigo <= 0) return RecusaExclusao();
    auto r = mapa ? mapa->Excluir(objeto) : nullptr;
    if (!r) return false;
    MostraRetorno(*r);
    return r->Resultado;
}
// Their searches: a blank condition is refused; always a collection.
template <class Busca>
std::shared_ptr<rt::Collection> PesquisaComCondicao(const std::string& condicao, Busca&& busca) {
    auto vazia = std::make_shared<rt::Collection>();
    if (rt::Trim(condicao).empty()) {
        Recusa("Informe uma condição para efetuar a pesquisa!", 48);
        return vazia;
    }
    auto achados = busca();
    return achados ? achados : vazia;
}

// A mapper call that traps and reports its own failure and answers only
// its neutral value: made with the current error cleared, so that
// Falhou() tells a failure reported inside it from a plain "no".
class VigiaFalha {
public:
    VigiaFalha() { rt::Err().Clear(); }
    bool Falhou() const { return static_cast<bool>(rt::Err()); }
};

} // namespace passos_cadastro
